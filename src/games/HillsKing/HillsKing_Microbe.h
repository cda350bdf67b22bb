#pragma once

#include <functional>
#include <string>

#include "app/ObjectPoolItemList.h"
#include "platform/bones/BoneAnimation.h"
#include "platform/core/Inspectable.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/render/AtlasSprite.h"
#include "platform/render/BezierCurve.h"

class HillsKing_Dirty;
class Teeth_General;

// One thrown dirt blob: it flies from the microbe to somewhere on the tooth, leaves a splat there,
// makes the tooth dirtier and pulls a face, and is gone.
class HillsKing_Dirty : public engine::Component {
public:
    // --- Set in the template ---
    engine::Ref<engine::AtlasSprite> selfSprite;
    // Inactive in the template; shown where the blob lands.
    engine::Ref<engine::GameObject> smoke;
    // The tooth it dirties; set by the microbe that throws it.
    engine::Ref<Teeth_General> script_Teeth_General;

    // Flies to `pos` (x, y and z) at 1000 units a second after 0.1 s.
    void Throw(const engine::Vec3& pos);

protected:
    void Start() override;

private:
    void OnThrowComplete();
};

// One pooled microbe: it walks its path up the hill to its stop point, then keeps jumping (or, for
// a kind with a "Throw" clip, throwing dirt) until it is tapped. It hands itself back to its pool
// when it is finished, after telling its owner.
class HillsKing_Microbe : public ObjectPoolItemList, public engine::Inspectable {
public:
    enum class DIRECTION_TYPE : int { from_left = 0, from_right = 1 };
    using actionOnMicrobeDestry = std::function<void(HillsKing_Microbe*)>;
    using DirtyPrefab = std::function<HillsKing_Dirty*()>;

    actionOnMicrobeDestry OnMicrobeDestry;
    // The tooth on the hill it climbs and dirties; set by the controller that sends it.
    engine::Ref<Teeth_General> script_Teeth_General;
    // --- Set in the template ---
    engine::Ref<engine::BoneAnimation> selfAnim;
    DirtyPrefab prefab_Dirty;

    int jumpCount = 0;
    // Throws made since it stopped; after kMaxThrows it gives up and leaves, as a tired jumper does.
    int throwCount = 0;
    static constexpr int kMaxThrows = 3;
    float jumpHeight = 120.0f;
    float jumpStartPosY = 0.0f;

    engine::BezierCurve* SelfPathCurve() const { return selfPathCurve.Get(); }
    void SetSelfPathCurve(engine::BezierCurve* curve) { selfPathCurve = curve; }
    DIRECTION_TYPE SelfDirectionType() const { return selfDirectionType; }
    // Also puts the microbe at the end of its path it starts from.
    void SetSelfDirectionType(DIRECTION_TYPE value);
    float StopPositionX() const { return stopPositionX; }
    void SetStopPositionX(float x) { stopPositionX = x; }
    float SelfSpeed() const { return selfSpeed; }
    // Stores a value between 0.9 and 1.1 times the one given, so no two walk in step.
    void SetSelfSpeed(float speed);

    // Walking, stopped (jumping or throwing), leaving; what the state dump tells.
    enum class STATE : int { idle = 0, move = 1, stay = 2, disappear = 3 };
    STATE CurrentState() const { return state_; }

    void Move();
    // Tapped: it stops at once and is finished.
    void OnMicrobeTouch();
    void OnMicrobeAction(const engine::BoneEvent& triggerEvent);

    // The world point of one of its bones ("Dirty", "Body"); its own position when it lacks it.
    engine::Vec3 BonePosition(const std::string& bone) const;

    void DescribeState(State& out) const override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void OnMoveUpdate(float val);
    void StartActionTimer();
    void OnJump();
    void OnThrow();
    float JumpTime() const;
    void SetJumpSpeed(float speed);
    void StopAll();
    void Retreat();
    void OnMicrobeDestroy();

    engine::Ref<engine::BezierCurve> selfPathCurve;
    DIRECTION_TYPE selfDirectionType = DIRECTION_TYPE::from_left;
    float stopPositionX = 0.0f;
    float selfSpeed = 0.1f;
    STATE state_ = STATE::idle;
    engine::BoneAnimation::ListenerId listener_ = 0;
};
