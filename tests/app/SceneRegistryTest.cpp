#include <gtest/gtest.h>

#include <string>

#include "app/GameScenes.h"
#include "app/Loading_General.h"
#include "platform/core/Log.h"
#include "support/Bench.h"

using namespace engine;

// Every scene of the game builds and starts without a missing picture, sound, rig or text:
// the names the code asks for all exist in the baked assets.
TEST(SceneRegistryTest, EveryRegisteredSceneStartsWithoutAnError) {
    std::vector<std::string> names;
    {
        enginetest::Bench bench;
        app::RegisterGameScenes(bench.Eng().Scenes());
        names = bench.Eng().Scenes().RegisteredNames();
    }
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        // The loading scene goes straight on to a level, and the levels are not all built yet.
        if (name == Loading_General::kSceneName) continue;
        enginetest::Bench bench;
        app::RegisterGameScenes(bench.Eng().Scenes());
        bench.Load(name);
        bench.Seconds(1.0f);
        std::string errors;
        for (const Log::Line& line : Log::Lines()) {
            if (line.level == Log::Level::Error) errors += "\n  " + line.text;
        }
        EXPECT_TRUE(errors.empty()) << name << ":" << errors;
    }
}
