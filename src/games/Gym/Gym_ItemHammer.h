#pragma once

#include "games/Gym/Gym_Item.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class Gym_TeethStone;
class Gym_TeethStoneController;
class Teeth_General;

// The toy hammer: the child drags it over the tooth, and each stone it passes over is knocked
// off with one blow. Once the last stone is gone the tooth smiles, and the hammer slides away
// when it is let go of.
class Gym_ItemHammer : public Gym_Item {
public:
    // Degrees of the raised hammer and of the bottom of a blow.
    static constexpr float kRaisedAngle = 25.0f;
    static constexpr float kBlowAngle = -10.0f;
    static constexpr float kBlowHalfTime = 0.25f;

    // --- Set in the scene ---
    // Where the head strikes, for the scene's eye only: the hits are tested at the hammer's own
    // position.
    engine::Ref<engine::GameObject> pointTouchGO;
    // The stones it knocks off, and the tooth that smiles when the last one falls (set in the scene).
    engine::Ref<Gym_TeethStoneController> script_TeethStoneController;
    engine::Ref<Teeth_General> script_Teeth_General;

    bool isKnockDown = false;
    bool isTouchDown = false;
    bool isNeedHide = false;

    void OnTouchDown() override;
    void OnTouchUp() override;
    void OnTouchMove(engine::Vec3 pos) override;

    void DescribeState(State& out) const override;

private:
    void KnockDownStone(Gym_TeethStone* stone);
    void OnKnockDownBottom(Gym_TeethStone* stone);
    void OnKnockDownComplete();
};
