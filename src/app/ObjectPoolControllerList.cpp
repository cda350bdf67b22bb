/*
 * Keeps a separate idle list per template id and serves requests from the matching one. A request
 * without an id draws one and goes on to the overload that takes it, which tries the idle list,
 * then the template, and activates the result. Every access to the lists goes through
 * List_ObjectArray or IdleList, which grow the outer vector first.
 */
#include "app/ObjectPoolControllerList.h"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

using namespace engine;

ObjectPoolItemList* ObjectPoolControllerList::getObject() {
    if (prefabObjectList.empty()) {
        Log::Error("ObjectPoolControllerList on " + Owner()->Name() + ": no templates");
        return nullptr;
    }
    return getObject(Random::Range(0, static_cast<int>(prefabObjectList.size())));
}

ObjectPoolItemList* ObjectPoolControllerList::getObject(int objectId) {
    // Negative ids stop here because IdleList casts the id to size_t, where -1 would turn into an
    // enormous index to resize to.
    if (objectId < 0) {
        Log::Error("ObjectPoolControllerList on " + Owner()->Name() + ": no template " + std::to_string(objectId));
        return nullptr;
    }
    ObjectPoolItemList* item = getExistObject(objectId);
    if (!item) item = getNewObject(objectId);
    if (!item) return nullptr;
    item->Owner()->SetActive(true);
    return item;
}

void ObjectPoolControllerList::addObject(ObjectPoolItemList* obj, int objectId) {
    if (!obj || obj->IsDestroyed()) return;
    // Deactivating may bring the object back here from its own OnDisable, so the
    // check for a second entry comes after it.
    obj->Owner()->SetActive(false);
    // The object is already inactive here, so one returned under a negative id is switched off but
    // kept in no list.
    if (objectId < 0) {
        Log::Error("ObjectPoolControllerList on " + Owner()->Name() + ": no template " + std::to_string(objectId) +
                   " to keep " + obj->Owner()->Name() + " under");
        return;
    }
    // Fetched only after SetActive: a nested addObject could grow the outer vector and leave an
    // earlier reference dangling.
    auto& idle = IdleList(objectId);
    const bool waiting =
        std::any_of(idle.begin(), idle.end(), [obj](const Ref<ObjectPoolItemList>& ref) { return ref.Get() == obj; });
    if (!waiting) idle.emplace_back(obj);
}

const std::vector<std::vector<Ref<ObjectPoolItemList>>>& ObjectPoolControllerList::List_ObjectArray() {
    if (list_ObjectArray.size() < prefabObjectList.size()) list_ObjectArray.resize(prefabObjectList.size());
    return list_ObjectArray;
}

std::vector<Ref<ObjectPoolItemList>>& ObjectPoolControllerList::IdleList(int objectId) {
    const auto index = static_cast<std::size_t>(objectId);
    List_ObjectArray();
    // An id past the templates gets a list too: with 2 templates, id 4 grows the vector to 5
    // lists.
    if (list_ObjectArray.size() <= index) list_ObjectArray.resize(index + 1);
    return list_ObjectArray[index];
}

ObjectPoolItemList* ObjectPoolControllerList::getExistObject(int objectId) {
    auto& idle = IdleList(objectId);
    while (!idle.empty()) {
        ObjectPoolItemList* item = idle.front().Get();
        idle.erase(idle.begin());
        if (item) return item;
    }
    return nullptr;
}

ObjectPoolItemList* ObjectPoolControllerList::getNewObject(int objectId) {
    const auto index = static_cast<std::size_t>(objectId);
    // A null pointer covers an id past the end; the next line also covers a slot whose function is
    // empty.
    const Template* make = index < prefabObjectList.size() ? &prefabObjectList[index] : nullptr;
    GameObject* object = make && *make ? (*make)() : nullptr;
    if (!object) {
        Log::Error("ObjectPoolControllerList on " + Owner()->Name() + ": template " + std::to_string(objectId) +
                   " made no object");
        return nullptr;
    }
    auto* item = object->GetComponent<ObjectPoolItemList>();
    if (!item) item = object->AddComponent<ObjectPoolItemList>();
    item->SetObjectPool(this);
    // The id recorded here is the one addObject needs to file the object under the same template
    // again.
    item->SetObjectPrefabId(objectId);
    return item;
}
