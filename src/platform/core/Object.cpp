/*
 * Registers each object on construction and unregisters it once, in MarkDestroyed or else in the
 * destructor, as destroyed_ records.
 */
#include "platform/core/Object.h"

#include "platform/core/ObjectRegistry.h"

namespace engine {

Object::Object() : id_(ObjectRegistry::Register(this)) {}

Object::~Object() {
    if (!destroyed_) ObjectRegistry::Unregister(id_);
}

void Object::MarkDestroyed() {
    if (destroyed_) return;
    destroyed_ = true;
    ObjectRegistry::Unregister(id_);
}

}  // namespace engine
