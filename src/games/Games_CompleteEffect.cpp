/*
 * Gathers the particle systems below its object once, inactive ones included, and activates their
 * objects on Launch; collected_ keeps Start from listing them again after an early Launch.
 */
#include "games/Games_CompleteEffect.h"

#include "platform/core/GameObject.h"

using namespace engine;

void Games_CompleteEffect::Start() { Collect(); }

void Games_CompleteEffect::Collect() {
    if (collected_) return;
    collected_ = true;
    for (ParticleSystem* ps : Owner()->GetComponentsInChildren<ParticleSystem>(true)) ParticleSystemArr.emplace_back(ps);
}

void Games_CompleteEffect::Launch() {
    Collect();
    launched_ = true;
    for (const Ref<ParticleSystem>& ref : ParticleSystemArr) {
        if (ParticleSystem* ps = ref.Get()) ps->Owner()->SetActive(true);
    }
}
