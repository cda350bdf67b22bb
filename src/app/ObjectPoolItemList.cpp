/*
 * The same Ref link, here to a pool with several templates.
 */
#include "app/ObjectPoolItemList.h"

#include "app/ObjectPoolControllerList.h"

ObjectPoolControllerList* ObjectPoolItemList::ObjectPool() const { return objectPool.Get(); }

void ObjectPoolItemList::SetObjectPool(ObjectPoolControllerList* pool) { objectPool = pool; }
