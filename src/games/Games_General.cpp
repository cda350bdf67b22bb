#include "games/Games_General.h"

#include <algorithm>

#include "app/DeveloperKeys.h"
#include "app/Loading_General.h"
#include "app/UsefulFeatures.h"
#include "audio/AudioController.h"
#include "games/Games_CompleteEffect.h"
#include "games/Games_GeneralItem.h"
#include "input/PopUp_Buttons.h"
#include "input/TouchableObjectController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "teeth/LimbwiseController.h"
#include "teeth/SkinTypeStruct.h"
#include "teeth/TeethRigNames.h"
#include "teeth/Teeth_Action.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"
#include "textures/SpriteTexturesController.h"

using namespace engine;

Games_General* Games_General::instance = nullptr;

namespace {

Vec3 CameraPosition() {
    const Camera* camera = Camera::Main();
    return camera ? camera->Owner()->Position() : Vec3{};
}

const char* EmotionName(Teeth_Skin::EMOTION_TYPE e) {
    switch (e) {
        case Teeth_Skin::EMOTION_TYPE::normal: return "normal";
        case Teeth_Skin::EMOTION_TYPE::think: return "think";
        case Teeth_Skin::EMOTION_TYPE::happy: return "happy";
        case Teeth_Skin::EMOTION_TYPE::sad: return "sad";
        case Teeth_Skin::EMOTION_TYPE::agly: return "agly";
        case Teeth_Skin::EMOTION_TYPE::shy: return "shy";
        case Teeth_Skin::EMOTION_TYPE::happy_without_jump: return "happy_without_jump";
        case Teeth_Skin::EMOTION_TYPE::laugh: return "laugh";
        default: return "other";
    }
}

const char* ActionName(Teeth_Action::ACTION_TYPE a) {
    switch (a) {
        case Teeth_Action::ACTION_TYPE::move: return "move";
        case Teeth_Action::ACTION_TYPE::eat: return "eat";
        case Teeth_Action::ACTION_TYPE::mouth_open: return "mouth_open";
        default: return "none";
    }
}

StateValue Xy(const Vec3& v) {
    StateValue xy = StateValue::List();
    xy.Append(v.x);
    xy.Append(v.y);
    return xy;
}

StateValue Xy(const Vec2& v) { return Xy(Vec3{v.x, v.y, 0}); }

}  // namespace

// --- Lifecycle -------------------------------------------------------------------------------

void Games_General::Awake() { instance = this; }

void Games_General::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Games_General::Start() {
    // 1. The screen's images for every placeholder of the scene.
    SpriteTexturesController::ChangeAllTexturesInScene();
    // 2. The level's music, faded up from silence.
    PlaySound();
    // 3. The game prepares its scene.
    OnInit();
    // 4. The home button.
    GenerateButtons();
    // 5. The dispatcher reports to the game's own handlers (the virtual calls reach the game's
    // overrides), as long as the game lives.
    if (TouchableObjectController* d = Dispatcher()) {
        // Each captures only a handle, small enough for std::function to hold without the heap:
        // the dispatcher copies its callback at every step of a drag.
        Ref<Games_General> self = this;
        d->OnTouchDown = [self] {
            if (Games_General* g = self.Get()) g->OnTouchDown();
        };
        d->OnTouchUp = [self] {
            if (Games_General* g = self.Get()) g->OnTouchUp();
        };
        d->OnTouchUpOutside = [self] {
            if (Games_General* g = self.Get()) g->OnTouchUpOutside();
        };
        d->OnMoveObject = [self] {
            if (Games_General* g = self.Get()) g->OnMoveObject();
        };
        d->OnMoveObjectToPosition = [self](Vec3 p) {
            Games_General* g = self.Get();
            return g ? g->OnMoveObjectToPosition(p) : p;
        };
    }
    // 6. The first round.
    StartGame();
}

void Games_General::Update() {
    if (app::DeveloperKeys::Enabled() && Input::GetKeyDown(Key::Space)) GameComplete();
}

