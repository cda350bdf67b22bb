/*
 * Loads the demo scene on a test bench and checks that it really draws its sprites, and that a
 * taller screen gets a larger atlas image without changing the sprites' size.
 */
#include <gtest/gtest.h>

#include <set>

#include "dev/DemoScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/AtlasSprite.h"
#include "support/Bench.h"

using namespace engine;
using enginetest::Bench;

namespace {
// Samples every 97th pixel and packs its three bytes into one int to count different colours. At
// 1280x720 that is about 9,500 samples. As 97 does not divide the row width, the samples do not
// line up in columns.
int DistinctColours(const std::vector<std::uint8_t>& rgb) {
    std::set<int> colours;
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3 * 97) colours.insert(rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2]);
    return static_cast<int>(colours.size());
}
}  // namespace

TEST(DemoSceneTest, ShowsItsSpritesFromTheBakedAtlases) {
    Bench bench(1280, 720);
    bench.Eng().Scenes().Register(dev::DemoScene::kSceneName, dev::DemoScene::BuildScene);
    bench.Load(dev::DemoScene::kSceneName);
    bench.Seconds(2.0f);
    std::vector<std::uint8_t> rgb;
    int w = 0, h = 0;
    ASSERT_TRUE(bench.Capture(rgb, w, h));
    EXPECT_GT(DistinctColours(rgb), 50) << "a picture, not a flat fill";
    EXPECT_FALSE(Log::Contains(Log::Level::Error, "Load Error")) << "every atlas was found";
}

TEST(DemoSceneTest, LargeScreensGetTheDoubleDensityAtlas) {
    int widths[2] = {0, 0};
    const int heights[2] = {720, 1440};
    for (int i = 0; i < 2; ++i) {
        // Multiplying first keeps the integer division exact: 720 gives 1280 and 1440 gives 2560.
        Bench bench(heights[i] * 16 / 9, heights[i]);
        bench.Eng().Scenes().Register(dev::DemoScene::kSceneName, dev::DemoScene::BuildScene);
        bench.Load(dev::DemoScene::kSceneName);
        bench.Frames(1);  // the scene's controller swaps the images in when it starts
        auto* panel = bench.Eng().ActiveScene().FindRoot("panel_bg")->GetComponent<AtlasSprite>();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->GetSharedMaterial(), nullptr);
        ASSERT_NE(panel->GetSharedMaterial()->mainTexture, nullptr);
        widths[i] = panel->GetSharedMaterial()->mainTexture->Width();
        EXPECT_NEAR(panel->Size().x, 900.0f, 100.0f) << "sizes are in the art's units whatever the image";
    }
    EXPECT_EQ(widths[1], 2 * widths[0]);
}
