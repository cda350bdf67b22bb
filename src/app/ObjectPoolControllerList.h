#pragma once

#include <functional>
#include <vector>

#include "app/ObjectPoolItemList.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}

// A pool over several templates: one idle list per template, the template's
// index being its id. Otherwise as ObjectPoolController: returned objects wait
// deactivated and are handed out again oldest first, an empty list makes a new one.
class ObjectPoolControllerList : public engine::Component {
public:
    // Makes a new object and returns it. The pool finds its ObjectPoolItemList
    // (or a class derived from it) on the object, and adds one if there is none.
    using Template = std::function<engine::GameObject*()>;

    // Set in the scene; a template's index is its id.
    std::vector<Template> prefabObjectList;

    // An object of a template drawn uniformly from all of them; null without templates.
    ObjectPoolItemList* getObject();
    // An idle object of that template, else a new one; active either way. Null for
    // an id without a template, or a template that made nothing.
    ObjectPoolItemList* getObject(int objectId);
    // Deactivates `obj` and keeps it for reuse under `objectId`. An object already
    // waiting there is not kept twice.
    virtual void addObject(ObjectPoolItemList* obj, int objectId);

    // One idle list per template id, oldest first, grown to the templates on
    // every read. Objects destroyed while waiting read null and are skipped.
    const std::vector<std::vector<engine::Ref<ObjectPoolItemList>>>& List_ObjectArray();

protected:
    virtual ObjectPoolItemList* getExistObject(int objectId);
    virtual ObjectPoolItemList* getNewObject(int objectId);

private:
    std::vector<engine::Ref<ObjectPoolItemList>>& IdleList(int objectId);

    std::vector<std::vector<engine::Ref<ObjectPoolItemList>>> list_ObjectArray;
};
