#pragma once

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Vec2.h"

namespace engine {

// One picture of an atlas: its size in the art's own units, its default pivot
// offset and where it sits in the atlas image (pixels of the normal image; the
// "@2x" image has the same layout at twice the pixels).
struct AtlasTexture {
    std::string name;
    std::string id;
    Vec2 size;
    Vec2 pivotOffset;
    int x = 0, y = 0, width = 0, height = 0;
};

// The layout of a baked atlas, read from "Atlases/<name>". Immutable and shared.
class TextureAtlas {
public:
    // The atlas of that name, loaded once per run; null (and an error line) when it is missing or bad.
    static std::shared_ptr<const TextureAtlas> Load(const std::string& name);
    // Parses atlas data; null with `error` set when it is malformed.
    static std::shared_ptr<const TextureAtlas> Parse(const std::string& json, std::string& error);

    const std::string& Name() const { return name_; }
    // The resource path of the normal image, e.g. "Images/Atlas/ui".
    const std::string& ImagePath() const { return image_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    int ImageWidth() const { return imageWidth_; }
    int ImageHeight() const { return imageHeight_; }
    // Pixels of the "@2x" image per pixel of the normal one: 2, or less for pictures no dense
    // screen shows at twice the normal density (the backgrounds).
    float DenseScale() const { return denseScale_; }
    // The "@2x" image's size in pixels.
    int DenseImageWidth() const { return static_cast<int>(std::lround(denseScale_ * static_cast<float>(imageWidth_))); }
    int DenseImageHeight() const { return static_cast<int>(std::lround(denseScale_ * static_cast<float>(imageHeight_))); }

    // The texture id of a name; empty when the atlas has no such texture. Lives as long as the atlas.
    const std::string& GetTextureId(const std::string& name) const;
    // The index of an id; -1 when missing.
    int GetTextureIndex(const std::string& id) const;
    const AtlasTexture* Find(const std::string& name) const;
    const std::vector<AtlasTexture>& Textures() const { return textures_; }
    // The texture's rectangle as fractions of the image (v grows downwards).
    void Uv(const AtlasTexture& t, float& u0, float& v0, float& u1, float& v1) const;

private:
    std::string name_;
    std::string image_;
    float pixelsPerUnit_ = 1.0f;
    int imageWidth_ = 1;
    int imageHeight_ = 1;
    float denseScale_ = 2.0f;
    std::vector<AtlasTexture> textures_;
    std::map<std::string, int> byName_;
    std::map<std::string, int> byId_;
};

}  // namespace engine
