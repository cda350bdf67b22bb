#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "app/GameLevels.h"
#include "app/GameScenes.h"
#include "platform/core/GameObject.h"
#include "platform/render/AtlasSprite.h"
#include "platform/render/Camera.h"
#include "support/Bench.h"

using namespace engine;

namespace {

// The x range the scene's background pictures ("bg_...", with their copies) cover together.
void BackgroundSpan(const GameObject& o, float& left, float& right) {
    if (o.Name().rfind("bg_", 0) == 0 && o.ActiveInHierarchy()) {
        for (const AtlasSprite* s : o.GetComponents<AtlasSprite>()) {
            left = std::min(left, s->WorldBounds().Min().x);
            right = std::max(right, s->WorldBounds().Max().x);
        }
    }
    for (const auto& child : o.Children()) BackgroundSpan(*child, left, right);
}

}  // namespace

// On the widest screen a child may have, 32:9 (and so on every narrower one: 21:9, 3440x1440's
// 21.5:9), the background runs past both edges of the view in the menu and in every game: no bare
// bar at either side. Only the shape counts, so a small window of it stands for the large screen.
TEST(BackgroundCoverTest, TheBackgroundCoversTheWholeWidthOfTheWidestScreens) {
    std::vector<std::string> scenes{app::LevelSceneName(GAMES_LEVEL::Menu), "Gym"};
    for (const app::GameLevel& row : app::MiniGameLevels()) {
        if (row.builder) scenes.push_back(row.sceneName);
    }
    const std::pair<int, int> screens[] = {{1280, 360}};
    for (const auto& [width, height] : screens) {
        for (const std::string& scene : scenes) {
            enginetest::Bench bench(width, height);
            app::RegisterGameScenes(bench.Eng().Scenes());
            bench.Load(scene);
            const Camera* camera = Camera::Main();
            ASSERT_NE(camera, nullptr) << scene;
            const float half = camera->OrthographicSize() * camera->Aspect();
            const float x = camera->Owner()->Position().x;
            float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
            for (const auto& root : bench.Eng().ActiveScene().RootObjects()) BackgroundSpan(*root, left, right);
            EXPECT_LE(left, x - half) << scene << " at " << width << "x" << height;
            EXPECT_GE(right, x + half) << scene << " at " << width << "x" << height;
        }
    }
}
