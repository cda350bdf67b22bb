#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

namespace enginetest {

inline constexpr float kFrame = 1.0f / 60.0f;

// A fresh engine per test, stepped with the fixed 1/60 s frame of headless runs.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        engine::Random::Seed(1);
        engine_ = std::make_unique<engine::Engine>();
    }
    ~EngineTest() override { engine_.reset(); }

    engine::Engine& Eng() { return *engine_; }
    void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i) engine_->Step(kFrame);
    }
    // Steps whole frames until `seconds` of real time have passed.
    void StepSeconds(float seconds) { StepFrames(static_cast<int>(std::lround(seconds / kFrame))); }

    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace enginetest
