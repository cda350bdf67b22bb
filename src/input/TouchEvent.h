#pragma once

#include <memory>
#include <span>

#include "input/WatchTouchableObjects.h"
#include "platform/core/Vec3.h"
#include "platform/input/TouchStage.h"

// What one touch did, as the dispatcher tells it: the handler reads everything from here and never
// asks the dispatcher back. The lists are the dispatcher's own, valid for the call only.
struct TouchEvent {
    using Record = std::shared_ptr<WatchTouchableObjects>;

    enum class Kind {
        press,           // a finger came down on something watched
        release,         // a finger let go over something watched (or anywhere, see the flag)
        releaseOutside,  // a finger let go over nothing watched, or the system took it
        drag,            // something held moved with its finger
        nothing,         // a press that took nothing watched
    };

    Kind kind = Kind::press;
    engine::TouchStage stage = engine::TouchStage::Began;
    int finger = 0;
    engine::Vec3 screen;
    engine::Vec3 world;
    // A release over nothing watched: true also when the dispatcher reports it as a plain release.
    bool outside = false;
    // What lies under the finger (press and release), in watch order or the dispatcher's one winner.
    std::span<const Record> hits;
    // Everything held now, by any finger (press and drag); a press's new holds come first.
    std::span<const Record> held;
    // Release: the one thing this call lets go of (a release of several is told once for each).
    std::span<const Record> released;
    // Drag: the thing that moved.
    const WatchTouchableObjects* dragged = nullptr;

    // The first of each list, or null.
    const WatchTouchableObjects* FirstHit() const { return First(hits); }
    const WatchTouchableObjects* FirstHeld() const { return First(held); }
    const WatchTouchableObjects* FirstReleased() const { return First(released); }

    // The component of the first thing hit, held or let go of, when it is a T; null otherwise. The
    // first, not the first T: a T lying under something else was not what the finger took.
    template <class T>
    T* Hit() const {
        return As<T>(FirstHit());
    }
    template <class T>
    T* Held() const {
        return As<T>(FirstHeld());
    }
    template <class T>
    T* Released() const {
        return As<T>(FirstReleased());
    }

private:
    static const WatchTouchableObjects* First(std::span<const Record> list) { return list.empty() ? nullptr : list.front().get(); }
    template <class T>
    static T* As(const WatchTouchableObjects* record) {
        return record ? dynamic_cast<T*>(record->SelfComponent()) : nullptr;
    }
};
