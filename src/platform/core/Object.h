#pragma once

#include "platform/core/ObjectId.h"

namespace engine {

// Base of everything a weak handle (Ref) can point at: scene objects and components.
// Registration gives the object an id; Destroy() ends it at once for every handle,
// while the memory itself stays valid until the engine frees it at the end of the frame.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }
    // True from the moment the object is destroyed; handles read null from then on.
    bool IsDestroyed() const { return destroyed_; }

protected:
    // Invalidates every handle to this object. Called once by the engine's destroy path.
    void MarkDestroyed();

private:
    ObjectId id_;
    bool destroyed_ = false;
};

}  // namespace engine
