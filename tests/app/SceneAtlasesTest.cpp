#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/FirstLoad_General.h"
#include "app/GameLevels.h"
#include "app/GameScenes.h"
#include "app/Loading_General.h"
#include "platform/render/Texture.h"
#include "support/Bench.h"
#include "textures/SpriteTexturesController.h"

using STC = SpriteTexturesController;

namespace {

struct SceneCase {
    std::string name;
    int width = 1280, height = 720;
    float seconds = 3.0f;
};

std::vector<SceneCase> GameSceneCases() {
    std::vector<SceneCase> cases{{app::FirstSceneName()}, {app::FirstSceneName(), 2048, 1536, 1.0f}};
    // The loading scene goes on to a level after 2 s: its own first second is what it shows.
    cases.push_back({Loading_General::kSceneName, 1280, 720, 1.0f});
    for (const app::GameLevel& row : app::GameLevels()) {
        if (row.builder) cases.push_back({row.sceneName});
    }
    for (const app::GameScene& row : app::SceneOnlyGames()) cases.push_back({row.sceneName});
    return cases;
}

}  // namespace

// Every scene of the game, loaded with its atlases decoded ahead on the worker (the load listener
// does it from the level table's lists), shows its first seconds without decoding a picture on the
// main thread: a list gone stale (a scene that starts showing another atlas) fails here, by name.
TEST(SceneAtlasesTest, EverySceneLoadedWithItsListDecodesNoPictureOnTheMainThread) {
    for (const SceneCase& c : GameSceneCases()) {
        SCOPED_TRACE(c.name + " at " + std::to_string(c.width) + "x" + std::to_string(c.height));
        STC::TexturesContainer().clear();  // nothing in memory from an earlier scene
        enginetest::Bench bench(c.width, c.height);
        app::RegisterGameScenes(bench.Eng().Scenes());
        const long long before = engine::Texture::ResourceDecodesNow();
        bench.Load(c.name);
        bench.Seconds(c.seconds);

        std::vector<std::string> listed;
        for (const char* atlas : app::SceneAtlases(c.name)) {
            listed.push_back(STC::ImagePathForScreen(atlas, STC::kAtlasFolder));
        }
        std::string unlisted;
        for (const auto& entry : STC::TexturesContainer()) {
            if (std::find(listed.begin(), listed.end(), entry.name) == listed.end()) unlisted += " " + entry.name;
        }
        EXPECT_EQ(engine::Texture::ResourceDecodesNow() - before, 0) << "decoded on the spot; not in the list:" << unlisted;
        EXPECT_TRUE(unlisted.empty()) << "shown but not listed:" << unlisted;
        if (c.width == 2048) {
            EXPECT_NE(std::find(listed.begin(), listed.end(), "Images/Atlas/intro@2x"), listed.end());
        }
    }
    STC::TexturesContainer().clear();
}
