// The content's layout and the paging scan, without input: items placed by the controller's
// operations and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "menu/UIScrollController.h"
#include "menu/UIScrollItem.h"
#include "menu/UIScrollView.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "support/EngineTest.h"

using namespace engine;
using Scroll = UIScrollController;

namespace {

class UIScrollViewTest : public enginetest::EngineTest {
protected:
    // No pointer edges left over from an earlier test: the list hears every release.
    UIScrollViewTest() { Input::Reset(); }

    // The handler captures the fixture, so each list made in one test reports into the same events
    // vector; a test that counts events clears it after its set-up.
    Scroll* MakeList(Scroll::UIScrollDirection direction, const UIRect& container, Vec2 gaps = {},
                     Scroll::UIScrollAlign align = Scroll::UIScrollAlign::none) {
        Scroll* list = Scroll::Create(GameObject::Create("list"));
        list->scrollDirectionType = direction;
        list->scrollAlignType = align;
        list->distanceBetweenItems = gaps;
        list->SetRectScrollConteiner(container);
        list->SetRectScrollTouch(container);
        list->OnUIScrollEvent = [this](Scroll::UISCROLL_EVENT e) { events.push_back(e); };
        return list;
    }
    // An item's position is its centre, while Content gives the content's top left corner, so the
    // expected numbers below add or subtract half an item.
    static Vec3 At(const Scroll* list, int i) { return list->GetItemsList()[static_cast<std::size_t>(i)]->Owner()->Position(); }
    static Vec3 Content(const Scroll* list) { return list->script_UIScrollView->Owner()->Position(); }

    std::vector<Scroll::UISCROLL_EVENT> events;
};

}  // namespace

TEST_F(UIScrollViewTest, AVerticalListWrapsTheThirdItemIntoASecondRowAtTheStartPoint) {
    // Room for two 100-wide items with a 20 gap across a 250-wide container.
    Scroll* list = MakeList(Scroll::UIScrollDirection::vertical, {0, -400, 250, 400}, {20, 30});
    // 100 + 20 + 100 = 220 fits in 250, and a third item would need 340. The column centres are
    // therefore 50 and 50 + 100 + 20 = 170 from the content's left edge. y grows upwards, so the
    // second row has the smaller y.
    list->AddItems(3, {100, 80});
    const Vec3 c = Content(list);
    EXPECT_FLOAT_EQ(At(list, 0).x, c.x + 50);
    EXPECT_FLOAT_EQ(At(list, 1).x, c.x + 170);
    EXPECT_FLOAT_EQ(At(list, 1).y, At(list, 0).y);
    EXPECT_FLOAT_EQ(At(list, 2).x, c.x + 50) << "back at the start point's x";
    EXPECT_FLOAT_EQ(At(list, 2).y, At(list, 0).y - 80 - 30) << "one row height plus the gap lower";
    EXPECT_EQ(list->script_UIScrollView->GridSize(), Vec2(2, 2));
}

TEST_F(UIScrollViewTest, CenterPutsTwoColumnsOfAVerticalListAroundTheContainersMiddle) {
    // Two columns fit across 250 units.
    Scroll* list = MakeList(Scroll::UIScrollDirection::vertical, {-125, -400, 250, 400}, {20, 0}, Scroll::UIScrollAlign::center);
    list->AddItems(4, {100, 100});
    // 100 + 20 + 100 wide: the first column's left edge 110 left of the centre (x = 0).
    EXPECT_FLOAT_EQ(At(list, 0).x - 50, -110);
    EXPECT_FLOAT_EQ(At(list, 1).x + 50, 110);
}

TEST_F(UIScrollViewTest, AShortVerticalContentIsCentredUpAndDownAfterEveryAlignment) {
    Scroll* list = MakeList(Scroll::UIScrollDirection::vertical, {0, -400, 100, 400});
    list->AddItems(1, {100, 100});
    // Container top 0, bottom -400: a 100-high content sits from -150 to -250.
    EXPECT_FLOAT_EQ(Content(list).y, -150);
    // The container is one item wide, so the second item goes into a new row: 200 high in 400
    // leaves 100 above and below.
    list->AddItems(1, {100, 100});
    EXPECT_FLOAT_EQ(Content(list).y, -100);
}

TEST_F(UIScrollViewTest, RemovingTheLastItemAtTheEndPullsTheContentDownToTheContainersBottom) {
    Scroll* list = MakeList(Scroll::UIScrollDirection::vertical, {0, -300, 100, 300});
    list->AddItems(6, {100, 100});
    // Scrolled to the end: the content's bottom (600 below its top) on the container's bottom.
    list->script_UIScrollView->Owner()->SetPosition({0, 300, 0});
    // With its top at 300 and 500 left of its height, the content would end at -200, 100 above the
    // container's bottom, so it comes down by 100. The negative duration asks for no tween, which
    // is why the result can be read without stepping a frame.
    list->RemoveItem(5, -1.0f);
    EXPECT_FLOAT_EQ(Content(list).y, 200) << "500 high now, its bottom at -300";
    EXPECT_TRUE(list->IsScrollEnable()) << "an alignment without a tween enables the list at once";
}

