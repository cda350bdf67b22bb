/*
 * Stores the pool through a Ref, so a destroyed pool reads null.
 */
#include "app/ObjectPoolItem.h"

#include "app/ObjectPoolController.h"

ObjectPoolController* ObjectPoolItem::ObjectPool() const { return objectPool.Get(); }

void ObjectPoolItem::SetObjectPool(ObjectPoolController* pool) { objectPool = pool; }
