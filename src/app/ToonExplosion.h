#pragma once

#include <functional>

#include "app/ToonExplosionAction.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// A one-shot cartoon explosion. When its animation ends it tells its listener,
// or, with no listener, destroys its own object.
class ToonExplosion : public engine::Component {
public:
    enum EXPLOSION_ACTION { none = 0, start = 1, complete = 2 };
    using actionOnToonExplosion = std::function<void(ToonExplosion*, EXPLOSION_ACTION)>;

    // Skipped while unset; the listener then owns the explosion's end.
    actionOnToonExplosion OnToonExplosion;
    // The relay on the animated part (set in the scene); when unset, the first
    // one among the object's children, inactive ones included, is used.
    engine::Ref<ToonExplosionAction> script_ToonExplosionAction;

protected:
    void Start() override;

private:
    void OnToonExplosionActionComplete();
};
