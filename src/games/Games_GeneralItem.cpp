/*
 * Slides an item between its hide and show positions and gives it a lifted look that Settle
 * undoes. The slides change only x and y and keep the z read when they are set up; ReturnToShowPos
 * and the end of GlideBack set the whole show position, z included. Lift and Settle share lifted_,
 * restScale_ and shadow_.
 */
#include "games/Games_GeneralItem.h"

#include "audio/AudioController.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

using namespace engine;

void Games_GeneralItem::SetHidePosAndMove(const Vec3& value) {
    hidePos = value;
    Owner()->SetPosition(value);
}

void Games_GeneralItem::Show(float time, float delay, bool isPlaySound) {
    const Vec3 at = Owner()->Position();
    Tween& move = Tween::Move(Owner(), {showPos.x, showPos.y, at.z}, time).SetDelay(delay).SetEase(Ease::EaseOutSine);
    if (isPlaySound) move.OnStart([] { AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::BELL); });
}

void Games_GeneralItem::Hide(float time, float delay) {
    const Vec3 at = Owner()->Position();
    Tween::Move(Owner(), {hidePos.x, hidePos.y, at.z}, time).SetDelay(delay).SetEase(Ease::EaseInBack);
}

void Games_GeneralItem::ReturnToShowPos() {
    Tween::Stop(Owner());
    Owner()->SetPosition(showPos);
}

void Games_GeneralItem::GlideBack() {
    Tween::Stop(Owner());
    const Vec3 at = Owner()->Position();
    Tween::Move(Owner(), {showPos.x, showPos.y, at.z}, kGlideBackTime).SetEase(Ease::EaseOutSine).OnComplete(this, [this] {
        // The tween kept the item's current z, so the show position's depth comes back only on
        // arrival.
        Owner()->SetPosition(showPos);
    });
    AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::BUBBLE, {.volume = 0.4f});
}

bool Games_GeneralItem::Lift() {
    if (lifted_ || !LiftsWhenTaken()) return false;
    lifted_ = true;
    // Read before the tween starts; the lifted_ check above keeps a second call from storing an
    // enlarged scale as the rest scale.
    restScale_ = Owner()->LocalScale();
    Tween::Scale(Owner(), {restScale_.x * kLiftScale, restScale_.y * kLiftScale, restScale_.z}, kLiftTime).SetEase(Ease::EaseOutSine);
    // The shadow: the same picture, dark and see-through, a little below and behind.
    if (const AtlasSprite* sprite = selfSprite.Get(); sprite && sprite->Owner() == Owner()) {
        // As a child it moves and grows with the item.
        GameObject* shadow = GameObject::Create("LiftShadow", Owner());
        shadow->SetLocalPosition({kShadowOffset.x, kShadowOffset.y, 0.05f});
        auto* s = shadow->AddComponent<AtlasSprite>();
        s->Set(sprite->Atlas(), sprite->TextureName());
        s->SetPivotOffsetOverride(sprite->PivotOffsetOverride());
        s->SetSize(sprite->Size());
        s->SetScale(sprite->Scale());
        s->SetSharedMaterial(sprite->GetSharedMaterial());
        s->SetColor({0.2f, 0.12f, 0.25f, 0.28f});
        shadow_ = shadow;
    }
    return true;
}

void Games_GeneralItem::Settle() {
    if (!lifted_) return;
    lifted_ = false;
    // A lift tween still running would go on changing the scale after it is restored. The same
    // call ends slides, so GlideBack has to come after Settle.
    Tween::Stop(Owner());
    Owner()->SetLocalScale(restScale_);
    if (GameObject* shadow = shadow_.Get()) GameObject::Destroy(shadow);
    shadow_ = nullptr;
}

Vec2 Games_GeneralItem::Size() const {
    const AtlasSprite* sprite = selfSprite.Get();
    if (!sprite) return {};
    const Vec3 s = sprite->WorldBounds().Size();
    return {s.x, s.y};
}
