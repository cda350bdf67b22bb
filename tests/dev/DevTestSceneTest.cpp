// The developer test scene as a developer uses it: tapping a game's button, a greyed one, the
// corner button, and looking at the dressed teeth.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameLevels.h"
#include "app/GameScenes.h"
#include "app/Loading_General.h"
#include "app/RunState.h"
#include "app/UsefulFeatures.h"
#include "dev/DevScenes.h"
#include "dev/DevTestScene.h"
#include "input/ButtonsMain.h"
#include "input/GameButtons.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/AtlasSprite.h"
#include "platform/render/Renderer.h"
#include "support/Bench.h"
#include "teeth/SkinTypeStruct.h"
#include "teeth/Teeth_General.h"

using namespace engine;

namespace {

// Opens the developer scene on a fresh bench for each test, with helpers to find a button, tap it
// and wait for a scene change.
class DevTestSceneTest : public ::testing::Test {
protected:
    DevTestSceneTest() {
        // The run state is reached through a static call and outlives the fixture, so the layout
        // is reset here before the scene loads and again in the destructor, keeping one test's
        // layout out of the next.
        RunState::Current().layout = {};
        // Registration comes before the load, which asks for the scene by name. The tests also use
        // this registry to tell built levels from unbuilt ones.
        app::RegisterGameScenes(bench.Eng().Scenes());
        dev::RegisterDevScenes(bench.Eng().Scenes());
        bench.Load(dev::DevTestScene::kSceneName);
        bench.Seconds(0.5f);
    }
    ~DevTestSceneTest() override { RunState::Current().layout = {}; }

    // Finds the root object named with the button prefix plus the level's scene name. Returns null
    // when there is no such root or it holds no ButtonsMain, so callers must check or be sure of
    // the row.
    ButtonsMain* Button(const app::GameLevel& row) const {
        GameObject* root = bench.Eng().ActiveScene().FindRoot(std::string(dev::DevTestScene::kButtonPrefix) + row.sceneName);
        return root ? root->GetComponentInChildren<ButtonsMain>() : nullptr;
    }
    // Taps the middle of the first renderer found on the component's object or below it, converted
    // from world to screen, so the press goes through the bench's input instead of calling the
    // button directly.
    void TapOn(const Component* c) {
        bench.Tap(bench.ToScreen(c->Owner()->GetComponentInChildren<Renderer>()->WorldBounds().center));
    }
    // Steps until the active scene is `name` (at most `seconds`); true when it came.
    bool ReachesScene(const std::string& name, float seconds) {
        // Counts 60 frames to a second, so 3.0 seconds allows 180 steps. The name is checked
        // before each step, which catches a scene that is already active or stays only briefly.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (bench.Eng().Scenes().ActiveSceneName() == name) return true;
            bench.Frames(1);
        }
        // The loop checks before stepping, so the result of its last step is looked at here.
        return bench.Eng().Scenes().ActiveSceneName() == name;
    }

    // Mutable because the const helper Button goes through the bench to reach the engine.
    mutable enginetest::Bench bench{1280, 720};
};

TEST_F(DevTestSceneTest, HasAButtonPerMiniGameGreyedWhereTheSceneIsNotBuilt) {
    for (const app::GameLevel& row : app::MiniGameLevels()) {
        ButtonsMain* button = Button(row);
        ASSERT_NE(button, nullptr) << row.sceneName;
        // The expected state comes from the scene registry, not a fixed list, so the test still
        // holds when another level gets its scene.
        const bool built = bench.Eng().Scenes().IsRegistered(row.sceneName);
        EXPECT_EQ(button->IsDisable(), !built) << row.sceneName;
        const Rgba tint = button->Owner()->GetComponent<AtlasSprite>()->Color();
        EXPECT_EQ(tint.a < 1.0f, !built) << row.sceneName << ": a level not built yet is greyed";
    }
}

