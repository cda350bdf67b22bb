#pragma once

#include "games/Gym/Gym_Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// The pictures of the tooth's state in the corner badge: the tired tooth (always there), the
// better one and the shining one fading in over it, and the marks of the tartar and the germs
// fading from it as their steps are done.
class Gym_GymController : public engine::Component {
public:
    // --- Set in the scene ---
    engine::Ref<Gym_Color> spriteGym1;
    engine::Ref<Gym_Color> spriteGym2;
    engine::Ref<Gym_Color> spriteGym3;
    engine::Ref<Gym_Color> spritePimple1;
    engine::Ref<Gym_Color> spritePimple2;

    // The stones are off: the better tooth comes and the tartar marks go.
    void Scenario1();
    // The microbes are bottled: the germ spots go.
    void Scenario2();
    // The cream has soaked in: the shining tooth comes.
    void Scenario3();
};
