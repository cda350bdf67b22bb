#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "app/GameScenes.h"
#include "app/Loading_General.h"
#include "app/RunState.h"
#include "app/StoreController.h"
#include "app/UsefulFeatures.h"
#include "games/Image/Image_ButtonBottom.h"
#include "games/Image/Image_ButtonTop.h"
#include "games/Image/Image_General.h"
#include "games/Image/Image_Item.h"
#include "games/Image/Image_PanelSide.h"
#include "games/Image/Image_PanelTop.h"
#include "games/Image/Image_Panels.h"
#include "input/PopUp_Buttons.h"
#include "input/TouchableObjectController.h"
#include "menu/UIScrollItem.h"
#include "menu/UIScrollView.h"
#include "platform/core/BackgroundWorker.h"
#include "platform/core/Log.h"
#include "platform/render/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/storage/FileIo.h"
#include "platform/storage/PicturesFolder.h"
#include "support/Bench.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"

using namespace engine;
using enginetest::Bench;
using SEX = Teeth_Skin_Sex::SEX_TYPE;
using BUTTON = Image_ButtonTop::IMAGE_BUTTONS_TOP_TYPE;

namespace {

// The whole program on the "Image" scene, played with the mouse. The Pictures folder is a fresh
// folder of the test's own, never the user's.
class ImageTest : public ::testing::Test {
protected:
    explicit ImageTest(int width = 1280, int height = 720, bool handheld = false) : bench(width, height, handheld) {
        RunState::Current().layout = {};
        pictures = std::filesystem::path(bench.DataDir()) / "Pictures";
        std::filesystem::create_directories(pictures);
        PicturesFolder::SetPathForTests(pictures.string());
        app::RegisterGameScenes(bench.Eng().Scenes());
        bench.Load(Image_General::kSceneName);
    }
    ~ImageTest() override {
        PicturesFolder::SetPathForTests("");
        RunState::Current().layout = {};
    }

    Image_General* Game() const { return enginetest::Present<Image_General>(); }
    Image_PanelTop* Top() const { return Game()->script_Image_Panels->script_Image_PanelTop.Get(); }
    Image_PanelSide* Side() const { return Game()->script_Image_Panels->script_Image_PanelSide.Get(); }
    UIScrollController* Scroll() const { return Game()->script_ScrollController.Get(); }

    Vec2 Screen(const Vec3& world) const { return bench.ToScreen(world); }
    // Uses the bounds of the drawn skin rather than the owner's position, so a tap or a drop aims
    // at the middle of the visible body.
    static Vec3 Centre(const Teeth_General* t) { return t->script_Teeth_Skin->selfAnim->WorldBounds().center; }
    // An item's picture need not be centred on its object, so the measured offset is added before
    // a drag picks it up. Without it the press could land beside a picture with a large offset.
    static Vec3 DrawnCentre(const Image_Item* item) {
        const Vec3 p = item->Owner()->Position();
        const Vec2 o = item->MeasuredOffset();
        return {p.x + o.x, p.y + o.y, p.z};
    }
    // Ready means exactly two teeth, a touch controller that is not waiting, and no action running
    // on either tooth. One tooth still busy is enough to keep Choose from tapping.
    bool TeethStanding() const {
        const auto teeth = Game()->List_Teeths();
        if (teeth.size() != 2 || Game()->script_TouchableObjectController->IsWait()) return false;
        for (const Teeth_General* t : teeth) {
            if (t->script_Teeth_Action->CurrentAction() != Teeth_Action::ACTION_TYPE::none) return false;
        }
        return true;
    }
    // The list is up, every item has arrived and the list may be dragged.
    bool Dressing() const {
        // The check for an empty list matters: the loop below would find nothing wrong with no
        // items and report the wardrobe as ready too early.
        if (!Game()->DressedTooth() || Game()->ListItems().empty() || !Scroll()->IsScrollEnable()) return false;
        for (const Image_Item* item : Game()->ListItems()) {
            const Vec3 p = item->Owner()->Position();
            // Only the sideways distance to the final place is compared, to within half a unit. An
            // item without a parent sits in no cell and is not waited for.
            if (item->Owner()->Parent() && std::abs(p.x - item->ShowPos().x) > 0.5f) return false;
        }
        return true;
    }
    // Taps the tooth of that sex and waits until the wardrobe is ready.
    Teeth_General* Choose(SEX sex) {
        // EXPECT is used because gtest's ASSERT macros need a function returning void. After a
        // timeout this therefore carries on, and a null result is what callers check before going
        // further.
        EXPECT_TRUE(bench.FramesUntil([this] { return TeethStanding(); }, 15.0f));
        for (Teeth_General* t : Game()->List_Teeths()) {
            if (t->script_Teeth_Skin->CurrentSex() != sex) continue;
            bench.Tap(Screen(Centre(t)));
            EXPECT_TRUE(bench.FramesUntil([this] { return Dressing(); }, 15.0f));
            return Game()->DressedTooth();
        }
        return nullptr;
    }
    // The first list item of a type and group whose cell is on the screen, scrolled to if needed.
    Image_Item* Find(SKIN_TYPE type, int group, int entry = -1) {
        // Compares type and group, and the sub-group only when entry is not negative. The search
        // neither scrolls nor looks at the item's position, so a test that needs the cell in view
        // has to bring it there first.
        for (Image_Item* item : Game()->ListItems()) {
            if (item->SkinType() == type && item->SkinGroupID() == group && (entry < 0 || item->SkinSubGroupID() == entry)) {
                return item;
            }
        }
        return nullptr;
    }
    // Brings the item's cell into view with its category button, as a child would.
    void ShowCategory(BUTTON button) {
        // A lit button is not clicked again, since that leaves the list where it is. The wait ends
        // when the list can be dragged again, and the two extra frames let positions settle. If no
        // button of that type exists, nothing happens.
        for (const auto& b : Top()->list_Buttons) {
            if (b->ButtonType() != button) continue;
            if (!b->IsActive()) bench.Click(Screen(b->Owner()->Position()));
            bench.FramesUntil([this] { return Scroll()->IsScrollEnable(); }, 3.0f);
            bench.Frames(2);
            return;
        }
    }
    void DropOnTooth(Image_Item* item) {
        // Moves in 12 steps so that the game sees a drag and not a jump, then runs 40 frames for
        // the item to be put on and the list to close up before the caller looks.
        bench.Drag(Screen(DrawnCentre(item)), Screen(Centre(Game()->DressedTooth())), 12);
        bench.Frames(40);
    }
    // Finds the cell by the object it holds, not by the item's id, so it gives the present place
    // in the list. The result is -1 when no cell holds the item, as while it is worn.
    int CellOf(const Image_Item* item) const {
        const auto cells = Scroll()->GetItemsList();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (cells[i]->ChildObj() == item->Owner()) return static_cast<int>(i);
        }
        return -1;
    }

