// The scroll list as a finger drives it: the whole program headless, a list scene of its own and
// the pointer fed through the real input path.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/RunState.h"
#include "input/InputScene.h"
#include "menu/PopUp_Controller.h"
#include "menu/UIScrollController.h"
#include "menu/UIScrollItem.h"
#include "menu/UIScrollView.h"
#include "platform/core/GameObject.h"
#include "support/Bench.h"

using namespace engine;
using enginetest::Bench;
using Scroll = UIScrollController;
using Event = Scroll::UISCROLL_EVENT;

namespace {

// The container is 1200 x 600 around the origin; the content starts with its left edge on the
// container's (x = -600) and may be dragged 100 units past either limit.
constexpr UIRect kContainer{-600, -300, 1200, 600};

// By default 6 x 400 = 2400 units of content in a container of 1200, so the content's left edge
// may go from -600 to 600 - 2400 = -1800.
struct ListSetup {
    int items = 6;
    float itemWidth = 400;
    bool savePosition = false;
};

class UIScrollControllerTest : public ::testing::Test {
protected:
    explicit UIScrollControllerTest(bool handheld = false) : bench(1280, 720, handheld) {
        bench.Eng().Scenes().Register("List", [this] { Build(); });
        bench.Eng().Scenes().Register("Elsewhere", [] { inputtest::MakeCamera(); });
    }
    ~UIScrollControllerTest() override {
        RunState::Current().Reset();
    }

    void Open(ListSetup s) {
        // Set before the load, because Build reads it while the scene is being made.
        setup = s;
        bench.Load("List");
    }
    void Build() {
        inputtest::MakeCamera();
        list = Scroll::Create(GameObject::Create("list"));
        list->scrollName = "levels";
        list->isSavePosition = setup.savePosition;
        list->scrollDirectionType = Scroll::UIScrollDirection::horisontal;
        list->scrollAlignType = Scroll::UIScrollAlign::center;
        list->borderScrollSize = {100, 0};
        list->SetRectScrollConteiner(kContainer);
        list->SetRectScrollTouch(kContainer);
        list->OnUIScrollEvent = [this](Event e) {
            // Updates are left out so that the tests can count beginnings and ends, and expect an
            // empty list when nothing happened.
            if (e != Event::scrollUpdate) events.push_back(e);
        };
        list->AddItems(setup.items, {setup.itemWidth, 400});
        // Drops whatever filling the list has raised, so each test counts from zero.
        events.clear();
    }

