#include <gtest/gtest.h>

#include "app/ConfigMain.h"
#include "app/Loading_General.h"
#include "app/RunState.h"
#include "app/StoreController.h"
#include "audio/AudioController.h"
#include "menu/PopUp_Controller.h"
#include "menu/PopUp_ParentLock.h"
#include "support/AudioFixture.h"
#include "teeth/Teeth_Skin_Emotion.h"
#include "textures/SpriteTexturesController.h"

namespace {

// A part a layer above keeps in the run.
struct Counter {
    int value = 7;
};

class RunStateTest : public enginetest::AudioFixture {};

}  // namespace

// Each service keeps its part in the run's state, so one Reset puts every part back as a new program
// has it: what a test, or the program, changed of the run does not reach the next one.
TEST_F(RunStateTest, OneResetPutsBackWhatEveryServiceKeptForTheRun) {
    RunState& run = RunState::Current();
    ConfigMain::SetIsPlaySfx(false);
    Loading_General::loadingLevel() = GAMES_LEVEL::Memory;
    AudioController::isCanPlayVoice() = false;
    PopUp_Controller::isPopUpOpen() = true;
    StoreController::SetStoreType(StoreController::zumbly);
    Teeth_Skin_Emotion::currentEmotionNumber() = 3;
    SpriteTexturesController::ExceptionUnloadingTextures() = {"kept"};
    run.Part<Counter>().value = 12;

    run.Reset();

    EXPECT_FALSE(run.settings.read) << "the stored switches are read again";
    EXPECT_TRUE(run.settings.playSfx);
    EXPECT_EQ(Loading_General::loadingLevel(), GAMES_LEVEL::FindItem);
    EXPECT_EQ(Loading_General::prevLoadingLevel(), GAMES_LEVEL::none);
    EXPECT_TRUE(AudioController::isCanPlayVoice());
    EXPECT_FALSE(PopUp_Controller::isPopUpOpen());
    EXPECT_EQ(PopUp_ParentLock::WrongInARow(), 0);
    EXPECT_EQ(StoreController::StoreType(), StoreController::googlePlay);
    EXPECT_EQ(Teeth_Skin_Emotion::currentEmotionNumber(), 1);
    EXPECT_EQ(SpriteTexturesController::ExceptionUnloadingTextures(), std::vector<std::string>{""});
    EXPECT_TRUE(SpriteTexturesController::TexturesContainer().empty());
    EXPECT_EQ(run.Part<Counter>().value, 7) << "a part is made afresh after a reset";
}

// The program's own run takes over from the process's while it lives; the services read it.
TEST_F(RunStateTest, TheProgramsRunIsTheOneInUseUntilItEnds) {
    RunState& process = RunState::Current();
    {
        RunState program;
        RunState::Use(&program);
        EXPECT_EQ(&RunState::Current(), &program);
        Loading_General::loadingLevel() = GAMES_LEVEL::Trash;
        EXPECT_EQ(program.flow.loadingLevel, GAMES_LEVEL::Trash);
        EXPECT_EQ(process.flow.loadingLevel, GAMES_LEVEL::FindItem) << "the process's run is untouched";
    }
    EXPECT_EQ(&RunState::Current(), &process) << "a run that ended is no longer reached";
}
