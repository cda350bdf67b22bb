#pragma once

#include "games/Gym/Gym_Item.h"

// The leaf: rubbed over the tooth it spreads its juice, which turns into a cream that soaks in.
// Once that is done it slides away when it is let go of.
class Gym_Leaf : public Gym_Item {
public:
    void OnTouchUp() override;
    void OnTouchMove(engine::Vec3 pos) override;
};
