/*
 * Builds one look-sheet page under a single root object and dresses its teeth on a later frame.
 * ShowPage creates undressed teeth and stores each with its cell in shown_. Update calls DressAll
 * once the frame count has passed the frame that created them, and Ready reports true
 * kSettleSeconds after that. Turning the page destroys the root and restarts this cycle, so the
 * cell list and the dressed flag must be reset together with it.
 */
#include "dev/LookSheetDirector.h"

#include "app/SceneArt.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/TextMesh.h"
#include "teeth/TeethTemplate.h"
#include "teeth/Teeth_Action.h"
#include "teeth/Teeth_Eyes.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"

namespace dev {
namespace {

using engine::GameObject;
using engine::Vec3;

engine::Ref<LookSheetDirector> current;

constexpr float kLeft = -LookSheetDirector::kWidth / 2.0f;
constexpr float kTop = LookSheetDirector::kHeight / 2.0f;
constexpr float kLabelWidth = 300.0f;
constexpr float kHeaderHeight = 170.0f;
// (1800 - 300) / 6 makes each column 250 units wide.
constexpr float kCellWidth = (LookSheetDirector::kWidth - kLabelWidth) / LookRow::kColumns;
// (2560 - 170) / 8 = 298.75 units per row. A page with fewer than eight rows keeps this height and
// leaves its lower part empty.
constexpr float kRowHeight = (LookSheetDirector::kHeight - kHeaderHeight) / LookSheetPages::kRowsPerPage;
// The feet stand this far above the bottom of their cell.
constexpr float kFeet = 14.0f;

constexpr engine::Rgba kInk{0.33f, 0.18f, 0.30f, 1.0f};

// A line of text; one wider than `maxWidth` is set smaller to fit it.
void Text(GameObject* parent, const std::string& text, Vec3 at, float size, engine::TextMesh::Anchor anchor,
          float maxWidth = 0.0f) {
    GameObject* o = GameObject::Create(text, parent);
    o->SetLocalPosition(at);
    auto* mesh = o->AddComponent<engine::TextMesh>();
    mesh->SetText(text);
    mesh->SetCharacterSize(size);
    mesh->SetAnchor(anchor);
    mesh->SetColor(kInk);
    // The width is measured at the size already set, so text and size must be set first. A title
    // 1600 wide at size 64 with 1460 allowed shrinks to 64 * 1460 / 1600 = 58.4.
    if (maxWidth > 0.0f && mesh->Width() > maxWidth) mesh->SetCharacterSize(size * maxWidth / mesh->Width());
}

}  // namespace

LookSheetDirector* LookSheetDirector::Instance() { return current.Get(); }

// The pages are made here rather than in Start so that PageCount() and ShowPage() have them from
// the beginning. Cells are later held by pointer into pages_, so the list must not change after
// this.
void LookSheetDirector::Awake() {
    current = this;
    pages_ = LookSheetPages::All();
}

void LookSheetDirector::Start() { ShowPage(0); }

void LookSheetDirector::OnDestroy() {
    // A newer director may already have put itself into `current`; only the one still registered
    // may clear it.
    if (current.Get() == this) current = nullptr;
}

void LookSheetDirector::ShowPage(int index) {
    if (pages_.empty()) return;
    const int count = PageCount();
    // The % operator keeps the sign of a negative number, hence the second step: index -1 with 20
    // pages gives -1, then 19, so turning back from the first page reaches the last.
    page_ = ((index % count) + count) % count;
    // Text, bands and teeth are all created under the page root, so destroying it is what removes
    // the old page.
    if (GameObject* old = pageRoot_.Get()) GameObject::Destroy(old);
    shown_.clear();
    dressed_ = false;
    createdFrame_ = engine::Time::FrameCount();

    GameObject* root = GameObject::Create("LookSheetPage");
    pageRoot_ = root;
    const LookPage& page = Page();
    // The title centres over the columns, clear of the page number in the label column.
    Text(root, page.title, {kLeft + kLabelWidth + (kWidth - kLabelWidth) / 2.0f, kTop - 60.0f, -2.0f}, 64.0f,
         engine::TextMesh::Anchor::MiddleCenter, kWidth - kLabelWidth - 40.0f);
    Text(root, "page " + std::to_string(page_ + 1) + " of " + std::to_string(count), {kLeft + 24.0f, kTop - 60.0f, -2.0f},
         28.0f, engine::TextMesh::Anchor::MiddleLeft);
    for (int c = 0; c < LookRow::kColumns; ++c) {
        // Centre of the column: column 0 lies at -900 + 300 + 125 = -475, column 5 at 775.
        const float x = kLeft + kLabelWidth + (static_cast<float>(c) + 0.5f) * kCellWidth;
        Text(root, LookSheetPages::ColumnTitle(c), {x, kTop - 135.0f, -2.0f}, 30.0f, engine::TextMesh::Anchor::MiddleCenter);
        // Boys' and girls' columns of one body share a shade.
        if (c % 4 < 2) SceneArt::Band("Column", {x, -kHeaderHeight / 2.0f, 30.0f}, {kCellWidth, kHeight - kHeaderHeight}, 0xf6eadcff, root);
    }
    for (int r = 0; r < static_cast<int>(page.rows.size()); ++r) {
        const LookRow& row = page.rows[static_cast<std::size_t>(r)];
        // Rows are counted downwards from the header: row 0 has its lower edge at 1280 - 170 -
        // 298.75 = 811.25.
        const float bottom = kTop - kHeaderHeight - static_cast<float>(r + 1) * kRowHeight;
        // Depth 29 puts the row band in front of the column bands at 30, while the teeth at 0 and
        // the text at -2 stay in front of both.
        if (r % 2 == 1) SceneArt::Band("Row", {0.0f, bottom + kRowHeight / 2.0f, 29.0f}, {kWidth, kRowHeight}, 0x0000000f, root);
        Text(root, row.label, {kLeft + 24.0f, bottom + kRowHeight / 2.0f, -2.0f}, 30.0f, engine::TextMesh::Anchor::MiddleLeft);
        for (int c = 0; c < LookRow::kColumns; ++c) {
            const auto& cell = row.cells[static_cast<std::size_t>(c)];
            if (!cell) continue;
            const float x = kLeft + kLabelWidth + (static_cast<float>(c) + 0.5f) * kCellWidth;
            Teeth_General* tooth = TeethTemplate::Create(root);
            tooth->Owner()->SetLocalPosition({x, bottom + kFeet, 0.0f});
            // Both stage positions are read back from the world position, so this must follow
            // SetLocalPosition. With the two equal, showing or hiding has no other place to send
            // the tooth.
            tooth->SetShowPos(tooth->Owner()->Position());
            tooth->SetHidePos(tooth->Owner()->Position());
            // The pointer leads into pages_, which outlives the page's teeth.
            shown_.push_back({tooth, &*cell});
        }
    }
}

bool LookSheetDirector::Ready() const {
    // dressed_ has to be tested first: after a page turn dressedAt_ still holds the time of the
    // previous page.
    return dressed_ && engine::Time::TimeSinceStart() - dressedAt_ >= kSettleSeconds;
}

// Once the teeth have started (their atlas registry and images are in place), every one gets its
// body, sex and look, and gives up the idle habits that would spoil a still picture.
void LookSheetDirector::DressAll() {
    for (const Shown& s : shown_) {
        Teeth_General* tooth = s.tooth.Get();
        if (!tooth) continue;
        Teeth_Skin* skin = tooth->script_Teeth_Skin.Get();
        if (Teeth_Action* action = tooth->script_Teeth_Action.Get()) {
            action->SetIsCanJump(false);
            action->SetIsCanThink(false);
        }
        if (Teeth_Eyes* eyes = tooth->script_Teeth_Eyes.Get()) eyes->CancelInvoke();
        if (!skin) continue;
        // Body and sex go first because the cell's dress function expects both to be set already.
        skin->SetCurrentTeeth(s.cell->body);
        skin->SetCurrentSex(s.cell->sex);
        if (s.cell->dress) s.cell->dress(*skin);
    }
    dressed_ = true;
    dressedAt_ = engine::Time::TimeSinceStart();
}

void LookSheetDirector::Update() {
    // Waiting for a later frame gives new teeth time to start. Without the test, a page made
    // earlier in this same frame would be dressed too soon.
    if (!dressed_ && engine::Time::FrameCount() > createdFrame_) DressAll();
    using engine::Input;
    using engine::Key;
    // Only the beginning of the first touch counts, so a finger held down turns one page and not
    // one per frame.
    const bool touched = Input::TouchCount() > 0 && Input::GetTouch(0).stage == engine::TouchStage::Began;
    if (Input::GetMouseButtonDown(0) || touched || Input::GetKeyDown(Key::Space) || Input::GetKeyDown(Key::Right)) {
        ShowPage(page_ + 1);
    } else if (Input::GetKeyDown(Key::Left)) {
        ShowPage(page_ - 1);
    }
}

}  // namespace dev
