#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "app/FirstLoad_General.h"
#include "app/GameLevels.h"
#include "app/GameScenes.h"
#include "app/Loading_General.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureAtlas.h"
#include "support/Bench.h"
#include "textures/SpriteTexturesController.h"

using STC = SpriteTexturesController;

namespace {

constexpr std::uint64_t kMiB = 1024 * 1024;

std::vector<std::string> BudgetedScenes() {
    std::vector<std::string> scenes{FirstLoad_General::kSceneName, Loading_General::kSceneName};
    for (const app::GameLevel& row : app::GameLevels()) {
        if (row.builder) scenes.push_back(row.sceneName);
    }
    for (const app::GameScene& row : app::SceneOnlyGames()) scenes.push_back(row.sceneName);
    return scenes;
}

// The pixels a scene holds for its pictures: every cached picture with storage (its CPU copy or
// the driver's) after its first second, and every atlas image its row lists, which a real load
// decodes ahead although a first few seconds may not show them all yet. Their names go to `names`.
std::uint64_t SceneTextureBytes(const std::string& scene, std::string& names) {
    std::vector<std::string> counted;
    std::uint64_t bytes = 0;
    auto count = [&](const std::string& path, int width, int height) {
        if (std::find(counted.begin(), counted.end(), path) != counted.end()) return;
        counted.push_back(path);
        const std::uint64_t size = 4ull * static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
        bytes += size;
        names += " " + path + " (" + std::to_string(size / kMiB) + ")";
    };
    for (const auto& entry : STC::TexturesContainer()) {
        if (entry.texture && entry.texture->HasStorage()) count(entry.name, entry.texture->Width(), entry.texture->Height());
    }
    for (const char* atlasName : app::SceneAtlases(scene)) {
        const std::string path = STC::ImagePathForScreen(atlasName, STC::kAtlasFolder);
        const auto atlas = engine::TextureAtlas::Load(atlasName);
        if (!atlas) {
            ADD_FAILURE() << scene << " lists the atlas " << atlasName << ", which is not baked";
            continue;
        }
        const bool dense = path.ends_with("@2x");
        count(path, dense ? atlas->DenseImageWidth() : atlas->ImageWidth(),
              dense ? atlas->DenseImageHeight() : atlas->ImageHeight());
    }
    return bytes;
}

}  // namespace

// Every scene of the game, loaded and shown for its first second on a screen that takes the normal
// atlas images and on one that takes the "@2x" ones, holds no more picture memory than its row of
// the level table states. The figures go to the standard output too, so a change that grows or
// shrinks a scene's pictures shows by how much.
TEST(SceneTextureBudgetTest, EverySceneKeepsItsPicturesWithinItsBudget) {
    struct Density {
        int width, height;
        bool dense;
    };
    for (const Density density : {Density{1280, 720, false}, Density{1920, 1080, true}}) {
        for (const std::string& scene : BudgetedScenes()) {
            const std::string where = scene + " at " + std::to_string(density.width) + "x" + std::to_string(density.height);
            SCOPED_TRACE(where);
            const app::TextureBudget budget = app::SceneTextureBudget(scene);
            const int budgetMiB = density.dense ? budget.denseMiB : budget.normalMiB;
            ASSERT_GT(budgetMiB, 0) << "the level table states no texture budget for " << scene;

            STC::TexturesContainer().clear();  // nothing in memory from an earlier scene
            {
                enginetest::Bench bench(density.width, density.height);
                app::RegisterGameScenes(bench.Eng().Scenes());
                bench.Load(scene);
                bench.Seconds(1.0f);
                std::string names;
                const std::uint64_t bytes = SceneTextureBytes(scene, names);
                std::cout << "texture memory: " << where << ": " << static_cast<double>(bytes) / kMiB << " MiB of " << budgetMiB
                          << " MiB:" << names << "\n";
                EXPECT_LE(bytes, static_cast<std::uint64_t>(budgetMiB) * kMiB) << names;
            }
        }
    }
    STC::TexturesContainer().clear();
}