TEST_F(DevTestSceneTest, AGreyedButtonDoesNothingAndABuiltOneLoadsItsLevelThroughLoading) {
    // Takes the first row of each kind; either pointer stays null if there is no such row.
    const app::GameLevel* built = nullptr;
    const app::GameLevel* unbuilt = nullptr;
    for (const app::GameLevel& row : app::MiniGameLevels()) {
        const bool registered = bench.Eng().Scenes().IsRegistered(row.sceneName);
        if (registered && !built) built = &row;
        if (!registered && !unbuilt) unbuilt = &row;
    }
    // The greyed button goes first because it must leave the developer scene open; tapping the
    // built one leaves that scene.
    if (unbuilt) {
        TapOn(Button(*unbuilt));
        bench.Seconds(0.5f);
        EXPECT_EQ(bench.Eng().Scenes().ActiveSceneName(), dev::DevTestScene::kSceneName) << unbuilt->sceneName;
    }
    if (!built) GTEST_SKIP() << "no mini-game is built yet";
    TapOn(Button(*built));
    // Loading must be seen before the level's own scene, and its target level is read while it is
    // still active.
    ASSERT_TRUE(ReachesScene(Loading_General::kSceneName, 1.0f));
    EXPECT_EQ(Loading_General::loadingLevel(), built->level);
    EXPECT_TRUE(ReachesScene(built->sceneName, 3.0f));
}

TEST_F(DevTestSceneTest, AGameSceneWithoutALevelHasAButtonThatLoadsItDirectly) {
    // Stops on an empty list, since front() on one is undefined.
    ASSERT_FALSE(app::SceneOnlyGames().empty());
    const app::GameScene& gym = app::SceneOnlyGames().front();
    GameObject* root = bench.Eng().ActiveScene().FindRoot(std::string(dev::DevTestScene::kButtonPrefix) + gym.sceneName);
    ASSERT_NE(root, nullptr);
    // In the top right corner of the view, clear of the level buttons.
    const Vec2 view = UsefulFeatures::CameraSize();
    // The view is centred on the origin, so half its size is the right or top edge. In a view 1000
    // units wide, x must be beyond 500 - 150 = 350.
    EXPECT_GT(root->Position().x, view.x / 2.0f - 150.0f);
    EXPECT_GT(root->Position().y, view.y / 2.0f - 100.0f);
    TapOn(root->GetComponentInChildren<ButtonsMain>());
    EXPECT_TRUE(ReachesScene(gym.sceneName, 1.0f));
}

TEST_F(DevTestSceneTest, TheCornerButtonGoesBackToTheMenuThroughLoading) {
    GameObject* camera = bench.Eng().ActiveScene().FindRoot("Main Camera");
    ASSERT_NE(camera, nullptr);
    GameButtons* home = camera->GetComponentInChildren<GameButtons>();
    ASSERT_NE(home, nullptr);
    // Docked in the top left corner of the layout's view.
    const Vec2 view = UsefulFeatures::CameraSize();
    const Vec3 at = home->Owner()->Position();
    // The left edge is minus half the width: in a view 1000 units wide, x must be below -500 + 100
    // = -400.
    EXPECT_LT(at.x, -view.x / 2.0f + 100.0f);
    EXPECT_GT(at.y, view.y / 2.0f - 100.0f);
    TapOn(home);
    ASSERT_TRUE(ReachesScene(Loading_General::kSceneName, 1.0f));
    EXPECT_TRUE(ReachesScene(app::LevelSceneName(GAMES_LEVEL::Menu), 3.0f));
}

TEST_F(DevTestSceneTest, ItsTestTeethEachWearALook) {
    int teeth = 0;
    for (const auto& root : bench.Eng().ActiveScene().RootObjects()) {
        // Only root objects are searched, and those without a tooth are passed over. The final
        // count keeps the test from passing when no teeth are found and the look check never runs.
        const Teeth_General* tooth = root->GetComponent<Teeth_General>();
        if (!tooth) continue;
        ++teeth;
        EXPECT_NE(SkinTypeStruct(tooth).SkinType(), SKIN_TYPE::NONE) << "tooth " << teeth;
    }
    EXPECT_EQ(teeth, dev::DevTestScene::kTeeth);
}

}  // namespace
