/*
 * Drives a microbe from its walk to its removal, and the dirt blob that some microbes throw. The
 * path, direction, speed and stop x have to be set before Move, which slides the microbe along its
 * curve until it reaches the stop. From then on a random timer starts a jump or throw clip, and
 * the clip's tagged events, handled in OnMicrobeAction, do the actual moving, throwing and
 * leaving. A tap and a finished retreat both end in OnMicrobeDestroy.
 */
#include "games/HillsKing/HillsKing_Microbe.h"

#include <string>

#include "app/ObjectPoolControllerList.h"
#include "audio/AudioController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"

using namespace engine;

// --- The dirt blob ---------------------------------------------------------------------------

void HillsKing_Dirty::Start() {
    if (AtlasSprite* s = selfSprite.Get()) {
        s->SetTextureName("dirty_" + std::to_string(Random::Range(1, 5)));
        s->Rebuild();
    }
}

// The hit is decided by arrival, not by a collision test: OnThrowComplete dirties the tooth
// whenever the flight to the chosen point ends.
void HillsKing_Dirty::Throw(const Vec3& pos) {
    Tween::Move(Owner(), pos, 1.0f)
        .SetSpeed(1000.0f)
        .SetDelay(0.1f)
        .SetEase(Ease::Linear)
        .OnComplete(this, [this] { OnThrowComplete(); });
}

// The splat is detached first, keeping its world place, because the blob it belongs to is
// destroyed at the end of this method.
void HillsKing_Dirty::OnThrowComplete() {
    if (GameObject* splat = smoke.Get()) {
        splat->SetParent(nullptr, true);
        splat->SetActive(true);
        // The splat fades where it landed, and is gone with its fade.
        Tween::Scale(splat, splat->LocalScale() * 1.4f, 0.6f).SetEase(Ease::EaseOutSine);
        // This callback is not bound to the blob, which is gone long before the 0.6 s fade ends.
        Tween::Color(splat, {1.0f, 1.0f, 1.0f, 0.0f}, 0.6f).OnComplete([splat] { GameObject::Destroy(splat); });
    }
    if (Teeth_General* tooth = script_Teeth_General.Get()) {
        if (Teeth_Skin* skin = tooth->script_Teeth_Skin.Get()) {
            skin->DirtyIncrease(true);
            skin->SetCurrentEmotion(Teeth_Skin::EMOTION_TYPE::agly);
        }
    }
    GameObject::Destroy(Owner());
}

// --- The microbe -------------------------------------------------------------------------------

void HillsKing_Microbe::Start() {
    // The bone animation loads the screen's atlas image itself; nothing to swap here.
}

// Needs selfPathCurve set beforehand: the start point is the curve's beginning for from_left and
// its end otherwise. Without a path only the direction is stored.
void HillsKing_Microbe::SetSelfDirectionType(DIRECTION_TYPE value) {
    selfDirectionType = value;
    if (BezierCurve* path = selfPathCurve.Get()) {
        Owner()->SetPosition(path->GetPoint(value == DIRECTION_TYPE::from_left ? 0.0f : 1.0f));
    }
}

// Speed is the share of the curve's parameter covered per second, varied by a tenth. For 0.1 the
// result lies between 0.09 and 0.11, a full walk of about 11 to 9 seconds.
void HillsKing_Microbe::SetSelfSpeed(float speed) { selfSpeed = Random::Range(speed * 0.9f, speed * 1.1f); }

// Also restarts a microbe reused from the pool, so counters, pose and clips are reset. The state
// is set before the tween starts, since OnMoveUpdate ignores values in any other state.
void HillsKing_Microbe::Move() {
    BoneAnimation* anim = selfAnim.Get();
    if (!anim) return;
    state_ = STATE::move;
    jumpCount = 0;
    throwCount = 0;
    anim->SetToRestPose();
    // Without this a reused microbe would handle each event twice and throw two blobs.
    if (listener_) anim->RemoveEventListener(listener_);
    listener_ = anim->AddEventListener([this](const BoneEvent& e) { OnMicrobeAction(e); }, this);
    anim->StopAll();
    anim->Play("Move");
    const bool fromLeft = selfDirectionType == DIRECTION_TYPE::from_left;
    const float time = selfSpeed > 0.0f ? 1.0f / selfSpeed : 10.0f;
    Tween::Value(Owner(), fromLeft ? 0.0f : 1.0f, fromLeft ? 1.0f : 0.0f, time)
        .SetEase(Ease::Linear)
        .OnUpdate(this, [this](float v) { OnMoveUpdate(v); });
}

