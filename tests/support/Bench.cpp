/*
 * Runs a complete headless program for a test and steps it one frame at a time. The constructor
 * gives each test its own empty data folder before starting the program, and the destructor takes
 * both down again. Every single input method queues one event and then runs one frame, so events
 * never share a frame. Clicks, taps and drags are built from these steps, and therefore use up
 * game time as well.
 */
#include "support/Bench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/storage/PicturesFolder.h"

namespace enginetest {

using engine::Input;
using engine::Vec2;

Bench::Bench(int width, int height, bool handheld) : handheld_(handheld) {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Outside a running test there is no test info, so a fixed name stands in.
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "bench";
    // A parameterised test's name holds slashes: one folder, so that it goes as a whole afterwards.
    std::replace(name.begin(), name.end(), '/', '_');
    // The process id keeps test programs running side by side apart. The closing slash matters
    // because names are appended directly, as with "Pictures" below.
    dataDir_ = (std::filesystem::temp_directory_path() / ("grinwick-bench-" + std::to_string(::getpid()) + "-" + name)).string() + "/";
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);

    engine::Application::Options options;
    options.headless = true;
    options.width = width;
    options.height = height;
    options.handheld = handheld;
    const char* assets = std::getenv("GRINWICK_ASSET_DIR");
    options.assetDir = assets ? assets : GRINWICK_DEFAULT_ASSET_DIR;
    options.dataDir = dataDir_;
    // A share keeps its copies in the bench's own folder (absent unless a test makes it), never in
    // the user's Pictures folder.
    engine::PicturesFolder::SetPathForTests(dataDir_ + "Pictures");
    app_ = std::make_unique<engine::Application>();
    std::string error;
    // This marks the test as failed but does not stop it: the test body still runs after the
    // constructor.
    if (!app_->Start(options, error)) ADD_FAILURE() << "the headless program did not start: " << error;
}

Bench::~Bench() {
    // The program goes before its folder, so nothing of it is still using the files when they are
    // removed.
    app_.reset();
    engine::PicturesFolder::SetPathForTests("");
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void Bench::Frames(int count) {
    for (int i = 0; i < count; ++i) app_->RunFrame();
}

// Rounds to the nearest frame: 0.33 s is 19.8 frames and runs 20.
void Bench::Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

// Checks before each frame, so a condition that already holds costs none, and once more after the
// last. Part frames are dropped here: 0.33 s allows 19.
bool Bench::FramesUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
        if (done()) return true;
        app_->RunFrame();
    }
    return done();
}

void Bench::Load(const std::string& scene) {
    Eng().Scenes().LoadScene(scene);
    Frames(1);
}

void Bench::MouseDown(Vec2 px) {
    app_->QueueInput([px] { Input::FeedMouseButton(0, true, px); });
    Frames(1);
}

void Bench::MouseMove(Vec2 px) {
    app_->QueueInput([px] { Input::FeedMouseMove(px); });
    Frames(1);
}

void Bench::MouseUp(Vec2 px) {
    app_->QueueInput([px] { Input::FeedMouseButton(0, false, px); });
    Frames(1);
}

void Bench::Click(Vec2 px) {
    MouseMove(px);
    MouseDown(px);
    MouseUp(px);
}

void Bench::FingerDown(std::int64_t finger, Vec2 px) {
    app_->QueueInput([=] { Input::FeedFingerDown(finger, px); });
    Frames(1);
}

void Bench::FingerMove(std::int64_t finger, Vec2 px) {
    app_->QueueInput([=] { Input::FeedFingerMove(finger, px); });
    Frames(1);
}

void Bench::FingerUp(std::int64_t finger, Vec2 px) {
    app_->QueueInput([=] { Input::FeedFingerUp(finger, px); });
    Frames(1);
}

void Bench::FingerCancel(std::int64_t finger) {
    app_->QueueInput([=] { Input::FeedFingerCancel(finger); });
    Frames(1);
}

void Bench::Tap(Vec2 px) {
    if (handheld_) {
        FingerDown(1, px);
        FingerUp(1, px);
    } else {
        Click(px);
    }
}

void Bench::Drag(Vec2 from, Vec2 to, int steps) {
    if (handheld_) {
        FingerDown(1, from);
    } else {
        MouseMove(from);
        MouseDown(from);
    }
    for (int i = 1; i <= steps; ++i) {
        // Runs from 1/steps to 1, so the last move already reaches `to` before the release. From x
        // 100 to 200 in 4 steps gives 125, 150, 175, 200.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const Vec2 p = from + (to - from) * t;
        if (handheld_) {
            FingerMove(1, p);
        } else {
            MouseMove(p);
        }
    }
    if (handheld_) {
        FingerUp(1, to);
    } else {
        MouseUp(to);
    }
}

Vec2 Bench::ToScreen(const engine::Vec3& world) const {
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->WorldToScreenPoint(world).XY() : Vec2{};
}

bool Bench::Capture(std::vector<std::uint8_t>& rgb, int& width, int& height) { return app_->Capture(rgb, width, height); }

Pixel PixelAt(const std::vector<std::uint8_t>& rgb, int width, int x, int y) {
    // Rows are packed without padding, three bytes a pixel: at width 1280, x 2, y 1 starts at byte
    // 3846. The point must lie inside the frame.
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

}  // namespace enginetest