TEST_F(UIScrollViewTest, AligningAnEmptyListChangesOnlyTheContentSizeAndFiresNothing) {
    Scroll* list = MakeList(Scroll::UIScrollDirection::horisontal, {-300, -200, 600, 400});
    list->AddItems(3, {400, 200});
    list->RemoveItemAll();
    events.clear();
    const Vec3 before = Content(list);
    list->script_UIScrollView->Align(Scroll::UIScrollAlign::center, 0.5f);
    EXPECT_EQ(list->script_UIScrollView->ScrollViewSize(), UIRect{});
    EXPECT_EQ(Content(list), before);
    EXPECT_TRUE(events.empty());
    // Frames are run because an event tied to the 0.5 second tween would come later than the call
    // itself.
    StepFrames(60);
    EXPECT_TRUE(events.empty());
}

TEST_F(UIScrollViewTest, AnAlignmentWithATweenGlidesTheItemsAndReportsTheEndOnce) {
    Scroll* list = MakeList(Scroll::UIScrollDirection::horisontal, {-300, -200, 600, 400});
    list->AddItems(4, {200, 400});
    // Held as an object because the removal shifts the indexes: this item is at 2 before and at 1
    // after. The centres stand at -200, 0, 200 and 400, so closing the gap takes it from 200 to 0.
    GameObject* third = list->GetItemsList()[2]->Owner();
    EXPECT_FLOAT_EQ(third->Position().x, 200);
    events.clear();
    list->RemoveItem(1, 0.5f);
    EXPECT_FALSE(list->IsScrollEnable()) << "undraggable while the items move";
    StepFrames(1);
    EXPECT_GT(third->Position().x, 0.0f) << "on its way from 200 to 0";
    EXPECT_LT(third->Position().x, 200.0f);
    // Together with the frame above this runs past the 0.5 second tween, so a repeated end report
    // would be counted too.
    StepSeconds(0.65f);
    EXPECT_NEAR(third->Position().x, 0.0f, 1e-3f);
    EXPECT_EQ(std::count(events.begin(), events.end(), Scroll::UISCROLL_EVENT::removeComplete), 1);
    EXPECT_TRUE(list->IsScrollEnable());
}

TEST_F(UIScrollViewTest, ItemsPerPageCountsTheColumnsThatFitFromTheEnd) {
    Scroll* list = MakeList(Scroll::UIScrollDirection::horisontal, {-300, -200, 650, 400}, {20, 0});
    // There are five items, but a fourth column would need 860 units, so the width sets the count.
    // Items as high as the container leave room for one row.
    list->AddItems(5, {200, 400});
    EXPECT_EQ(list->ItemsCountInPage(), Vec2(3, 1)) << "200 + 20 + 200 + 20 + 200 = 640 fits in 650";
}

// Five 200-wide items side by side from the container's left edge at x = -300.
struct PagingCase {
    const char* what;
    float contentX;    // where the content's left edge is
    float direction;   // the last drag step
    // Carries the sign of direction where both are set. On a drag to the left the scan takes the
    // first edge at least this far from the container's left edge, or the last item's.
    float fling;
    float expected;    // the distance the content should move (positive: to the left)
};

TEST_F(UIScrollViewTest, ThePagingScanFindsTheNearestItemEdgeBeyondTheFlingAndNeverPassesTheEnds) {
    // With the content at -350 the item edges lie -50, 150, 350, 550 and 750 from the leading edge
    // at -300. A fling of 100 stops at 150, one of 200 skips that for 350, and 2000 finds no edge
    // so far out and falls back to 750.
    const PagingCase cases[] = {
        {"left, short fling: the next item's edge", -350, 5, 100, 150},
        {"left, longer fling: the edge beyond it", -350, 5, 200, 350},
        {"left, past the last item's left edge: the last item", -350, 5, 2000, 750},
        {"right, short fling: the item edge behind", -350, -5, -10, -50},
        {"right, past the first item: the first item", -350, -5, -500, -50},
        {"an edge exactly on the leading edge: no move", -500, 5, 300, 0},
        {"no direction: no move", -350, 0, 300, 0},
    };
    for (const PagingCase& c : cases) {
        SCOPED_TRACE(c.what);
        Scroll* list = MakeList(Scroll::UIScrollDirection::horisontal, {-300, -200, 600, 400});
        list->AddItems(5, {200, 400});
        list->script_UIScrollView->Owner()->SetPosition({c.contentX, 200, 0});
        EXPECT_EQ(list->script_UIScrollView->GetDistanceToScroll(c.direction, c.fling), Vec2(c.expected, 0));
        GameObject::Destroy(list->Owner());
        StepFrames(1);
    }
}
