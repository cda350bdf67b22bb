#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace engine {

namespace {
// Below this many holes the list is left alone until someone reads it.
constexpr std::size_t kCompactAfter = 64;
}  // namespace

Scene::~Scene() = default;

const std::vector<std::unique_ptr<GameObject>>& Scene::RootObjects() const {
    Compact();
    return roots_;
}

GameObject* Scene::FindRoot(const std::string& name) const {
    for (const auto& root : roots_) {
        if (root && !root->IsDestroyed() && root->Name() == name) return root.get();
    }
    return nullptr;
}

void Scene::AddRoot(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    object->parent_ = nullptr;
    object->rootIndex_ = roots_.size();
    roots_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::RemoveRoot(GameObject* object) {
    const std::size_t i = object->rootIndex_;
    if (i >= roots_.size() || roots_[i].get() != object) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(roots_[i]);
    ++holes_;
    owned->scene_ = nullptr;
    // Keeps a scene that only ever loses roots from growing without bound.
    if (holes_ > kCompactAfter && holes_ * 2 > roots_.size()) Compact();
    return owned;
}

void Scene::Compact() const {
    if (holes_ == 0) return;
    std::erase_if(roots_, [](const std::unique_ptr<GameObject>& root) { return !root; });
    for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->rootIndex_ = i;
    holes_ = 0;
}

}  // namespace engine
