/*
 * Sends JSON commands through the automation channel and checks each answer against what the
 * running game did with it. `Send` gives back the parsed answer: `ok` tells success, and a failure
 * carries a `kind` and an `error` text. The tests that look at `recorder` or `faulty` load the
 * "Board" scene first, then compare the input those objects noted with the input that was sent.
 * Commands move game time forward themselves, so their order is also the order of the frames. The
 * last test follows the same input into a recording on disk and reads it back.
 */
#include <sys/stat.h>

#include <filesystem>

#include "platform/backend/sdl/InputRecording.h"
#include "platform/core/Time.h"
#include "platform/input/Key.h"

#include "ChannelFixture.h"
#include "platform/audio/AudioDevice.h"

using nlohmann::json;

namespace enginetest {
namespace {

// A tap marked as world space goes through the camera before it reaches the mouse, so it has to
// land where `ToScreen` puts the same point. Without `space` the numbers are already pixels and
// pass unchanged, hence the exact comparison for (12, 34) and the tolerance for the converted
// point.
TEST_F(ChannelTest, ATapInWorldCoordinatesPressesThereOnTheScreen) {
    bench.Load("Board");
    EXPECT_TRUE(Send(R"({"cmd":"tap","x":200,"y":100,"space":"world"})")["ok"].get<bool>());
    // Asserted, not expected: the next lines index the list and would read past its end if no
    // press had arrived.
    ASSERT_EQ(recorder->mousePresses.size(), 1u);
    const engine::Vec2 expected = bench.ToScreen({200, 100, 0});
    EXPECT_NEAR(recorder->mousePresses[0].x, expected.x, 1e-3f);
    EXPECT_NEAR(recorder->mousePresses[0].y, expected.y, 1e-3f);
    Send(R"({"cmd":"tap","x":12,"y":34})");
    ASSERT_EQ(recorder->mousePresses.size(), 2u);
    EXPECT_EQ(recorder->mousePresses[1], (engine::Vec2{12, 34}));
}

TEST_F(ChannelTest, TheStateNamesTheSceneAndDescribesActiveObjectsInBothForms) {
    bench.Load("Board");
    Send(R"({"cmd":"tap","x":7,"y":8})");
    const json state = Send(R"({"cmd":"state"})");
    EXPECT_EQ(state["scene"], "Board");
    EXPECT_EQ(state["screen"], json::parse("[1280, 720]"));
    // The camera turns the board's world position into the pixel the tap above would use.
    const json& camera = state["camera"];
    const double u = camera["unitsPerPixel"].get<double>();
    // Pixel = (world - camera position) / unitsPerPixel + half the screen, with 640 and 360 being
    // the halves of 1280 x 720. With the camera at 0 and one unit to a pixel, world x 200 would be
    // pixel 840. Neither axis is flipped, so screen y grows upwards as world y does.
    const engine::Vec2 expected = bench.ToScreen({200, 100, 0});
    EXPECT_NEAR((200 - camera["position"][0].get<double>()) / u + 640, expected.x, 1e-3);
    EXPECT_NEAR((100 - camera["position"][1].get<double>()) / u + 360, expected.y, 1e-3);
    // Points into `state`, so that document has to outlive it. It stays null when no object has
    // the name, which the assertion catches before the pointer is used.
    const json* board = nullptr;
    for (const json& o : state["objects"]) {
        if (o["name"] == "board") board = &o;
    }
    ASSERT_NE(board, nullptr);
    EXPECT_NEAR((*board)["position"][0].get<float>(), 200.0f, 1e-3f);
    EXPECT_NEAR((*board)["bounds"]["size"][0].get<float>(), 120.0f, 1e-3f);
    const json* recorded = nullptr;
    for (const json& c : (*board)["components"]) {
        if (c["type"] == "enginetest::PressRecorder") recorded = &c["state"];
    }
    ASSERT_NE(recorded, nullptr) << board->dump();
    // The richer form wins over the pair of the same key.
    EXPECT_EQ((*recorded)["presses"], json::parse("[[7.0, 8.0]]"));
    // The tap named no pointer and so came as the mouse: one press and no touch.
    EXPECT_EQ((*recorded)["touches"], 0);
    EXPECT_EQ((*recorded)["recording"], true);
}

TEST_F(ChannelTest, WaitSceneAdvancesUntilTheSceneShowsOrTimesOut) {
    bench.Load("Board");
    // This only asks for the scene. The frames that bring it in are run by the wait below.
    bench.Eng().Scenes().LoadSceneAsync("Later");
    const json came = Send(R"({"cmd":"wait_scene","name":"Later","timeout":5})");
    EXPECT_TRUE(came["ok"].get<bool>());
    EXPECT_EQ(came["scene"], "Later");
    // Nothing asks for "Board" again, so the wait runs out its half second. The error names the
    // scene that is showing, "Later", which tells the reader of a failed script where the game
    // really was.
    const json late = Send(R"({"cmd":"wait_scene","name":"Board","timeout":0.5})");
    EXPECT_FALSE(late["ok"].get<bool>());
    EXPECT_EQ(late["kind"], "timeout");
    EXPECT_NE(late["error"].get<std::string>().find("\"Later\""), std::string::npos) << late;
}

TEST_F(ChannelTest, FramesAndSecondsAdvanceExactlyThatMuch) {
    const auto before = engine::Time::FrameCount();
    EXPECT_TRUE(Send(R"({"cmd":"frames","n":3})")["ok"].get<bool>());
    // A whole number written with a decimal point still counts as a number of frames.
    EXPECT_TRUE(Send(R"({"cmd":"frames","n":2.0})")["ok"].get<bool>());
    EXPECT_TRUE(Send(R"({"cmd":"seconds","t":0.5})")["ok"].get<bool>());
    // 3 + 2 frames, then 0.5 s at 60 frames a second, which is 30: 35 in all.
    EXPECT_EQ(engine::Time::FrameCount() - before, 35);
}

TEST_F(ChannelTest, FocusGoesThroughTheSamePathAsTheWindowsOwn) {
    std::vector<bool> heard;
    bench.App().SetFocusHandler([&](bool focused) { heard.push_back(focused); });
    const json lost = Send(R"({"cmd":"focus","focused":false})");
    EXPECT_TRUE(lost["ok"].get<bool>());
    EXPECT_TRUE(engine::AudioDevice::Paused());
    Send(R"({"cmd":"focus","focused":true})");
    EXPECT_FALSE(engine::AudioDevice::Paused());
    // The handler hears each change once, the loss before the return.
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(ChannelTest, SeveralFingersAtOnceAreSeparateTouches) {
    bench.Load("Board");
    // No finger is lifted inside this loop, so the third press finds the first two still down.
    // Each has its own id and its own x (100, 200, 300).
    for (int finger = 1; finger <= 3; ++finger) {
        const std::string at = std::to_string(100 * finger);
        EXPECT_TRUE(Send(R"({"cmd":"press","pointer":"touch","finger":)" + std::to_string(finger) + R"(,"x":)" + at +
                         R"(,"y":50})")["ok"].get<bool>());
    }
    EXPECT_EQ(recorder->mostTouches, 3);
    EXPECT_EQ(recorder->fingerStarts.size(), 3u);
    for (int finger = 1; finger <= 3; ++finger) {
        Send(R"({"cmd":"release","pointer":"touch","finger":)" + std::to_string(finger) + R"(,"x":0,"y":0})");
    }
    // One more frame after the last release, so the count is read past the frame in which that
    // finger lifted.
    Send(R"({"cmd":"frames","n":1})");
    EXPECT_EQ(engine::Input::TouchCount(), 0);
}

// A fault of the game is not a bad command: it has its own kind, is logged, and ends the channel.
TEST_F(ChannelTest, AFaultOfTheGameIsReportedAsSuchAndStopsTheChannel) {
    bench.Load("Board");
    faulty->armed = true;
    const json answer = Send(R"({"cmd":"frames","n":5})");
    EXPECT_FALSE(answer["ok"].get<bool>());
    EXPECT_EQ(answer["kind"], "game");
    EXPECT_EQ(answer["cmd"], "frames");
    EXPECT_NE(answer["error"].get<std::string>().find("the tooth fell out of its frame"), std::string::npos) << answer;
    EXPECT_TRUE(channel.GameFaulted());
    EXPECT_TRUE(channel.QuitRequested());
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Error, "the tooth fell out of its frame"));
    // The fault outlasts the command that met it: even a plain question is now answered with the
    // game's fault.
    const json after = Send(R"({"cmd":"state"})");
    EXPECT_EQ(after["kind"], "game");
}

// Here the exception comes while the objects are asked for their state, not from a frame, and it
// still has to be told apart from a bad command.
TEST_F(ChannelTest, AFaultWhileDescribingIsTheGamesToo) {
    bench.Load("Board");
    faulty->faultyDescription = true;
    const json answer = Send(R"({"cmd":"state"})");
    EXPECT_EQ(answer["kind"], "game");
    EXPECT_NE(answer["error"].get<std::string>().find("no words for this"), std::string::npos) << answer;
}

TEST_F(ChannelTest, AScreenshotThatCannotBeWrittenLeavesNothingBehind) {
    const std::filesystem::path folder = std::filesystem::path(bench.DataDir()) / "shots";
    std::filesystem::create_directories(folder);
    // The path names a folder: nothing can be written there, and no "shots.tmp" may stay beside it.
    const json answer = Send(json({{"cmd", "screenshot"}, {"path", folder.string()}}).dump());
    EXPECT_FALSE(answer["ok"].get<bool>());
    EXPECT_EQ(answer["kind"], "failed");
    EXPECT_FALSE(std::filesystem::exists(folder.string() + ".tmp"));
    // With the slash at the end a temporary name made by adding ".tmp" would lie inside the
    // folder, as "shots/.tmp". The check that the folder is empty covers that case, which the one
    // beside the folder cannot see.
    const json slash = Send(json({{"cmd", "screenshot"}, {"path", folder.string() + "/"}}).dump());
    EXPECT_FALSE(slash["ok"].get<bool>());
    EXPECT_TRUE(std::filesystem::is_empty(folder));

    const std::string good = (folder / "frame.png").string();
    EXPECT_TRUE(Send(json({{"cmd", "screenshot"}, {"path", good}}).dump())["ok"].get<bool>());
    EXPECT_TRUE(std::filesystem::exists(good));
    EXPECT_FALSE(std::filesystem::exists(good + ".tmp"));
}

// A screenshot's path may name a FIFO or a device (by a link, here: the real ones are only looked
// at): writing would take it from whoever else uses it, so the answer is a failure, and the thing
// stays as it was.
TEST_F(ChannelTest, AScreenshotNeverReplacesWhatIsNotARegularFile) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(bench.DataDir()) / "shots";
    fs::create_directories(folder);
    // A FIFO with no reader blocks whoever opens it for writing, so the refusal has to come from
    // looking at the file's type, not from trying to write.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0644), 0);
    fs::create_symlink(folder / "pipe", folder / "to-pipe.png");
    fs::create_symlink("/dev/null", folder / "to-null.png");
    for (const char* name : {"pipe", "to-pipe.png", "to-null.png"}) {
        SCOPED_TRACE(name);
        // Emptied on every pass, so the error found below belongs to this name and not to the one
        // before.
        engine::Log::Clear();
        const json answer = Send(json({{"cmd", "screenshot"}, {"path", (folder / name).string()}}).dump());
        EXPECT_FALSE(answer["ok"].get<bool>());
        EXPECT_EQ(answer["kind"], "failed");
        EXPECT_NE(answer["error"].get<std::string>().find("not a regular file"), std::string::npos) << answer;
        EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Error, "not a regular file"));
    }
    // `symlink_status` looks at the entry itself and does not follow it. A link replaced by a
    // picture would show here, while `status` would only tell about its target.
    EXPECT_EQ(fs::symlink_status(folder / "pipe").type(), fs::file_type::fifo);
    EXPECT_EQ(fs::symlink_status(folder / "to-null.png").type(), fs::file_type::symlink);
    EXPECT_EQ(fs::status("/dev/null").type(), fs::file_type::character);
}