int Games_General::LevelMusic(GAMES_LEVEL level) {
    switch (level) {
        case GAMES_LEVEL::FindItem:
        case GAMES_LEVEL::Suits:
        case GAMES_LEVEL::Image: return static_cast<int>(MUSIC_TYPE::MUSIC_1);
        case GAMES_LEVEL::Clean:
        case GAMES_LEVEL::Pices: return static_cast<int>(MUSIC_TYPE::MUSIC_2);
        case GAMES_LEVEL::Trash:
        case GAMES_LEVEL::HillsKing:
        case GAMES_LEVEL::Memory: return static_cast<int>(MUSIC_TYPE::MUSIC_3);
        case GAMES_LEVEL::Beach:
        case GAMES_LEVEL::ExtraItem: return static_cast<int>(MUSIC_TYPE::MUSIC_4);
        default: return static_cast<int>(MUSIC_TYPE::NONE);
    }
}

void Games_General::PlaySound() {
    AudioController* audio = AudioController::Instance();
    const auto music = static_cast<MUSIC_TYPE>(LevelMusic(currentLevel));
    if (music != MUSIC_TYPE::NONE) audio->PlayMusic(music);
    audio->SetVolume(MUSIC_TYPE::ALL, 0.0f);
    audio->FadeAudioByType(MUSIC_TYPE::ALL, AudioController::FADE_TYPE::fadeIn, 1.0f, 0.0f);
}

void Games_General::GenerateButtons() {
    if (!prefab_ButtonsMainMenu) return;
    PopUp_Buttons* button = prefab_ButtonsMainMenu();
    if (!button) return;
    btnMainMenu = button;
    button->OnButtonClick = Guarded(this, [this](ButtonsMain* b) { OnBtnMainMenuUp(b); });
}

void Games_General::OnBtnMainMenuUp(ButtonsMain* button) {
    // The first press disables the button, so a second one before the scene goes does nothing.
    if (button) button->SetIsDisable(true);
    AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::BELL);
    Invoke("OnLoadMainMenu", 0.25f, [this] { OnLoadMainMenu(); });
}

void Games_General::OnLoadMainMenu() { LoadLevel(GAMES_LEVEL::Menu); }

void Games_General::LoadLevel(GAMES_LEVEL level) {
    SpriteTexturesController::removeAllTextures();
    Loading_General::loadingLevel = level;
    Engine::Current().Scenes().LoadScene(Loading_General::kSceneName);
}

TouchableObjectController* Games_General::Dispatcher() const { return script_TouchableObjectController.Get(); }

std::vector<Teeth_General*> Games_General::List_Teeths() const {
    std::vector<Teeth_General*> out;
    out.reserve(list_Teeths.size());
    for (const auto& t : list_Teeths) {
        if (Teeth_General* g = t.Get()) out.push_back(g);
    }
    return out;
}

std::vector<Games_GeneralItem*> Games_General::List_Items() const {
    std::vector<Games_GeneralItem*> out;
    out.reserve(list_Items.size());
    for (const auto& i : list_Items) {
        if (Games_GeneralItem* g = i.Get()) out.push_back(g);
    }
    return out;
}

// --- The round loop --------------------------------------------------------------------------

void Games_General::GameComplete() {
    // Celebrated once: a second space key, or the last round ending after a skip, adds nothing.
    if (isGameComplete_) return;
    isGameComplete_ = true;
    if (PopUp_Buttons* home = btnMainMenu.Get()) home->SetIsDisable(true);
    AudioController* audio = AudioController::Instance();
    const float laugh = audio->PlaySoundEffect(SOUND_TYPE::LAUGH);
    const float clapping = audio->PlaySoundEffect(SOUND_TYPE::CLAPPING, laugh);
    if (Games_CompleteEffect* effect = script_CompleteEffect.Get()) effect->Launch();
    Invoke("OnGameCompleteFadeIn", clapping, [this] { OnGameCompleteFadeIn(); });
}

void Games_General::OnGameCompleteFadeIn() {
    // After the last level (Memory) this is COUNT, which the loading scene turns into the menu.
    LoadLevel(static_cast<GAMES_LEVEL>(static_cast<std::int32_t>(currentLevel) + 1));
}

void Games_General::OnTeethTouchActions(Teeth_General*, TouchStage) {}

void Games_General::OnInit() {}

void Games_General::SetItemRndSkin() {}

void Games_General::SetTeethRndSkin(Teeth_General*) {}

int Games_General::GetTeethCount() {
    // {2, 3} at difficulty 0, one more at each step, {5, 6} from difficulty 3 on.
    const int step = std::clamp(levelDifficult, 0, 3);
    return Random::Range(2 + step, 4 + step);
}

