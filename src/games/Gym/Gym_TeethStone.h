#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/AtlasSprite.h"

class FallDownObject;

// One stone stuck on the gym's tooth. Knocked off, it lets go of the tooth and drops off the
// bottom of the screen, spinning.
class Gym_TeethStone : public engine::Component {
public:
    // --- Set in the scene ---
    engine::Ref<engine::AtlasSprite> selfSprite;
    engine::Ref<FallDownObject> script_FallDownObject;

    bool IsFallDown() const { return isFallDown; }
    // Detached from the tooth (it stays where it is drawn), marked fallen, and falling.
    void Remove();

private:
    bool isFallDown = false;
};
