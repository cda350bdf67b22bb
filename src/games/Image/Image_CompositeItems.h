#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/AtlasSprite.h"
#include "teeth/SKIN_TYPE.h"

// A wardrobe item drawn from several pictures (an animal costume's ears, eyes and nose together):
// the pictures hang under this object as the tooth would wear them.
class Image_CompositeItems : public engine::Component {
public:
    // Makes the drawing under `parent` at local (0, 0, 0); what a wardrobe item instantiates.
    using Make = std::function<Image_CompositeItems*(engine::GameObject* parent)>;

    // A template as the scene sets it: which item it draws, the bones that item dresses and how to
    // make the drawing. Shared, read-only once the scene is built.
    struct Prefab {
        SKIN_TYPE skinType = SKIN_TYPE::NONE;
        int groupId = 0;
        int subGroupId = 0;
        std::vector<std::string> boneStrList;
        Make make;
    };
    using PrefabRef = std::shared_ptr<const Prefab>;

    std::vector<engine::Ref<engine::AtlasSprite>> spritesArr;
    SKIN_TYPE skinType = SKIN_TYPE::NONE;
    int groupId = 0;
    int subGroupId = 0;
    std::vector<std::string> boneStrList;
};
