#include "teeth/TeethSkinInInformation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace {
// A weak handle, so a registry torn down with its engine never leaves a dangling instance.
engine::Ref<TeethSkinInInformation> instance;
}  // namespace

TeethSkinInInformation* TeethSkinInInformation::Instance() { return instance.Get(); }

TeethSkinInInformation::Atlas TeethSkinInInformation::FindSkinAtlas(SKIN_INFORMATION_TYPE type) {
    const TeethSkinInInformation* registry = Instance();
    return registry ? registry->GetSkinAtlas(type) : nullptr;
}

TeethSkinInInformation::Atlas TeethSkinInInformation::GetSkinAtlas(SKIN_INFORMATION_TYPE type) const {
    for (const Teeth_Skin_Struct& entry : list_SkinStruct) {
        if (entry.skinType == type) return everyLook ? everyLook : entry.skinAtlas;
    }
    return nullptr;
}

// On creation, not at start: a scene being built asks for the registry (and may make one)
// before anything has started.
void TeethSkinInInformation::Awake() {
    if (TeethSkinInInformation* current = Instance(); current && current != this) {
        engine::GameObject::Destroy(Owner());
        return;
    }
    instance = this;
    engine::GameObject::DontDestroyOnLoad(Owner());
}
