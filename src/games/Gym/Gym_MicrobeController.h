#pragma once

#include <vector>

#include "games/Gym/Gym_Microbe.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// The microbes hanging about the gym's tooth that are not in the bottle yet.
class Gym_MicrobeController : public engine::Component {
public:
    // --- Set in the scene ---
    std::vector<engine::Ref<Gym_Microbe>> list_Microbes;
    // The scene's dispatcher: the microbes are watched there once they begin.
    engine::Ref<TouchableObjectController> script_TouchableObjectController;

    // The microbes wake up: each fidgets now and then and may be picked up.
    void Init();
    void RemoveMicrobe(Gym_Microbe* microbe);
    // The live microbes still out, in list order.
    std::vector<Gym_Microbe*> List_Microbes() const;
};
