/*
 * Drives the pointing hand as a loop of tweens on its own object. Show fades it in, then PointOnce
 * and GoBack start each other on completion until Hide stops them or the target is gone.
 */
#include "games/TutorialObject.h"

#include "platform/tween/Tween.h"
#include "textures/SpriteTexturesController.h"

using namespace engine;

void TutorialObject::Awake() { SpriteTexturesController::ChangeTextures(Owner()); }

void TutorialObject::Show(GameObject* endPosObj) {
    // Hide leaves the hand where it stopped, so a caller showing it again must first put it back
    // in place.
    startPos = Owner()->Position();
    endPosObject = endPosObj;
    if (!endPosObj) return;
    Tween::Stop(Owner());
    AtlasSprite* sprite = selfSprite.Get();
    // Made transparent before it is switched on, so it does not flash at full strength.
    if (sprite) sprite->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    Owner()->SetActive(true);
    Tween::Value(Owner(), 0.0f, 1.0f, 0.5f)
        .SetEase(Ease::Linear)
        .OnUpdate(this, [this](float a) {
            if (AtlasSprite* s = selfSprite.Get()) s->SetColor({1.0f, 1.0f, 1.0f, a});
        })
        .OnComplete(this, [this] { PointOnce(); });
}

void TutorialObject::PointOnce() {
    const GameObject* target = endPosObject.Get();
    if (!target) {
        Hide();
        return;
    }
    // Read anew on each round, so a target that has moved is still found.
    const Vec3 to = target->Position();
    const Vec3 at = Owner()->Position();
    Tween::Move(Owner(), {to.x, to.y, at.z}, 1.0f)
        .SetSpeed(kSpeedTo)
        .SetDelay(1.0f)
        .SetEase(Ease::Linear)
        .OnComplete(this, [this] { GoBack(); });
}

void TutorialObject::GoBack() {
    const Vec3 at = Owner()->Position();
    Tween::Move(Owner(), {startPos.x, startPos.y, at.z}, 1.0f)
        .SetSpeed(kSpeedBack)
        .SetDelay(2.0f)
        .SetEase(kDefaultEase)
        .OnComplete(this, [this] { PointOnce(); });
}

void TutorialObject::Hide() {
    Tween::Stop(Owner());
    Owner()->SetActive(false);
}
