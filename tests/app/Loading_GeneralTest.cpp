/*
 * Checks which scene Loading_General leads to for a requested level, and how long it takes to get
 * there. The timed tests set loadingLevel, load the loading scene and step frames until the
 * expected scene is active. What GAMES_LEVEL::COUNT leads to depends on prevLoadingLevel, which
 * carries over from one load to the next within a test.
 */
#include <string>

#include "app/GameLevels.h"
#include "app/Loading_General.h"
#include "app/SceneChange.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "support/EngineTest.h"

using namespace engine;

class Loading_GeneralTest : public enginetest::EngineTest {
protected:
    Loading_GeneralTest() {
        Loading_General::prevLoadingLevel() = GAMES_LEVEL::none;
        Eng().Scenes().Register(Loading_General::kSceneName, [] { GameObject::Create("loading")->AddComponent<Loading_General>(); });
        Eng().Scenes().Register("Menu", [] {}, 0.2f);
        Eng().Scenes().Register("FindItem", [] {}, 0.5f);
        Eng().Scenes().Register("Memory", [] {}, 3.0f);
    }
    // Loads "Loading" for a level and returns the seconds until the active scene is `expected`.
    float SecondsUntil(GAMES_LEVEL level, const std::string& expected) {
        // The level must be set before the loading scene is loaded, since that scene reads it.
        Loading_General::loadingLevel() = level;
        Eng().Scenes().LoadScene(Loading_General::kSceneName);
        StepFrames(1);
        const float start = Time::TimeSinceStart();
        // The limit of 600 frames, ten seconds at 60 a second, ends a load that never arrives; the
        // check after the loop then reports it.
        for (int i = 0; i < 600 && Eng().Scenes().ActiveSceneName() != expected; ++i) StepFrames(1);
        EXPECT_EQ(Eng().Scenes().ActiveSceneName(), expected);
        return Time::TimeSinceStart() - start;
    }
};

TEST(GamesLevelToStringTest, NamesEveryLevelAndMenuForAnythingElse) {
    // The values past the named levels, such as -7 and 100000, are cast to the enum to show that
    // an unknown level falls back to "Menu".
    const std::pair<int, const char*> table[] = {
        {-1, "Menu"},     {0, "FindItem"}, {1, "Clean"},  {2, "Trash"},  {3, "Beach"},   {4, "Suits"},
        {5, "HillsKing"}, {6, "ExtraItem"}, {7, "Image"}, {8, "Pices"},  {9, "Memory"},  {10, "Menu"},
        {11, "Menu"},     {12, "Menu"},    {-7, "Menu"},  {100000, "Menu"},
    };
    for (const auto& [value, name] : table) {
        EXPECT_EQ(Loading_General::GamesLevelToString(static_cast<GAMES_LEVEL>(value)), name) << value;
    }
    // The loading scene keeps its own names (it sits below the level table): they are the table's.
    for (const app::GameLevel& row : app::GameLevels()) {
        EXPECT_EQ(Loading_General::GamesLevelToString(row.level), row.sceneName);
    }
}

// A quick level fades to the cover before the 2 s are up; a slow one only once it is ready.
TEST_F(Loading_GeneralTest, AQuickLevelStillWaitsTwoSecondsAndASlowOneGoesAsSoonAsItIsReady) {
    const float quick = SecondsUntil(GAMES_LEVEL::FindItem, "FindItem");
    EXPECT_NEAR(quick, 2.0f, 2.0f / 60.0f);
    const float slow = SecondsUntil(GAMES_LEVEL::Memory, "Memory");
    // The quick level's fade fits inside its two seconds, but here it starts only at 3 s, so its
    // length comes on top.
    EXPECT_NEAR(slow, 3.0f + SceneChange::kFadeSeconds, 3.0f / 60.0f);
}

TEST_F(Loading_GeneralTest, AfterTheLastLevelComesTheMenuAndFromTheMenuTheFirstLevel) {
    Loading_General::prevLoadingLevel() = GAMES_LEVEL::Memory;
    // COUNT asks for the level after the previous one: Memory is the last, so the menu follows,
    // and each load's result is the next one's starting point.
    SecondsUntil(GAMES_LEVEL::COUNT, "Menu");
    EXPECT_EQ(Loading_General::prevLoadingLevel(), GAMES_LEVEL::Menu);
    SecondsUntil(GAMES_LEVEL::COUNT, "FindItem");
    Loading_General::prevLoadingLevel() = GAMES_LEVEL::none;  // the first load of a run
    SecondsUntil(GAMES_LEVEL::COUNT, "FindItem");
}

TEST_F(Loading_GeneralTest, ALevelWithoutItsSceneLeadsBackToTheMenuWithOneLine) {
    Log::Clear();
    SecondsUntil(GAMES_LEVEL::Beach, "Menu");
    int mentions = 0;
    for (const Log::Line& line : Log::Lines()) {
        EXPECT_EQ(line.level, Log::Level::Info) << line.text;
        mentions += line.text.find("'Beach'") != std::string::npos;
    }
    EXPECT_EQ(mentions, 1);
    // The level recorded is the menu that was reached, not the Beach that was asked for.
    EXPECT_EQ(Loading_General::prevLoadingLevel(), GAMES_LEVEL::Menu);
}
