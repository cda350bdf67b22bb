/*
 * Slides a game's item between two stored places, one in play and one off screen, and reads its
 * size from its sprite. Show and Hide each start a tween on the item's own object and keep the z
 * it has at the call.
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
    // The slide has to end first, or its next step would pull the item away again.
    Tween::Stop(Owner());
    Owner()->SetPosition(showPos);
}

Vec2 Games_GeneralItem::Size() const {
    const AtlasSprite* sprite = selfSprite.Get();
    if (!sprite) return {};
    const Vec3 s = sprite->WorldBounds().Size();
    return {s.x, s.y};
}