    // Members are built in this order, so the bench and its data folder exist before the pictures
    // path is derived from them, and the bench is destroyed last.
    Bench bench;
    std::filesystem::path pictures;
};

TEST_F(ImageTest, ABoyAndAGirlComeAndTheChosenOneStaysWithTheWardrobeOfItsSex) {
    ASSERT_TRUE(bench.FramesUntil([this] { return TeethStanding(); }, 15.0f));
    std::set<SEX> sexes;
    for (Teeth_General* t : Game()->List_Teeths()) sexes.insert(t->script_Teeth_Skin->CurrentSex());
    EXPECT_EQ(sexes, (std::set<SEX>{SEX::male, SEX::famale}));
    Teeth_General* tooth = Choose(SEX::famale);
    ASSERT_TRUE(tooth);
    EXPECT_EQ(tooth->script_Teeth_Skin->CurrentTeeth(), Teeth_Skin::TEETH_TYPE::incisor);
    // It stands large before the part of its mirror the side panel leaves in view, its head in the glass.
    const Image_Panels* panels = Game()->script_Image_Panels.Get();
    EXPECT_NEAR(tooth->Owner()->Position().x, panels->MirrorInViewMiddleX(), 1.0f);
    bench.Seconds(1.5f);
    const Bounds body = tooth->script_Teeth_Skin->selfAnim->WorldBounds();
    const Vec3 mirror = panels->MirrorRestPos();
    EXPECT_GT(body.Size().y, 0.65f * panels->MirrorSize().y) << "large, not a small tooth before an empty mirror";
    EXPECT_GT(body.Max().y, mirror.y) << "its head in the glass";
    // Hair but no beard for a girl, every costume and animal, the girl's accessories and no rim.
    std::set<std::pair<int, int>> groups;
    for (const Image_Item* item : Game()->ListItems()) {
        groups.insert({static_cast<int>(item->SkinType()), item->SkinGroupID()});
        EXPECT_LE(item->MeasuredSize().x, Game()->gridW + 0.5f);
    }
    EXPECT_TRUE(groups.count({static_cast<int>(SKIN_TYPE::HAIRSTYLE), 1}));
    EXPECT_FALSE(groups.count({static_cast<int>(SKIN_TYPE::HAIRSTYLE), 2}));
    for (int suit = 1; suit <= 8; ++suit) EXPECT_TRUE(groups.count({static_cast<int>(SKIN_TYPE::SUITS), suit})) << suit;
    for (int animal = 1; animal <= 4; ++animal) EXPECT_TRUE(groups.count({static_cast<int>(SKIN_TYPE::ANIMALS), animal}));
    for (int a : {1, 6, 7, 4, 3, 2, 9, 5}) EXPECT_TRUE(groups.count({static_cast<int>(SKIN_TYPE::ACCESSORY), a})) << a;
    EXPECT_FALSE(groups.count({static_cast<int>(SKIN_TYPE::ACCESSORY), 8}));
    EXPECT_EQ(Top()->list_Buttons.size(), 9u);
}

// Walks the item's bones and takes the first one that exists and has a box collider, which is
// where a worn item can be grabbed. With no such bone it returns the world origin, so a drag would
// start at the middle of the world.
Vec3 WornCentre(const Image_Item* listItem) {
    for (const Ref<GameObject>& bone : listItem->BoneList()) {
        if (const BoxCollider* c = bone ? bone->GetComponent<BoxCollider>() : nullptr) return c->WorldBounds().center;
    }
    return {};
}

