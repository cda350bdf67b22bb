#pragma once

#include <vector>

#include "games/Gym/Gym_TeethStone.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

// The stones on the gym's tooth: which one is under the hammer, and knocking one off.
class Gym_TeethStoneController : public engine::Component {
public:
    // --- Set in the scene; a stone leaves the list when its fall has ended ---
    std::vector<engine::Ref<Gym_TeethStone>> list_Stones;

    // The first stone of the list that has not fallen and whose picture, grown by kHitMargin all
    // round, covers the point's x and y; null when none does.
    Gym_TeethStone* Check(const engine::Vec3& pos) const;
    static constexpr float kHitMargin = 45.0f;
    // Knocks the stone off; returns how many stones have not fallen.
    int RemoveStone(Gym_TeethStone* stone);
    int StonesLeft() const;
};
