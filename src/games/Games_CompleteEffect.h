#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"

// The burst at the end of a game: the particle systems among its children wait inactive in the
// scene until Launch switches them on.
class Games_CompleteEffect : public engine::Component {
public:
    // Every particle system among the children, active or not; collected when the component
    // starts (Launch collects them first if it comes earlier).
    std::vector<engine::Ref<engine::ParticleSystem>> ParticleSystemArr;

    // Activates the object of every collected particle system, which starts the burst.
    void Launch();
    bool IsLaunched() const { return launched_; }

protected:
    void Start() override;

private:
    void Collect();
    bool collected_ = false;
    bool launched_ = false;
};