TEST_F(ImageTest, AnItemDroppedOnTheToothIsWornAndTakenOffItGoesBackToItsPlace) {
    Teeth_General* tooth = Choose(SEX::male);
    ASSERT_TRUE(tooth);
    Teeth_Skin* skin = tooth->script_Teeth_Skin.Get();
    Image_Item* hair = Find(SKIN_TYPE::HAIRSTYLE, 1, 2);
    ASSERT_TRUE(hair);
    // Cell and count are noted before the drop, because wearing the item removes its cell and they
    // could not be read afterwards.
    const int cell = CellOf(hair);
    const int cells = Scroll()->ItemCount();
    DropOnTooth(hair);
    EXPECT_EQ(skin->CurrentHairstyle(), Teeth_Skin::HAIRSTYLE_TYPE::hair);
    // The sub-group passed to Find is the number the skin reports: entry 2 gives 2 here, and 0
    // once the hair is off again.
    EXPECT_EQ(skin->CurrentHairstyleHair(), 2);
    ASSERT_EQ(Game()->WearingItems().size(), 1u);
    EXPECT_EQ(Scroll()->ItemCount(), cells - 1) << "its cell closes";
    EXPECT_FALSE(hair->Owner()->ActiveSelf());

    // Off the tooth and let go over the empty floor: back into its own cell, in creation order.
    const Vec3 worn = WornCentre(hair);
    // World x is zero at the middle of the screen, so half the width less 60 is a point near the
    // right edge: 1365.33 / 2 - 60 is about 622.7, far from the tooth.
    const Vec2 screen = UsefulFeatures::CameraSize();
    bench.Drag(Screen(worn), Screen({screen.x / 2.0f - 60.0f, 150.0f, 0.0f}), 12);
    bench.Frames(40);
    EXPECT_EQ(skin->CurrentHairstyleHair(), 0);
    EXPECT_TRUE(Game()->WearingItems().empty());
    EXPECT_EQ(Scroll()->ItemCount(), cells);
    EXPECT_EQ(CellOf(hair), cell);
    EXPECT_TRUE(hair->Owner()->ActiveSelf());
    const auto items = Game()->ListItems();
    // The strict comparison catches two things at once: an item put back out of order and an item
    // listed twice.
    for (std::size_t i = 1; i < items.size(); ++i) EXPECT_LT(items[i - 1]->ItemIdInTheList(), items[i]->ItemIdInTheList());
}

// A hairstyle let go over the top of the head, where it is worn, is put on: it used to fly back to
// the list unless its middle fell inside the tooth's body. Far away it still goes back.
TEST_F(ImageTest, AnItemLetGoAboveTheHeadWhereItIsWornIsPutOn) {
    Teeth_General* tooth = Choose(SEX::male);
    ASSERT_TRUE(tooth);
    Image_Item* hair = Find(SKIN_TYPE::HAIRSTYLE, 1, 2);
    ASSERT_TRUE(hair);
    bench.Seconds(1.0f);  // grown before its mirror
    const Bounds body = tooth->script_Teeth_Skin->selfAnim->WorldBounds();
    const Vec3 aboveHead{body.center.x, body.Max().y + 40.0f, 0.0f};
    ASSERT_GT(aboveHead.y, body.Max().y) << "above the tooth's picture";
    const Vec3 grip = DrawnCentre(hair);
    bench.Drag(Screen(grip), Screen(aboveHead), 12);
    bench.Frames(40);
    EXPECT_EQ(tooth->script_Teeth_Skin->CurrentHairstyleHair(), 2) << "worn";
}

// The wardrobe list shows, and lets a finger take, only the items whose cells lie in its frame: one
// scrolled above it stayed drawn over the panels and draggable around the home button. None that
// shows lies under the home button, at a category's start or pushed part of a cell further.
TEST_F(ImageTest, OnlyTheItemsInsideTheListsFrameAreShown) {
    ASSERT_TRUE(Choose(SEX::male));
    const Bounds home = Game()->btnMainMenu->Owner()->GetComponent<Renderer>()->WorldBounds();
    int shown = 0, hidden = 0;
    auto check = [&](const std::string& where) {
        const UIRect& frame = Scroll()->RectScrollConteiner();
        for (const UIScrollItem* cell : Scroll()->GetItemsList()) {
            const GameObject* child = cell->ChildObj();
            if (!child || child->Parent() != cell->Owner()) continue;
            const float y = cell->Owner()->Position().y;
            const bool inside = y <= frame.Top() && y + cell->ItemSize().y / 2.0f >= frame.y;
            EXPECT_EQ(child->ActiveSelf(), inside) << where << ": " << child->Name() << " at " << y;
            (inside ? shown : hidden) += 1;
            if (!child->ActiveSelf()) continue;
            const auto* item = child->GetComponent<Image_Item>();
            const Vec3 c = DrawnCentre(item);
            const Vec2 s = item->MeasuredSize();
            const bool under = c.x - s.x / 2.0f < home.Max().x && home.Min().x < c.x + s.x / 2.0f &&
                               c.y - s.y / 2.0f < home.Max().y && home.Min().y < c.y + s.y / 2.0f;
            EXPECT_FALSE(under) << where << ": " << child->Name() << " lies under the home button";
        }
    };
    for (const BUTTON category : {BUTTON::animal, BUTTON::glasses}) {
        ShowCategory(category);
        check("at a category");
        for (const float push : {70.0f, 140.0f}) {
            const UIRect& frame = Scroll()->RectScrollConteiner();
            const Vec3 from{frame.x + frame.width / 2.0f, frame.y + frame.height / 2.0f, 0.0f};
            bench.Drag(Screen(from), Screen({from.x, from.y + push, 0.0f}), 10);
            bench.Frames(90);
            check("pushed up by " + std::to_string(static_cast<int>(push)));
        }
    }
    EXPECT_GT(shown, 0);
    EXPECT_GT(hidden, 0) << "the list is longer than its frame";
}

