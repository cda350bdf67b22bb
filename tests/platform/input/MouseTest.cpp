/*
 * Runs scripted mouse events through the static Input state and checks what a game would read in
 * each frame. A script is a row of frames: the test calls BeginFrame(), feeds that frame's events,
 * then compares button 0 and the pointer with the expected values. The scripts pin one rule above
 * all: a press or release that changes the button is an edge, and whatever is fed after it waits
 * for a later frame. Two further tests cover the other buttons and numbers outside the tracked
 * range.
 */
#include <string>
#include <vector>

#include "InputFixture.h"

namespace engine {
namespace {

struct MouseOp {
    int button;  // -1: a plain move
    bool press;
    Vec2 px;
};

MouseOp MoveTo(Vec2 px) { return {-1, false, px}; }
// With no position given, the event happens at (0, 0), which matches the default position in
// kIdle, kDown, kHeld and kUp. Scripts about edges alone can therefore leave positions out.
MouseOp Press(Vec2 px = {}, int button = 0) { return {button, true, px}; }
MouseOp Release(Vec2 px = {}, int button = 0) { return {button, false, px}; }

void Feed(const MouseOp& op) {
    if (op.button < 0) {
        Input::FeedMouseMove(op.px);
    } else {
        Input::FeedMouseButton(op.button, op.press, op.px);
    }
}

// What button 0 reports in one frame, and where the pointer is.
struct Seen {
    bool down;
    bool held;
    bool up;
    Vec2 position;
};

// Held is already true in the frame of the press and already false in the frame of the release, so
// down comes with held but up does not.
constexpr Seen kIdle{false, false, false, {}};
constexpr Seen kDown{true, true, false, {}};
constexpr Seen kHeld{false, true, false, {}};
constexpr Seen kUp{false, false, true, {}};

Seen At(Seen seen, Vec2 px) {
    seen.position = px;
    return seen;
}

struct Frame {
    std::vector<MouseOp> feed;
    Seen expect;
};

struct MouseScript {
    std::string name;
    std::vector<Frame> frames;
};

const Vec2 P1{1, 1}, P2{2, 2}, P3{3, 3}, P4{4, 4}, P5{5, 5};

// In TwoClicksInsideOneFrameAreBothSeen the first press ends frame 0 and three events wait. Each
// later BeginFrame() lets one edge through: up in frame 1, down in frame 2, up in frame 3, idle in
// frame 4. A repeated press or release changes nothing, so it holds nothing back.
const std::vector<MouseScript> kScripts = {
    {"PressHoldRelease", {{{Press()}, kDown}, {{}, kHeld}, {{}, kHeld}, {{Release()}, kUp}, {{}, kIdle}}},
    {"ClickInsideOneFrameIsDownThenUp", {{{Press(), Release()}, kDown}, {{}, kUp}, {{}, kIdle}}},
    {"ReleaseAndPressAgainInsideOneFrame", {{{Press()}, kDown}, {{Release(), Press()}, kUp}, {{}, kDown}, {{}, kHeld}}},
    {"TwoClicksInsideOneFrameAreBothSeen",
     {{{Press(), Release(), Press(), Release()}, kDown}, {{}, kUp}, {{}, kDown}, {{}, kUp}, {{}, kIdle}}},
    {"PressWhileHeldAndReleaseWhileFreeAreNotEdges",
     {{{Release()}, kIdle}, {{Press(), Press()}, kDown}, {{}, kHeld}, {{Release(), Release()}, kUp}, {{}, kIdle}}},
    {"MovesWithoutEdgesApplyAtOnce", {{{MoveTo(P1), MoveTo(P2)}, At(kIdle, P2)}, {{MoveTo(P3)}, At(kIdle, P3)}}},
    {"PressMovesThePointerToWhereItHappened", {{{MoveTo(P1), Press(P2)}, At(kDown, P2)}}},
    // Everything after an edge waits, so each frame's position is where its edge happened.
    {"EventsAfterAnEdgeWaitInOrder",
     {{{MoveTo(P1), Press(P2), MoveTo(P3), Release(P4), MoveTo(P5)}, At(kDown, P2)},
      {{}, At(kUp, P4)},
      {{}, At(kIdle, P5)},
      {{MoveTo(P1)}, At(kIdle, P1)}}},
    {"NewEventsQueueBehindWaitingOnes",
     {{{Press(P1), Release(P2)}, At(kDown, P1)},
      {{Press(P3)}, At(kUp, P2)},
      {{MoveTo(P4)}, At(kDown, P3)},
      {{}, At(kHeld, P4)}}},
};

void PrintTo(const MouseScript& script, std::ostream* os) { *os << script.name; }

class MouseScriptTest : public InputTest, public ::testing::WithParamInterface<MouseScript> {};

TEST_P(MouseScriptTest, FramesShowTheExpectedButtonAndPosition) {
    const MouseScript& script = GetParam();
    for (std::size_t f = 0; f < script.frames.size(); ++f) {
        Input::BeginFrame();
        for (const MouseOp& op : script.frames[f].feed) Feed(op);
        const Seen& e = script.frames[f].expect;
        EXPECT_EQ(Input::GetMouseButtonDown(), e.down) << "frame " << f;
        EXPECT_EQ(Input::GetMouseButton(), e.held) << "frame " << f;
        EXPECT_EQ(Input::GetMouseButtonUp(), e.up) << "frame " << f;
        EXPECT_EQ(Input::MousePosition(), e.position) << "frame " << f;
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, MouseScriptTest, ::testing::ValuesIn(kScripts),
                         [](const ::testing::TestParamInfo<MouseScript>& info) { return info.param.name; });

using MouseButtonTest = InputTest;

TEST_F(MouseButtonTest, EachButtonReportsOnlyItsOwnEdges) {
    for (int pressed = 0; pressed < Input::kMouseButtonCount; ++pressed) {
        // Clears what the previous round left, so that each button is tested from the same
        // released state.
        Input::Reset();
        Input::BeginFrame();
        Input::FeedMouseButton(pressed, true, P1);
        for (int b = 0; b < Input::kMouseButtonCount; ++b) {
            EXPECT_EQ(Input::GetMouseButtonDown(b), b == pressed) << "pressed " << pressed << ", asked " << b;
            EXPECT_EQ(Input::GetMouseButton(b), b == pressed) << "pressed " << pressed << ", asked " << b;
        }
        // The release needs a new frame: fed in the frame of the press, it would wait behind that
        // edge and up would still read false.
        Input::BeginFrame();
        Input::FeedMouseButton(pressed, false, P1);
        for (int b = 0; b < Input::kMouseButtonCount; ++b) {
            EXPECT_EQ(Input::GetMouseButtonUp(b), b == pressed) << "pressed " << pressed << ", asked " << b;
            EXPECT_FALSE(Input::GetMouseButton(b)) << "pressed " << pressed << ", asked " << b;
        }
    }
}

TEST_F(MouseButtonTest, UntrackedButtonsOnlyMoveThePointer) {
    Input::BeginFrame();
    // Calls FeedMouseButton() directly because Feed() would turn button -1 into a plain move. The
    // x values 9, 13 and 17 differ, so each round proves its own move.
    for (int button : {-1, 3, 7}) {
        const Vec2 at{static_cast<float>(button + 10), 9};
        Input::FeedMouseButton(button, true, at);
        EXPECT_EQ(Input::MousePosition(), at);
        EXPECT_FALSE(Input::GetMouseButtonDown(button));
        EXPECT_FALSE(Input::GetMouseButton(button));
    }
    // They made no edge, so the left button's press is not held back.
    Input::FeedMouseButton(0, true, P2);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

}  // namespace
}  // namespace engine
