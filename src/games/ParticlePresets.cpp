/*
 * Writes a caller's particle system full of settings for one of five looks. The functions keep no
 * state of their own and neither place nor start the system, so a setter called afterwards simply
 * overrides what was written here. Confetti, sparkles and pops are one-shot: their particles come
 * from timed bursts with a zero steady rate, fly in world space, and the stop action switches the
 * object off. Glitter and foam loop with no stop action, fed by time in one case and by distance
 * moved in the other. All five draw from the same effects atlas.
 */
#include "games/ParticlePresets.h"

#include "textures/AtlasNames.h"

using namespace engine;

namespace {

constexpr const char* kAtlas = AtlasNames::kEffects;

// Bright party colours: strawberry, lemon, sky, mint, tangerine, grape.
const std::vector<Rgba> kPartyColors = {
    {1.00f, 0.35f, 0.55f, 1}, {1.00f, 0.86f, 0.25f, 1}, {0.30f, 0.78f, 1.00f, 1},
    {0.40f, 0.90f, 0.50f, 1}, {1.00f, 0.58f, 0.20f, 1}, {0.72f, 0.48f, 1.00f, 1},
};

}  // namespace

void ParticlePresets::Confetti(ParticleSystem& ps, float angleDegrees) {
    // Repeating a name weights the choice: with an even pick from this list, four particles in
    // five are paper and one is a star.
    ps.SetAtlasTextures(kAtlas, {"confetti", "confetti", "confetti", "confetti", "star"});
    ps.SetDuration(0.35f);
    ps.SetLooping(false);
    ps.SetStopAction(ParticleSystem::StopAction::Deactivate);
    ps.SetSimulationSpace(ParticleSystem::SimulationSpace::World);
    ps.ClearBursts();
    ps.AddBurst(0.0f, 70);
    // Both bursts must start within the 0.35 second duration, as the system does not loop.
    // Together they make 70 + 40 = 110 particles, well under the cap of 400.
    ps.AddBurst(0.15f, 40);
    ps.SetRateOverTime(0.0f);
    ps.SetStartLifetime({3.0f, 4.2f});
    ps.SetStartSpeed({1300.0f, 2400.0f});
    ps.SetDirection(angleDegrees, 40.0f);
    ps.SetShapeRadius(20.0f);
    ps.SetStartSize({20.0f, 34.0f});
    ps.SetStartRotation({0.0f, 360.0f});
    ps.SetRotationSpeed({90.0f, 420.0f});
    ps.SetFlutter({0.8f, 2.2f});
    ps.SetStartColors(kPartyColors);
    // Strong air drag: a fast launch that stops high up, then a slow paper-like fall
    // (the falling speed settles at gravity / damping, 200 units a second).
    ps.SetGravity({0.0f, -600.0f});
    // Changing the damping alone also changes the fall: at 6 instead of 3 the paper would settle
    // at 600 / 6 = 100 units a second.
    ps.SetDamping(3.0f);
    ps.SetSizeOverLife(1.0f, 0.85f);
    ps.SetColorOverLife(Rgba::White(), Rgba::White());
    ps.SetFadeInFraction(0.0f);
    // Fractions are of a particle's own life: one that lives 4 seconds starts to fade after 3.
    ps.SetFadeOutFraction(0.25f);
    ps.SetMaxParticles(400);
}

void ParticlePresets::SparkleBurst(ParticleSystem& ps) {
    ps.SetAtlasTextures(kAtlas, {"sparkle", "sparkle", "star"});
    ps.SetDuration(0.2f);
    ps.SetLooping(false);
    ps.SetStopAction(ParticleSystem::StopAction::Deactivate);
    ps.SetSimulationSpace(ParticleSystem::SimulationSpace::World);
    ps.ClearBursts();
    ps.AddBurst(0.0f, 26);
    ps.AddBurst(0.12f, 10);
    ps.SetRateOverTime(0.0f);
    ps.SetStartLifetime({0.7f, 1.2f});
    ps.SetStartSpeed({260.0f, 640.0f});
    // The full 360 degree spread sends sparkles every way, so the base angle of 90 makes no
    // visible difference.
    ps.SetDirection(90.0f, 360.0f);
    ps.SetShapeRadius(10.0f);
    ps.SetStartSize({34.0f, 70.0f});
    ps.SetStartRotation({0.0f, 360.0f});
    ps.SetRotationSpeed({60.0f, 240.0f});
    ps.SetFlutter({0.0f, 0.0f});
    ps.SetStartColors({{1, 1, 1, 1}, {1, 0.95f, 0.7f, 1}, {1, 0.8f, 0.9f, 1}, {0.85f, 0.95f, 1, 1}});
    ps.SetGravity({0.0f, -120.0f});
    ps.SetDamping(2.2f);
    ps.SetSizeOverLife(1.0f, 0.25f);
    ps.SetColorOverLife(Rgba::White(), Rgba::White());
    ps.SetFadeInFraction(0.05f);
    ps.SetFadeOutFraction(0.4f);
    ps.SetMaxParticles(200);
}

