/*
 * Feeds scripted finger events into Input and checks the touch list, the small finger ids and the
 * pointer that the first finger drives on a handheld. The table-driven test plays one frame at a
 * time: BeginFrame(), the frame's events, then a comparison of the whole list. Waiting is per
 * finger: events that follow a finger's Began in the same frame are held for the next one, while
 * other fingers carry on. The remaining tests cover bad indices, thousands of fingers, the pointer
 * and positions off the screen.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "InputFixture.h"
#include "platform/core/Screen.h"

namespace engine {
namespace {

using S = TouchStage;

struct FingerOp {
    enum Kind { Down, Move, Up, Cancel } kind;
    std::int64_t id;
    Vec2 px;
};

FingerOp Down(std::int64_t id, Vec2 px) { return {FingerOp::Down, id, px}; }
FingerOp Move(std::int64_t id, Vec2 px) { return {FingerOp::Move, id, px}; }
FingerOp Up(std::int64_t id, Vec2 px) { return {FingerOp::Up, id, px}; }
FingerOp Cancel(std::int64_t id) { return {FingerOp::Cancel, id, {}}; }

void Feed(const FingerOp& op) {
    switch (op.kind) {
        case FingerOp::Down: Input::FeedFingerDown(op.id, op.px); break;
        case FingerOp::Move: Input::FeedFingerMove(op.id, op.px); break;
        case FingerOp::Up: Input::FeedFingerUp(op.id, op.px); break;
        case FingerOp::Cancel: Input::FeedFingerCancel(op.id); break;
    }
}

// One frame: the events fed after BeginFrame(), then the touches game code must see.
struct Frame {
    std::vector<FingerOp> feed;
    // The order matters, since the list is compared element by element: touches stand in the order
    // their fingers went down.
    std::vector<Touch> expect;
};

struct TouchScript {
    std::string name;
    std::vector<Frame> frames;
};

// The steps used below are B - A = (5, 0), C - A = (8, 4) and C - B = (3, 4). They all differ, so
// a step measured from the wrong place fails the comparison.
const Vec2 A{10, 20}, B{15, 20}, C{18, 24}, D{300, 40};
// Needs more than 32 bits, so an id cut down to 32 bits anywhere on its way would become 0.
constexpr std::int64_t kBig = std::int64_t{1} << 40;

// Each expected touch gives the finger id, the stage, the position and the step since the last
// frame. In HoldDragLift, two moves in one frame merge into a single Moved at C with the step C -
// A, and a lift at the same C has a zero step. An Ended or Canceled touch stays listed for its own
// frame and is gone in the next. Its id becomes free only then, so a finger landing in that same
// frame gets another one.
const std::vector<TouchScript> kScripts = {
    {"HoldDragLift",
     {{{Down(7, A)}, {{0, S::Began, A, {}}}},
      {{}, {{0, S::Stationary, A, {}}}},
      {{Move(7, B), Move(7, C)}, {{0, S::Moved, C, C - A}}},
      {{}, {{0, S::Stationary, C, {}}}},
      {{Up(7, C)}, {{0, S::Ended, C, {}}}},
      {{}, {}}}},
    {"TapInsideOneFrameIsBeganThenEnded",
     {{{Down(1, A), Up(1, B)}, {{0, S::Began, A, {}}}},
      {{}, {{0, S::Ended, B, B - A}}},
      {{}, {}}}},
    {"DownMovesAndLiftInsideOneFrame",
     {{{Down(1, A), Move(1, B), Move(1, C), Up(1, D)}, {{0, S::Began, A, {}}}},
      {{}, {{0, S::Ended, D, D - A}}},
      {{}, {}}}},
    {"MovesThenLiftInOneFrameEndWithTheWholeStep",
     {{{Down(1, A)}, {{0, S::Began, A, {}}}},
      {{Move(1, B), Up(1, C)}, {{0, S::Ended, C, C - A}}},
      {{}, {}}}},
    {"MoveToTheSamePlaceIsStationary",
     {{{Down(1, A)}, {{0, S::Began, A, {}}}},
      {{Move(1, A)}, {{0, S::Stationary, A, {}}}}}},
    {"DownForAFingerAlreadyDownIsAMove",
     {{{Down(1, A)}, {{0, S::Began, A, {}}}},
      {{Down(1, B)}, {{0, S::Moved, B, B - A}}},
      {{Up(1, B)}, {{0, S::Ended, B, {}}}}}},
    {"UnknownFingerIsIgnored",
     {{{Move(9, A), Up(9, A), Cancel(9)}, {}},
      {{Down(1, A), Move(2, B)}, {{0, S::Began, A, {}}}},
      {{Up(2, B), Cancel(2)}, {{0, S::Stationary, A, {}}}}}},
    {"CancelKeepsTheLastPlaceAndFreesTheId",
     {{{Down(1, A)}, {{0, S::Began, A, {}}}},
      {{Move(1, B), Cancel(1)}, {{0, S::Canceled, B, B - A}}},
      {{Up(1, C)}, {}},
      {{Down(1, C)}, {{0, S::Began, C, {}}}}}},
    {"CancelInsideTheFirstFrameStillShowsBegan",
     {{{Down(1, A), Cancel(1)}, {{0, S::Began, A, {}}}},
      {{}, {{0, S::Canceled, A, {}}}},
      {{}, {}}}},
    {"StrayEventsAfterALiftAreIgnored",
     {{{Down(1, A)}, {{0, S::Began, A, {}}}},
      {{Up(1, A), Move(1, B), Cancel(1)}, {{0, S::Ended, A, {}}}},
      {{}, {}}}},
    {"FingerBackDownInTheFrameItLiftedStartsNextFrame",
     {{{Down(1, A)}, {{0, S::Began, A, {}}}},
      {{Up(1, A), Down(1, B)}, {{0, S::Ended, A, {}}}},
      {{}, {{0, S::Began, B, {}}}},
      {{}, {{0, S::Stationary, B, {}}}}}},
    {"TwoTapsInsideOneFrameAreBothSeen",
     {{{Down(1, A), Up(1, A), Down(1, B), Up(1, C)}, {{0, S::Began, A, {}}}},
      {{}, {{0, S::Ended, A, {}}}},
      {{}, {{0, S::Began, B, {}}}},
      {{}, {{0, S::Ended, C, C - B}}},
      {{}, {}}}},
    {"WaitingEventsOfOneFingerDoNotHoldBackAnother",
     {{{Down(1, A), Up(1, A), Down(2, B)}, {{0, S::Began, A, {}}, {1, S::Began, B, {}}}},
      {{Move(2, C)}, {{0, S::Ended, A, {}}, {1, S::Moved, C, C - B}}}}},
    {"TwoFingersKeepTheirIdsAndAFreedIdIsReusedLowestFirst",
     {{{Down(100, A)}, {{0, S::Began, A, {}}}},
      {{Down(200, B)}, {{0, S::Stationary, A, {}}, {1, S::Began, B, {}}}},
      {{Up(100, A)}, {{0, S::Ended, A, {}}, {1, S::Stationary, B, {}}}},
      {{}, {{1, S::Stationary, B, {}}}},
      // Listed in the order the fingers went down, not by id.
      {{Down(300, C)}, {{1, S::Stationary, B, {}}, {0, S::Began, C, {}}}},
      {{Down(400, D)}, {{1, S::Stationary, B, {}}, {0, S::Stationary, C, {}}, {2, S::Began, D, {}}}},
      {{Up(200, B), Move(400, A)}, {{1, S::Ended, B, {}}, {0, S::Stationary, C, {}}, {2, S::Moved, A, A - D}}}}},
    {"AnIdEndingThisFrameIsNotHandedOutInTheSameFrame",
     {{{Down(1, A)}, {{0, S::Began, A, {}}}},
      {{Up(1, A), Down(2, B)}, {{0, S::Ended, A, {}}, {1, S::Began, B, {}}}},
      {{}, {{1, S::Stationary, B, {}}}},
      {{Down(3, C)}, {{1, S::Stationary, B, {}}, {0, S::Began, C, {}}}}}},
    {"DeviceIdsAreFullSixtyFourBits",
     {{{Down(1, A), Down(1 + (std::int64_t{1} << 32), B), Down(-kBig, C)},
       {{0, S::Began, A, {}}, {1, S::Began, B, {}}, {2, S::Began, C, {}}}},
      {{Up(-kBig, D)}, {{0, S::Stationary, A, {}}, {1, S::Stationary, B, {}}, {2, S::Ended, D, D - C}}}}},
};

void PrintTo(const TouchScript& script, std::ostream* os) { *os << script.name; }

class TouchScriptTest : public InputTest, public ::testing::WithParamInterface<TouchScript> {};

TEST_P(TouchScriptTest, FramesShowTheExpectedTouches) {
    const TouchScript& script = GetParam();
    for (std::size_t f = 0; f < script.frames.size(); ++f) {
        Input::BeginFrame();
        for (const FingerOp& op : script.frames[f].feed) Feed(op);
        // Stops at the first wrong frame, because later frames build on the state of this one. It
        // also guarantees that the indexing of the expected list below stays in range.
        ASSERT_EQ(Input::Touches(), script.frames[f].expect) << "frame " << f;
        ASSERT_EQ(Input::TouchCount(), static_cast<int>(script.frames[f].expect.size())) << "frame " << f;
        for (int i = 0; i < Input::TouchCount(); ++i) {
            EXPECT_EQ(Input::GetTouch(i), script.frames[f].expect[static_cast<std::size_t>(i)]) << "frame " << f;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, TouchScriptTest, ::testing::ValuesIn(kScripts),
                         [](const ::testing::TestParamInfo<TouchScript>& info) { return info.param.name; });

using TouchQueryTest = InputTest;

TEST_F(TouchQueryTest, OutOfRangeIndexLogsAndYieldsAnIgnorableTouch) {
    Input::BeginFrame();
    Input::FeedFingerDown(5, A);
    // One finger is down, so 0 is the only valid index; the three tried here lie just below, just
    // above and far above it.
    for (int index : {-1, 1, 100}) {
        // Clearing inside the loop makes every bad index log its own error; otherwise the first
        // message would satisfy all three checks.
        Log::Clear();
        const Touch t = Input::GetTouch(index);
        EXPECT_EQ(t.fingerId, -1) << index;
        EXPECT_EQ(t.stage, TouchStage::Canceled) << index;
        EXPECT_TRUE(Log::Contains(Log::Level::Error, "GetTouch")) << index;
    }
    EXPECT_EQ(Input::GetTouch(0).stage, TouchStage::Began);
}

// Thousands of fingers at once (a hostile script, or a broken touch screen): every finger gets its own small
// id, freed ids are taken lowest first, and each event costs the same however many are down.
TEST_F(TouchQueryTest, ThousandsOfFingersKeepTheirOwnLowestFreeIds) {
    constexpr int kFingers = 8000;
    // Device ids are large and three apart, so they can't be mistaken for the small ids 0 to 7999
    // that the fingers should receive.
    const auto device = [](int i) { return kBig + 3 * static_cast<std::int64_t>(i); };
    Input::BeginFrame();
    for (int i = 0; i < kFingers; ++i) Input::FeedFingerDown(device(i), {static_cast<float>(i), 0});
    ASSERT_EQ(Input::TouchCount(), kFingers);
    for (int i = 0; i < kFingers; ++i) ASSERT_EQ(Input::GetTouch(i).fingerId, i);

    Input::BeginFrame();
    // The lifts come in neither rising nor falling order, so taking freed ids lowest first can't
    // be confused with taking the oldest or the newest.
    for (int i : {4000, 17, 6000}) Input::FeedFingerUp(device(i), {1, 1});
    // The loop also reaches fingers 4000 and 6000, which have just lifted; their moves are stray
    // events and change nothing.
    for (int i = 0; i < kFingers; i += 500) Input::FeedFingerMove(device(i), {2, 2});
    // Ended touches leave the list here and their ids 17, 4000 and 6000 become free.
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), kFingers - 3);
    // Two new fingers take the two lowest freed ids; the moved ones are still where they went.
    Input::FeedFingerDown(1, A);
    Input::FeedFingerDown(2, B);
    ASSERT_EQ(Input::TouchCount(), kFingers - 1);
    // The list now holds 7997 old fingers at indices 0 to 7996, so the two new ones sit at 7997
    // and 7998, in the order they landed.
    EXPECT_EQ(Input::GetTouch(kFingers - 3).fingerId, 17);
    EXPECT_EQ(Input::GetTouch(kFingers - 2).fingerId, 4000);
    EXPECT_EQ(Input::GetTouch(499).position, (Vec2{2, 2}));  // device(500), after 17 left
    // A finger whose event waits keeps its later events behind it, whatever the others do.
    Input::FeedFingerUp(1, C);
    Input::FeedFingerDown(3, D);
    EXPECT_EQ(Input::GetTouch(kFingers - 1).fingerId, 6000);
    Input::BeginFrame();
    // The waiting lift was applied by BeginFrame(), and finger 1 is still at index 7997 because
    // nothing before it has left.
    EXPECT_EQ(Input::GetTouch(kFingers - 3).stage, TouchStage::Ended);

    // Once every finger is gone the ids start from 0 again.
    for (int i = 0; i < kFingers; ++i) Input::FeedFingerCancel(device(i));
    for (std::int64_t id : {1, 2, 3}) Input::FeedFingerCancel(id);
    // Canceled touches remain listed for the frame they end in, so the count can reach 0 only
    // after a new frame has begun.
    Input::BeginFrame();
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 0);
    Input::FeedFingerDown(9, A);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
}

// On a phone the first finger is also the pointer: code that reads the pointer (a scroll list) follows it.
TEST_F(TouchQueryTest, OnAHandheldTheFirstFingerDrivesThePointer) {
    Input::SetDevice(DeviceKind::Handheld);
    struct Step {
        std::vector<FingerOp> feed;
        Vec2 pointer;
        bool down, held, up;
    };
    // The steps run in sequence on one Input state, so each depends on those before it. Once
    // finger 7 lifts at C, finger 8 is still down but does not take over the pointer; finger 9
    // does, having landed with no pointer finger active. A cancel releases the button just as a
    // lift does, at the finger's last place B. The last two rows show a tap split over two frames,
    // as it would be for a real mouse.
    const Step steps[] = {
        {{Down(7, A)}, A, true, true, false},
        {{Down(8, D), Move(7, B)}, B, false, true, false},  // a second finger is not the pointer
        {{Move(8, C)}, B, false, true, false},
        {{Up(7, C)}, C, false, false, true},
        {{Move(8, A)}, C, false, false, false},  // the pointer waits for a new first finger
        {{Down(9, D)}, D, true, true, false},
        {{Move(9, B), Cancel(9)}, B, false, false, true},
        {{Down(1, A), Up(1, C)}, A, true, true, false},  // a tap inside one frame: down, then up
        {{}, C, false, false, true},
    };
    int frame = 0;
    for (const Step& step : steps) {
        Input::BeginFrame();
        for (const FingerOp& op : step.feed) Feed(op);
        EXPECT_EQ(Input::MousePosition(), step.pointer) << "frame " << frame;
        EXPECT_EQ(Input::GetMouseButtonDown(0), step.down) << "frame " << frame;
        EXPECT_EQ(Input::GetMouseButton(0), step.held) << "frame " << frame;
        EXPECT_EQ(Input::GetMouseButtonUp(0), step.up) << "frame " << frame;
        ++frame;
    }
    // On a desktop the system makes the mouse from touches itself: fingers leave the pointer alone.
    Input::Reset();
    Input::BeginFrame();
    Input::FeedFingerDown(1, D);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MousePosition(), (Vec2{}));
}


// A mouse held past the window's edge is reported out there; a thing dragged with it must stay where a finger can
// take it again, so every position the game reads is on the screen, at its edge at most.
TEST_F(TouchQueryTest, PositionsOutsideTheScreenAreKeptAtItsEdge) {
    // The members read the current size when the object is made, and the destructor puts it back.
    // It must therefore be declared before SetSize(), and it restores the size even when an ASSERT
    // leaves the test early.
    struct ScreenSize {
        int w = Screen::Width(), h = Screen::Height();
        ~ScreenSize() { Screen::SetSize(w, h); }
    } restored;
    Screen::SetSize(800, 600);
    struct Case {
        Vec2 fed, read;
    };
    // The last readable pixel is the size minus one: in 800 by 600, x = 1500 reads as 799 and y =
    // 9000 as 599. Each axis is limited by itself, so (1500, 300) keeps its y, and a point inside
    // is unchanged.
    const Case cases[] = {{{-1500, 300}, {0, 300}},   {{1500, 300}, {799, 300}}, {{400, -20}, {400, 0}},
                          {{400, 9000}, {400, 599}}, {{-5, -5}, {0, 0}},         {{400, 300}, {400, 300}}};
    for (const Case& c : cases) {
        Input::Reset();
        Input::BeginFrame();
        Input::FeedMouseButton(0, true, {400, 300});
        // Without a new frame the move would wait behind the press, and the pointer would still
        // read (400, 300). The release and the finger events below get frames of their own for the
        // same reason.
        Input::BeginFrame();
        Input::FeedMouseMove(c.fed);
        EXPECT_EQ(Input::MousePosition(), c.read) << "mouse moved to " << c.fed;
        Input::BeginFrame();
        Input::FeedMouseButton(0, false, c.fed);
        EXPECT_EQ(Input::MousePosition(), c.read) << "mouse released at " << c.fed;

        Input::Reset();
        // Has to follow Reset(), which would undo it.
        Input::SetDevice(DeviceKind::Handheld);
        Input::BeginFrame();
        Input::FeedFingerDown(7, {400, 300});
        Input::BeginFrame();
        Input::FeedFingerMove(7, c.fed);
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).position, c.read) << "finger moved to " << c.fed;
        Input::BeginFrame();
        Input::FeedFingerUp(7, c.fed);
        EXPECT_EQ(Input::GetTouch(0).position, c.read) << "finger lifted at " << c.fed;
    }
}

}  // namespace
}  // namespace engine
