#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ObjectPoolController;

// Marks an object made by an ObjectPoolController, so its owner can hand it back.
class ObjectPoolItem : public engine::Component {
public:
    // The pool that made it; null once that pool is destroyed (or never set).
    ObjectPoolController* ObjectPool() const;
    void SetObjectPool(ObjectPoolController* pool);

private:
    engine::Ref<ObjectPoolController> objectPool;
};