void Games_General::StartGame() {
    wrongAnswerTotalCount = 0;
    for (const auto& t : list_Teeths) {
        if (Teeth_General* g = t.Get()) GameObject::Destroy(g->Owner());
    }
    list_Teeths.clear();
    GenerateTeeth(GetTeethCount());
}

void Games_General::GenerateTeeth(int count) {
    if (!prefab_Teeth) {
        Log::Error("Games_General: the scene has no tooth template");
        return;
    }
    const float y = CameraPosition().y + UsefulFeatures::CameraSize().y;
    for (int i = 0; i < count; ++i) {
        Teeth_General* tooth = prefab_Teeth();
        if (!tooth) continue;
        if (Teeth_Skin* skin = tooth->script_Teeth_Skin.Get()) {
            skin->SetRndTeeth();
            skin->SetRndSex();
        }
        SetTeethRndSkin(tooth);
        list_Teeths.emplace_back(tooth);
        // Far above the view until the layout places it.
        tooth->Owner()->SetPosition({0.0f, y, -1.0f});
    }
    Invoke("GenerateTeethPos", delayGenerateTeethPos, [this] { GenerateTeethPos(); });
}

void Games_General::GenerateTeethPos() {
    const std::vector<Vec3> positions = GetTeethStartShowPos();
    const std::vector<Teeth_General*> teeth = List_Teeths();
    for (std::size_t i = 0; i < teeth.size() && i < positions.size(); ++i) teeth[i]->SetShowPos(positions[i]);
    GetTeethStartHidePos();
    float longest = 0.0f;
    for (Teeth_General* t : teeth) longest = std::max(longest, t->Show());
    Invoke("TeethStartPosComplete", longest, [this] { TeethStartPosComplete(); });
}

void Games_General::TeethStartPosComplete() { GenerateItem(); }

void Games_General::GenerateItem() {
    if (!prefab_Item) return;
    CreateItems();
    SetItemRndSkin();
    ShowItems();
}

void Games_General::CreateItems() {
    TouchableObjectController* d = Dispatcher();
    for (std::size_t i = 0; i < List_Teeths().size(); ++i) {
        Games_GeneralItem* item = prefab_Item();
        if (!item) continue;
        list_Items.emplace_back(item);
        if (d) d->AddWatchObject(item->Owner(), item, d->useTouchBy, true);
    }
}

void Games_General::ShowItems() {
    // One row below the teeth, centred, with equal gaps (negative when the items are wider
    // together than the screen, so they overlap); they rise one after another from left to
    // right, in an order that does not follow the teeth.
    const std::vector<Games_GeneralItem*> items = List_Items();
    const std::vector<Teeth_General*> teeth = List_Teeths();
    if (items.empty()) return;
    const Vec2 screen = UsefulFeatures::CameraSize();
    const Vec3 cam = CameraPosition();
    float sum = 0.0f;
    for (const Games_GeneralItem* item : items) sum += item->Size().x;
    const float n = static_cast<float>(items.size());
    const float gap = (screen.x - sum) / (n + 1.0f);
    float x = cam.x - (sum + gap * (n - 1.0f)) / 2.0f;
    const float firstY = teeth.empty() ? cam.y : teeth.front()->Owner()->Position().y;
    const float y = (firstY - screen.y / 2.0f) / 2.0f;

    std::vector<Games_GeneralItem*> left = items;
    for (int e = 0; !left.empty(); ++e) {
        const std::size_t pick = static_cast<std::size_t>(Random::Range(0, static_cast<int>(left.size())));
        Games_GeneralItem* item = left[pick];
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
        const Vec2 size = item->Size();
        x += size.x / 2.0f;
        item->SetShowPos({x, y, -1.0f});
        item->SetHidePosAndMove({x, cam.y - screen.y / 2.0f - size.y / 2.0f, 0.0f});
        item->Show(0.75f, static_cast<float>(e) * 0.15f, true);
        x += size.x / 2.0f + gap;
    }
}

void Games_General::MoveAway() {
    const std::vector<Teeth_General*> teeth = List_Teeths();
    float longest = 0.0f;
    for (Teeth_General* t : teeth) {
        t->GenerateHidePos(teeth);
        longest = std::max(longest, t->Hide());
    }
    Invoke("OnRoundComplete", longest + 0.15f, [this] { OnRoundComplete(); });
}

