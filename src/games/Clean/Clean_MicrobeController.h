#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "games/Clean/Clean_MicrobePosition.h"
#include "platform/core/Component.h"
#include "platform/core/Inspectable.h"
#include "platform/core/Ref.h"

class Clean_Microbe;

// Sends a microbe out of the mouth every 3 to 4 s for as long as the scene lives, unless paused,
// and counts the microbes that have ended, tapped or gone by themselves. Several may be out at
// once; the pause only stops new ones.
class Clean_MicrobeController : public engine::Component, public engine::Inspectable {
public:
    using actionOnMicrobeControllerShow = std::function<void()>;
    // Makes a new microbe in the scene.
    using MicrobePrefab = std::function<Clean_Microbe*()>;

    // Called after every microbe's end; the round sets it.
    actionOnMicrobeControllerShow OnMicrobeControllerDestroy;

    // --- Set in the scene ---
    std::vector<Clean_MicrobePosition> list_MicrobePosition;
    std::vector<MicrobePrefab> list_MicrobePrefabs;

    bool IsGenerationPause() const { return isGenerationPause; }
    void SetIsGenerationPause(bool value) { isGenerationPause = value; }
    std::int32_t MicrobeDestroyCount() const { return microbeDestroyCount; }

    // The microbes out now, oldest first.
    std::vector<Clean_Microbe*> List_Microbe() const;
    // The same without a copy; an entry reads null once its microbe has ended.
    const std::vector<engine::Ref<Clean_Microbe>>& Microbes() const { return list_Microbe; }

    void DescribeState(State& out) const override;
    void DescribeValues(engine::StateValue& out) const override;

protected:
    void Start() override;

private:
    void Generation();
    void GenerationMicrobe();
    void OnMikrobeDestroy();

    bool isGenerationPause = false;
    std::int32_t microbeDestroyCount = 0;
    // Weak: each microbe destroys itself at its end.
    std::vector<engine::Ref<Clean_Microbe>> list_Microbe;
};
