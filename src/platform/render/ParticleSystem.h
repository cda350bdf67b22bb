#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Rgba.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace engine {

class TextureAtlas;

// Sprites that are born, fly and fade: bursts, a steady stream (rate over time) and
// a trail (rate over distance moved). All particles of a system are one mesh of
// one atlas image; each particle shows one of the system's atlas pictures.
//
// A cycle lasts `Duration` seconds; bursts fire at their times in every cycle and
// the stream runs through it. A looping system starts the next cycle at once; a
// non-looping one stops emitting at the end and is finished when its last particle
// dies. Activating the object (or enabling the component) plays it from the start
// unless play on enable is off; deactivating clears it. When a system that was
// playing has finished, its stop action runs: by default it deactivates its own
// object, which is how pooled effects hand themselves back.
//
// Random draws all come from engine::Random, so a seeded run repeats exactly.
// Time is game time: particles freeze while the time scale is 0.
class ParticleSystem : public Renderer {
public:
    enum class SimulationSpace { Local, World };
    enum class StopAction { None, Deactivate };
    struct Range {
        float min = 0.0f;
        float max = 0.0f;
    };
    struct Burst {
        float time = 0.0f;  // seconds into the cycle
        int count = 0;
    };

    ParticleSystem();
    ~ParticleSystem() override;

