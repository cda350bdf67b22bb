#pragma once

#include <vector>

#include "games/Gym/Gym_Color.h"
#include "games/Gym/Gym_Item.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class Gym_Microbe;

// The bottle the microbes are dropped into. Each one slips in through the mouth to a place of its
// own; when every place is taken and the last one has settled the lid closes and the bottle slides
// away with them, and is gone.
class Gym_ItemBottle : public Gym_Item {
public:
    // The lid's local y when closed.
    static constexpr float kLidClosedY = 134.0f;

    // --- Set in the scene ---
    // The mouth: where microbes go in, and what a dropped one must be near.
    engine::Ref<engine::GameObject> pointGO;
    // The lid; invisible until it closes.
    engine::Ref<Gym_Color> colorCup;
    // The free places inside, one per microbe; a place is taken out as a microbe goes to it.
    std::vector<engine::Ref<engine::GameObject>> list_Points;

    void AddMicrobe(Gym_Microbe* microbe);
    bool IsFull() const { return isFull_; }

    void OnHideComplete() override;
    void DescribeState(State& out) const override;
    void DescribeValues(engine::StateValue& out) const override;

private:
    void OnMicrobeAtMouth(Gym_Microbe* microbe);
    void OnMicrobeInPlace(Gym_Microbe* microbe);
    void CloseLid();

    // Microbes on their way in and settled; the lid waits for the last to settle.
    int added_ = 0;
    int settled_ = 0;
    bool isFull_ = false;
};
