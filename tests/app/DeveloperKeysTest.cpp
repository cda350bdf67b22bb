// Space completes a mini-game at once only in a developer run: a child pressing it (or leaning on
// the keyboard) must play the games, and the release program has no way to turn the key on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DeveloperKeys.h"
#include "app/GameScenes.h"
#include "app/ProgramOptions.h"
#include "app/RunState.h"
#include "app/UsefulFeatures.h"
#include "games/FindItem/FindItem_General.h"
#include "games/Games_General.h"
#include "platform/input/Input.h"
#include "support/Bench.h"

using app::ProgramOptions;
using engine::Input;
using engine::Key;

namespace {

// Each test starts in a running FindItem scene with the developer keys off. A test that wants them
// turns them on itself, after the scene is up.
class DeveloperKeysTest : public ::testing::Test {
protected:
    // The key switch and the run's layout are static state that outlives a bench, so both are put
    // back before the scene is built.
    DeveloperKeysTest() {
        RunState::Current().layout = {};
        app::DeveloperKeys::SetEnabled(false);
        app::RegisterGameScenes(bench.Eng().Scenes());
        bench.Load(FindItem_General::kSceneName);
        bench.Frames(2);
    }
    // Puts the same state back, or a test that turned the keys on would leave them on for
    // whichever test runs next in this process.
    ~DeveloperKeysTest() override {
        app::DeveloperKeys::SetEnabled(false);
        RunState::Current().layout = {};
    }
    // Space pressed and released, then a second for anything it began.
    void PressSpace() {
        // Press and release are queued on either side of a stepped frame, so the game has one
        // frame with the key down. Feeding both before the same frame could hide the press from
        // code that looks at the key's state.
        bench.App().QueueInput([] { Input::FeedKey(Key::Space, true); });
        bench.Frames(1);
        bench.App().QueueInput([] { Input::FeedKey(Key::Space, false); });
        bench.Frames(60);
    }
    enginetest::Bench bench;
};

TEST_F(DeveloperKeysTest, SpaceDoesNothingInAPlayersRun) {
    for (int i = 0; i < 5; ++i) PressSpace();
    ASSERT_TRUE(enginetest::InScene<Games_General>());
    EXPECT_FALSE(enginetest::InScene<Games_General>()->IsGameComplete());
    EXPECT_EQ(bench.Eng().Scenes().ActiveSceneName(), FindItem_General::kSceneName);
}

TEST_F(DeveloperKeysTest, SpaceCompletesTheGameWithTheDeveloperKeys) {
    app::DeveloperKeys::SetEnabled(true);
    PressSpace();
    ASSERT_TRUE(enginetest::InScene<Games_General>());
    EXPECT_TRUE(enginetest::InScene<Games_General>()->IsGameComplete());
}

TEST(DeveloperOptionsTest, OnlyADeveloperBuildTakesOrTellsTheDeveloperOptions) {
    // Each refusal is expected to name the first word of its row, so the last row must fail at
    // --rig-viewer, not at --contact-sheet.
    const std::vector<std::vector<std::string>> developerOnly = {
        {"--dev-keys"}, {"--rig-viewer", "intro_mouth"}, {"--look-sheet", "out"},
        {"--rig-viewer", "intro_mouth", "--contact-sheet", "x.png"}};
    for (const auto& args : developerOnly) {
        std::string error;
        EXPECT_TRUE(ProgramOptions::Parse(args, error, true)) << args[0] << ": " << error;
        EXPECT_FALSE(ProgramOptions::Parse(args, error, false)) << args[0];
        EXPECT_NE(error.find("unknown option " + args[0]), std::string::npos) << error;
    }
    std::string error;
    const auto dev = ProgramOptions::Parse({"--dev-keys"}, error, true);
    ASSERT_TRUE(dev);
    EXPECT_TRUE(dev->devKeys);
    // An empty command line still parses, and even a developer build leaves the keys off until
    // they are asked for.
    EXPECT_FALSE(ProgramOptions::Parse({}, error, true)->devKeys);

    const std::string release = ProgramOptions::Usage(false);
    const std::string developer = ProgramOptions::Usage(true);
    for (const char* option : {"--dev-keys", "--rig-viewer", "--contact-sheet", "--look-sheet"}) {
        EXPECT_EQ(release.find(option), std::string::npos) << option << " in the release program's help";
        EXPECT_NE(developer.find(option), std::string::npos) << option;
        // The manual page writes the leading dashes as \-\-, so option + 2 drops the plain ones:
        // "--dev-keys" is looked for as "\-\-dev-keys". A search for the plain spelling would find
        // nothing whatever the page said.
        EXPECT_EQ(ProgramOptions::ManPage(false).find(std::string("\\-\\-") + (option + 2)), std::string::npos) << option;
    }
}

}  // namespace
