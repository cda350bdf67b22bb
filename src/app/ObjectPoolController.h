#pragma once

#include <functional>
#include <vector>

#include "app/ObjectPoolItem.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}

// Recycles scene objects made from one template instead of creating and
// destroying them: returned objects wait deactivated and are handed out again,
// oldest first; an empty pool makes a new one.
class ObjectPoolController : public engine::Component {
public:
    // Makes a new object and returns it. The pool finds its ObjectPoolItem on the
    // object (and adds one if the template has none).
    using Template = std::function<engine::GameObject*()>;

    // Set in the scene.
    Template prefabObject;

    // An idle object, else a new one; active either way. Null only when there is
    // no template or it made nothing.
    ObjectPoolItem* getObject();
    // Deactivates `obj` and keeps it for reuse. An object already waiting here is
    // not kept twice.
    virtual void addObject(ObjectPoolItem* obj);

    // The idle objects, oldest first. An object destroyed while waiting reads null
    // here and is skipped.
    const std::vector<engine::Ref<ObjectPoolItem>>& List_Object() const { return list_Object; }

protected:
    // The oldest idle object, taken out of the pool; null when none waits.
    virtual ObjectPoolItem* getExistObject();
    // A new object from the template, belonging to this pool.
    virtual ObjectPoolItem* getNewObject();

private:
    std::vector<engine::Ref<ObjectPoolItem>> list_Object;
};