void ParticlePresets::Glitter(ParticleSystem& ps, float radius) {
    ps.SetAtlasTextures(kAtlas, {"sparkle", "sparkle", "sparkle", "star"});
    ps.SetDuration(1.0f);
    ps.SetLooping(true);
    ps.SetStopAction(ParticleSystem::StopAction::None);
    // In local space the glitter moves along with its object instead of trailing behind it.
    ps.SetSimulationSpace(ParticleSystem::SimulationSpace::Local);
    ps.ClearBursts();
    // At 7 a second and about 0.8 seconds of life, some five or six sparkles are alive at a time,
    // far below the cap of 60.
    ps.SetRateOverTime(7.0f);
    ps.SetStartLifetime({0.6f, 1.0f});
    ps.SetStartSpeed({5.0f, 25.0f});
    ps.SetDirection(90.0f, 360.0f);
    ps.SetShapeRadius(radius);
    ps.SetStartSize({22.0f, 44.0f});
    ps.SetStartRotation({0.0f, 90.0f});
    ps.SetRotationSpeed({30.0f, 120.0f});
    ps.SetFlutter({0.0f, 0.0f});
    ps.SetStartColors({{1, 1, 1, 1}, {1, 0.95f, 0.75f, 1}});
    ps.SetGravity({0.0f, 0.0f});
    ps.SetDamping(0.0f);
    ps.SetSizeOverLife(0.4f, 1.0f);
    ps.SetColorOverLife(Rgba::White(), Rgba::White());
    ps.SetFadeInFraction(0.3f);
    // With 0.3 of the life spent fading in and 0.5 fading out, a sparkle is at full strength for
    // only a fifth of it, which gives the twinkle.
    ps.SetFadeOutFraction(0.5f);
    ps.SetMaxParticles(60);
}

void ParticlePresets::Foam(ParticleSystem& ps) {
    ps.SetAtlasTexture(kAtlas, "bubble");
    ps.SetDuration(1.0f);
    ps.SetLooping(true);
    ps.SetStopAction(ParticleSystem::StopAction::None);
    // World space leaves the bubbles where they came out while the brush moves on.
    ps.SetSimulationSpace(ParticleSystem::SimulationSpace::World);
    ps.ClearBursts();
    ps.SetRateOverTime(0.0f);
    ps.SetRateOverDistance(1.0f);
    // This multiplies the distance rate of 1 above. With the time rate at zero too, nothing comes
    // out until a scene raises it, and a brush held still makes no foam.
    ps.SetRateOverDistanceMultiplier(0.0f);
    ps.SetStartLifetime({0.6f, 1.2f});
    ps.SetStartSpeed({15.0f, 60.0f});
    ps.SetDirection(90.0f, 140.0f);
    ps.SetShapeRadius(25.0f);
    ps.SetStartSize({14.0f, 32.0f});
    ps.SetStartRotation({0.0f, 0.0f});
    ps.SetRotationSpeed({0.0f, 0.0f});
    ps.SetFlutter({0.0f, 0.0f});
    ps.SetStartColors({Rgba::White()});
    ps.SetGravity({0.0f, 40.0f});  // bubbles drift upwards
    ps.SetDamping(0.5f);
    ps.SetSizeOverLife(0.6f, 1.15f);
    ps.SetColorOverLife(Rgba::White(), Rgba::White());
    ps.SetFadeInFraction(0.15f);
    ps.SetFadeOutFraction(0.35f);
    ps.SetMaxParticles(300);
}

void ParticlePresets::Pop(ParticleSystem& ps, const Rgba& tint) {
    ps.SetAtlasTextures(kAtlas, {"bubble", "bubble", "star"});
    ps.SetDuration(0.1f);
    ps.SetLooping(false);
    ps.SetStopAction(ParticleSystem::StopAction::Deactivate);
    ps.SetSimulationSpace(ParticleSystem::SimulationSpace::World);
    ps.ClearBursts();
    ps.AddBurst(0.0f, 16);
    ps.SetRateOverTime(0.0f);
    ps.SetStartLifetime({0.35f, 0.7f});
    ps.SetStartSpeed({180.0f, 420.0f});
    ps.SetDirection(90.0f, 360.0f);
    ps.SetShapeRadius(15.0f);
    ps.SetStartSize({18.0f, 40.0f});
    ps.SetStartRotation({0.0f, 360.0f});
    ps.SetRotationSpeed({90.0f, 300.0f});
    ps.SetFlutter({0.0f, 0.0f});
    // The second colour is halfway to white, so a tint of (1, 0, 0) is joined by (1, 0.5, 0.5).
    ps.SetStartColors({tint, Rgba::Lerp(tint, Rgba::White(), 0.5f)});
    ps.SetGravity({0.0f, -300.0f});
    ps.SetDamping(3.0f);
    ps.SetSizeOverLife(1.0f, 0.4f);
    ps.SetColorOverLife(Rgba::White(), Rgba::White());
    ps.SetFadeInFraction(0.0f);
    ps.SetFadeOutFraction(0.5f);
    ps.SetMaxParticles(64);
}
