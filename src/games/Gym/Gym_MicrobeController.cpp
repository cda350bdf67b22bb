/*
 * Starts the microbes' fidgeting and touch handling, and drops each from the list when it goes
 * into the bottle.
 */
#include "games/Gym/Gym_MicrobeController.h"

#include <algorithm>

#include "input/TouchableObjectController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Guarded.h"

using namespace engine;

void Gym_MicrobeController::Init() {
    TouchableObjectController* d = script_TouchableObjectController.Get();
    for (Gym_Microbe* m : List_Microbes()) {
        m->StartIdleTimer();
        m->OnIntoBottle = Guarded(this, [this](Gym_Microbe* microbe) { RemoveMicrobe(microbe); });
        // Without a dispatcher they still fidget but are not put under watch.
        if (d) d->AddWatchObject(m->Owner(), {.part = m, .by = touchType::touchTestBy_skinnedmesh, .moving = true});
    }
}

// Sweeps out references to destroyed microbes as well.
void Gym_MicrobeController::RemoveMicrobe(Gym_Microbe* microbe) {
    list_Microbes.erase(std::remove_if(list_Microbes.begin(), list_Microbes.end(),
                                       [microbe](const Ref<Gym_Microbe>& r) { return !r || r.Get() == microbe; }),
                        list_Microbes.end());
}

// Builds a separate list, so removing a microbe doesn't disturb a caller that is looping over the
// result.
std::vector<Gym_Microbe*> Gym_MicrobeController::List_Microbes() const {
    std::vector<Gym_Microbe*> out;
    for (const Ref<Gym_Microbe>& r : list_Microbes) {
        if (Gym_Microbe* m = r.Get()) out.push_back(m);
    }
    return out;
}