TEST_F(ImageTest, ASecondHairstyleReplacesTheFirstWhichTakesItsCell) {
    Teeth_General* tooth = Choose(SEX::famale);
    ASSERT_TRUE(tooth);
    Image_Item* first = Find(SKIN_TYPE::HAIRSTYLE, 1, 1);
    Image_Item* second = Find(SKIN_TYPE::HAIRSTYLE, 1, 3);
    ASSERT_TRUE(first && second);
    DropOnTooth(first);
    // Both numbers are taken with the first hairstyle already worn. The swap then takes one cell
    // out and puts one back, so the count must not change.
    const int cells = Scroll()->ItemCount();
    const int cell = CellOf(second);
    DropOnTooth(second);
    EXPECT_EQ(tooth->script_Teeth_Skin->CurrentHairstyleHair(), 3);
    ASSERT_EQ(Game()->WearingItems().size(), 1u);
    EXPECT_EQ(Game()->WearingItems().front(), second);
    EXPECT_EQ(Scroll()->ItemCount(), cells);
    // Unlike a take-off, which restores an item's own place, a swap hands the returning item the
    // cell its replacement has just left.
    EXPECT_EQ(CellOf(first), cell);
    // The cell must also take on the height of its new content, or the neighbours would overlap it
    // or leave a gap.
    EXPECT_NEAR(Scroll()->GetItemsList()[static_cast<std::size_t>(cell)]->ItemSize().y, first->MeasuredSize().y, 0.5f);
}

TEST_F(ImageTest, DraggingInTheListScrollsItAndFiftyUnitsSidewaysTakesTheItemOut) {
    ASSERT_TRUE(Choose(SEX::male));
    Image_Item* item = Game()->ListItems()[1];
    const Vec3 from = DrawnCentre(item);
    const float contentY = Scroll()->script_UIScrollView->Owner()->Position().y;
    // Up the list, 20 units to the side: the list follows, the item stays in its cell.
    bench.Drag(Screen(from), Screen({from.x + 20.0f, from.y + 200.0f, 0.0f}), 20);
    bench.Frames(90);
    EXPECT_GT(Scroll()->script_UIScrollView->Owner()->Position().y, contentY + 100.0f);
    EXPECT_EQ(item->Owner()->Parent() != nullptr, true);
    EXPECT_GE(CellOf(item), 0);
    EXPECT_TRUE(Scroll()->IsScrollEnable());

    // Out sideways: the list stops, the item follows the finger.
    for (Image_Item* shown : Game()->ListItems()) {
        if (shown->Owner()->ActiveInHierarchy() && std::abs(DrawnCentre(shown).y) < 250.0f) {
            item = shown;
            break;
        }
    }
    const Vec3 at = DrawnCentre(item);
    const float stopped = Scroll()->script_UIScrollView->Owner()->Position().y;
    bench.MouseDown(Screen(at));
    for (int i = 1; i <= 10; ++i) {
        bench.MouseMove(Screen({at.x + 20.0f * static_cast<float>(i), at.y - 10.0f * static_cast<float>(i), 0.0f}));
        bench.Frames(1);
    }
    EXPECT_FALSE(Scroll()->IsScrollEnable());
    EXPECT_NEAR(DrawnCentre(item).y, at.y - 100.0f, 30.0f) << "only the first steps, within 50 units, keep its height";
    EXPECT_NEAR(Scroll()->script_UIScrollView->Owner()->Position().y, stopped, 30.0f);
    bench.MouseUp(Screen({at.x + 200.0f, at.y - 100.0f, 0.0f}));
    bench.Frames(40);
    EXPECT_TRUE(Scroll()->IsScrollEnable());
    EXPECT_GE(CellOf(item), 0) << "dropped beside the tooth it goes back";
}

// The category buttons' names, left to right.
std::vector<std::string> ButtonNames(const Image_PanelTop* top) {
    std::vector<std::string> names;
    for (const auto& b : top->list_Buttons) names.push_back(Image_ButtonTop::TextureBase(b->ButtonType()));
    return names;
}

int ActiveButtons(const Image_PanelTop* top) {
    int n = 0;
    // Adds each flag as 0 or 1. The tests expect exactly 1, which catches both a panel with
    // nothing lit and one where the old button stayed lit.
    for (const auto& b : top->list_Buttons) n += b->IsActive();
    return n;
}