void Games_General::OnRoundComplete() {
    if (isGameComplete_) return;
    ++levelCompleteCount;
    if (wrongAnswerTotalCount < MAX_WRONG_ANSWER_TOTAL_COUNT) ++levelDifficult;
    if (levelCompleteCount < MAX_ROUND_COUNT) {
        StartGame();
    } else {
        GameComplete();
    }
}

// --- Answers, teeth and items ------------------------------------------------------------------

void Games_General::OnWrongAnswer(Teeth_General* tooth) {
    ++wrongAnswerConsecutiveCount;
    ++wrongAnswerTotalCount;
    Teeth_Skin* skin = tooth ? tooth->script_Teeth_Skin.Get() : nullptr;
    if (!skin) return;
    skin->SetCurrentEmotion(wrongAnswerConsecutiveCount > MAX_WRONG_ANSWER_CONSECUTIVE_COUNT ? Teeth_Skin::EMOTION_TYPE::agly
                                                                                             : Teeth_Skin::EMOTION_TYPE::sad);
}

void Games_General::OnRightAnswer() { wrongAnswerConsecutiveCount = 0; }

Vec2 Games_General::TeethSize(const Teeth_General* tooth) {
    const Teeth_Skin* skin = tooth ? tooth->script_Teeth_Skin.Get() : nullptr;
    const BoneAnimation* anim = skin ? skin->selfAnim.Get() : nullptr;
    if (!anim) return {};
    const Vec3 s = anim->WorldBounds().Size();
    return {s.x, s.y};
}

namespace {
bool Contains(const Teeth_General* t, const Vec3& pos) {
    const Teeth_Skin* skin = t ? t->script_Teeth_Skin.Get() : nullptr;
    const BoneAnimation* anim = skin ? skin->selfAnim.Get() : nullptr;
    return anim && TouchableObjectController::MeshContains(anim->WorldBounds(), pos);
}
}  // namespace

// Asked at every step of a drag: it walks the round's handles and builds no list.
Teeth_General* Games_General::CheckTeethPosition(const Vec3& pos) const {
    for (const Ref<Teeth_General>& ref : list_Teeths) {
        if (Teeth_General* t = ref.Get(); Contains(t, pos)) return t;
    }
    return nullptr;
}

Teeth_General* Games_General::CheckTeethPosition(const Vec3& pos, const std::vector<Teeth_General*>& list) {
    for (Teeth_General* t : list) {
        if (Contains(t, pos)) return t;
    }
    return nullptr;
}

void Games_General::MouthOpenClose(Teeth_General* tooth) {
    for (const Ref<Teeth_General>& ref : list_Teeths) {
        Teeth_General* t = ref.Get();
        if (!t || t == tooth) continue;
        Teeth_Action* action = t->script_Teeth_Action.Get();
        if (action && action->CurrentAction() == Teeth_Action::ACTION_TYPE::mouth_open) action->MouthClose();
    }
    Teeth_Action* action = tooth ? tooth->script_Teeth_Action.Get() : nullptr;
    if (action && action->CurrentAction() != Teeth_Action::ACTION_TYPE::mouth_open) action->MouthOpen();
}

void Games_General::CheckTeathTouchDown() {
    TouchableObjectController* d = Dispatcher();
    if (!d) return;
    // A copy: the reaction may change what the dispatcher holds.
    const std::vector<TouchableObjectController::Record> touched = d->List_touched_objects();
    for (const auto& record : touched) {
        if (auto* tooth = dynamic_cast<Teeth_General*>(record->SelfComponent())) {
            OnTeathTouchDown(tooth);
            return;
        }
    }
}

void Games_General::OnTeathTouchDown(Teeth_General* tooth) {
    Teeth_Skin* skin = tooth ? tooth->script_Teeth_Skin.Get() : nullptr;
    if (!skin || skin->CurrentEmotion() == Teeth_Skin::EMOTION_TYPE::happy) return;
    const char* clip = Random::Range(0, 100) >= 50 ? TeethRigNames::kStaySad : TeethRigNames::kStayHappyWithoutJump;
    LimbwiseController::PlayAnimation(skin->selfAnim.Get(), clip);
    skin->SetCurrentEmotion(Teeth_Skin::EMOTION_TYPE::laugh);
    AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::LAUGH);
}

void Games_General::AddTeethToWatch() {
    TouchableObjectController* d = Dispatcher();
    if (!d) return;
    for (Teeth_General* t : List_Teeths()) d->AddWatchObject(t->Owner(), t, touchType::touchTestBy_skinnedmesh, false);
}

