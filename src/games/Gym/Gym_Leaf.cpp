/*
 * Passes each move of the leaf on to the growth on the tooth, and on release sends the leaf back
 * to rest or, once the growth is complete, on off the screen.
 */
#include "games/Gym/Gym_Leaf.h"

#include "games/Gym/Gym_LeafController.h"
#include "input/TouchableObjectController.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

using namespace engine;

void Gym_Leaf::OnTouchMove(Vec3 pos) {
    (void)pos;
    if (Gym_LeafController* c = script_LeafController.Get()) c->Check(this);
}

void Gym_Leaf::OnTouchUp() {
    const Gym_LeafController* c = script_LeafController.Get();
    const bool done = c && c->IsGrowComplete();
    // Unwatched first, so it can't be caught again on its way out.
    if (done) {
        if (TouchableObjectController* d = script_TouchableObjectController.Get()) d->RemoveWatchObject(Owner());
    }
    Tween::Move(Owner(), showPos, 1.0f).SetSpeed(800.0f).SetEase(Ease::EaseInOutSine).OnComplete(this, [this, done] {
        if (done) Hide();
    });
}