TEST_F(ImageTest, ACategoryButtonJumpsTheListToItsFirstItemAndTheActiveOneDoesNothing) {
    ASSERT_TRUE(Choose(SEX::male));
    EXPECT_EQ(ButtonNames(Top()), (std::vector<std::string>{"hair", "clothe", "animal", "bow", "hat_male", "buttons", "tie",
                                                            "bead_male", "glasses"}));
    EXPECT_EQ(ActiveButtons(Top()), 1);
    EXPECT_TRUE(Top()->list_Buttons.front()->IsActive());
    GameObject* content = Scroll()->script_UIScrollView->Owner();
    const float start = content->Position().y;
    // The lit button again: the list stays.
    bench.Click(Screen(Top()->list_Buttons.front()->Owner()->Position()));
    bench.Frames(40);
    // Compared exactly, without a tolerance: even a slight movement would mean that the click had
    // started a jump.
    EXPECT_EQ(content->Position().y, start);

    const UIRect& c = Scroll()->RectScrollConteiner();
    ShowCategory(BUTTON::animal);
    Image_Item* animal = Find(SKIN_TYPE::ANIMALS, 1);
    ASSERT_TRUE(animal);
    const UIScrollItem* cell = Scroll()->GetItemsList()[static_cast<std::size_t>(CellOf(animal))];
    // A cell's position is its middle, so half its height is added to get the top edge that has to
    // meet the container's top.
    EXPECT_NEAR(cell->Owner()->Position().y + cell->ItemSize().y / 2.0f, c.Top(), 1.0f) << "its first cell at the top";
    EXPECT_EQ(ActiveButtons(Top()), 1);
    EXPECT_GT(Side()->spriteScrolling->Owner()->Position().y, Side()->progressBorderBottom->Position().y);

    // Near the end of the list the list's end meets the container's bottom instead.
    ShowCategory(BUTTON::glasses);
    const UIRect v = Scroll()->script_UIScrollView->ScrollViewSize();
    // The content's position is its top edge, so taking away the full height gives its bottom
    // edge. A jump that put the first glasses at the top would leave empty space below, so the
    // list stops here.
    EXPECT_NEAR(content->Position().y - v.height, c.y, 1.0f);
    EXPECT_NEAR(Scroll()->GetScrolPositionInPercent(), 1.0f, 0.01f);
    const float h = Side()->spriteScrolling->Size().y;
    // The marker is placed by its middle, so at the end of the track it stands half its own height
    // above the bottom border.
    EXPECT_NEAR(Side()->spriteScrolling->Owner()->Position().y, Side()->progressBorderBottom->Position().y + h / 2.0f, 0.5f)
        << "the marker at the bottom of its track";
}

TEST_F(ImageTest, ScrollingTheListLightsTheCategoryItShows) {
    ASSERT_TRUE(Choose(SEX::male));
    // Drag the list up with the finger on the wardrobe's field until the accessories pass.
    const UIRect& c = Scroll()->RectScrollConteiner();
    std::set<std::string> lit;
    // Pulls the list up by as much as 300 units at a time until it is at 99 percent. The limit of
    // 40 drags ends the test even if the list stops moving.
    for (int i = 0; i < 40 && Scroll()->GetScrolPositionInPercent() < 0.99f; ++i) {
        const Vec3 from{c.x + c.width / 2.0f, c.y + 150.0f, 0.0f};
        bench.Drag(Screen(from), Screen({from.x, from.y + 300.0f, 0.0f}), 10);
        bench.Frames(10);
        // Checked after every drag, so a moment with no lit button or two of them is caught on the
        // way and not just at the end.
        ASSERT_EQ(ActiveButtons(Top()), 1);
        for (const auto& b : Top()->list_Buttons) {
            if (b->IsActive()) lit.insert(Image_ButtonTop::TextureBase(b->ButtonType()));
        }
    }
    // Only what is lit after a drag is recorded, and a category passed during one drag can be
    // missed. That is why the test asks for two names and not for the full row.
    EXPECT_TRUE(lit.count("clothe"));
    EXPECT_TRUE(lit.count("tie")) << "a boy's panel shows the tie while scarves pass";
    EXPECT_FALSE(lit.count("scarf"));
}

// Which button an item of the list lights, by type, group and sex.
TEST(ImagePanelTopTable, TheHighlightOfEveryKindOfItem) {
    struct Case {
        SKIN_TYPE type;
        int group;
        SEX sex;
        BUTTON button;
    };
    // Accessory groups 2, 6 and 9 appear for both sexes because the button depends on the sex
    // there. Several groups may share a button: 3 and 4 both light crown_diadem, and 6 and 7 both
    // light hat_mickey for a girl.
    const Case cases[] = {
        {SKIN_TYPE::SUITS, 5, SEX::male, BUTTON::clothe},        {SKIN_TYPE::HAIRSTYLE, 2, SEX::male, BUTTON::hair},
        {SKIN_TYPE::ANIMALS, 3, SEX::famale, BUTTON::animal},    {SKIN_TYPE::ACCESSORY, 1, SEX::famale, BUTTON::barrette},
        {SKIN_TYPE::ACCESSORY, 2, SEX::famale, BUTTON::bead},    {SKIN_TYPE::ACCESSORY, 2, SEX::male, BUTTON::bead_male},
        {SKIN_TYPE::ACCESSORY, 3, SEX::famale, BUTTON::crown_diadem}, {SKIN_TYPE::ACCESSORY, 4, SEX::famale, BUTTON::crown_diadem},
        {SKIN_TYPE::ACCESSORY, 6, SEX::famale, BUTTON::hat_mickey}, {SKIN_TYPE::ACCESSORY, 6, SEX::male, BUTTON::hat_male},
        {SKIN_TYPE::ACCESSORY, 7, SEX::famale, BUTTON::hat_mickey}, {SKIN_TYPE::ACCESSORY, 9, SEX::famale, BUTTON::scarf},
        {SKIN_TYPE::ACCESSORY, 9, SEX::male, BUTTON::tie},       {SKIN_TYPE::ACCESSORY, 10, SEX::male, BUTTON::bow},
        {SKIN_TYPE::ACCESSORY, 11, SEX::male, BUTTON::buttons},  {SKIN_TYPE::ACCESSORY, 8, SEX::male, BUTTON::animal},
    };
    for (const Case& c : cases) {
        BUTTON got{};
        // Stops before the comparison when no button is found, since got would then hold just its
        // zero start value. The printed type and group tell which row failed.
        ASSERT_TRUE(Image_PanelTop::ButtonFor(c.type, c.group, c.sex, got)) << static_cast<int>(c.type) << "/" << c.group;
        EXPECT_EQ(got, c.button) << static_cast<int>(c.type) << "/" << c.group;
    }
    BUTTON none = BUTTON::glasses;
    // Fruits have no button, and the false result is how the caller learns it. The variable is
    // only there to be passed; its value is not checked.
    EXPECT_FALSE(Image_PanelTop::ButtonFor(SKIN_TYPE::FRUITS, 1, SEX::male, none));
}

