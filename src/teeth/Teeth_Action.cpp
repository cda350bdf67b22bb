#include "teeth/Teeth_Action.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"
#include "teeth/LimbwiseController.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"
#include "teeth/TeethRigNames.h"

using engine::Ease;
using engine::GameObject;
using engine::Tween;
using engine::Vec2;
using engine::Vec3;

namespace {
constexpr const char* kEndAction = "EndAction";
constexpr const char* kCalmThink = "CalmThink";
constexpr const char* kCalmJump = "CalmJump";
constexpr const char* kMouthBone = TeethRigNames::kMouth;
constexpr const char* kMouthOpenClip = TeethRigNames::kMouthOpen;
constexpr const char* kEatClip = TeethRigNames::kEat;
constexpr const char* kMouthBrown = "eat_2";
constexpr const char* kMouthRed = "eat_3";
// The middle of the wide open mouth ("eat_2", "eat_3") from the mouth bone, in rig units: the
// opening hangs a little below the bone.
constexpr Vec3 kOpenMouthMiddle{0.0f, -35.0f, 0.0f};

// A clip that is missing plays nothing and lasts no time.
float Seconds(float clipTime) { return std::max(clipTime, 0.0f); }

// Seconds to cover `distance` at `speed`; at once when there is no speed to speak of.
float TravelTime(float distance, float speed) { return speed > 0.0f ? distance / speed : 0.0f; }

float DistanceXY(const Vec3& from, Vec2 to) { return Vec2(to.x - from.x, to.y - from.y).Length(); }

// True about half the time: a draw 0 ... 99 above 50.
bool DrawAboveHalf() { return engine::Random::Range(0, 100) > 50; }
}  // namespace

void Teeth_Action::Start() { StartIdleTimers(); }

GameObject* Teeth_Action::TeethObject() const { return Owner(); }

Teeth_Action::EMOTION_TYPE Teeth_Action::ToothEmotion() const {
    const Teeth_General* general = script_Teeth_General.Get();
    const Teeth_Skin* skin = general ? general->script_Teeth_Skin.Get() : nullptr;
    return skin ? skin->CurrentEmotion() : EMOTION_TYPE::normal;
}

void Teeth_Action::SetCurrentAction(ACTION_TYPE value) {
    currentAction = value;
    if (value == ACTION_TYPE::none) {
        StartIdleTimers();
    } else {
        StopIdleTimers();
    }
}

// --- End of an action and the idle timers ---

void Teeth_Action::EndAction() {
    if (OnTeethActionComplete) OnTeethActionComplete(script_Teeth_General.Get(), currentAction);
    currentAction = ACTION_TYPE::none;
    StartIdleTimers();
}

void Teeth_Action::EndEat() {
    if (currentAction == ACTION_TYPE::eat) {
        EndAction();
        return;
    }
    // Another action replaced the chewing (the mouth opened under the next piece while this one was
    // chewed). It runs on, but whoever waits for the eating still hears that it ended: a game that
    // takes an eaten piece out of play only then would otherwise wait for it for ever.
    if (OnTeethActionComplete) OnTeethActionComplete(script_Teeth_General.Get(), ACTION_TYPE::eat);
}

// Starting replaces pending timers instead of adding to them: an action that ends twice (or an
// outside reset of the action) would otherwise leave two self-rescheduling chains running for
// the rest of the tooth's life, doubling with every repetition.
void Teeth_Action::StartIdleTimers() {
    ScheduleCalmThink();
    ScheduleCalmJump();
}

void Teeth_Action::StopIdleTimers() {
    CancelInvoke(kCalmThink);
    CancelInvoke(kCalmJump);
}

void Teeth_Action::ScheduleCalmThink() {
    CancelInvoke(kCalmThink);
    Invoke(kCalmThink, engine::Random::Range(thinkTimeRange.x, thinkTimeRange.y), [this] { CalmThink(); });
}

void Teeth_Action::ScheduleCalmJump() {
    CancelInvoke(kCalmJump);
    Invoke(kCalmJump, engine::Random::Range(jumpTimeRange.x, jumpTimeRange.y), [this] { CalmJump(); });
}

void Teeth_Action::CalmThink() {
    ScheduleCalmThink();
    if (ToothEmotion() != EMOTION_TYPE::normal || currentAction != ACTION_TYPE::none || !isCanThink) return;
    Teeth_General* general = script_Teeth_General.Get();
    if (Teeth_Skin* skin = general ? general->script_Teeth_Skin.Get() : nullptr) {
        skin->SetCurrentEmotion(EMOTION_TYPE::think);
    }
}

