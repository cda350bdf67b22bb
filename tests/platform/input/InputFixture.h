/*
 * Gives the input tests a fresh Input and a quiet, empty log, together with comparison and
 * printing for touches. The helpers live in the engine namespace so that GoogleTest finds them by
 * argument-dependent lookup and can show touches readably in failures.
 */
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace engine {

// Input is process-wide: every test starts from nothing.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        Log::SetEcho(false);
        Log::Clear();
    }
    // Reset here too, so that no held finger or key leaks into later tests in the process.
    void TearDown() override { Input::Reset(); }
};

inline std::ostream& operator<<(std::ostream& os, Vec2 v) { return os << "(" << v.x << ", " << v.y << ")"; }

inline const char* StageName(TouchStage stage) {
    switch (stage) {
        case TouchStage::Began: return "Began";
        case TouchStage::Moved: return "Moved";
        case TouchStage::Stationary: return "Stationary";
        case TouchStage::Ended: return "Ended";
        case TouchStage::Canceled: return "Canceled";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

// Exact comparison, without tolerance, of these four fields alone.
inline bool operator==(const Touch& a, const Touch& b) {
    return a.fingerId == b.fingerId && a.stage == b.stage && a.position == b.position &&
           a.deltaPosition == b.deltaPosition;
}

inline void PrintTo(const Touch& t, std::ostream* os) {
    *os << "{id " << t.fingerId << ", " << StageName(t.stage) << ", at " << t.position << ", delta "
        << t.deltaPosition << "}";
}

}  // namespace engine
