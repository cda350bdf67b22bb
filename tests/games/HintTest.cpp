#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameLevels.h"
#include "app/GameScenes.h"
#include "app/RunState.h"
#include "app/UsefulFeatures.h"
#include "games/Games_General.h"
#include "games/TutorialObject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "support/Bench.h"

using namespace engine;
using enginetest::Bench;

namespace {

std::vector<std::string> GameSceneNames() {
    std::vector<std::string> names;
    for (const app::GameLevel& row : app::MiniGameLevels()) {
        if (row.builder) names.emplace_back(row.sceneName);
    }
    for (const app::GameScene& row : app::SceneOnlyGames()) names.emplace_back(row.sceneName);
    return names;
}

// Every game and the gym, left alone as a child who does not know what to do: the ghost hand
// comes at the start, shows a move, and the move it shows, played as shown, is one the game takes
// as right. Then the child waits again: after the idle time the hand shows the next move, which is
// right as well. The hint reads the state the game decides by, so this holds for every seed.
class HintTest : public ::testing::TestWithParam<std::string> {
protected:
    HintTest() : bench(1280, 720) {
        RunState::Current().layout = {};
        Random::Seed(std::hash<std::string>{}(GetParam()) % 1000u);
        app::RegisterGameScenes(bench.Eng().Scenes());
        bench.Load(GetParam());
        bench.Frames(1);
    }
    ~HintTest() override { RunState::Current().layout = {}; }

    static Games_General* Game() { return enginetest::Present<Games_General>(); }

    // Waits for the hand to show; plays its move; true once the game has counted a useful move
    // and no wrong answer.
    ::testing::AssertionResult HintShownAndRight(float wait) {
        if (!bench.FramesUntil([] { return enginetest::InScene<Games_General>() && Game()->IsHintShown(); }, wait)) {
            return ::testing::AssertionFailure() << "no hint within " << wait << " s";
        }
        const TutorialObject* hand = Game()->script_Tutorial.Get();
        if (!hand || !hand->Owner()->ActiveInHierarchy()) return ::testing::AssertionFailure() << "the hand is not shown";
        const Games_Hint hint = Game()->ShownHint();
        const int before = Game()->UsefulMoveCount();
        const int wrong = Game()->wrongAnswerTotalCount;
        if (hint.kind == Games_Hint::KIND::tap) {
            bench.Click(bench.ToScreen(hint.to));
        } else {
            bench.Drag(bench.ToScreen(hint.from), bench.ToScreen(hint.to), 12);
        }
        if (!bench.FramesUntil([&] { return !enginetest::InScene<Games_General>() || Game()->UsefulMoveCount() > before; }, 3.0f)) {
            return ::testing::AssertionFailure() << (hint.kind == Games_Hint::KIND::tap ? "a tap at (" : "a drag to (") << hint.to.x
                                                 << ", " << hint.to.y << ") counted nothing";
        }
        if (enginetest::InScene<Games_General>() && Game()->wrongAnswerTotalCount != wrong) return ::testing::AssertionFailure() << "the hinted move was wrong";
        if (enginetest::InScene<Games_General>() && Game()->IsHintShown()) return ::testing::AssertionFailure() << "the hand stayed after the move";
        return ::testing::AssertionSuccess();
    }

    Bench bench;
};

TEST_P(HintTest, TheHandShowsARightMoveAtTheStartAndAgainAfterTheChildHasWaited) {
    ASSERT_TRUE(enginetest::InScene<Games_General>());
    EXPECT_TRUE(HintShownAndRight(30.0f)) << "at the start";
    ASSERT_TRUE(enginetest::InScene<Games_General>()) << "the game is still running";
    // Not before the idle time has passed since that move.
    const int moves = Game()->UsefulMoveCount();
    bench.Seconds(Games_General::kHintIdleSeconds - 1.0f);
    if (Game()->UsefulMoveCount() == moves) {
        EXPECT_FALSE(Game()->IsHintShown()) << "too early";
    }
    EXPECT_TRUE(HintShownAndRight(30.0f)) << "after waiting";
}

INSTANTIATE_TEST_SUITE_P(EveryGame, HintTest, ::testing::ValuesIn(GameSceneNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
