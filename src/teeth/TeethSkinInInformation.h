#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/TextureAtlas.h"
#include "teeth/SKIN_INFORMATION_TYPE.h"
#include "teeth/Teeth_Skin_Struct.h"

// The atlas registry: which texture atlas each look family's pictures come from. One lives
// for the whole run: the first one created keeps its object across scene loads; any later
// copy (another scene's, or a second one in the same scene) destroys its own object at once.
class TeethSkinInInformation : public engine::Component {
public:
    using Atlas = std::shared_ptr<const engine::TextureAtlas>;

    // The shared registry; null until one is created (and again once it is destroyed).
    static TeethSkinInInformation* Instance();
    // The registry's atlas for `type`, or null when there is no registry or it has no such
    // entry. The catalogue asks through this, so a scene without the registry dresses nothing
    // instead of failing.
    static Atlas FindSkinAtlas(SKIN_INFORMATION_TYPE type);

    // The atlas of the first entry of that type; null when none matches.
    Atlas GetSkinAtlas(SKIN_INFORMATION_TYPE type) const;

    // Set in the scene.
    std::vector<Teeth_Skin_Struct> list_SkinStruct;
    // While set, every family of the registry is served from this one atlas: a scene's own small
    // atlas of the few looks it shows (the menu's cards), which holds them under the families'
    // own picture names.
    Atlas everyLook;

protected:
    void Awake() override;
};