    // --- Playing ---
    void Play();
    // Stops emitting; living particles play out, or vanish too with `clear`.
    void Stop(bool clear = false);
    // Playing: emitting, or particles still alive.
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    // Emits `count` particles now, whether playing or not.
    void Emit(int count);
    void Clear() { particles_.clear(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float PlaybackTime() const { return time_; }

    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    bool Looping() const { return looping_; }
    void SetLooping(bool loop) { looping_ = loop; }
    bool PlayOnEnable() const { return playOnEnable_; }
    void SetPlayOnEnable(bool play) { playOnEnable_ = play; }
    StopAction GetStopAction() const { return stopAction_; }
    void SetStopAction(StopAction action) { stopAction_ = action; }
    SimulationSpace GetSimulationSpace() const { return space_; }
    void SetSimulationSpace(SimulationSpace space) { space_ = space; }
    int MaxParticles() const { return maxParticles_; }
    void SetMaxParticles(int count) { maxParticles_ = count; }

    // --- Emission ---
    bool EmissionEnabled() const { return emissionEnabled_; }
    void SetEmissionEnabled(bool on) { emissionEnabled_ = on; }
    // Particles per second while the cycle runs.
    float RateOverTime() const { return rateOverTime_; }
    void SetRateOverTime(float perSecond) { rateOverTime_ = perSecond; }
    // Particles per world unit the object moves: RateOverDistance() × the multiplier. The
    // rate defaults to 1 and the multiplier to 0, so game code switches a trail on and off by
    // the multiplier alone (0.04: a particle every 25 units).
    float RateOverDistance() const { return rateOverDistance_; }
    void SetRateOverDistance(float perUnit) { rateOverDistance_ = perUnit; }
    float RateOverDistanceMultiplier() const { return rateOverDistanceMultiplier_; }
    void SetRateOverDistanceMultiplier(float multiplier) { rateOverDistanceMultiplier_ = multiplier; }
    // Bursts are kept in time order, so they may be added in any order, even while playing.
    void AddBurst(float time, int count);
    void ClearBursts() { bursts_.clear(); }
    const std::vector<Burst>& Bursts() const { return bursts_; }

    // --- Particles at birth ---
    void SetStartLifetime(Range seconds) { lifetime_ = seconds; }
    // World units per second, along a direction drawn from the cone.
    void SetStartSpeed(Range speed) { speed_ = speed; }
    // The cone's centre in degrees from +x (90 is up) and its full opening (360: all round).
    void SetDirection(float angleDegrees, float spreadDegrees) {
        directionAngle_ = angleDegrees;
        spread_ = spreadDegrees;
    }
    // Particles are born within this radius of the emitter.
    void SetShapeRadius(float radius) { shapeRadius_ = radius; }
    // Width in world units; the height keeps the picture's proportions.
    void SetStartSize(Range size) { startSize_ = size; }
    void SetStartRotation(Range degrees) { startRotation_ = degrees; }
    // Degrees per second; the sign is drawn at random when `randomSign`.
    void SetRotationSpeed(Range degreesPerSecond, bool randomSign = true) {
        rotationSpeed_ = degreesPerSecond;
        rotationRandomSign_ = randomSign;
    }
    // Each particle takes one of these colours (white when empty).
    void SetStartColors(std::vector<Rgba> colors) { startColors_ = std::move(colors); }

    // --- Over the lifetime ---
    // World units per second squared.
    void SetGravity(const Vec2& acceleration) { gravity_ = acceleration; }
    // The fraction of speed lost per second (0: none).
    void SetDamping(float perSecond) { damping_ = perSecond; }
    // Size multipliers at birth and at death, eased linearly between.
    void SetSizeOverLife(float start, float end) {
        sizeStart_ = start;
        sizeEnd_ = end;
    }
    // Colour multipliers at birth and at death.
    void SetColorOverLife(const Rgba& start, const Rgba& end) {
        colorStart_ = start;
        colorEnd_ = end;
    }
    // A quick fade-in over this fraction of the life, so particles do not pop into view.
    void SetFadeInFraction(float fraction) { fadeIn_ = fraction; }
    // A fade-out over this last fraction of the life, so particles stay bright until then.
    void SetFadeOutFraction(float fraction) { fadeOut_ = fraction; }
    // Tumbling like a paper scrap: the width swings with this many turns per second (0: flat).
    void SetFlutter(Range turnsPerSecond) { flutter_ = turnsPerSecond; }

    // --- Pictures ---
    // Pictures of a baked atlas; the atlas image matching the screen density is loaded and
    // shared by every system that uses it. False (and an error line) when none is found.
    bool SetAtlasTexture(const std::string& atlas, const std::string& texture);
    bool SetAtlasTextures(const std::string& atlas, const std::vector<std::string>& textures);
    // A whole texture as the one picture (tests and generated pictures).
    void SetTexture(std::shared_ptr<Texture> texture);

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Picture {
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
        float aspect = 1.0f;  // height over width
    };
    struct Particle {
        Vec2 position;  // local or world, by the simulation space
        Vec2 velocity;
        float rotation = 0.0f;
        float rotationSpeed = 0.0f;
        float size = 0.0f;
        float age = 0.0f;
        float lifetime = 1.0f;
        float flutterPhase = 0.0f;
        float flutterSpeed = 0.0f;
        Rgba color;
        int picture = 0;
    };

    // Advances the cycle by dt, emitting what falls due; the emitter went from `from` to `to` (world) this frame.
    void Emitting(float dt, Vec2 from, Vec2 to);
    // A new particle at the emitter's world point `at`, already `advance` seconds old.
    void Spawn(Vec2 at, float advance);
    void Simulate(Particle& p, float dt) const;
    Vec2 EmitterWorld() const;

    // Settings.
    float duration_ = 1.0f;
    bool looping_ = false;
    bool playOnEnable_ = true;
    StopAction stopAction_ = StopAction::Deactivate;
    SimulationSpace space_ = SimulationSpace::World;
    int maxParticles_ = 1000;
    bool emissionEnabled_ = true;
    float rateOverTime_ = 0.0f;
    float rateOverDistance_ = 1.0f;
    float rateOverDistanceMultiplier_ = 0.0f;
    std::vector<Burst> bursts_;
    Range lifetime_{1.0f, 1.0f};
    Range speed_{100.0f, 100.0f};
    float directionAngle_ = 90.0f;
    float spread_ = 360.0f;
    float shapeRadius_ = 0.0f;
    Range startSize_{40.0f, 40.0f};
    Range startRotation_{0.0f, 0.0f};
    Range rotationSpeed_{0.0f, 0.0f};
    bool rotationRandomSign_ = true;
    std::vector<Rgba> startColors_;
    Vec2 gravity_;
    float damping_ = 0.0f;
    float sizeStart_ = 1.0f;
    float sizeEnd_ = 1.0f;
    Rgba colorStart_ = Rgba::White();
    Rgba colorEnd_ = Rgba::White();
    float fadeIn_ = 0.0f;
    float fadeOut_ = 0.0f;
    Range flutter_{0.0f, 0.0f};
    std::shared_ptr<Texture> texture_;
    std::vector<Picture> pictures_;

    // State.
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0.0f;
    std::size_t nextBurst_ = 0;
    float rateDebt_ = 0.0f;      // fractional particles owed to the stream
    float distanceDebt_ = 0.0f;  // and to the trail
    Vec2 lastPosition_;
    bool hasLastPosition_ = false;
};

}  // namespace engine