void Games_General::RemoveTeethFromWatch() {
    TouchableObjectController* d = Dispatcher();
    if (!d) return;
    for (Teeth_General* t : List_Teeths()) d->RemoveWatchObject(t->Owner());
}

void Games_General::RemoveItem(Games_GeneralItem* item) {
    const auto at = std::find_if(list_Items.begin(), list_Items.end(), [item](const Ref<Games_GeneralItem>& r) { return r.Get() == item; });
    if (at == list_Items.end()) return;
    list_Items.erase(at);
    if (TouchableObjectController* d = Dispatcher(); d && item) d->RemoveWatchObject(item->Owner());
    if (List_Items().empty()) Invoke("MoveAway", 3.0f, [this] { MoveAway(); });
}

// --- Touch defaults --------------------------------------------------------------------------

void Games_General::OnTouchDown() {
    // An item still sliding in stops where the finger caught it.
    TouchableObjectController* d = Dispatcher();
    if (!d || d->List_moving_objects().empty()) return;
    if (GameObject* o = d->List_moving_objects().front()->SelfObj()) Tween::Stop(o);
}

void Games_General::OnTouchUp() {}

void Games_General::OnTouchUpOutside() {}

void Games_General::OnMoveObject() {}

Vec3 Games_General::OnMoveObjectToPosition(Vec3 position) { return position; }

// --- The grid layout -------------------------------------------------------------------------

std::vector<int> Games_General::GetTeethGrid() const {
    const int n = static_cast<int>(List_Teeths().size());
    if (teethFillType == TEETH_FILL_TYPE::line || n <= 2 || n >= 10) return {n};
    switch (n) {
        case 3: return {2, 1};
        case 4: return {2, 2};
        case 5: return {3, 2};
        case 6: return {3, 3};
        case 7: return {3, 1, 3};
        case 8: return {3, 2, 3};
        default: return {3, 3, 3};
    }
}

Vec2 Games_General::GetMaxAreaSize(Vec2 margin) const {
    const Vec2 screen = UsefulFeatures::CameraSize();
    const float height = teethFillType == TEETH_FILL_TYPE::fill ? screen.y - 2.0f * margin.y : (screen.y / 3.0f - margin.y) * 2.0f;
    return {screen.x - 2.0f * margin.x, height};
}

std::vector<Vec2> Games_General::GetTeethGridSize(float scale, Vec2 gap) const {
    const std::vector<Teeth_General*> teeth = List_Teeths();
    std::vector<Vec2> rows;
    std::size_t next = 0;
    for (int count : GetTeethGrid()) {
        Vec2 row{0.0f, 0.0f};
        for (int i = 0; i < count && next < teeth.size(); ++i, ++next) {
            const Vec2 size = TeethSize(teeth[next]);
            if (i > 0) row.x += gap.x;
            row.x += size.x * scale;
            row.y = std::max(row.y, size.y * scale);
        }
        rows.push_back(row);
    }
    return rows;
}

Vec2 Games_General::GetTeethsAreaSize(float scale, Vec2 gap) const {
    if (List_Teeths().empty()) return {0.0f, 0.0f};
    Vec2 area{0.0f, 0.0f};
    const std::vector<Vec2> rows = GetTeethGridSize(scale, gap);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        area.x = std::max(area.x, rows[r].x);
        area.y += rows[r].y + (r > 0 ? gap.y : 0.0f);
    }
    return area;
}

