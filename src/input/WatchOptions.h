#pragma once

#include <optional>

#include "input/touchType.h"
#include "platform/core/Component.h"

// How the touch dispatcher watches an object, each option by its name:
// `AddWatchObject(o, {.part = item, .moving = true})`.
struct WatchOptions {
    engine::Component* part = nullptr;  // what a hit reports (TouchEvent::Hit<T>)
    std::optional<touchType> by;        // how it is hit-tested; the dispatcher's useTouchBy when unset
    bool moving = false;                // dragged by the finger that takes it
};
