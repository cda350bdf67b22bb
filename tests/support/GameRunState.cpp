// Every test of the game side starts from a fresh run: the state that lives for the whole run of the
// program (RunState: settings, the layout's screen size, the store, the pop-ups, the saved list
// positions, the texts, the decoded images; and the engine's screen and input) is put back as a new program has it, and the random generator starts from its first state,
// or, with GRINWICK_TEST_SEED set, from a seed made of that number and the test's name. So tests hold
// in any order, and a run with several seeds shows whether a test holds for every seed.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include "app/RunState.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"

namespace {

class FreshRun : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& info) override {
        RunState::Current().Reset();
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