// Receives the curve parameter, not a distance. Coming from the left with a stop at -120, a point
// at x -130 walks on and one at -118 stops; from the right the test is mirrored.
void HillsKing_Microbe::OnMoveUpdate(float val) {
    BezierCurve* path = selfPathCurve.Get();
    if (!path || state_ != STATE::move) return;
    const Vec3 p = path->GetPoint(val);
    Owner()->SetPosition({p.x, p.y, Owner()->Position().z});
    const bool arrived = selfDirectionType == DIRECTION_TYPE::from_left ? p.x >= stopPositionX : p.x <= stopPositionX;
    // A path that never reaches its stop x ends the walk at its far end all the same.
    const bool atEnd = selfDirectionType == DIRECTION_TYPE::from_left ? val >= 1.0f : val <= 0.0f;
    if (!arrived && !atEnd) return;
    Tween::Stop(Owner());
    // The ground height here, which every jump starts from and lands on.
    jumpStartPosY = p.y;
    state_ = STATE::stay;
    if (BoneAnimation* anim = selfAnim.Get()) {
        anim->StopAll();
        anim->Play("Normal");
    }
    StartActionTimer();
}

// The skeleton decides the action: one with a "Throw" clip throws, any other jumps. The state
// check stops the cycle once the microbe is leaving.
void HillsKing_Microbe::StartActionTimer() {
    if (state_ != STATE::stay) return;
    BoneAnimation* anim = selfAnim.Get();
    const bool throws = anim && anim->FindClip("Throw") >= 0;
    const float wait = Random::Range(1.0f, 3.0f);
    if (throws) {
        Invoke("OnThrow", wait, [this] { OnThrow(); });
    } else {
        Invoke("OnJump", wait, [this] { OnJump(); });
    }
}

// Only starts the clip; the rise and fall come from its OnJumpUp and OnJumpDown events.
void HillsKing_Microbe::OnJump() {
    BoneAnimation* anim = selfAnim.Get();
    if (!anim || state_ != STATE::stay) return;
    const int jump = anim->FindClip("Jump");
    anim->SetSpeed(jump, 1.0f);
    anim->Stop(jump);
    anim->PlayFrom(jump, 0.0f);
}

void HillsKing_Microbe::OnThrow() {
    BoneAnimation* anim = selfAnim.Get();
    if (!anim || state_ != STATE::stay) return;
    anim->PlayFrom(anim->FindClip("Throw"), 0.0f);
}

// Three tenths of the clip's length, so a 1 s clip gives 0.3 s, which is also the fallback without
// a usable clip.
float HillsKing_Microbe::JumpTime() const {
    const BoneAnimation* anim = selfAnim.Get();
    const ClipData* clip = anim ? anim->Clip(anim->FindClip("Jump")) : nullptr;
    if (!clip || clip->fps <= 0.0f) return 0.3f;
    return clip->Duration() * 3.0f / 10.0f;
}

void HillsKing_Microbe::SetJumpSpeed(float speed) {
    if (BoneAnimation* anim = selfAnim.Get()) anim->SetSpeed(anim->FindClip("Jump"), speed);
}

