#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace engine {

// A loaded scene: its name and the root objects it owns.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    // In the order they became roots. Not to be held across a removal.
    const std::vector<std::unique_ptr<GameObject>>& RootObjects() const;
    // The first root object with that name, or null.
    GameObject* FindRoot(const std::string& name) const;

private:
    friend class GameObject;
    friend class Engine;

    void AddRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> RemoveRoot(GameObject* object);
    // Closes the holes removals left, keeping the order, and renumbers the roots.
    void Compact() const;

    std::string name_;
    // A removed root leaves an empty slot behind (a scene switch frees thousands at once, and
    // erasing each would shift the rest every time); the slots close on the next look at the list.
    mutable std::vector<std::unique_ptr<GameObject>> roots_;
    mutable std::size_t holes_ = 0;
};

}  // namespace engine
