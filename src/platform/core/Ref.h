#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/core/Object.h"
#include "platform/core/ObjectRegistry.h"

namespace engine {

// A weak handle to a scene object or component: reads as null once the object is destroyed.
// Never keeps anything alive, so it is the only way to hold on to an object across frames.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id_(object ? object->Id() : ObjectId{}) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : id_(other.Id()) {}

    // The object, or null when it was destroyed (or never set).
    T* Get() const {
        if (id_.IsNull()) return nullptr;
        return static_cast<T*>(ObjectRegistry::Find(id_));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    ObjectId Id() const { return id_; }
    void Reset() { id_ = {}; }
    bool operator==(const Ref& o) const { return id_ == o.id_; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    ObjectId id_;
};

// A handle to a derived type, or null when the object is not one.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& ref) {
    return Ref<T>(dynamic_cast<T*>(ref.Get()));
}

}  // namespace engine