// Returns null when the game has no bottom button of that type. The pointer belongs to the game
// and is valid only as long as the scene is.
Image_ButtonBottom* Bottom(Image_General* game, Image_ButtonBottom::BUTTON_TYPE type) {
    for (const auto& b : game->buttonsBottomArr) {
        if (b->selfButtonType == type) return b.Get();
    }
    return nullptr;
}

// After a photo the child sees where it went: a small copy flies into the corner by the photo button,
// rests there and fades, and the next photo does not hold it.
TEST_F(ImageTest, APhotosSmallCopyFliesIntoTheCornerAndFades) {
    ASSERT_TRUE(Choose(SEX::male));
    bench.Frames(90);
    Image_ButtonBottom* photo = Bottom(Game(), Image_ButtonBottom::BUTTON_TYPE::photo);
    bench.Click(Screen(photo->Owner()->Position()));
    bench.Frames(2);
    auto keepsake = [this]() -> GameObject* {
        for (const auto& o : Game()->Owner()->Children()) {
            if (o->Name() == "PhotoKeepsake" && !o->IsDestroyed()) return o.get();
        }
        return nullptr;
    };
    ASSERT_TRUE(keepsake()) << "a copy of the photo shows";
    bench.Seconds(1.2f);
    const Vec3 at = keepsake()->Position();
    const Vec2 screen = UsefulFeatures::CameraSize();
    EXPECT_GT(at.x, screen.x / 4.0f) << "in the right-hand part";
    EXPECT_LT(at.y, 0.0f) << "low, by the buttons";
    EXPECT_NEAR(keepsake()->LocalScale().x, Image_General::kKeepsakeSmall, 0.01f);
    bench.Seconds(2.5f);
    EXPECT_FALSE(keepsake()) << "faded and gone";
}

TEST_F(ImageTest, TheBareBodySwitchPressedTwiceGivesTheToothItsOwnLookBack) {
    Teeth_General* tooth = Choose(SEX::famale);
    ASSERT_TRUE(tooth);
    bench.Frames(60);
    Image_ButtonBottom* nacked = Bottom(Game(), Image_ButtonBottom::BUTTON_TYPE::nacked);
    ASSERT_TRUE(nacked);
    EXPECT_EQ(nacked->selfSprite->TextureName(), "tooth");
    bench.Click(Screen(nacked->Owner()->Position()));
    bench.Frames(10);
    EXPECT_EQ(tooth->script_Teeth_Skin->CurrentBeachNaked(), Teeth_Skin::NAKED_TYPE::naked);
    // The picture on the button has to change together with the tooth's state, so both are checked
    // after each press.
    EXPECT_EQ(nacked->selfSprite->TextureName(), "tooth_naked");
    bench.Click(Screen(nacked->Owner()->Position()));
    bench.Frames(10);
    EXPECT_EQ(tooth->script_Teeth_Skin->CurrentBeachNaked(), Teeth_Skin::NAKED_TYPE::none);
    EXPECT_FALSE(nacked->IsNacked());
    EXPECT_EQ(nacked->selfSprite->TextureName(), "tooth");
}

// An unreadable file gives null, and the error text is dropped. Callers assert on the pointer
// before they use the picture.
std::shared_ptr<Texture> ReadPng(const std::string& path) {
    FileIo::Error error;
    const auto bytes = FileIo::ReadBytes(path, error);
    return bytes ? Texture::Decode(*bytes, "photo") : nullptr;
}