// A scripted run is recorded as a device's run would be, each frame's input on disk before the frame
// runs: the monkey's failures replay from the recording alone, a crash in the last frame included.
TEST_F(ChannelTest, ScriptedInputIsRecordedAndOnDiskBeforeItsFrameRuns) {
    bench.Load("Board");
    const std::string path = (std::filesystem::path(bench.DataDir()) / "scripted.rec").string();
    std::string error;
    auto recording = engine::InputRecording::Create(path, {5, 1280, 720, false, "Board"}, error);
    ASSERT_TRUE(recording) << error;
    bench.App().RecordInto(recording.get());
    // Worked out before the window changes size below, since the same world point falls on another
    // pixel at 1024 x 768.
    const engine::Vec2 world = bench.ToScreen({200, 100, 0});  // on the first screen
    Send(R"({"cmd":"tap","x":12,"y":34})");
    Send(R"({"cmd":"press","x":200,"y":100,"space":"world","pointer":"touch","finger":3})");
    Send(R"({"cmd":"move","x":50,"y":60,"pointer":"touch","finger":3})");
    Send(R"({"cmd":"release","x":51,"y":61,"pointer":"touch","finger":3})");
    Send(R"({"cmd":"key","key":"Escape"})");
    const json resized = Send(R"({"cmd":"window","width":1024,"height":768})");
    EXPECT_EQ(resized["screen"], json::parse("[1024, 768]")) << resized;
    Send(R"({"cmd":"focus","focused":false})");

    // Read while the recorder still holds the file, as after a crash: cut short, it is taken only
    // when asked to.
    EXPECT_FALSE(engine::InputRecording::Open(path, error));
    EXPECT_NE(error.find("cut short"), std::string::npos) << error;
    auto written = engine::InputRecording::Open(path, error, true);
    ASSERT_TRUE(written) << error;
    EXPECT_FALSE(written->Finished());
    using K = engine::RecordedEvent::Kind;
    const auto escape = static_cast<std::int64_t>(engine::Key::Escape);
    // The fields change meaning with the kind: `id` holds the finger, the key or the new width,
    // and `down` holds 1 or 0 for pressed or not, or the new height. The one tap gives three
    // events, a move to the place, then the button down and up.
    const std::vector<engine::RecordedEvent> expected = {
        {K::MouseMove, 0, 0, {12, 34}}, {K::MouseButton, 0, 1, {12, 34}}, {K::MouseButton, 0, 0, {12, 34}},
        {K::FingerDown, 3, 1, world},   {K::FingerMove, 3, 1, {50, 60}},  {K::FingerUp, 3, 0, {51, 61}},
        {K::Key, escape, 1, {}},        {K::Key, escape, 0, {}},          {K::Resize, 1024, 768, {}},
        {K::Focus, 0, 0, {}},
    };
    std::vector<engine::RecordedEvent> events, frame;
    float dt = 0;
    std::size_t frames = 0;
    while (written->NextFrame(dt, frame)) {
        ++frames;
        EXPECT_LE(frame.size(), 2u) << "each command's input lands in its own frame";
        events.insert(events.end(), frame.begin(), frame.end());
    }
    // Seven commands make nine frames: the tap and the key take two each, to go down and come up,
    // and the other five take one each.
    EXPECT_EQ(frames, 9u);
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(events[i].kind, expected[i].kind) << i;
        EXPECT_EQ(events[i].id, expected[i].id) << i;
        EXPECT_EQ(events[i].down, expected[i].down) << i;
        EXPECT_NEAR(events[i].at.x, expected[i].at.x, 1e-3f) << i;
        EXPECT_NEAR(events[i].at.y, expected[i].at.y, 1e-3f) << i;
    }
    // The app was given a bare pointer, and `bench` belongs to the fixture, so it outlives this
    // test's `recording`. It has to let go before the recording is finished and destroyed.
    bench.App().RecordInto(nullptr);
    // Closed, it ends with its frame count and reads whole.
    recording->Finish();
    // The same call without the third argument was refused above; the finished file no longer
    // needs it.
    const auto whole = engine::InputRecording::Open(path, error);
    ASSERT_TRUE(whole) << error;
    EXPECT_TRUE(whole->Finished());
    EXPECT_EQ(whole->FrameCount(), frames);
    // And the game saw them: the recording is of what the game was fed.
    EXPECT_EQ(recorder->mousePresses.size(), 1u);
    EXPECT_EQ(recorder->fingerStarts.size(), 1u);
}

}  // namespace
}  // namespace enginetest
