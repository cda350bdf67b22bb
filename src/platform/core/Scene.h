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
    const std::vector<std::unique_ptr<GameObject>>& RootObjects() const { return roots_; }
    // The first root object with that name, or null.
    GameObject* FindRoot(const std::string& name) const;

private:
    friend class GameObject;
    friend class Engine;

    void AddRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> RemoveRoot(GameObject* object);

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
