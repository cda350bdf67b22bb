#include <gtest/gtest.h>

#include <string>

#include "app/GameLevels.h"
#include "app/GameScenes.h"
#include "app/Loading_General.h"
#include "audio/AudioController.h"
#include "audio/PlaySoundClass.h"
#include "dev/DevScenes.h"
#include "games/Games_CompleteEffect.h"
#include "games/Games_General.h"
#include "input/TouchableObjectController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "support/Bench.h"
#include "teeth/TeethSkinInInformation.h"

using namespace engine;

// Every scene of the program, the developer scenes too, builds and starts without a missing picture,
// sound, rig or text: the names the code asks for all exist in the baked assets.
TEST(SceneRegistryTest, EveryRegisteredSceneStartsWithoutAnError) {
    std::vector<std::string> names;
    {
        enginetest::Bench bench;
        app::RegisterGameScenes(bench.Eng().Scenes());
        dev::RegisterDevScenes(bench.Eng().Scenes());
        names = bench.Eng().Scenes().RegisteredNames();
    }
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        // The loading scene goes straight on to a level, and the levels are not all built yet.
        if (name == Loading_General::kSceneName) continue;
        enginetest::Bench bench;
        app::RegisterGameScenes(bench.Eng().Scenes());
        dev::RegisterDevScenes(bench.Eng().Scenes());
        bench.Load(name);
        bench.Seconds(1.0f);
        std::string errors;
        for (const Log::Line& line : Log::Lines()) {
            if (line.level == Log::Level::Error) errors += "\n  " + line.text;
        }
        EXPECT_TRUE(errors.empty()) << name << ":" << errors;
    }
}

namespace {
int RegistriesIn(engine::Engine& eng) {
    int n = 0;
    for (Scene* scene : {&eng.ActiveScene(), &eng.PersistentScene()}) {
        for (const auto& root : scene->RootObjects()) n += root->GetComponent<TeethSkinInInformation>() ? 1 : 0;
    }
    return n;
}
}  // namespace

// The atlases the menu and the games dress teeth from come from one registry, made by the run's
// first scene and kept for the whole run; a run started in another scene makes it there.
TEST(SceneRegistryTest, TheRunsFirstSceneMakesTheAtlasRegistryAndLaterScenesKeepIt) {
    const std::string menu = app::LevelSceneName(GAMES_LEVEL::Menu);
    {
        enginetest::Bench bench;
        app::RegisterGameScenes(bench.Eng().Scenes());
        bench.Load(app::FirstSceneName());
        const Ref<TeethSkinInInformation> registry = TeethSkinInInformation::Instance();
        ASSERT_TRUE(registry);
        for (SKIN_INFORMATION_TYPE type : {SKIN_INFORMATION_TYPE::fruits, SKIN_INFORMATION_TYPE::accessory,
                                           SKIN_INFORMATION_TYPE::dirty, SKIN_INFORMATION_TYPE::beach_skin}) {
            EXPECT_NE(TeethSkinInInformation::FindSkinAtlas(type), nullptr) << static_cast<int>(type);
        }
        bench.Load(menu);
        bench.Frames(2);
        EXPECT_EQ(TeethSkinInInformation::Instance(), registry.Get());
        EXPECT_EQ(RegistriesIn(bench.Eng()), 1);
    }
    enginetest::Bench bench;
    app::RegisterGameScenes(bench.Eng().Scenes());
    bench.Load(menu);
    EXPECT_NE(TeethSkinInInformation::FindSkinAtlas(SKIN_INFORMATION_TYPE::fruits), nullptr);
    EXPECT_EQ(RegistriesIn(bench.Eng()), 1);
}

// The registry holds exactly the levels of the level table that have a builder, under the table's names.
TEST(SceneRegistryTest, RegistersTheLevelsThatHaveABuilderAndNoOthers) {
    enginetest::Bench bench;
    app::RegisterGameScenes(bench.Eng().Scenes());
    for (const app::GameLevel& row : app::GameLevels()) {
        EXPECT_EQ(bench.Eng().Scenes().IsRegistered(row.sceneName), row.builder != nullptr) << row.sceneName;
    }
    EXPECT_NE(app::FindGameLevel(GAMES_LEVEL::Menu)->builder, nullptr) << "the menu is always there to come back to";
}

// Every game's scene gets its frame from one place: the controller, named after its scene, plays the
// level of its row (the gym the level whose music it plays), with the scene's dispatcher, its
// completion burst and the home button, and starts its row's music; and the scene has one camera.
TEST(SceneRegistryTest, EveryGameSceneHasItsFrameWired) {
    std::vector<std::pair<std::string, GAMES_LEVEL>> games;
    for (const app::GameLevel& row : app::MiniGameLevels()) {
        if (row.builder) games.emplace_back(row.sceneName, row.level);
    }
    for (const app::GameScene& row : app::SceneOnlyGames()) games.emplace_back(row.sceneName, row.musicOf);
    ASSERT_FALSE(games.empty());
    for (const auto& [name, level] : games) {
        SCOPED_TRACE(name);
        enginetest::Bench bench;
        app::RegisterGameScenes(bench.Eng().Scenes());
        bench.Load(name);
        Games_General* game = nullptr;
        int cameras = 0;
        for (const auto& root : bench.Eng().ActiveScene().RootObjects()) {
            if (!game) game = root->GetComponent<Games_General>();
            cameras += root->Name() == "Main Camera" ? 1 : 0;
        }
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->Owner()->Name(), name);
        EXPECT_EQ(game->currentLevel, level);
        EXPECT_TRUE(game->script_TouchableObjectController);
        EXPECT_TRUE(game->script_CompleteEffect);
        EXPECT_TRUE(game->prefab_ButtonsMainMenu);
        EXPECT_EQ(cameras, 1);
        // It begins with the music of its row, the only place that names a level's music.
        EXPECT_NE(app::LevelMusic(level), MUSIC_TYPE::NONE);
        bench.Frames(2);
        bool music = false;
        for (const PlaySoundClass& r : AudioController::Instance()->ListPlaySound()) {
            music |= r.selfAudioType == PlaySoundClass::AUDIO_TYPE::music && r.selfMusicType == app::LevelMusic(level);
        }
        EXPECT_TRUE(music);
    }
}

