/*
 * Hands out idle objects before making new ones. getObject takes from the idle list, falls back on
 * the template, and activates whichever it got. addObject switches an object off and appends it,
 * so taking from the front gives the oldest first. An object in use is not in the list.
 */
#include "app/ObjectPoolController.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

using namespace engine;

ObjectPoolItem* ObjectPoolController::getObject() {
    ObjectPoolItem* item = getExistObject();
    if (!item) item = getNewObject();
    if (!item) return nullptr;
    item->Owner()->SetActive(true);
    return item;
}

void ObjectPoolController::addObject(ObjectPoolItem* obj) {
    if (!obj || obj->IsDestroyed()) return;
    // Deactivating may bring the object back here from its own OnDisable, so the
    // check for a second entry comes after it.
    obj->Owner()->SetActive(false);
    const bool waiting = std::any_of(list_Object.begin(), list_Object.end(),
                                     [obj](const Ref<ObjectPoolItem>& idle) { return idle.Get() == obj; });
    if (!waiting) list_Object.emplace_back(obj);
}

ObjectPoolItem* ObjectPoolController::getExistObject() {
    // Each entry leaves the list before it is tested, so references to destroyed objects are
    // cleared on the way to the first live one.
    while (!list_Object.empty()) {
        ObjectPoolItem* item = list_Object.front().Get();
        list_Object.erase(list_Object.begin());
        if (item) return item;
    }
    return nullptr;
}

ObjectPoolItem* ObjectPoolController::getNewObject() {
    // The test keeps an unset template from being called, which would throw; it ends in the same
    // error as a template returning null.
    GameObject* object = prefabObject ? prefabObject() : nullptr;
    if (!object) {
        Log::Error("ObjectPoolController on " + Owner()->Name() + ": the template made no object");
        return nullptr;
    }
    auto* item = object->GetComponent<ObjectPoolItem>();
    if (!item) item = object->AddComponent<ObjectPoolItem>();
    item->SetObjectPool(this);
    return item;
}