void Teeth_Action::CalmJump() {
    ScheduleCalmJump();
    if (ToothEmotion() != EMOTION_TYPE::normal || currentAction != ACTION_TYPE::none || !isCanJump) return;
    const float speed = engine::Random::Range(0.9f, 1.1f);
    LimbwiseController::PlayAnimation(Anim(), TeethRigNames::kStayCalmJump, speed, DrawAboveHalf());
}

// --- Moves ---

float Teeth_Action::MoveAction(Vec2 moveTo, float moveSpeed, float delay) {
    if (currentAction == ACTION_TYPE::move) return -1.0f;
    currentAction = ACTION_TYPE::move;
    StopIdleTimers();
    curMoveAnim = engine::Random::Range(1, std::max(moveAnimCount, 1) + 1);
    const std::string n = std::to_string(curMoveAnim);
    const std::string moveClip = TeethRigNames::kMovePrefix + n;
    const std::string stopClip = TeethRigNames::kMoveStopPrefix + n;

    engine::BoneAnimation* anim = Anim();
    GameObject* teeth = TeethObject();
    const float cycle = LimbwiseController::GetAnimationTime(anim, moveClip);
    const float start = Seconds(LimbwiseController::PlayAnimation(anim, TeethRigNames::kMoveStartPrefix + n));

    const Vec3 from = teeth->Position();
    const float travel = TravelTime(DistanceXY(from, moveTo), moveSpeed);
    float walk = travel;
    if (cycle > 0.0f) {
        // A whole number of walk cycles, so the feet come down where the stop clip expects them.
        const float cycles = std::max(1.0f, std::floor(travel / cycle));
        walk = cycle * cycles;
    }
    // Without a walk clip (a rig that failed to load) the tooth slides there at its speed.

    // The tween lives with the tooth's object; the guard and the handle keep its callbacks off a
    // component that was removed on its own.
    engine::Ref<engine::BoneAnimation> animRef = anim;
    Tween::Move(teeth, {moveTo.x, moveTo.y, from.z}, walk)
        .SetDelay(start + delay)
        .SetEase(Ease::Linear)
        .OnStart([animRef, moveClip] { LimbwiseController::PlayAnimation(animRef.Get(), moveClip); })
        .OnComplete(this, [this, animRef, moveClip, stopClip] {
            if (engine::BoneAnimation* a = animRef.Get()) a->Stop(moveClip);
            const float stop = Seconds(LimbwiseController::PlayAnimation(animRef.Get(), stopClip));
            Invoke(kEndAction, stop, [this] { EndAction(); });
        });
    return start + delay + walk + Seconds(LimbwiseController::GetAnimationTime(anim, stopClip));
}

float Teeth_Action::MoveAction(Vec2 moveTo, float speed) { return MoveAction(moveTo, speed, 0.0f); }

float Teeth_Action::JumpAction(Vec2 fallTo, float speed, float delay) {
    GameObject* teeth = TeethObject();
    const Vec3 from = teeth->Position();
    const float t = TravelTime(DistanceXY(from, fallTo), speed);
    const Vec3 s = teeth->LocalScale();
    currentAction = ACTION_TYPE::move;
    StopIdleTimers();

    const engine::BoneAnimation* anim = Anim();
    const float height = anim ? anim->WorldBounds().Size().y : 0.0f;
    Tween::Scale(teeth, {1.1f * s.x, 0.9f * s.y, s.z}, kCrouchTime).SetDelay(delay).SetEase(Ease::EaseOutQuad);
    Tween::Move(teeth, {fallTo.x, fallTo.y - 0.1f * height, from.z}, t)
        .SetDelay(delay + kCrouchTime)
        .SetEase(Ease::EaseInBack)
        .OnStart([] { AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::BELL); });
    Tween::Scale(teeth, {0.9f * s.x, 1.1f * s.y, s.z}, t).SetDelay(delay + kCrouchTime).SetEase(Ease::EaseOutQuad);
    const float total = t + delay + kCrouchTime;
    Invoke(kEndAction, total, [this] { EndAction(); });
    return total;
}

