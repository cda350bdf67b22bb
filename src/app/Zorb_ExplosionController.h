#pragma once

#include "app/ObjectPoolItemList.h"

// A pooled burst effect that goes back to its pool by itself: when its object is
// deactivated (its particle effect has ended and switched the object off), it
// hands itself to the pool that made it, under its template id.
class Zorb_ExplosionController : public ObjectPoolItemList {
public:
    // The uniform scale its users give it when they place it.
    float startScale = 200.0f;

protected:
    void OnDisable() override;
};
