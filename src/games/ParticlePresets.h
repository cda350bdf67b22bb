#pragma once

#include "platform/render/ParticleSystem.h"

// The game's particle looks, made from the effects atlas (AtlasNames::kEffects: star, sparkle,
// confetti, bubble), so every scene that celebrates or foams looks the same. Each sets up a
// system completely; scenes may still adjust it afterwards (place, size, counts).
// Sizes and speeds are in world units for a view 768 units tall.
class ParticlePresets {
public:
    // A one-shot cannon of paper confetti and a few stars, shooting up at `angleDegrees`
    // (90 straight up) and tumbling down under gravity. Deactivates its object when done.
    static void Confetti(engine::ParticleSystem& ps, float angleDegrees = 90.0f);
    // A one-shot ring of sparkles and stars bursting out of a point. Deactivates its object when done.
    static void SparkleBurst(engine::ParticleSystem& ps);
    // A gentle, looping glitter around a point (a clean, shining tooth); stop it with loop and
    // emission off.
    static void Glitter(engine::ParticleSystem& ps, float radius);
    // Foam bubbles left behind by a moving brush: emits by distance only, switched on and off
    // by the rate-over-distance multiplier (0 at first).
    static void Foam(engine::ParticleSystem& ps);
    // A quick pop of bubbles and stars in the given tint (a microbe bursting). Deactivates its
    // object when done, for pools.
    static void Pop(engine::ParticleSystem& ps, const engine::Rgba& tint);
};

