/*
 * Carries the tube from its closed slide-in to its fall through callbacks that each start the next
 * step. SetPaste moves the nozzle to the start of the curve, the end of that move starts the
 * squeeze, and each squeeze update places the tube through GetPastaPosCompensation. The flags
 * isSetPaste and isPasteShow tell the tools controller whether to hold the tube, let it follow the
 * finger or drop it.
 */
#include "games/Clean/Clean_ToothPaste.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioController.h"
#include "app/Xy.h"
#include "games/FallDownObject.h"
#include "platform/tween/Tween.h"

using namespace engine;

namespace {
constexpr float kPi = 3.14159265358979f;
}

void Clean_ToothPaste::Show() { Clean_Tools::Show(SHOW_SIDE::right, 50.0f); }

void Clean_ToothPaste::TurnTo(float angle) {
    Tween::RotateZ(Owner(), angle, 1.0f).SetSpeed(kTurnSpeed).SetEase(Ease::Linear);
}

void Clean_ToothPaste::OnTouchDown() {
    // The base step goes first: ScaleTo stops every tween of the tool, so a turn begun before it
    // would be stopped too.
    Clean_Tools::OnTouchDown();
    TurnTo(kHeldAngle);
}

void Clean_ToothPaste::OnTouchUp() {
    Clean_Tools::OnTouchUp();
    TurnTo(0.0f);
}

void Clean_ToothPaste::OpenPaste() {
    if (!isShow || isOpen) return;
    isOpen = true;
    if (AtlasSprite* cap = spriteAditional.Get()) {
        GameObject* o = cap->Owner();
        // Off the tube, so it stays where it was as it drops.
        o->SetParent(nullptr, true);
        if (auto* fall = o->GetComponent<FallDownObject>()) {
            fall->SetMoveEaseType(Ease::EaseInBack);
            // With no callback set it destroys itself when it lands.
            fall->FallDown(cap->Size());
        }
    }
    AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::BUCKET);
}

// Subtracts the nozzle's scaled and turned offset from the curve point. With a local offset of (0,
// 100), scale 0.5 and a turn of 135, r is 50 and the angle 90 + 135 = 225 degrees, so the tube
// stands about 35.4 right of and above the point. Only the x scale is read, so the scale must be
// uniform.
Vec2 Clean_ToothPaste::GetPastaPosCompensation(float t) const {
    const BezierCurve* curve = pastaTraectory.Get();
    const Vec3 p = curve ? curve->GetPoint(t) : Owner()->Position();
    const GameObject* nozzle = pointGO.Get();
    // Without a nozzle the offset is zero and the tube's own origin lies on the curve.
    const Vec3 o = nozzle ? nozzle->LocalPosition() : Vec3{};
    const float length = std::sqrt(o.x * o.x + o.y * o.y);
    const float r = length * Owner()->LocalScale().x;
    // The angle between +x and the nozzle's offset, in degrees, signed by the offset's y.
    float phi = 0.0f;
    if (length >= 1e-15f) {
        const float c = std::clamp(o.x / length, -1.0f, 1.0f);
        phi = std::acos(c) * 180.0f / kPi;
        if (o.y <= 0.0f) phi = -phi;
    }
    const float rho = Owner()->LocalEulerAngles().z;
    const float a = (phi + rho) * kPi / 180.0f;
    return {p.x - r * std::cos(a), p.y - r * std::sin(a)};
}

void Clean_ToothPaste::SetPaste(AtlasSprite* line, BezierCurve* curve) {
    spritePaste = line;
    pastaTraectory = curve;
    // Set before the approach begins, so DragTo already holds the tube and a release is ignored.
    isSetPaste = true;
    const Vec2 c0 = GetPastaPosCompensation(0.0f);
    const Vec3 p = Owner()->Position();
    Tween::Move(Owner(), {c0.x, c0.y, p.z}, 1.0f).SetSpeed(400.0f).SetEase(Ease::Linear).OnComplete(this, [this] {
        OnSetPasteStartMove();
    });
}

void Clean_ToothPaste::OnSetPasteStartMove() {
    if (AtlasSprite* sprite = selfSprite.Get()) {
        sprite->SetTextureName(kSqueezedTexture);
        sprite->Rebuild();
    }
    // The longer the line, the longer the squeeze: 300 units a second.
    const AtlasSprite* line = spritePaste.Get();
    const float time = line ? line->WorldBounds().Size().x / 300.0f : 0.0f;
    Tween::Value(Owner(), 0.0f, 1.0f, time)
        .SetEase(Ease::Linear)
        .OnUpdate(this, [this](float v) { OnPastaShowUpdate(v); })
        .OnComplete(this, [this] { OnPastaShowComplete(); });
    AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::BELL);
}

void Clean_ToothPaste::OnPastaShowUpdate(float v) {
    // CheckPaste compares the alpha with exactly 1, so the brush counts as pasted only at the end
    // of the fade.
    if (AtlasSprite* line = spritePaste.Get()) line->SetColor({1.0f, 1.0f, 1.0f, v});
    const Vec2 at = GetPastaPosCompensation(v);
    Owner()->SetPosition({at.x, at.y, Owner()->Position().z});
}

void Clean_ToothPaste::OnPastaShowComplete() {
    // The listener may start the fall at once; the flags tell the state after the squeeze.
    if (OnToothPastePasteShowComplete) OnToothPastePasteShowComplete();
    // From here DragTo lets the tube follow the finger again, and letting go drops it.
    isSetPaste = false;
    isPasteShow = true;
}

void Clean_ToothPaste::OnFallDownObjectComplete() {
    if (OnToothPastePastFallComplete) OnToothPastePastFallComplete();
    Clean_Tools::OnFallDownObjectComplete();
}

void Clean_ToothPaste::DescribeState(State& out) const {
    Clean_Tools::DescribeState(out);
    out.emplace_back("isOpen", isOpen ? "true" : "false");
    out.emplace_back("isSetPaste", isSetPaste ? "true" : "false");
    out.emplace_back("isPasteShow", isPasteShow ? "true" : "false");
}

void Clean_ToothPaste::DescribeValues(StateValue& out) const {
    Clean_Tools::DescribeValues(out);
    if (const GameObject* nozzle = pointGO.Get()) out.Set("nozzle", Xy(nozzle->Position()));
    out.Set("angle", Owner()->LocalEulerAngles().z);
}
