/*
 * Slides a tool in from one side of the screen, scales it while it is held, pulses its colour as a
 * hint and finally drops it out and destroys it. The slide, the scaling and the pulse are all
 * tweens on the same owner object, so stopping by owner and stopping by id have different reach.
 * The pulse is therefore tracked by its own id, where 0 means none.
 */
#include "games/Clean/Clean_Tools.h"

#include "app/UsefulFeatures.h"
#include "app/Xy.h"
#include "audio/AudioController.h"
#include "games/FallDownObject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Guarded.h"
#include "textures/SpriteTexturesController.h"

using namespace engine;

void Clean_Tools::Start() { SpriteTexturesController::ChangeTexturesAllChild(Owner()); }

void Clean_Tools::Show() {}

void Clean_Tools::Show(SHOW_SIDE side, float posY) {
    const AtlasSprite* sprite = selfSprite.Get();
    // Half of this width keeps the tool's edge, not its centre, at the screen edge. With a screen
    // 1000 wide and a tool 200 wide, x goes from 600 to 370, times the side's sign.
    const float w = (sprite ? sprite->Size().x * sprite->Scale().x : 0.0f) * Owner()->LocalScale().x;
    const float screenW = UsefulFeatures::CameraSize().x;
    const float sign = static_cast<float>(static_cast<int>(side));
    // 1. Just outside the screen edge.
    Owner()->SetPosition({(screenW / 2.0f + w / 2.0f) * sign, posY, -8.0f});
    // 2. The bell rings as it arrives.
    AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::BELL, {.delay = 1.5f});
    // 3. In, 30 units inside the edge.
    Tween::Move(Owner(), {(screenW / 2.0f - w / 2.0f - 30.0f) * sign, posY, -8.0f}, 1.0f)
        .SetDelay(1.0f)
        .SetEase(Ease::EaseOutBack)
        .OnComplete(this, [this] { OnShowComplete(); });
}

void Clean_Tools::OnShowComplete() { isShow = true; }

void Clean_Tools::ScaleTo(float scale) {
    Tween::Stop(Owner());
    // The stop by owner takes in the help pulse too, so its id is dropped and HelpStart can begin
    // a new one.
    helpTween_ = 0;
    const float z = Owner()->LocalScale().z;
    Tween::Scale(Owner(), {scale, scale, z}, 1.0f).SetSpeed(1.0f).SetEase(Ease::Linear);
}

void Clean_Tools::OnTouchDown() { ScaleTo(kHeldScale); }

void Clean_Tools::OnTouchUp() { ScaleTo(kRestScale); }

void Clean_Tools::FallDown() {
    FallDownObject* fall = script_FallDownObject.Get();
    // With no fall component there is nothing to wait for, so the tool is destroyed at once.
    if (!fall) {
        OnFallDownObjectComplete();
        return;
    }
    // Set before the fall starts, so that its end cannot be missed.
    fall->OnFallDownObjectComplete = Guarded(this, [this] { OnFallDownObjectComplete(); });
    const AtlasSprite* sprite = selfSprite.Get();
    fall->FallDown(sprite ? sprite->Size() : Vec2{});
}

void Clean_Tools::OnFallDownObjectComplete() { GameObject::Destroy(Owner()); }

void Clean_Tools::HelpStart() {
    // Repeated calls keep the running pulse instead of stacking a second one.
    if (helpTween_ && Tween::IsRunning(helpTween_)) return;
    helpTween_ = Tween::Value(Owner(), 1.0f, 0.0f, 0.5f)
                     .SetEase(Ease::Linear)
                     .SetLoopPingPong()
                     .OnUpdate(this, [this](float v) { OnHelpUpdate(v); })
                     .GetId();
}

// At v = 1 the tint is plain white, at 0.5 it is (1, 0.9, 0.675), at 0 the full glow.
void Clean_Tools::OnHelpUpdate(float v) {
    // A warm golden glow: red would read as "wrong" to a child.
    if (AtlasSprite* sprite = selfSprite.Get()) sprite->SetColor({1.0f, 0.8f + 0.2f * v, 0.35f + 0.65f * v, 1.0f});
}

void Clean_Tools::HelpStop() {
    // Only the flashing stops: a slide-in or a grow under way goes on.
    if (helpTween_) Tween::Stop(helpTween_);
    helpTween_ = 0;
    // The pulse may stop at any tint, so white is put back by hand.
    if (AtlasSprite* sprite = selfSprite.Get()) sprite->SetColor(Rgba::White());
}

void Clean_Tools::DescribeState(State& out) const {
    out.emplace_back("isShow", isShow ? "true" : "false");
    out.emplace_back("help", helpTween_ && Tween::IsRunning(helpTween_) ? "true" : "false");
}

void Clean_Tools::DescribeValues(StateValue& out) const {
    out.Set("position", Xy(Owner()->Position()));
    if (const AtlasSprite* sprite = selfSprite.Get()) out.Set("center", Xy(sprite->WorldBounds().center));
}
