/*
 * Runs a self-renewing timer that makes microbes from randomly picked templates and sends each
 * from a start marker to its landing marker. Each microbe reports its end through a callback set
 * here before it is shown; that raises the count and passes the news on to the round. The list of
 * weak references serves only to tell which microbes are still out.
 */
#include "games/Clean/Clean_MicrobeController.h"

#include <algorithm>

#include "games/Clean/Clean_Microbe.h"
#include "platform/core/GameObject.h"
#include "platform/core/Guarded.h"
#include "platform/core/Random.h"

using namespace engine;

void Clean_MicrobeController::Start() { Generation(); }

void Clean_MicrobeController::Generation() {
    Invoke("GenerationMicrobe", Random::Range(3.0f, 4.0f), [this] { GenerationMicrobe(); });
}

void Clean_MicrobeController::GenerationMicrobe() {
    // The generator ticks for the whole scene; a pause only skips the microbe of this tick.
    Generation();
    // The next tick is already booked by now, so leaving here or below costs one microbe and never
    // stops the generator.
    if (isGenerationPause || list_MicrobePrefabs.empty() || list_MicrobePosition.empty()) return;
    const MicrobePrefab& prefab = list_MicrobePrefabs[static_cast<std::size_t>(Random::Range(0, static_cast<int>(list_MicrobePrefabs.size())))];
    Clean_Microbe* microbe = prefab ? prefab() : nullptr;
    if (!microbe) return;
    microbe->OnMikrobeDestroy = Guarded(this, [this] { OnMikrobeDestroy(); });
    // Drops the references whose microbe is gone, so the list stays short; the rest keep their
    // order, oldest first.
    std::erase_if(list_Microbe, [](const Ref<Clean_Microbe>& r) { return !r.Get(); });
    list_Microbe.emplace_back(microbe);
    // Template and markers are drawn independently: two microbes may share a pair.
    const Clean_MicrobePosition& pair = list_MicrobePosition[static_cast<std::size_t>(Random::Range(0, static_cast<int>(list_MicrobePosition.size())))];
    const GameObject* start = pair.postionStart.Get();
    const GameObject* end = pair.postionEnd.Get();
    // A marker that is missing counts as the world origin.
    microbe->Show(start ? start->Position() : Vec3{}, end ? end->Position() : Vec3{});
}

void Clean_MicrobeController::OnMikrobeDestroy() {
    // Counted before the call, so a listener reading the count finds this microbe included.
    ++microbeDestroyCount;
    if (OnMicrobeControllerDestroy) OnMicrobeControllerDestroy();
}

std::vector<Clean_Microbe*> Clean_MicrobeController::List_Microbe() const {
    std::vector<Clean_Microbe*> out;
    for (const auto& r : list_Microbe) {
        // A microbe marks itself ended before it destroys its object, so the state is checked as
        // well as the reference.
        if (Clean_Microbe* m = r.Get(); m && m->CurrentState() != Clean_Microbe::STATE::ended) out.push_back(m);
    }
    return out;
}

void Clean_MicrobeController::DescribeState(State& out) const {
    out.emplace_back("microbeDestroyCount", std::to_string(microbeDestroyCount));
    out.emplace_back("isGenerationPause", isGenerationPause ? "true" : "false");
}

void Clean_MicrobeController::DescribeValues(StateValue& out) const {
    StateValue& microbes = out.Set("microbes", StateValue::List());
    for (const Clean_Microbe* m : List_Microbe()) {
        StateValue& entry = microbes.Append(StateValue::Record());
        entry.Set("path", m->Owner()->Path());
        State words;
        m->DescribeState(words);
        for (const auto& [k, v] : words) entry.Set(k, v);
        m->DescribeValues(entry);
    }
}
