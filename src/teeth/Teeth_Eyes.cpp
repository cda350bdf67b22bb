/*
 * Makes a tooth's pupils follow a finger or the held left mouse button, slides them back on
 * release, and blinks at random intervals. Update turns either kind of input into a screen point
 * with a Moved or Ended stage for OnPointer, which poses the two pupil bones and takes their
 * travel from Radius. Blinking runs apart from this: Start schedules the first blink and each
 * blink schedules the next. The emotion read from the skin affects both the pupil travel and the
 * blink clip.
 */
#include "teeth/Teeth_Eyes.h"

#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "teeth/LimbwiseController.h"
#include "teeth/Teeth_Skin.h"
#include "teeth/TeethRigNames.h"

using engine::GameObject;
using engine::Input;
using engine::TouchStage;
using engine::Vec2;
using engine::Vec3;

namespace {
constexpr const char* kPupils[] = {TeethRigNames::kPupilL, TeethRigNames::kPupilR};
constexpr const char* kBlink = "Blink";

float Sign(float v) { return v < 0.0f ? -1.0f : 1.0f; }
}  // namespace

void Teeth_Eyes::Start() { ScheduleBlink(); }

void Teeth_Eyes::Update() {
    if (Input::Device() == engine::DeviceKind::Desktop) {
        if (Input::GetMouseButtonDown(0)) isButtonDown = true;
        // Handled before the held check below, so the frame that lifts the button sends only
        // Ended; a Moved after it would stop the slide back that has just begun.
        if (Input::GetMouseButtonUp(0)) {
            isButtonDown = false;
            OnPointer(Input::MousePosition(), TouchStage::Ended);
        }
        if (isButtonDown) OnPointer(Input::MousePosition(), TouchStage::Moved);
        return;
    }
    if (Input::TouchCount() == 0) return;
    const engine::Touch touch = Input::GetTouch(0);
    // Only the first touch counts, and a finger that has landed but not moved yet leaves the eyes
    // alone.
    if (touch.stage == TouchStage::Moved || touch.stage == TouchStage::Ended) OnPointer(touch.position, touch.stage);
}

float Teeth_Eyes::Radius() const {
    const Teeth_Skin* skin = script_Teeth_Skin.Get();
    if (!skin || skin->CurrentEmotion() != Teeth_Skin::EMOTION_TYPE::normal) return kRadiusEmotion;
    return skin->CurrentSex() == Teeth_Skin::SEX_TYPE::famale ? kRadiusFemale : kRadiusMale;
}

void Teeth_Eyes::OnPointer(Vec2 screen, TouchStage stage) {
    engine::BoneAnimation* anim = selfAnim.Get();
    GameObject* pupils[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        const engine::Bone* bone = LimbwiseController::GetBone(anim, kPupils[i]);
        pupils[i] = bone ? bone->Transform() : nullptr;
    }

    if (stage == TouchStage::Ended) {
        for (GameObject* pupil : pupils) {
            if (!pupil) continue;
            pupil->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
            const Vec3 p = pupil->LocalPosition();
            // The speed sets the pace, not the 0 duration: from 22 units out, at 150 units per
            // second, the slide takes about 0.15 s.
            engine::Tween::MoveLocal(pupil, {0.0f, 0.0f, p.z}, 0.0f).SetSpeed(kBackSpeed).SetEase(engine::Ease::Linear);
        }
        return;
    }

    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    for (GameObject* pupil : pupils) {
        // A slide back from an earlier release may still be running and would pull against the
        // positions set below.
        if (pupil) engine::Tween::Stop(pupil);
    }
    const float r = Radius();
    for (GameObject* pupil : pupils) {
        if (!pupil) continue;
        const Vec3 at = pupil->Position();
        // Checked for both pupils before either is moved, so a finger close to one holds both
        // still.
        if (Vec2(world.x - at.x, world.y - at.y).Length() < r) return;
    }
    // A mirrored tooth looks the right way.
    const Vec3 scale = Owner()->LocalScale();
    // The angle below is taken in world space but the position is set in local space, so the sign
    // undoes the mirroring: for a finger straight to the right and an x scale of -1, local x
    // becomes -r, which shows on the right.
    const float sx = Sign(scale.x);
    const float sy = Sign(scale.y);
    for (GameObject* pupil : pupils) {
        if (!pupil) continue;
        const Vec3 at = pupil->Position();
        const float alpha = std::atan2(world.y - at.y, world.x - at.x);
        const Vec3 local = pupil->LocalPosition();
        pupil->SetLocalPosition({r * std::cos(alpha) * sx, r * std::sin(alpha) * sy, local.z});
        // Converts radians to degrees and adds a fixed turn: alpha 0 gives -130, and a finger at
        // 130 degrees leaves the pupil unrotated.
        pupil->SetLocalEulerAngles({0.0f, 0.0f, alpha * 180.0f / std::numbers::pi_v<float> - 130.0f});
    }
}

void Teeth_Eyes::ScheduleBlink() { Invoke(kBlink, engine::Random::Range(2.0f, 5.0f), [this] { Blink(); }); }

void Teeth_Eyes::Blink() {
    const Teeth_Skin* skin = script_Teeth_Skin.Get();
    const bool normal = !skin || skin->CurrentEmotion() == Teeth_Skin::EMOTION_TYPE::normal;
    LimbwiseController::PlayAnimation(selfAnim.Get(), normal ? TeethRigNames::kEyeClipBig : TeethRigNames::kEyeClipSmall);
    ScheduleBlink();
}
