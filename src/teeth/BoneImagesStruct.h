#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/render/TextureAtlas.h"

// One planned picture swap on one bone. An empty `strImgTo` hides the bone instead.
struct BoneImagesStruct {
    BoneImagesStruct(std::string strBone, std::string strImgTo, std::shared_ptr<const engine::TextureAtlas> atlasTo)
        : strBone(std::move(strBone)), strImgTo(std::move(strImgTo)), atlasTo(std::move(atlasTo)) {}
    BoneImagesStruct(std::string strBone, std::string strImgFrom, std::string strImgTo,
                     std::shared_ptr<const engine::TextureAtlas> atlasTo)
        : strBone(std::move(strBone)),
          strImgFrom(std::move(strImgFrom)),
          strImgTo(std::move(strImgTo)),
          atlasTo(std::move(atlasTo)) {}

    std::string strBone;
    // The picture to replace, in the bone's own atlas.
    std::string strImgFrom = "_EmptyTexture";
    std::string strImgTo;
    // Holds `strImgTo`; may be null (no registry entry), and then only the show or hide happens.
    std::shared_ptr<const engine::TextureAtlas> atlasTo;
};