TEST_F(ImageTest, ThePhotoIsAPostcardOfTheToothBeforeItsMirrorAndACopyIsKeptInPictures) {
    Teeth_General* tooth = Choose(SEX::male);
    ASSERT_TRUE(tooth);
    bench.Frames(90);
    Image_ButtonBottom* photo = Bottom(Game(), Image_ButtonBottom::BUTTON_TYPE::photo);
    bench.Click(Screen(photo->Owner()->Position()));
    bench.Frames(2);
    ASSERT_EQ(Game()->PhotoCount(), 1);
    Game()->FinishPhoto();
    const std::string path = bench.DataDir() + "/" + Image_General::kPhotoName;
    const auto picture = ReadPng(path);
    ASSERT_TRUE(picture) << path;
    // A postcard of the tooth before its mirror, in whole pixels of world units, within the view.
    const Bounds frame = Game()->PhotoFrame();
    const Vec2 screen = UsefulFeatures::CameraSize();
    EXPECT_EQ(picture->Width(), static_cast<int>(frame.Size().x));
    EXPECT_EQ(picture->Height(), static_cast<int>(frame.Size().y));
    EXPECT_LT(frame.Size().x, screen.x) << "the mirror, not the whole screen";
    const Bounds b = tooth->script_Teeth_Skin->selfAnim->WorldBounds();
    EXPECT_TRUE(frame.Contains({b.center.x, b.Min().y, frame.center.z}) && frame.Contains({b.center.x, b.Max().y, frame.center.z}));
    auto pixel = [&](float x, float y) {
        const int px = std::clamp(static_cast<int>(x - frame.Min().x), 0, picture->Width() - 1);
        const int py = std::clamp(static_cast<int>(frame.Max().y - y), 0, picture->Height() - 1);
        return &picture->Pixels()[static_cast<std::size_t>((py * picture->Width() + px) * 4)];
    };
    // The tooth's creamy body a little above its feet.
    const std::uint8_t* rgba = pixel(b.center.x, b.Min().y + b.Size().y * 0.3f);
    EXPECT_GT(rgba[0], 200) << "r";
    EXPECT_GE(rgba[0], rgba[2]) << "cream, not the mirror's blue";
    // The postcard's white border all round.
    for (const Vec2 corner : {Vec2{frame.Min().x + 4.0f, frame.Min().y + 4.0f}, Vec2{frame.Max().x - 4.0f, frame.Max().y - 4.0f}}) {
        const std::uint8_t* c = pixel(corner.x, corner.y);
        EXPECT_GT(std::min({c[0], c[1], c[2]}), 245) << "white at " << corner.x << ", " << corner.y;
    }
    // The camera is back, and the copy sits in the game's own folder of the Pictures folder.
    EXPECT_EQ(Camera::Main()->Owner()->Position().z, Image_General::kCameraZ);
    ASSERT_FALSE(Game()->LastSharedCopy().empty());
    EXPECT_EQ(std::filesystem::path(Game()->LastSharedCopy()).parent_path(), pictures / "Grinwick");
    const auto copy = ReadPng(Game()->LastSharedCopy());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Width(), picture->Width());

    // The button rests a moment: a tap at once makes no second photo.
    bench.Frames(30);
    bench.Click(Screen(photo->Owner()->Position()));
    bench.Frames(2);
    EXPECT_EQ(Game()->PhotoCount(), 1) << "the button rests while the photo is shown";
    // A second photo, once it has rested, replaces the first and keeps a second copy; nothing
    // half-written is left.
    bench.Seconds(Image_General::kPhotoRestSeconds);
    bench.Click(Screen(photo->Owner()->Position()));
    bench.Frames(2);
    EXPECT_EQ(Game()->PhotoCount(), 2);
    Game()->FinishPhoto();
    int photos = 0;
    for (const auto& e : std::filesystem::directory_iterator(bench.DataDir())) {
        photos += e.path().filename().string().rfind("screenShot", 0) == 0;
    }
    EXPECT_EQ(photos, 1);
    int copies = 0;
    for (const auto& e : std::filesystem::directory_iterator(pictures / "Grinwick")) copies += e.path().extension() == ".png";
    EXPECT_EQ(copies, 2);
}

// The photo's file is written on the worker: the frame of the tap shows the flash and the small
// copy at once, the file and its copy in the Pictures folder follow once the worker is done, and a
// photo still unwritten when the game goes is written before it goes, never dropped.
TEST_F(ImageTest, ThePhotoIsWrittenOffTheFrameAndNeverLost) {
    ASSERT_TRUE(Choose(SEX::male));
    bench.Frames(90);
    const std::string path = bench.DataDir() + "/" + Image_General::kPhotoName;
    auto copies = [this] {
        int n = 0;
        for (const auto& e : std::filesystem::recursive_directory_iterator(pictures)) n += e.path().extension() == ".png";
        return n;
    };
    BackgroundWorker& worker = bench.Eng().Worker();
    worker.SetManual(true);
    Image_ButtonBottom* photo = Bottom(Game(), Image_ButtonBottom::BUTTON_TYPE::photo);
    bench.Click(Screen(photo->Owner()->Position()));
    bench.Frames(2);
    EXPECT_EQ(Game()->PhotoCount(), 1);
    EXPECT_FALSE(std::filesystem::exists(path)) << "nothing is encoded in the frame";
    bool keepsake = false;
    for (const auto& o : Game()->Owner()->Children()) keepsake |= o->Name() == "PhotoKeepsake";
    EXPECT_TRUE(keepsake) << "the small copy does not wait for the file";
    worker.RunPendingNow();
    bench.Frames(1);
    EXPECT_TRUE(ReadPng(path));
    EXPECT_FALSE(Game()->LastSharedCopy().empty());
    EXPECT_EQ(copies(), 1);

    // The second photo, the game left before the worker took it.
    std::filesystem::remove(path);
    bench.Seconds(Image_General::kPhotoRestSeconds);
    bench.Click(Screen(photo->Owner()->Position()));
    bench.Frames(2);
    ASSERT_EQ(Game()->PhotoCount(), 2);
    EXPECT_FALSE(std::filesystem::exists(path));
    GameObject::Destroy(Game()->Owner());
    bench.Frames(1);
    EXPECT_TRUE(ReadPng(path)) << "written as the game went";
    worker.SetManual(false);
}