// A child who picks a level whose scene is not built yet sees the loading screen, then the menu
// again: one line in the log says why, and nothing is left waiting on a blank screen.
TEST(SceneRegistryTest, ALevelNotBuiltYetComesBackToTheMenu) {
    std::vector<GAMES_LEVEL> unbuilt;
    for (const app::GameLevel& row : app::MiniGameLevels()) {
        if (!row.builder) unbuilt.push_back(row.level);
    }
    if (unbuilt.empty()) GTEST_SKIP() << "every level has its scene";
    // The first and the last are enough to show the way back; each extra level costs seconds.
    if (unbuilt.size() > 2) unbuilt.erase(unbuilt.begin() + 1, unbuilt.end() - 1);
    const std::string menu = app::LevelSceneName(GAMES_LEVEL::Menu);
    for (GAMES_LEVEL level : unbuilt) {
        enginetest::Bench bench;
        app::RegisterGameScenes(bench.Eng().Scenes());
        Log::Clear();
        Loading_General::loadingLevel() = level;
        bench.Load(Loading_General::kSceneName);
        bench.Seconds(2.5f);
        const std::string scene = app::LevelSceneName(level);
        EXPECT_EQ(bench.Eng().Scenes().ActiveSceneName(), menu) << scene;
        int mentions = 0;
        for (const Log::Line& line : Log::Lines()) {
            EXPECT_NE(line.level, Log::Level::Error) << scene << ": " << line.text;
            mentions += line.text.find("'" + scene + "'") != std::string::npos;
        }
        EXPECT_EQ(mentions, 1) << scene;
        std::vector<std::uint8_t> rgb;
        int width = 0, height = 0;
        ASSERT_TRUE(bench.Capture(rgb, width, height));
        const enginetest::Pixel centre = enginetest::PixelAt(rgb, width, width / 2, height / 2);
        EXPECT_GT(centre.r + centre.g + centre.b, 90) << scene << ": the menu is drawn, not a black screen";
    }
}

// A game reached as a child reaches it, through the loading scene: its effects and music were
// decoded on the worker while the loading scene held, so neither the switch nor the game's first
// second decodes a sound on the main thread (a list missing an effect the game plays shows here).
TEST(SceneRegistryTest, AGameReachedThroughTheLoadingSceneDecodesNoSoundOnTheMainThread) {
    enginetest::Bench bench;
    app::RegisterGameScenes(bench.Eng().Scenes());
    if (!AudioDevice::IsOpen()) GTEST_SKIP() << "no dummy sound driver";
    const GAMES_LEVEL previous = Loading_General::loadingLevel();
    Loading_General::loadingLevel() = GAMES_LEVEL::Trash;
    bench.Load(Loading_General::kSceneName);
    const std::uint64_t decodes = AudioClip::Decodes();
    const std::uint64_t handovers = AudioClip::Handovers();
    ASSERT_TRUE(bench.FramesUntil([&bench] { return bench.Eng().Scenes().ActiveSceneName() == "Trash"; }, 5.0f));
    bench.Seconds(1.0f);
    EXPECT_EQ(AudioClip::Decodes(), decodes);
    EXPECT_GT(AudioClip::Handovers(), handovers);
    EXPECT_TRUE(AudioController::Instance()->IsMusicPlayNow(MUSIC_TYPE::MUSIC_3));
    Loading_General::loadingLevel() = previous;
}

// The gym has no level, yet it plays a level's music: that music is decoded on the worker while
// the gym loads, as a level's is, so its first frame decodes nothing on the main thread.
TEST(SceneRegistryTest, TheGymDecodesNoSoundOnTheMainThread) {
    enginetest::Bench bench;
    app::RegisterGameScenes(bench.Eng().Scenes());
    if (!AudioDevice::IsOpen()) GTEST_SKIP() << "no dummy sound driver";
    const app::GameScene& gym = app::SceneOnlyGames().front();
    ASSERT_NE(gym.musicOf, GAMES_LEVEL::COUNT) << "the gym plays a level's music";
    const std::uint64_t decodes = AudioClip::Decodes();
    ASSERT_NE(bench.Eng().Scenes().LoadSceneAsync(gym.sceneName), nullptr);
    ASSERT_TRUE(bench.FramesUntil([&bench, &gym] { return bench.Eng().Scenes().ActiveSceneName() == gym.sceneName; }, 5.0f));
    bench.Seconds(1.0f);
    EXPECT_EQ(AudioClip::Decodes(), decodes);
    EXPECT_TRUE(AudioController::Instance()->IsMusicPlayNow(MUSIC_TYPE::MUSIC_2));
}
