/*
 * Keeps the object tree: who owns an object, whether it is active, and how it dies. Ownership
 * moves as a unique_ptr between a parent's child list and a scene's root list, with
 * DetachFromOwner taking it out of either. Destruction has two stages: Destroy marks the objects
 * and queues them with the engine, while TearDown and the release of memory are separate, later
 * steps. Active state flows down from parent to child through UpdateActiveInHierarchy.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace engine {

GameObject::GameObject(Passkey, std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    // Children go before components so that a child's OnDestroy may still read its parent.
    children_.clear();
    // Left to themselves, members die in reverse order of declaration, which would take the
    // components first; hence the two explicit clears.
    components_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(Passkey{}, std::move(name));
    GameObject* raw = owned.get();
    if (parent) {
        raw->parent_ = parent;
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(owned));
        // An object made under a destroyed parent is born destroyed. It needs no queue entry
        // because the parent owns it and frees it.
        if (parent->IsDestroyed()) {
            raw->MarkSubtreeDestroyed();
        }
    } else {
        Engine::Current().ObjectHome().AddRoot(std::move(owned));
    }
    return raw;
}

void GameObject::Destroy(GameObject* object) {
    // The mark doubles as a guard: a second call, or a call on a child of a destroyed object,
    // queues nothing more.
    if (!object || object->IsDestroyed()) return;
    object->MarkSubtreeDestroyed();
    Engine::Current().QueueDestroy(object);
}

void GameObject::Destroy(Component* component) {
    if (!component || component->IsDestroyed()) return;
    component->MarkDestroyed();
    Engine::Current().QueueDestroy(component);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object || object->IsDestroyed()) return;
    // SetParent leaves it a root of its own scene, from which DetachFromOwner can then take it.
    if (object->parent_) object->SetParent(nullptr, true);
    Scene& persistent = Engine::Current().PersistentScene();
    if (object->scene_ == &persistent) return;
    std::unique_ptr<GameObject> owned = object->DetachFromOwner();
    if (owned) persistent.AddRoot(std::move(owned));
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // What children inherit has not changed, so the walk ends here. Switching off a child of an
    // inactive parent, for example, changes only its activeSelf_.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Index loops: a callback may add components or children.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!now) c->StopAllRoutines();
        c->RefreshEnabledState();
    }
    // Passes the member, not `now`, because a callback above may have switched this object again.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInHierarchy(activeInHierarchy_);
}

Scene* GameObject::GetScene() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->scene_;
}

GameObject* GameObject::GetChild(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

// Walks one name per turn: "Arm/Hand" looks for "Arm" here, then "Hand" below it. The first live
// child of a matching name is taken and there is no turning back, so a second "Arm" is not
// searched. A trailing slash is harmless, and an empty path gives null.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : current->children_) {
            if (!child->IsDestroyed() && child->name_ == part) {
                next = child.get();
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current == this ? nullptr : current);
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_) {
        if (o == ancestor) return true;
    }
    return false;
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    // Refuses a parent from the object's own subtree, which would close a loop and cut it off from
    // every root.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    const Vec3 worldPosition = Position();
    const Vec3 worldEuler = EulerAngles();
    const Vec3 worldScale = LossyScale();
    // Read before detaching, since the scene is found by walking up to the root.
    Scene* home = GetScene();

    // The old line loses a descendant: whatever was made from its subtree is stale too.
    if (parent_) parent_->StampTransform(false);
    std::unique_ptr<GameObject> owned = DetachFromOwner();
    if (!owned) return;
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(std::move(owned));
    } else {
        parent_ = nullptr;
        (home ? *home : Engine::Current().ObjectHome()).AddRoot(std::move(owned));
    }
    // Comes after the new link is made, so that the stamp climbs the new line of ancestors.
    MarkWorldDirty();
    StampTransform();
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetEulerAngles(worldEuler);
        const Vec3 parentScale = parent_ ? parent_->LossyScale() : Vec3::One();
        // A world scale of 6 under a parent scale of 2 gives a local 3. Under a parent scale of 0
        // no local value would do, so the world value is kept undivided.
        auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
        SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                       divide(worldScale.z, parentScale.z)});
    }
    // An object marked as part of a destroyed subtree was not queued itself. Moved out of that
    // subtree, it needs its own entry to be freed.
    if (IsDestroyed()) Engine::Current().QueueDestroy(this);
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

// The caller must keep the result, as dropping it deletes the object. Null means that no owner was
// found.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == this; });
        if (it == siblings.end()) return nullptr;
        std::unique_ptr<GameObject> owned = std::move(*it);
        siblings.erase(it);
        parent_ = nullptr;
        return owned;
    }
    if (scene_) return scene_->RemoveRoot(this);
    return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner_ = this;
    components_.push_back(std::move(component));
    // A latecomer to a destroyed object is marked too and is not registered with the engine.
    if (IsDestroyed()) {
        raw->MarkDestroyed();
        return;
    }
    Engine::Current().OnComponentAdded(raw);
    raw->RefreshEnabledState();
}

void GameObject::MarkSubtreeDestroyed() {
    MarkDestroyed();
    for (auto& c : components_) c->MarkDestroyed();
    for (auto& child : children_) child->MarkSubtreeDestroyed();
}

void GameObject::TearDown() {
    if (tornDown_) return;
    // Set before the loops, so a callback that leads back here, or a second request, does not run
    // them twice. The loops go by index because a callback may grow the lists.
    tornDown_ = true;
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->TearDown();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->TearDown();
}

// Starts at the parent: the object's own mark does not count.
bool GameObject::HasDestroyedAncestor() const {
    for (const GameObject* o = parent_; o; o = o->parent_) {
        if (o->IsDestroyed()) return true;
    }
    return false;
}

void GameObject::RemoveDestroyedComponents() {
    // A component that is marked but not yet torn down stays, so its teardown still finds it
    // alive.
    std::erase_if(components_, [](const std::unique_ptr<Component>& c) { return c->IsDestroyed() && c->tornDown_; });
}

}  // namespace engine
