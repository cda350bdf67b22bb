#pragma once

#include "games/Gym/Gym_Item.h"

class Gym_LeafController;

// The leaf: rubbed over the tooth it spreads its juice, which turns into a cream that soaks in.
// Once that is done it slides away when it is let go of.
class Gym_Leaf : public Gym_Item {
public:
    // What it grows on the tooth (set in the scene).
    engine::Ref<Gym_LeafController> script_LeafController;

    void OnTouchUp() override;
    void OnTouchMove(engine::Vec3 pos) override;
};
