#include "app/Zorb_ExplosionController.h"

#include "app/ObjectPoolControllerList.h"
#include "platform/core/GameObject.h"

void Zorb_ExplosionController::OnDisable() {
    // Being destroyed also disables; a destroyed effect has nothing to return.
    if (IsDestroyed() || Owner()->IsDestroyed()) return;
    if (ObjectPoolControllerList* pool = ObjectPool()) pool->addObject(this, ObjectPrefabId());
}
