#include <cstdint>
#include <string>
#include <vector>

#include "InputFixture.h"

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
    std::vector<Touch> expect;
};

struct TouchScript {
    std::string name;
    std::vector<Frame> frames;
};

const Vec2 A{10, 20}, B{15, 20}, C{18, 24}, D{300, 40};
constexpr std::int64_t kBig = std::int64_t{1} << 40;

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
    for (int index : {-1, 1, 100}) {
        Log::Clear();
        const Touch t = Input::GetTouch(index);
        EXPECT_EQ(t.fingerId, -1) << index;
        EXPECT_EQ(t.stage, TouchStage::Canceled) << index;
        EXPECT_TRUE(Log::Contains(Log::Level::Error, "GetTouch")) << index;
    }
    EXPECT_EQ(Input::GetTouch(0).stage, TouchStage::Began);
}

}  // namespace
}  // namespace engine