float Teeth_Action::FallAction(Vec2 fallTo, float speed, float delay) {
    GameObject* teeth = TeethObject();
    const Vec3 from = teeth->Position();
    const float t = TravelTime(DistanceXY(from, fallTo), speed);
    const Vec3 s = teeth->LocalScale();
    currentAction = ACTION_TYPE::move;
    StopIdleTimers();

    Tween::Move(teeth, {fallTo.x, fallTo.y, from.z}, t)
        .SetDelay(delay)
        .SetEase(Ease::EaseInCubic)
        .OnComplete([] { AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::STEP); });
    teeth->SetLocalScale({0.9f * s.x, 1.1f * s.y, 1.0f});
    Tween::Scale(teeth, {1.1f * s.x, 0.9f * s.y, 1.0f}, t).SetDelay(delay).SetEase(Ease::EaseInCubic);
    Tween::Scale(teeth, s, kWobbleTime).SetDelay(t + delay).SetEase(Ease::EaseOutElastic);
    const float total = t + delay;
    Invoke(kEndAction, total, [this] { EndAction(); });
    return total;
}

// --- Mouth ---

void Teeth_Action::DressMouth(const std::string& clip, bool red) {
    engine::BoneAnimation* anim = Anim();
    if (!anim) return;
    const int bone = anim->FindBone(kMouthBone);
    const int clipIndex = anim->FindClip(clip);
    if (bone >= 0 && clipIndex >= 0) anim->RestoreTexture(bone, clipIndex);
    if (red) LimbwiseController::ChangeAnimationImages(anim, clip, kMouthBone, kMouthBrown, kMouthRed);
}

void Teeth_Action::MouthOpen() {
    currentAction = ACTION_TYPE::mouth_open;
    StopIdleTimers();
    LimbwiseController::PlayAnimation(Anim(), kMouthOpenClip);
    curMouthColor = DrawAboveHalf() ? MOUTH_COLOR::red : MOUTH_COLOR::brown;
    DressMouth(kMouthOpenClip, curMouthColor == MOUTH_COLOR::red);
}

void Teeth_Action::MouthClose() {
    Teeth_General* general = script_Teeth_General.Get();
    if (Teeth_Skin* skin = general ? general->script_Teeth_Skin.Get() : nullptr) skin->SetEmotion(EMOTION_TYPE::normal);
    EndAction();
}

void Teeth_Action::EatItem(GameObject* obj) {
    if (!obj) return;
    GameObject* teeth = TeethObject();
    engine::BoneAnimation* anim = Anim();
    const engine::Bone* mouthBone = LimbwiseController::GetBone(anim, kMouthBone);
    obj->SetParent(teeth, true);
    // The open mouth's middle, in the tooth's own space: the mouth bone is the body's child, so
    // its local place alone misses wherever the body stands, squashes or stretches.
    const Vec3 m = mouthBone && mouthBone->Transform()
                       ? teeth->InverseTransformPoint(mouthBone->Transform()->TransformPoint(kOpenMouthMiddle))
                       : Vec3{};
    const Vec3 p = obj->LocalPosition();

    // The item flies in the tooth's own space, whose units are the world's divided by the
    // animation's scale: the speed is scaled alike, so the flight takes world distance / 500 s
    // whatever the tooth's size, and whichever way it is mirrored.
    const float scaleX = anim ? std::fabs(anim->Owner()->LocalScale().x) : 1.0f;
    const float speed = scaleX > 0.0f ? kEatSpeed / scaleX : 0.0f;
    const float e = TravelTime(Vec2(m.x - p.x, m.y - p.y).Length(), speed);

    engine::Ref<GameObject> item = obj;
    Tween::MoveLocal(obj, {m.x, m.y, p.z}, e).SetEase(Ease::Linear).OnComplete(this, [this, item] {
        if (GameObject* o = item.Get()) OnEatItemStart(o);
    });
    // It keeps its size until it is almost in, so the child sees it go into the mouth.
    Tween::Scale(obj, {0.0f, 0.0f, obj->LocalScale().z}, e).SetEase(Ease::EaseInQuint);
}

void Teeth_Action::OnEatItemStart(GameObject* obj) {
    Tween::Stop(obj);
    GameObject::Destroy(obj);
    CancelInvoke(kEndAction);
    const float t = Seconds(LimbwiseController::PlayAnimation(Anim(), kEatClip));
    const bool red = currentAction == ACTION_TYPE::mouth_open ? curMouthColor == MOUTH_COLOR::red : DrawAboveHalf();
    DressMouth(kEatClip, red);
    currentAction = ACTION_TYPE::eat;
    StopIdleTimers();
    AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::EAT);
    Invoke(kEndAction, t, [this] { EndEat(); });
    Teeth_General* general = script_Teeth_General.Get();
    if (Teeth_Skin* skin = general ? general->script_Teeth_Skin.Get() : nullptr) skin->SetEmotion(eatEmotionComplete, t);
}
