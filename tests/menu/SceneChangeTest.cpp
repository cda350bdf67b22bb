#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CameraFadeController.h"
#include "app/GameScenes.h"
#include "app/Loading_General.h"
#include "app/SceneChange.h"
#include "menu/MenuBench.h"

using namespace engine;

namespace {

// The run as a child has it, from the intro, with the cover the intro makes.
class SceneChangeTest : public ::testing::Test {
protected:
    SceneChangeTest() {
        Loading_General::loadingLevel() = GAMES_LEVEL::FindItem;
        Loading_General::prevLoadingLevel() = GAMES_LEVEL::none;
        m.bench.Load(app::FirstSceneName());
    }

    std::string Scene() { return m.bench.Eng().Scenes().ActiveSceneName(); }
    static float Cover() { return CameraFadeController::instance ? CameraFadeController::instance->Alpha() : -1.0f; }

    // Frames until `scene` is shown and the cover has gone from it; each change of scene on the way
    // is noted with the cover's alpha on the new scene's first frame.
    bool ShownClear(const std::string& scene, float seconds) {
        return m.bench.FramesUntil([&] {
            if (Scene() != last) {
                last = Scene();
                switches.push_back({last, Cover()});
            }
            return Scene() == scene && Cover() == 0.0f;
        }, seconds);
    }

    struct Switch {
        std::string scene;
        float cover;
    };
    menutest::MenuBench m;
    std::string last;
    std::vector<Switch> switches;
};

}  // namespace

// Menu, loading and game fade into one another through the cover: every new scene's first frame is
// covered, the cover goes within a short fade, and the touch a child makes right after the fade is
// answered as any other (a level card, the home button, a card again).
TEST_F(SceneChangeTest, ScenesFadeIntoOneAnotherAndATouchRightAfterTheFadeIsAnswered) {
    ASSERT_TRUE(ShownClear("Menu", 20.0f));
    switches.clear();

    m.Press("level_findItem", 0.0f);
    ASSERT_TRUE(ShownClear("FindItem", 5.0f));
    m.Press("btnMainMenu", 0.0f);
    ASSERT_TRUE(ShownClear("Menu", 5.0f)) << "the home button answered the first touch after the fade";
    m.Press("level_findItem", 0.0f);
    ASSERT_TRUE(ShownClear("FindItem", 5.0f)) << "the level card answered the first touch after the fade";

    const std::vector<std::string> expected{"Loading", "FindItem", "Loading", "Menu", "Loading", "FindItem"};
    ASSERT_EQ(switches.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(switches[i].scene, expected[i]);
        EXPECT_EQ(switches[i].cover, 1.0f) << switches[i].scene << " was cut to, not faded into";
    }
}

// The fade out of the cover is a short one after a scene change: the game shows within the fade's
// time and a frame or two, not the intro's slow fade.
TEST_F(SceneChangeTest, AGameComesOutOfTheCoverWithinTheShortFade) {
    ASSERT_TRUE(ShownClear("Menu", 20.0f));
    m.Press("level_findItem", 0.0f);
    ASSERT_TRUE(m.bench.FramesUntil([&] { return Scene() == "FindItem"; }, 5.0f));
    EXPECT_EQ(Cover(), 1.0f);
    EXPECT_TRUE(m.bench.FramesUntil([] { return Cover() == 0.0f; }, SceneChange::kFadeSeconds + 2.0f / 60.0f));
}
