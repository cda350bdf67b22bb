#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ObjectPoolControllerList;

// Marks an object made by an ObjectPoolControllerList, with the id of the
// template it was made from, so its owner can hand it back to the right list.
class ObjectPoolItemList : public engine::Component {
public:
    // The pool that made it; null once that pool is destroyed (or never set).
    ObjectPoolControllerList* ObjectPool() const;
    void SetObjectPool(ObjectPoolControllerList* pool);
    int ObjectPrefabId() const { return objectPrefabId; }
    void SetObjectPrefabId(int id) { objectPrefabId = id; }

private:
    engine::Ref<ObjectPoolControllerList> objectPool;
    int objectPrefabId = 0;
};
