#pragma once

#include "games/Clean/Clean_Tools.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/ParticleSystem.h"

class ObjectPoolController;

// The toothbrush. It slides in from the left, wiggles when tapped, takes the paste that the tube
// squeezes along its curve, and is then handed to the round, where it foams while it scrubs a
// tooth.
class Clean_ToothBrush : public Clean_Tools {
public:
    // --- Set in the scene ---
    // The path along the bristles that the tube's nozzle follows while squeezing.
    engine::Ref<engine::BezierCurve> pastaTraectory;
    // The foam: emits by the distance the head moves, while the brush is over a tooth.
    engine::Ref<engine::ParticleSystem> particleSystem;
    // Optional: soap bubbles that rise from the head now and then while it foams. Each one the
    // pool hands out belongs to that pool and returns to it by itself.
    engine::Ref<ObjectPoolController> script_BubblePool;

    // The foam's rate-over-distance multiplier while foaming, and how long it foams after a move.
    static constexpr float kFoamMultiplier = 0.04f;
    static constexpr float kFoamTime = 0.1f;
    // At most one bubble this often while foaming.
    static constexpr float kBubbleInterval = 0.12f;

    bool isShake = false;

    void Show() override;
    // A wiggle when tapped; one at a time.
    void Shake();
    // Whether the nozzle at `pos` may put paste on the brush: there is none yet, and `pos` lies
    // within the paste line's drawn bounds.
    bool CheckPaste(engine::Vec2 pos) const;
    // Foam for kFoamTime from now.
    void GenerateBubble();
    // The head: where the paste line is, the part that scrubs.
    engine::Vec3 HeadPosition() const;

    void DescribeState(State& out) const override;
    void DescribeValues(engine::StateValue& out) const override;

private:
    void OnShakeComplete();
    void StopCreateBubble();
    void ReleaseBubble();

    float lastBubble_ = -1.0f;
    // Game time at which the foam stops unless the brush scrubs again.
    double foamUntil_ = 0.0;
};
