/*
 * Fades a tooth's animation out over one second after a two-second delay, then destroys the owner;
 * with a null animation the wait and removal still happen.
 */
#include "games/ExtraItem/FindExtra_TeethHide.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

using namespace engine;

void FindExtra_TeethHide::HideStart(BoneAnimation* anim) {
    selfAnim = anim;
    Tween::Value(Owner(), 1.0f, 0.0f, kFadeTime)
        .SetDelay(kDelay)
        .SetEase(Ease::Linear)
        .OnUpdate(this, [this](float alpha) {
            if (BoneAnimation* a = selfAnim.Get()) a->SetColor({1.0f, 1.0f, 1.0f, alpha});
        })
        .OnComplete(this, [this] { GameObject::Destroy(Owner()); });
}
