/*
 * Finds the stone near the hammer and knocks it off. A falling stone stays in list_Stones until
 * its fall ends, so Check and StonesLeft skip it by its fallen flag, not by its absence from the
 * list.
 */
#include "games/Gym/Gym_TeethStoneController.h"

#include <algorithm>

#include "games/FallDownObject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Guarded.h"

using namespace engine;

Gym_TeethStone* Gym_TeethStoneController::Check(const Vec3& pos) const {
    for (const Ref<Gym_TeethStone>& r : list_Stones) {
        Gym_TeethStone* stone = r.Get();
        if (!stone || stone->IsFallDown()) continue;
        const AtlasSprite* sprite = stone->selfSprite.Get();
        if (!sprite) continue;
        // A small hand sweeps the hammer near a stone rather than over it: a near miss knocks it too.
        const Bounds b = sprite->WorldBounds();
        // With the margin of 45, a picture spanning x 100 to 180 is hit from 55 to 225.
        if (pos.x >= b.Min().x - kHitMargin && pos.x <= b.Max().x + kHitMargin && pos.y >= b.Min().y - kHitMargin &&
            pos.y <= b.Max().y + kHitMargin) {
            return stone;
        }
    }
    return nullptr;
}

int Gym_TeethStoneController::RemoveStone(Gym_TeethStone* stone) {
    if (stone && !stone->IsFallDown()) {
        if (FallDownObject* fall = stone->script_FallDownObject.Get()) {
            Ref<Gym_TeethStone> fallen = stone;
            // Off the screen: out of the list, and gone.
            fall->OnFallDownObjectComplete = Guarded(this, [this, fallen] {
                list_Stones.erase(std::remove_if(list_Stones.begin(), list_Stones.end(),
                                                 [&](const Ref<Gym_TeethStone>& r) { return !r || r == fallen; }),
                                  list_Stones.end());
                if (Gym_TeethStone* s = fallen.Get()) GameObject::Destroy(s->Owner());
            });
        }
        // Comes after the listener is set, so the end of the fall can't be missed, and before the
        // count below, which then leaves this stone out. Knocking off the last one returns 0,
        // which tells the hammer it is done.
        stone->Remove();
    }
    return StonesLeft();
}

int Gym_TeethStoneController::StonesLeft() const {
    int left = 0;
    for (const Ref<Gym_TeethStone>& r : list_Stones) {
        if (r && !r->IsFallDown()) ++left;
    }
    return left;
}
