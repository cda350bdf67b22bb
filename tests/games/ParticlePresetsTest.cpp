/*
 * Renders the confetti and sparkle presets in a small scene of their own and judges them by the
 * pixels. The effects are built asleep, woken together and captured at three moments; strongly
 * coloured pixels show that they are in the sky, and their objects going inactive shows that they
 * have ended.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "games/ParticlePresets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "support/Bench.h"

using namespace engine;

// Drawn for real: the celebration looks. The pictures go to $GRINWICK_TEST_PICTURES when set.
TEST(ParticleDrawingTest, ConfettiAndSparklesFillTheSkyWithColour) {
    enginetest::Bench bench(1280, 720);
    Random::Seed(7);
    bench.Eng().Scenes().Register("Party", [] {
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetPosition({0, 0, -100});
        auto* c = camera->AddComponent<Camera>();
        c->SetOrthographicSize(384.0f);
        c->SetBackgroundColor({0.62f, 0.80f, 0.86f, 1.0f});
        // The object is switched off before it gets its particle system, so nothing plays until
        // the test wakes it.
        auto effect = [](const char* name, Vec3 at) {
            GameObject* o = GameObject::Create(name);
            o->SetPosition(at);
            o->SetActive(false);
            return o->AddComponent<ParticleSystem>();
        };
        ParticlePresets::Confetti(*effect("left", {-600, -400, 0}), 68.0f);
        // Mirrors the left cannon: 180 - 68 = 112.
        ParticlePresets::Confetti(*effect("right", {600, -400, 0}), 112.0f);
        ParticlePresets::SparkleBurst(*effect("sparkles", {0, 100, -1}));
    });
    bench.Load("Party");
    Scene& scene = bench.Eng().ActiveScene();
    for (const char* name : {"left", "right", "sparkles"}) scene.FindRoot(name)->SetActive(true);
    const char* pictures = std::getenv("GRINWICK_TEST_PICTURES");
    std::vector<std::uint8_t> rgb;
    int w = 0, h = 0;
    int saturatedAt[3] = {};
    const float times[3] = {0.4f, 1.2f, 2.5f};
    float now = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // The times count from the start, so each step runs the difference: 0.4, then 0.8, then
        // 1.3 s.
        bench.Seconds(times[i] - now);
        now = times[i];
        ASSERT_TRUE(bench.Capture(rgb, w, h));
        if (pictures) bench.Screenshot(std::string(pictures) + "/particles-" + std::to_string(i) + ".png");
        // Confetti colours are far from the calm background: count strongly coloured pixels in the upper half.
        for (int y = 0; y < h / 2; ++y) {
            for (int x = 0; x < w; ++x) {
                const auto p = enginetest::PixelAt(rgb, w, x, y);
                const int hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
                // The background's own spread is about (0.86 - 0.62) x 255 = 61, well under the
                // limit, so bare sky is not counted.
                if (hi - lo > 120) ++saturatedAt[i];
            }
        }
    }
    EXPECT_GT(saturatedAt[0], 3000) << "the cannons reach the upper half quickly";
    EXPECT_GT(saturatedAt[1], 3000) << "and the confetti hangs there";
    auto* sparkles = scene.FindRoot("sparkles");
    EXPECT_FALSE(sparkles->ActiveSelf()) << "the sparkle burst has finished and handed its object back";
    // Brings the total to 5.5 s, by which time both cannons must have finished.
    bench.Seconds(3.0f);
    EXPECT_FALSE(scene.FindRoot("left")->ActiveSelf());
    EXPECT_FALSE(scene.FindRoot("right")->ActiveSelf());
}
