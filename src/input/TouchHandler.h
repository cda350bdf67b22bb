#pragma once

#include "input/TouchEvent.h"
#include "platform/core/Vec3.h"

// Hears a dispatcher's touches. The games' frame and the tools of the brushing game are handlers;
// the dispatcher calls one, and only while the component that registered it lives.
class TouchHandler {
public:
    virtual void OnTouch(const TouchEvent& event) = 0;
    // Where a held thing goes when its finger would take it to `to` (the drag event tells which).
    virtual engine::Vec3 DragTo(const TouchEvent& event, engine::Vec3 to) {
        (void)event;
        return to;
    }

protected:
    ~TouchHandler() = default;
};
