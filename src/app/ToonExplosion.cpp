#include "app/ToonExplosion.h"

#include "platform/core/GameObject.h"

using namespace engine;

void ToonExplosion::Start() {
    if (!script_ToonExplosionAction) script_ToonExplosionAction = Owner()->GetComponentInChildren<ToonExplosionAction>(true);
    ToonExplosionAction* relay = script_ToonExplosionAction.Get();
    if (!relay) return;
    // The relay may outlive this explosion (it can sit on another object): the
    // handle reads null then and the call is dropped.
    relay->OnToonExplosionActionComplete = [self = Ref<ToonExplosion>(this)] {
        if (ToonExplosion* explosion = self.Get()) explosion->OnToonExplosionActionComplete();
    };
}

void ToonExplosion::OnToonExplosionActionComplete() {
    if (OnToonExplosion) {
        // A copy runs: the listener may destroy this explosion or replace itself.
        actionOnToonExplosion listener = OnToonExplosion;
        listener(this, complete);
    } else {
        GameObject::Destroy(Owner());
    }
}
