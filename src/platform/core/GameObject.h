#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Mat4.h"
#include "platform/core/Object.h"
#include "platform/core/Vec3.h"

namespace engine {

class Scene;

// A scene object: a name, a tag, an active flag, a transform in a hierarchy and components.
// The scene owns its root objects and every object owns its children and components;
// everything else refers to objects through Ref handles.
class GameObject final : public Object {
    struct Passkey {};

public:
    // Creates an object under `parent`, or as a root of the scene being built or shown now.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Destroys the object and its subtree: handles read null at once, OnDisable / OnDestroy run
    // and the memory is freed at the end of the frame, so a callback may destroy its own object.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Keeps a root object (a child is first made a root) alive across scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    GameObject(Passkey, std::string name);
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // The scene that owns the object's root.
    Scene* GetScene() const;

    // --- Hierarchy ---
    GameObject* Parent() const { return parent_; }
    // Moves the object under `parent` (null: a root of its scene). With `worldPositionStays`
    // the world position, z rotation and scale are kept.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    std::size_t ChildCount() const { return children_.size(); }
    GameObject* GetChild(std::size_t index) const;
    // A direct child by name, or a path of names separated by '/'; null when missing.
    GameObject* Find(std::string_view path) const;
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    bool IsChildOf(const GameObject* ancestor) const;
    // "Root/Child/Grandchild".
    std::string Path() const;

    // --- Components ---
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->IsDestroyed()) continue;
            if (auto* found = dynamic_cast<T*>(c.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (c->IsDestroyed()) continue;
            if (auto* found = dynamic_cast<T*>(c.get())) out.push_back(found);
        }
        return out;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : children_) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_) {
            if (T* found = o->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // --- Transform (world units, Euler angles in degrees) ---
    const Vec3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vec3& p);
    const Vec3& LocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(const Vec3& e);
    const Vec3& LocalScale() const { return localScale_; }
    void SetLocalScale(const Vec3& s);

    Vec3 Position() const;
    void SetPosition(const Vec3& world);
    // World Euler angles: the sum along the hierarchy (exact for rotations about z alone).
    Vec3 EulerAngles() const;
    void SetEulerAngles(const Vec3& world);
    // World scale: the product along the hierarchy (ignores skew from rotated parents).
    Vec3 LossyScale() const;

    // A run-wide count of transform changes, for caches of what transforms make (a drawn mesh,
    // its bounds): read it when filling the cache, and ask TransformChangedSince on use.
    static std::uint64_t TransformClock();
    // True when a local transform of this object, of an ancestor or of anything below it changed
    // (or an object moved in or out of that line) after `clock`, a value of TransformClock().
    // Costs a walk up to the root.
    bool TransformChangedSince(std::uint64_t clock) const;

    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const { return LocalToWorld().InverseAffine(); }
    Vec3 TransformPoint(const Vec3& local) const { return LocalToWorld().TransformPoint(local); }
    Vec3 InverseTransformPoint(const Vec3& world) const { return WorldToLocal().TransformPoint(world); }

private:
    friend class Engine;
    friend class Scene;

    void Attach(std::unique_ptr<Component> component);
    void UpdateActiveInHierarchy(bool parentActive);
    void MarkWorldDirty();
    // Records a change of this object's local transform (or of its parent) on the clock; with
    // `own` false, only a change somewhere below it (a child that left).
    void StampTransform(bool own = true);
    void MarkSubtreeDestroyed();
    // Runs OnDisable / OnDestroy over the subtree once; components first, then children.
    void TearDown();
    bool HasDestroyedAncestor() const;
    std::unique_ptr<GameObject> DetachFromOwner();
    void RemoveDestroyedComponents();

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* c : GetComponents<T>()) out.push_back(c);
        for (const auto& child : children_) child->CollectInChildren(out, includeInactive);
    }

    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool tornDown_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots only
    std::size_t rootIndex_ = 0;  // its slot in scene_'s roots, so leaving the scene costs no search
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_;
    Vec3 localEuler_;
    Vec3 localScale_ = Vec3::One();
    mutable Mat4 localToWorld_;
    mutable bool worldDirty_ = true;
    std::uint64_t localStamp_ = 0;    // the clock at this object's own latest change
    std::uint64_t subtreeStamp_ = 0;  // the clock at the latest change in its subtree, itself included
};

}  // namespace engine
