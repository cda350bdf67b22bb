#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/ObjectPoolControllerList.h"
#include "games/HillsKing/HillsKing_Microbe.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/BezierCurve.h"

class HillsKing_General;

// The burst a finished microbe leaves: a ring of pieces flying out and fading. Its pool hands it
// out active; when the pieces have faded it switches itself off, and so goes back to the pool.
class HillsKing_Burst : public engine::Component {
public:
    // --- Set in the template: the pieces, children of the burst, and how far they fly ---
    std::vector<engine::Ref<engine::GameObject>> pieces;
    float reach = 90.0f;
    static constexpr float kTime = 0.45f;

protected:
    void OnEnable() override;
};

// Which bursts belong to which kind of microbe: a microbe whose object name contains `name` bursts
// into one of the burst templates `burstIds` (indices into the controller's explosionTemplates).
struct MicrobeBursts {
    std::string name;
    std::vector<int> burstIds;
};

// Sends the microbes up the hill: one every 0.75 to 1.25 s along a random path from a random side,
// each to its own stop point near the tooth, until maxMicrobeCount have come; bursts each one that
// is finished and says when the last has gone.
class HillsKing_MicrobeController : public engine::Component {
public:
    using actionMicrobeController = std::function<void()>;

    actionMicrobeController OnMicrobeControllerComplete;
    // --- Set in the scene ---
    engine::Ref<HillsKing_General> script_HillsKing_General;
    engine::Ref<ObjectPoolControllerList> script_MicrobeObjectPoolControllerList;
    engine::Ref<ObjectPoolControllerList> script_ExplosionObjectPoolControllerList;
    // Each path's local z also sets the size and speed of its microbes (nearer: bigger, faster).
    std::vector<engine::Ref<engine::BezierCurve>> list_PathCurve;
    std::vector<MicrobeBursts> list_ExplosionStruct;
    // The burst templates (their objects carry a Zorb_ExplosionController); the burst pool's
    // templates are built from them when the controller starts.
    std::vector<std::function<engine::GameObject*()>> explosionTemplates;

    std::vector<engine::Ref<HillsKing_Microbe>> list_Microbe;
    int microbeGenerationCount = 0;
    int maxMicrobeCount = 25;
    // At most this many on the hill at once: a crowd would hide the cowboy. The next one waits
    // until one has gone, so all of maxMicrobeCount still come.
    int maxMicrobesOnHill = 8;

    void GenerationMicrobeTimer();
    // The live microbes on the hill, in the order they came.
    std::vector<HillsKing_Microbe*> List_Microbe() const;

    // A stop x for a microbe on `path`: uniform in [toothX - width, toothX + width], at least 50
    // units from the stop x of every other microbe on the same path. With `clearHalfWidth` above 0
    // the stop keeps at least that far from toothX on either side (the band widened to leave room for
    // several), for a
    // path drawn behind the tooth: a microbe standing behind the tooth could never be tapped. After
    // 10 002 draws the last draw is taken and the crowding is logged.
    float GetEndPositionX(const engine::BezierCurve* path, float toothX, float width, float clearHalfWidth = 0.0f) const;
    // How much farther than the tooth's drawn half width a microbe behind it stops: its middle and
    // most of its body stay in view.
    static constexpr float kClearOfTooth = 60.0f;
    // A path's walking speed (path lengths a second) and its microbes' scale, from its local z.
    static float PathSpeed(float z) { return (z + 5.0f) / -100.0f + 0.1f; }
    static float PathScale(float z) { return (z + 5.0f) / -50.0f + 0.5f; }

protected:
    void Start() override;

private:
    bool waitingForRoom_ = false;
    void GenerateMicrobe();
    void OnMicrobeDestry(HillsKing_Microbe* microbe);
    void Burst(HillsKing_Microbe* microbe);
};
