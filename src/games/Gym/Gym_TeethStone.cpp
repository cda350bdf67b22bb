/*
 * Frees the stone from its parent and starts its fall, once only, passing on the sprite's size, or
 * zero without a sprite.
 */
#include "games/Gym/Gym_TeethStone.h"

#include "games/FallDownObject.h"
#include "platform/core/GameObject.h"

using namespace engine;

void Gym_TeethStone::Remove() {
    if (isFallDown) return;
    isFallDown = true;
    Owner()->SetParent(nullptr, true);
    FallDownObject* fall = script_FallDownObject.Get();
    const AtlasSprite* sprite = selfSprite.Get();
    if (fall) fall->FallDown(sprite ? sprite->WorldBounds().Size().XY() : Vec2{});
}
