/*
 * Fills one registry with a loaded atlas per look family and switches it between those and a
 * single shared atlas; EnsureSkinRegistry has to come first, as ServeLooksFrom does nothing
 * without a registry.
 */
#include "app/SkinRegistry.h"

#include "platform/core/GameObject.h"
#include "platform/render/TextureAtlas.h"
#include "teeth/TeethSkinInInformation.h"
#include "teeth/TeethSkinTextureList.h"

namespace app {

void EnsureSkinRegistry() {
    if (TeethSkinInInformation* running = TeethSkinInInformation::Instance()) {
        // The registry outlives scenes, so a shared atlas set for an earlier one would otherwise
        // still be served.
        running->everyLook = nullptr;
        return;
    }
    auto* registry = engine::GameObject::Create("TeethSkinInInformation")->AddComponent<TeethSkinInInformation>();
    for (SKIN_INFORMATION_TYPE type : TeethSkinTextureList::RegistryTypes()) {
        Teeth_Skin_Struct entry;
        entry.name = TeethSkinTextureList::AtlasName(type);
        entry.skinType = type;
        entry.skinAtlas = engine::TextureAtlas::Load(entry.name);
        registry->list_SkinStruct.push_back(entry);
    }
}

void ServeLooksFrom(const char* atlasName) {
    TeethSkinInInformation* registry = TeethSkinInInformation::Instance();
    if (!registry) return;
    registry->everyLook = atlasName ? engine::TextureAtlas::Load(atlasName) : nullptr;
}

}  // namespace app
