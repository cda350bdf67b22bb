#include "games/Clean/Clean_ToothBrush.h"

#include <string>

#include "app/ObjectPoolController.h"
#include "app/UsefulFeatures.h"
#include "games/Clean/Clean_Bubble.h"
#include "app/Xy.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"

using namespace engine;

void Clean_ToothBrush::Show() { Clean_Tools::Show(SHOW_SIDE::left, -200.0f); }

void Clean_ToothBrush::Shake() {
    if (isShake) return;
    isShake = true;
    const float angle = Random::Range(4.0f, 9.0f) * static_cast<float>(UsefulFeatures::GetSign());
    Tween::RotateZ(Owner(), angle, 0.5f).SetEase(Ease::EaseInOutSine);
    Tween::RotateZ(Owner(), 0.0f, 0.75f)
        .SetDelay(0.5f)
        .SetEase(Ease::EaseOutBounce)
        .OnComplete(this, [this] { OnShakeComplete(); });
}

void Clean_ToothBrush::OnShakeComplete() { isShake = false; }

bool Clean_ToothBrush::CheckPaste(Vec2 pos) const {
    const AtlasSprite* paste = spriteAditional.Get();
    if (!paste || paste->Color().a == 1.0f) return false;
    const Bounds b = paste->WorldBounds();
    return b.Contains({pos.x, pos.y, b.center.z});
}

Vec3 Clean_ToothBrush::HeadPosition() const {
    const AtlasSprite* paste = spriteAditional.Get();
    return paste ? paste->Owner()->Position() : Owner()->Position();
}

namespace {
// Made once: the name is longer than a string holds without the heap, and brushing asks every frame.
const std::string kStopCreateBubble = "StopCreateBubble";
}  // namespace

void Clean_ToothBrush::GenerateBubble() {
    if (ParticleSystem* foam = particleSystem.Get()) foam->SetRateOverDistanceMultiplier(kFoamMultiplier);
    // The stop moves to kFoamTime after this stroke. Rather than cancel and schedule again on every
    // move of the brush, the one pending stop looks at the latest deadline when it comes due.
    foamUntil_ = Time::TimeSinceStartPrecise() + kFoamTime;
    if (!IsInvoking(kStopCreateBubble)) Invoke(kStopCreateBubble, kFoamTime, [this] { StopCreateBubble(); });
    ReleaseBubble();
}

void Clean_ToothBrush::StopCreateBubble() {
    const double left = foamUntil_ - Time::TimeSinceStartPrecise();
    if (left > 1e-6) {
        Invoke(kStopCreateBubble, static_cast<float>(left), [this] { StopCreateBubble(); });
        return;
    }
    if (ParticleSystem* foam = particleSystem.Get()) foam->SetRateOverDistanceMultiplier(0.0f);
}

void Clean_ToothBrush::ReleaseBubble() {
    ObjectPoolController* pool = script_BubblePool.Get();
    const float now = Time::TimeSinceStart();
    if (!pool || (lastBubble_ >= 0.0f && now - lastBubble_ < kBubbleInterval)) return;
    lastBubble_ = now;
    auto* bubble = dynamic_cast<Clean_Bubble*>(pool->getObject());
    if (!bubble) return;
    // It set off from where it waited when the pool enabled it; it starts again from the head.
    const Vec3 head = HeadPosition();
    bubble->Owner()->SetPosition({head.x + Random::Range(-40.0f, 40.0f), head.y + Random::Range(0.0f, 30.0f), head.z - 0.5f});
    bubble->Move();
}

void Clean_ToothBrush::DescribeState(State& out) const {
    Clean_Tools::DescribeState(out);
    const AtlasSprite* paste = spriteAditional.Get();
    out.emplace_back("hasPaste", paste && paste->Color().a == 1.0f ? "true" : "false");
    const ParticleSystem* foam = particleSystem.Get();
    out.emplace_back("foaming", foam && foam->RateOverDistanceMultiplier() > 0.0f ? "true" : "false");
}

void Clean_ToothBrush::DescribeValues(StateValue& out) const {
    Clean_Tools::DescribeValues(out);
    out.Set("head", Xy(HeadPosition()));
    if (const AtlasSprite* paste = spriteAditional.Get()) {
        const Bounds b = paste->WorldBounds();
        out.Set("pasteCenter", Xy(b.center));
        out.Set("pasteSize", Xy(b.Size()));
    }
}
