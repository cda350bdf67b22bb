/*
 * Passes the leaf's drag moves on to Gym_LeafController, which measures the rubbing. On release
 * the leaf goes back to its resting place, and from there off the screen if the rubbing is
 * complete.
 */
#include "games/Gym/Gym_Leaf.h"

#include "games/Gym/Gym_General.h"
#include "games/Gym/Gym_LeafController.h"
#include "input/TouchableObjectController.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

using namespace engine;

namespace {

Gym_LeafController* LeafController() {
    Gym_General* gym = Gym_General::Current();
    return gym ? gym->script_LeafController.Get() : nullptr;
}

}  // namespace

void Gym_Leaf::OnTouchMove(Vec3 pos) {
    (void)pos;
    if (Gym_LeafController* c = LeafController()) c->Check(this);
}

void Gym_Leaf::OnTouchUp() {
    const Gym_LeafController* c = LeafController();
    // Read once and captured, so that unregistering and hiding agree. A leaf let go of too early
    // stays registered and can be picked up again.
    const bool done = c && c->IsGrowComplete();
    if (done) {
        Gym_General* gym = Gym_General::Current();
        if (TouchableObjectController* d = gym ? gym->script_TouchableObjectController.Get() : nullptr) {
            d->RemoveWatchObject(Owner());
        }
    }
    Tween::Move(Owner(), showPos, 1.0f).SetSpeed(800.0f).SetEase(Ease::EaseInOutSine).OnComplete(this, [this, done] {
        if (done) Hide();
    });
}