std::vector<Vec3> Games_General::GetTeethStartShowPos() {
    const std::vector<Teeth_General*> teeth = List_Teeths();
    std::vector<Vec3> positions;
    if (teeth.empty()) return positions;
    const Vec2 screen = UsefulFeatures::CameraSize();
    const Vec3 cam = CameraPosition();

    // 1. The area the teeth may use, with a quarter of the gap kept free at the edges.
    const Vec2 maxArea = GetMaxAreaSize({OFFSET.x * 0.25f, OFFSET.y * 0.25f});
    // 2. The largest scale, in steps of 0.05 from 1 down, at which the grid fits.
    float s = 1.05f;
    Vec2 gap;
    Vec2 area;
    do {
        s -= 0.05f;
        gap = {OFFSET.x * s, OFFSET.y * s};
        area = GetTeethsAreaSize(s, gap);
    } while (!(area.x <= maxArea.x && area.y <= maxArea.y) && s > 0.0f);
    // 3. New teeth come from the template each round, so the scales do not accumulate.
    for (Teeth_General* t : teeth) {
        const Vec3 l = t->Owner()->LocalScale();
        t->Owner()->SetLocalScale({l.x * s, l.y * s, l.z * s});
        t->SetScaleTeeth(t->Owner()->LocalScale());
    }
    // 4. The height of the first row.
    float y = teethFillType == TEETH_FILL_TYPE::line ? cam.y + (screen.y / 3.0f - area.y) * 0.5f : cam.y + maxArea.y * 0.5f;
    // 5. The rows measured again at the new scale.
    const std::vector<Vec2> rows = GetTeethGridSize(1.0f, gap);
    const std::vector<int> grid = GetTeethGrid();
    // 6. Row by row, left to right; each tooth a little nearer the camera than the one before.
    std::size_t next = 0;
    float z = -1.0f;
    for (std::size_t r = 0; r < rows.size() && r < grid.size(); ++r) {
        if (teethFillType == TEETH_FILL_TYPE::fill) y = rows.size() == 1 ? cam.y - rows[r].y * 0.5f : y - rows[r].y;
        float x = cam.x - rows[r].x * 0.5f;
        for (int i = 0; i < grid[r] && next < teeth.size(); ++i, ++next) {
            const float w = TeethSize(teeth[next]).x;
            x += w * 0.5f;
            positions.push_back({x, y, z});
            x += w * 0.5f + gap.x;
            z -= 0.1f;
        }
        y -= gap.y;
    }
    // 7. The gaps used, for games that place things between the teeth.
    CUR_OFFSET = gap;
    return positions;
}

void Games_General::GetTeethStartHidePos() {
    const std::vector<Teeth_General*> teeth = List_Teeths();
    for (Teeth_General* t : teeth) t->GenerateHidePos(teeth, true);
}

// --- State -----------------------------------------------------------------------------------

void Games_General::DescribeState(State& out) const {
    out.emplace_back("currentLevel", Loading_General::GamesLevelToString(currentLevel));
    out.emplace_back("levelDifficult", std::to_string(levelDifficult));
    out.emplace_back("levelCompleteCount", std::to_string(levelCompleteCount));
    out.emplace_back("MAX_ROUND_COUNT", std::to_string(MAX_ROUND_COUNT));
    out.emplace_back("wrongAnswerConsecutiveCount", std::to_string(wrongAnswerConsecutiveCount));
    out.emplace_back("wrongAnswerTotalCount", std::to_string(wrongAnswerTotalCount));
    out.emplace_back("isGameComplete", isGameComplete_ ? "true" : "false");
}

// The round's teeth and items: where they stand and rest, how large they are drawn, what they wear
// and do.
void Games_General::DescribeValues(StateValue& out) const {
    StateValue& teeth = out.Set("teeth", StateValue::List());
    for (const Teeth_General* t : List_Teeths()) {
        const Teeth_Skin* skin = t->script_Teeth_Skin.Get();
        const Teeth_Action* action = t->script_Teeth_Action.Get();
        const Vec2 size = TeethSize(t);
        const BoneAnimation* anim = skin ? skin->selfAnim.Get() : nullptr;
        const Vec3 centre = anim ? anim->WorldBounds().center : t->Owner()->Position();
        StateValue& entry = teeth.Append(StateValue::Record());
        entry.Set("path", t->Owner()->Path());
        entry.Set("look", SkinTypeStruct(t).Words());
        entry.Set("position", Xy(t->Owner()->Position()));
        entry.Set("center", Xy(centre));
        entry.Set("size", Xy(size));
        entry.Set("showPos", Xy(t->ShowPos()));
        entry.Set("emotion", skin ? EmotionName(skin->CurrentEmotion()) : "none");
        entry.Set("action", action ? ActionName(action->CurrentAction()) : "none");
    }
    StateValue& items = out.Set("items", StateValue::List());
    for (const Games_GeneralItem* i : List_Items()) {
        StateValue& entry = items.Append(StateValue::Record());
        entry.Set("path", i->Owner()->Path());
        entry.Set("position", Xy(i->Owner()->Position()));
        entry.Set("showPos", Xy(i->ShowPos()));
        entry.Set("size", Xy(i->Size()));
        if (const auto* inspectable = dynamic_cast<const Inspectable*>(i)) {
            State own;
            inspectable->DescribeState(own);
            for (const auto& [k, v] : own) entry.Set(k, v);
        }
    }
}