void HillsKing_Microbe::OnMicrobeAction(const BoneEvent& e) {
    if (state_ == STATE::idle) return;
    const std::string& tag = e.tag;
    if (tag == "OnJumpUp") {
        // Slows with each counted landing: 0.9 for the first jump, about 0.79 for the second and
        // 0.57 for the fourth.
        SetJumpSpeed(0.9f - static_cast<float>(jumpCount) / 9.0f);
        const Vec3 p = Owner()->Position();
        Tween::Move(Owner(), {p.x, jumpStartPosY + jumpHeight, p.z}, JumpTime()).SetEase(Ease::EaseOutSine);
    } else if (tag == "OnJumpDown") {
        // The fourth OnJumpDown raises the count to 4, so on the fifth this test passes and
        // Retreat replaces the move down.
        if (jumpCount > 3) {
            Retreat();
            return;
        }
        // Each landing counts: a jumper nobody taps tires, jumps slower and slower (easier to hit)
        // and after its fourth landing leaves by itself, so the game always comes to its end.
        ++jumpCount;
        const Vec3 p = Owner()->Position();
        Tween::Move(Owner(), {p.x, jumpStartPosY, p.z}, JumpTime())
            .SetEase(Ease::EaseInSine)
            .OnComplete(this, [this] { StartActionTimer(); });
    } else if (tag == "OnJumpDownComplete") {
        SetJumpSpeed(1.0f);
    } else if (tag == "OnDisappearanceComplete") {
        OnMicrobeDestroy();
    } else if (tag == "Throw") {
        Teeth_General* tooth = script_Teeth_General.Get();
        if (!prefab_Dirty || !tooth) return;
        HillsKing_Dirty* dirty = prefab_Dirty();
        if (!dirty) return;
        dirty->script_Teeth_General = tooth;
        const Vec3 from = BonePosition("Dirty");
        // Starts at the hand's bone, a hair in front of the microbe so that it is not hidden
        // behind it.
        dirty->Owner()->SetPosition({from.x, from.y, Owner()->Position().z - 0.001f});
        const Vec3 t = tooth->Owner()->Position();
        // Aims above the tooth's origin with a random spread. For a tooth at (-7, 27) the target x
        // lies between about -107 and 93 and the y between 77 and 277.
        dirty->Throw({t.x + static_cast<float>(Random::Range(-100, 100)),
                      t.y + 150.0f + static_cast<float>(Random::Range(-100, 100)), t.z - 5.0f});
    } else if (tag == "ThrowComplete") {
        if (++throwCount >= kMaxThrows) {
            Retreat();
            return;
        }
        // This pause adds to the 1 to 3 s wait in StartActionTimer, so throws are 2 to 4 s apart,
        // besides the clip itself.
        Invoke("StartActionTimer", 1.0f, [this] { StartActionTimer(); });
    }
}

// Everything is stopped before the clip is played, as StopAll would stop that clip too. The
// removal waits for the clip's OnDisappearanceComplete event.
void HillsKing_Microbe::Retreat() {
    // It leaves the hill by itself: the cowboy is never worn down by one that is left alone.
    StopAll();
    state_ = STATE::disappear;
    if (BoneAnimation* anim = selfAnim.Get()) anim->PlayFrom(anim->FindClip("Disappearance"), 0.0f);
}

void HillsKing_Microbe::StopAll() {
    Tween::Stop(Owner());
    CancelInvoke();
    if (BoneAnimation* anim = selfAnim.Get()) anim->StopAll();
}

void HillsKing_Microbe::OnMicrobeTouch() {
    if (state_ == STATE::idle) return;
    AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::GUN);
    StopAll();
    OnMicrobeDestroy();
}

void HillsKing_Microbe::OnMicrobeDestroy() {
    // Once only: a tap and the end of its disappearance may both come in one frame.
    if (state_ == STATE::idle) return;
    // Set first, so a call made from within the callback returns at once. The callback runs before
    // the microbe is pooled or destroyed, while it can still be read.
    state_ = STATE::idle;
    StopAll();
    if (OnMicrobeDestry) OnMicrobeDestry(this);
    if (ObjectPoolControllerList* pool = ObjectPool()) {
        pool->addObject(this, ObjectPrefabId());
    } else {
        GameObject::Destroy(Owner());
    }
}

void HillsKing_Microbe::OnDisable() {
    // Waiting in the pool: nothing of its last walk may reach it.
    Tween::Stop(Owner());
    CancelInvoke();
}

// Falls back to the microbe's own position when the animation or the bone is missing, so callers
// need no check.
Vec3 HillsKing_Microbe::BonePosition(const std::string& name) const {
    const BoneAnimation* anim = selfAnim.Get();
    const Bone* bone = anim ? anim->GetBone(anim->FindBone(name)) : nullptr;
    const GameObject* t = bone ? bone->Transform() : nullptr;
    return t ? t->Position() : Owner()->Position();
}

void HillsKing_Microbe::DescribeState(State& out) const {
    // Indexed by the value of STATE, so the order here must match the enum.
    static const char* const kStates[] = {"idle", "move", "stay", "disappear"};
    out.emplace_back("state", kStates[static_cast<int>(state_)]);
    out.emplace_back("direction", selfDirectionType == DIRECTION_TYPE::from_left ? "from_left" : "from_right");
    out.emplace_back("stopX", std::to_string(stopPositionX));
    out.emplace_back("jumpCount", std::to_string(jumpCount));
    out.emplace_back("throwCount", std::to_string(throwCount));
}
