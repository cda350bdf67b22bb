/*
 * Checks what the static Input answers about keys, Alt and the device kind once events have been
 * fed to it. Key behaviour is written as data: a script is a list of frames, and one parameterised
 * test starts each frame, feeds its operations and compares the key queries. The remaining tests
 * call Input directly for the Count value, the Alt level, the device kind and Reset. All of them
 * share one Input state, so the order of BeginFrame, feed and query decides what is seen.
 */
#include <string>
#include <utility>
#include <vector>

#include "InputFixture.h"

namespace engine {
namespace {

struct KeyOp {
    Key key;
    bool press;
};

// What one key reports in one frame.
struct Seen {
    bool down;
    bool held;
    bool up;
};

constexpr Seen kIdle{false, false, false};
// The frame of a press reports down and held together, while the frame of a release reports up
// with held already false. Down and up are never expected in the same frame.
constexpr Seen kDown{true, true, false};
constexpr Seen kHeld{false, true, false};
constexpr Seen kUp{false, false, true};

struct Frame {
    std::vector<KeyOp> feed;
    // Only the keys listed here are compared, so a script that wants to prove another key stayed
    // quiet has to list it as kIdle.
    std::vector<std::pair<Key, Seen>> expect;
};

struct KeyScript {
    // Becomes part of the GoogleTest test name, so it must be unique in the suite and hold no
    // spaces or punctuation.
    std::string name;
    std::vector<Frame> frames;
};

constexpr KeyOp SpaceDown{Key::Space, true}, SpaceUp{Key::Space, false};
constexpr KeyOp EscDown{Key::Escape, true}, EscUp{Key::Escape, false};

// Each key shows at most one edge per frame, and what follows it waits. Escape fed down, up, down,
// up in frame 0 shows kDown, kUp, kDown, kUp over frames 0 to 3 and kIdle in frame 4. A repeated
// press of a held key is dropped rather than queued: after three presses in frame 0, the release
// in frame 2 still shows at once.
const std::vector<KeyScript> kScripts = {
    {"PressHoldRelease",
     {{{SpaceDown}, {{Key::Space, kDown}}},
      {{}, {{Key::Space, kHeld}}},
      {{SpaceUp}, {{Key::Space, kUp}}},
      {{}, {{Key::Space, kIdle}}}}},
    {"TapInsideOneFrameIsDownThenUp",
     {{{SpaceDown, SpaceUp}, {{Key::Space, kDown}}}, {{}, {{Key::Space, kUp}}}, {{}, {{Key::Space, kIdle}}}}},
    {"AutoRepeatIsNotAnEdge",
     {{{SpaceDown, SpaceDown, SpaceDown}, {{Key::Space, kDown}}},
      {{SpaceDown}, {{Key::Space, kHeld}}},
      {{SpaceUp, SpaceUp}, {{Key::Space, kUp}}},
      {{}, {{Key::Space, kIdle}}}}},
    {"TwoTapsInsideOneFrameAreBothSeen",
     {{{EscDown, EscUp, EscDown, EscUp}, {{Key::Escape, kDown}}},
      {{}, {{Key::Escape, kUp}}},
      {{}, {{Key::Escape, kDown}}},
      {{}, {{Key::Escape, kUp}}},
      {{}, {{Key::Escape, kIdle}}}}},
    // Keys are independent: one key's waiting events never hold another back.
    {"KeysDoNotWaitForEachOther",
     {{{SpaceDown, SpaceUp, EscDown}, {{Key::Space, kDown}, {Key::Escape, kDown}, {Key::Return, kIdle}}},
      {{EscUp}, {{Key::Space, kUp}, {Key::Escape, kUp}}},
      {{}, {{Key::Space, kIdle}, {Key::Escape, kIdle}}}}},
    {"EveryKeyIsItsOwn",
     {{{{Key::Menu, true}, {Key::F11, true}, {Key::Down, true}},
       {{Key::Space, kIdle},
        {Key::Escape, kIdle},
        {Key::Menu, kDown},
        {Key::F11, kDown},
        {Key::Return, kIdle},
        {Key::Left, kIdle},
        {Key::Right, kIdle},
        {Key::Up, kIdle},
        {Key::Down, kDown}}}}},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KeyScript. Without it a failure would print the raw bytes of the parameter.
void PrintTo(const KeyScript& script, std::ostream* os) { *os << script.name; }

class KeyScriptTest : public InputTest, public ::testing::WithParamInterface<KeyScript> {};

TEST_P(KeyScriptTest, FramesShowTheExpectedEdges) {
    const KeyScript& script = GetParam();
    for (std::size_t f = 0; f < script.frames.size(); ++f) {
        // Comes before the feed because it lets waiting events through first. New events then
        // either show in this same frame or line up behind an edge already shown.
        Input::BeginFrame();
        for (const KeyOp& op : script.frames[f].feed) Input::FeedKey(op.key, op.press);
        for (const auto& [key, seen] : script.frames[f].expect) {
            EXPECT_EQ(Input::GetKeyDown(key), seen.down) << "frame " << f << ", key " << static_cast<int>(key);
            EXPECT_EQ(Input::GetKey(key), seen.held) << "frame " << f << ", key " << static_cast<int>(key);
            EXPECT_EQ(Input::GetKeyUp(key), seen.up) << "frame " << f << ", key " << static_cast<int>(key);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, KeyScriptTest, ::testing::ValuesIn(kScripts),
                         [](const ::testing::TestParamInfo<KeyScript>& info) { return info.param.name; });

using KeyTest = InputTest;

TEST_F(KeyTest, CountIsNotAKey) {
    Input::BeginFrame();
    // Count is one past the last real key, as the loop below uses it. Feeding it must neither
    // register nor spill over into a real key's state.
    Input::FeedKey(Key::Count, true);
    EXPECT_FALSE(Input::GetKeyDown(Key::Count));
    EXPECT_FALSE(Input::GetKey(Key::Count));
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) EXPECT_FALSE(Input::GetKey(static_cast<Key>(k))) << k;
}

TEST_F(KeyTest, AltIsALevelThatNeitherWaitsNorClears) {
    EXPECT_FALSE(Input::AltHeld());
    Input::BeginFrame();
    Input::FeedAlt(true);
    Input::FeedKey(Key::Return, true);
    EXPECT_TRUE(Input::AltHeld());
    EXPECT_TRUE(Input::GetKeyDown(Key::Return));
    Input::BeginFrame();
    EXPECT_TRUE(Input::AltHeld());
    Input::FeedAlt(true);
    // Pressed and released within one frame, Alt reads false at once. A key fed the same way would
    // still report held and show its release a frame later.
    Input::FeedAlt(false);
    EXPECT_FALSE(Input::AltHeld());
}

using DeviceTest = InputTest;

TEST_F(DeviceTest, DesktopUntilToldOtherwise) {
    EXPECT_EQ(Input::Device(), DeviceKind::Desktop);
    Input::SetDevice(DeviceKind::Handheld);
    // The device kind is a setting and not an event, so starting a frame must leave it alone.
    Input::BeginFrame();
    EXPECT_EQ(Input::Device(), DeviceKind::Handheld);
    Input::SetDevice(DeviceKind::Desktop);
    EXPECT_EQ(Input::Device(), DeviceKind::Desktop);
}

// Reset must also drop what was waiting, or a test would inherit the previous test's taps.
TEST_F(DeviceTest, ResetForgetsEverythingIncludingWaitingEvents) {
    Input::SetDevice(DeviceKind::Handheld);
    Input::BeginFrame();
    // Each ends held after a release that has to wait, so anything kept would show in the frames below.
    Input::FeedFingerDown(1, {1, 1});
    Input::FeedFingerUp(1, {2, 2});
    Input::FeedFingerDown(1, {2, 2});
    Input::FeedMouseButton(0, true, {3, 3});
    Input::FeedMouseButton(0, false, {4, 4});
    Input::FeedMouseButton(0, true, {4, 4});
    Input::FeedKey(Key::Space, true);
    Input::FeedKey(Key::Space, false);
    Input::FeedKey(Key::Space, true);
    Input::FeedAlt(true);

    Input::Reset();
    EXPECT_EQ(Input::Device(), DeviceKind::Desktop);
    // The first pass looks at the state right after Reset, before a frame starts. The next two
    // look after one and two BeginFrame calls, when a release and a press left in a queue would
    // come out one by one.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(Input::TouchCount(), 0) << frame;
        EXPECT_FALSE(Input::GetMouseButton() || Input::GetMouseButtonDown() || Input::GetMouseButtonUp()) << frame;
        EXPECT_FALSE(Input::GetKey(Key::Space) || Input::GetKeyDown(Key::Space) || Input::GetKeyUp(Key::Space))
            << frame;
        EXPECT_EQ(Input::MousePosition(), (Vec2{})) << frame;
        EXPECT_FALSE(Input::AltHeld()) << frame;
        Input::BeginFrame();
    }
    // A fresh touch gets id 0 again.
    Input::FeedFingerDown(2, {5, 5});
    // The device called this finger 2. The id given to game code is handed out by Input, and Reset
    // makes 0 free again although finger 1 was never lifted.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).stage, TouchStage::Began);
}

}  // namespace
}  // namespace engine
