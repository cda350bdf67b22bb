/*
 * Fills a single registry component with one entry per registry type, each holding the type, its
 * atlas name and the loaded atlas.
 */
#include "app/SkinRegistry.h"

#include "platform/core/GameObject.h"
#include "platform/render/TextureAtlas.h"
#include "teeth/TeethSkinInInformation.h"
#include "teeth/TeethSkinTextureList.h"

namespace app {

void EnsureSkinRegistry() {
    if (TeethSkinInInformation::Instance()) return;
    auto* registry = engine::GameObject::Create("TeethSkinInInformation")->AddComponent<TeethSkinInInformation>();
    for (SKIN_INFORMATION_TYPE type : TeethSkinTextureList::RegistryTypes()) {
        Teeth_Skin_Struct entry;
        entry.name = TeethSkinTextureList::AtlasName(type);
        entry.skinType = type;
        // Loads by the name stored just above, so the name has to be set first.
        entry.skinAtlas = engine::TextureAtlas::Load(entry.name);
        registry->list_SkinStruct.push_back(entry);
    }
}

}  // namespace app