    Vec2 Px(float x, float y = 0) { return bench.ToScreen({x, y, 0}); }
    float ContentX() { return list->script_UIScrollView->Owner()->Position().x; }
    int Count(Event e) { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
    // Presses at world x `from`, moves in equal steps, one a frame, and releases where it stopped.
    void Swipe(float from, float to, int steps) { bench.Drag(Px(from), Px(to), steps); }
    // Frames until the glide ends (at most `limit`); how many it took.
    int GlideToEnd(int limit = 600) {
        // The limit keeps a glide that never ends from hanging the test. A result equal to the
        // limit can mean that it was still moving, which is why callers check for fewer frames.
        int frames = 0;
        while (list->IsScrolling() && frames < limit) {
            bench.Frames(1);
            ++frames;
        }
        return frames;
    }

    Bench bench;
    ListSetup setup;
    Scroll* list = nullptr;
    std::vector<Event> events;
};

// The same fixture with the bench in handheld mode.
class UIScrollControllerTouchTest : public UIScrollControllerTest {
protected:
    UIScrollControllerTouchTest() : UIScrollControllerTest(true) {}
};

}  // namespace

TEST_F(UIScrollControllerTest, APressBecomesADragOnlyAfterMoreThanTenUnitsAlongTheList) {
    struct Case {
        float travel;
        bool drags;
    };
    // Four steps make 2.375 or 2.625 units each, so no single step passes ten; the distance has to
    // be counted from the point of the press.
    for (const Case c : {Case{9.5f, false}, Case{10.5f, true}}) {
        SCOPED_TRACE(c.travel);
        // A new list for each case, with its events cleared, so the counts of the first case do
        // not reach the second.
        Open({});
        const float before = ContentX();
        Swipe(0, -c.travel, 4);
        EXPECT_EQ(Count(Event::touchBegin), 1);
        EXPECT_EQ(Count(Event::scrollBegin), c.drags ? 1 : 0);
        EXPECT_EQ(Count(Event::touchEnd), c.drags ? 0 : 1) << "a tap ends as a tap";
        if (!c.drags) {
            EXPECT_EQ(ContentX(), before) << "a tap never moves the content";
        }
    }
}

TEST_F(UIScrollControllerTest, TheFirstTenUnitsOnlyStartTheDragThenTheContentFollowsTheFinger) {
    Open({});
    bench.MouseMove(Px(0));
    bench.MouseDown(Px(0));
    bench.MouseMove(Px(-30));
    EXPECT_TRUE(list->IsScrolling());
    EXPECT_FLOAT_EQ(ContentX(), -600) << "the step that starts the drag is not applied";
    // Four further steps of 30 take the content from -600 to -720; had the first step counted too,
    // it would be at -750.
    for (int i = 2; i <= 5; ++i) bench.MouseMove(Px(-30.0f * i));
    EXPECT_NEAR(ContentX(), -720, 0.05f) << "then every step is";
}

TEST_F(UIScrollControllerTest, ASwipeGlidesOnAfterTheReleaseAndStopsExactlyAtItsEnd) {
    Open({});
    Swipe(0, -300, 10);
    // Nine of the ten steps of 30 have moved the content to -870. The glide should end near -1113,
    // well short of the limit at -1800, so the fling alone decides where it stops.
    const float released = ContentX();
    EXPECT_TRUE(list->IsScrolling());
    const int frames = GlideToEnd();
    EXPECT_FALSE(list->IsScrolling());
    EXPECT_LT(frames, 600);
    // 270 units from the drag's start to the release 10 frames later: 1620 units/s x 0.15 = 243 units further.
    EXPECT_NEAR(ContentX(), released - 243.0f, 0.5f);
    EXPECT_EQ(Count(Event::scrollEnd), 1);
}

TEST_F(UIScrollControllerTest, AFastSwipeFlingsAtMost2000UnitsAndTheEndStaysWithinTheLimits) {
    Open({.items = 12});  // 4800 wide: the content may go from x = -600 down to -4200
    // From edge to edge of the screen, as far as a finger can swipe. Its release lies a fraction of a
    // unit off its last move, as a lifting finger's does: the fling still goes its way.
    Swipe(595, -605, 4);
    EXPECT_NEAR(ContentX(), -1500, 0.5f);
    GlideToEnd();
    EXPECT_NEAR(ContentX(), -3500, 0.5f) << "2700 units of fling capped at 2000";

    Swipe(595, -605, 4);
    GlideToEnd();
    EXPECT_FLOAT_EQ(ContentX(), -4200) << "held at the content's end";
}

// A rubber band: pulled past its start the list gives less and less to the finger and never as far
// as its 100-unit border; let go, it springs back smoothly onto the limit.
TEST_F(UIScrollControllerTest, PulledPastTheStartTheListGivesLessAndLessThenSpringsBack) {
    Open({});
    bench.MouseMove(Px(-400));
    bench.MouseDown(Px(-400));
    std::vector<float> shown;
    for (int i = 1; i <= 10; ++i) {
        bench.MouseMove(Px(-400.0f + 40.0f * i));
        shown.push_back(ContentX());
    }
    EXPECT_GT(ContentX(), -600.0f + 40.0f) << "it gives";
    EXPECT_LT(ContentX(), -500.0f) << "never as far as the border";
    for (std::size_t i = 3; i < shown.size(); ++i) {
        EXPECT_LT(shown[i] - shown[i - 1], shown[i - 1] - shown[i - 2] + 1e-3f) << "each step gives no more than the one before";
        EXPECT_LT(shown[i] - shown[i - 1], 40.0f * 0.5f) << "at most half of the finger's way";
    }
    bench.MouseUp(Px(0));
    float before = ContentX();
    int frames = 0;
    while (list->IsScrolling() && frames < 120) {
        bench.Frames(1);
        ++frames;
        EXPECT_LE(ContentX(), before) << "straight back, no wobble";
        EXPECT_GE(ContentX(), -600.0f);
        before = ContentX();
    }
    EXPECT_LT(frames, 40) << "within about half a second";
    EXPECT_FLOAT_EQ(ContentX(), -600) << "back on the limit";
    EXPECT_EQ(Count(Event::scrollEnd), 1);
}

// A fling never leaves the list out of place: whatever its speed and way, and when a finger catches
// the list as it springs back, it runs at most a little past an end and comes to rest within its limits.
TEST_F(UIScrollControllerTest, AFlingIntoAnEndRunsALittlePastItAndAlwaysComesToRestWithinTheLimits) {
    struct Case {
        float from, to;
        int steps;
        bool catchIt;  // a press and release while it springs back
    };
    const Case cases[] = {
        {595, -605, 4, false}, {-595, 605, 4, false}, {300, -300, 3, false},
        {595, -605, 2, true},  {-595, 605, 3, true},  {200, -400, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " in " << c.steps << (c.catchIt ? ", caught" : ""));
        Open({.items = 6});  // 2400 wide: the content may go from x = -600 down to -1800
        if (c.to > c.from) {
            Swipe(595, -605, 4);  // to the far end first, to fling back towards the start
            GlideToEnd();
        }
        events.clear();
        Swipe(c.from, c.to, c.steps);
        float furthest = 0.0f;
        bool caught = false;
        for (int frame = 0; frame < 600 && list->IsScrolling(); ++frame) {
            bench.Frames(1);
            const float over = std::max(ContentX() - -600.0f, -1800.0f - ContentX());
            furthest = std::max(furthest, over);
            if (c.catchIt && !caught && over > 5.0f) {
                caught = true;
                bench.Click(Px(0));
            }
        }
        EXPECT_EQ(caught, c.catchIt);
        EXPECT_FALSE(list->IsScrolling());
        EXPECT_GT(furthest, 0.0f) << "it runs past the end";
        EXPECT_LT(furthest, 100.0f) << "by less than the border";
        EXPECT_TRUE(ContentX() == -600.0f || ContentX() == -1800.0f) << "at rest on an end: " << ContentX();
        EXPECT_GE(Count(Event::scrollEnd), 1);
    }
}

TEST_F(UIScrollControllerTest, AFingerHeldStillBeforeLiftingDoesNotFling) {
    Open({});
    bench.MouseMove(Px(0));
    bench.MouseDown(Px(0));
    for (int i = 1; i <= 10; ++i) bench.MouseMove(Px(-30.0f * i));
    bench.Frames(12);  // 0.2 s at rest
    const float held = ContentX();
    bench.MouseUp(Px(-300));
    // An average over the whole drag would still be 270 units in 22 frames and carry the content
    // about 110 units further, so the rest before the release has to count.
    GlideToEnd();
    EXPECT_FLOAT_EQ(ContentX(), held);
}

TEST_F(UIScrollControllerTest, AContentNarrowerThanTheContainerNeverMoves) {
    // Two items make 800 units in a container of 1200, so there is nothing to scroll to.
    Open({.items = 2});
    const float before = ContentX();
    Swipe(0, -300, 10);
    EXPECT_FALSE(list->IsScrollEnable());
    EXPECT_EQ(ContentX(), before);
    EXPECT_EQ(Count(Event::scrollBegin), 0);
}

TEST_F(UIScrollControllerTest, APressOutsideTheTouchRectangleNeverDragsButItsReleaseStillEndsATap) {
    Open({});
    // The touch rectangle ends at y = 300, so 340 lies 40 units above it, while the 300 units
    // sideways would be plenty for a drag inside.
    bench.Drag(bench.ToScreen({0, 340, 0}), bench.ToScreen({-300, 340, 0}), 10);
    EXPECT_EQ(ContentX(), -600);
    EXPECT_EQ(Count(Event::touchBegin), 0);
    EXPECT_EQ(Count(Event::touchEnd), 1);
}

TEST_F(UIScrollControllerTest, WhileAPopUpIsOpenTheListIgnoresDragsAndPausesItsGlide) {
    Open({});
    PopUp_Controller::isPopUpOpen() = true;
    Swipe(0, -300, 10);
    EXPECT_EQ(ContentX(), -600);
    EXPECT_TRUE(events.empty());
    PopUp_Controller::isPopUpOpen() = false;

    Swipe(0, -300, 10);
    const float released = ContentX();
    PopUp_Controller::isPopUpOpen() = true;
    bench.Frames(30);
    EXPECT_EQ(ContentX(), released) << "the glide waits";
    PopUp_Controller::isPopUpOpen() = false;
    GlideToEnd();
    EXPECT_LT(ContentX(), released) << "and goes on once the window has closed";
}

TEST_F(UIScrollControllerTest, ANamedListFilledAgainGoesBackToWhereItWasLeft) {
    Open({.savePosition = true});
    Swipe(0, -300, 10);
    GlideToEnd();
    const float left = ContentX();
    ASSERT_LT(left, -600.0f);
    // Leaving the scene is what ends the first list; its place has to be among the saved ones
    // afterwards.
    bench.Load("Elsewhere");
    ASSERT_EQ(Scroll::SavedPositions().size(), 1u);
    Open({.savePosition = true});
    EXPECT_FLOAT_EQ(ContentX(), left);

    // Filled again with fewer items, it stays within its new limits.
    bench.Load("Elsewhere");
    Open({.items = 4, .savePosition = true});
    // Four items make 1600 units, so the lowest position is 600 - 1600 = -1000. The list was left
    // near -1113, which is beyond that, so -1000 is expected.
    EXPECT_FLOAT_EQ(ContentX(), std::max(left, -1000.0f));

    // A list that does not remember starts at the start.
    bench.Load("Elsewhere");
    // The test has not reset the saved places, so it is the list's own setting that makes it start
    // at -600.
    Open({});
    EXPECT_FLOAT_EQ(ContentX(), -600);
}

TEST_F(UIScrollControllerTouchTest, AFingerDragsTheListToo) {
    Open({});
    bench.Drag(Px(0), Px(-300), 10);
    // Nine counted steps of 30 lead to about -870 at the release, so -800 leaves some room and no
    // glide has to be waited for.
    EXPECT_LT(ContentX(), -800);
}
