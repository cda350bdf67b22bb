// Every test of the game side starts from a fresh run: the state that lives for the whole run of the
// program (settings, the screen and its layout size, the input, the store, the pop-ups, the saved list
// positions, the texts) is put back as a new program has it, and the random generator starts from its first state,
// or, with GRINWICK_TEST_SEED set, from a seed made of that number and the test's name. So tests hold
// in any order, and a run with several seeds shows whether a test holds for every seed.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include "app/ConfigMain.h"
#include "app/StoreController.h"
#include "app/UsefulFeatures.h"
#include "localization/Localization.h"
#include "menu/PopUp_Controller.h"
#include "menu/PopUp_ParentLock.h"
#include "menu/PopUp_RateApp.h"
#include "menu/UIScrollController.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"

namespace {

class FreshRun : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& info) override {
        ConfigMain::ResetForTests();
        StoreController::ResetForTests();
        UsefulFeatures::ResetForTests();
        Localization::ResetForTests();
        PopUp_Controller::ResetForTests();
        PopUp_ParentLock::ResetForTests();
        PopUp_RateApp::ResetForTests();
        UIScrollController::ResetForTests();
        // The engine's own: the screen a program starts with (a bench sets its own), no input held.
        engine::Screen::SetSize(1280, 720);
        engine::Input::Reset();
        const char* seed = std::getenv("GRINWICK_TEST_SEED");
        if (!seed || !*seed) {
            engine::Random::Reset();
            return;
        }
        const std::string name = std::string(info.test_suite_name()) + "." + info.name();
        engine::Random::Seed(std::hash<std::string>{}(name) ^ std::strtoull(seed, nullptr, 10));
    }
};

// Registered before main runs: the game's test programs link this file in whole.
const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshRun);
    return true;
}();

}  // namespace