TEST_F(ImageTest, WithoutAPicturesFolderThePhotoStillStandsAndOneLineSaysWhy) {
    ASSERT_TRUE(Choose(SEX::male));
    bench.Frames(90);
    std::filesystem::remove_all(pictures);
    Log::Clear();
    bench.Click(Screen(Bottom(Game(), Image_ButtonBottom::BUTTON_TYPE::photo)->Owner()->Position()));
    bench.Frames(2);
    Game()->FinishPhoto();
    EXPECT_TRUE(ReadPng(bench.DataDir() + "/" + Image_General::kPhotoName));
    EXPECT_TRUE(Game()->LastSharedCopy().empty());
    int lines = 0;
    for (const Log::Line& line : Log::Lines()) {
        lines += line.text.find("Pictures folder") != std::string::npos;
        EXPECT_EQ(line.level, Log::Level::Info) << line.text;
    }
    EXPECT_EQ(lines, 1);
    EXPECT_FALSE(std::filesystem::exists(pictures)) << "the share makes no Pictures folder of its own";
}

TEST(ImageShare, TheShareTextIsTheStorePageOrNothingInTheZumblyEdition) {
    RunState::Current().store = {};
    StoreController::SetStoreType(StoreController::googlePlay);
    EXPECT_EQ(Image_General::ShareText(), "https://play.google.com/store/apps/details?id=com.quillmere.grinwick");
    RunState::Current().store = {};
    StoreController::SetStoreType(StoreController::zumbly);
    EXPECT_EQ(Image_General::ShareText(), "");
    RunState::Current().store = {};
}

TEST_F(ImageTest, TheFinishButtonCelebratesAndMovesOnToTheNextGame) {
    ASSERT_TRUE(Choose(SEX::male));
    bench.Frames(90);
    Loading_General::loadingLevel() = GAMES_LEVEL::none;
    bench.Click(Screen(Bottom(Game(), Image_ButtonBottom::BUTTON_TYPE::ok)->Owner()->Position()));
    ASSERT_TRUE(bench.FramesUntil([this] { return bench.Eng().Scenes().ActiveSceneName() == "Loading"; }, 10.0f));
    EXPECT_EQ(Loading_General::loadingLevel(), GAMES_LEVEL::Pices);
}

// On a 4:3 screen (1024 units wide) the side panel gives way to the top panel: 1024 - 736 - 50.
class ImageNarrowTest : public ImageTest {
protected:
    // The world is 768 units high here too, so 2048 by 1536 pixels show 1024 by 768 units, two
    // pixels to a unit.
    ImageNarrowTest() : ImageTest(2048, 1536) {}
};

TEST_F(ImageNarrowTest, TheSidePanelGivesWayToTheTopPanelOnANarrowScreen) {
    ASSERT_TRUE(Choose(SEX::famale));
    const Image_Panels* panels = Game()->script_Image_Panels.Get();
    const float topWidth = Top()->GetSize().x;
    // The 50 units are a border of 25 on either side of the top panel, which leaves 1024 - 736 -
    // 50 = 238 for the side panel.
    EXPECT_NEAR(panels->sideWight, UsefulFeatures::CameraSize().x - topWidth - 2.0f * panels->topMinBorder, 0.01f);
    // Makes sure the screen really is too narrow. With room for the panel's natural width the
    // other checks would not test the squeeze.
    EXPECT_LT(panels->sideWight, Side()->GetSize().x);
    EXPECT_NEAR(Side()->Wide(), panels->sideWight, 0.01f);
    EXPECT_NEAR(Game()->gridW, Side()->GetInnerSize().x - 20.0f, 0.01f);
    // The panel's right edge ends where the layout gave it room, and the top panel fits beside it.
    bench.Frames(60);
    const Bounds side = Side()->spriteMiddleBorder->WorldBounds();
    // The left edge of the screen is at -512, so a panel 238 wide has to end at -274.
    EXPECT_NEAR(side.Max().x, -UsefulFeatures::CameraSize().x / 2.0f + panels->sideWight, 0.5f);
    const Bounds top = Top()->spriteLeftBorder->WorldBounds();
    EXPECT_GE(top.Min().x, side.Max().x);
}

// On a phone: the same choice, drop and take-off with a finger.
class ImageHandheldTest : public ImageTest {
protected:
    // The last argument turns on the bench's handheld mode; the size stays that of the desktop
    // tests, so only the way of input differs.
    ImageHandheldTest() : ImageTest(1280, 720, true) {}
};

TEST_F(ImageHandheldTest, AFingerChoosesDressesAndUndressesTheTooth) {
    Teeth_General* tooth = Choose(SEX::famale);
    ASSERT_TRUE(tooth);
    // One whose cell shows inside the list's frame: those scrolled out of it are neither drawn nor
    // taken.
    Image_Item* hair = nullptr;
    for (int entry = 1; entry <= 4 && !hair; ++entry) {
        Image_Item* candidate = Find(SKIN_TYPE::HAIRSTYLE, 1, entry);
        if (candidate && candidate->Owner()->ActiveInHierarchy()) hair = candidate;
    }
    ASSERT_TRUE(hair);
    const int cell = CellOf(hair);
    DropOnTooth(hair);
    EXPECT_EQ(tooth->script_Teeth_Skin->CurrentHairstyleHair(), hair->SkinSubGroupID());
    bench.Drag(Screen(WornCentre(hair)), Screen({UsefulFeatures::CameraSize().x / 2.0f - 60.0f, 150.0f, 0.0f}), 12);
    bench.Frames(40);
    EXPECT_EQ(tooth->script_Teeth_Skin->CurrentHairstyleHair(), 0);
    EXPECT_EQ(CellOf(hair), cell);
}

}  // namespace
