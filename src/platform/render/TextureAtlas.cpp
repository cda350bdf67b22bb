#include "platform/render/TextureAtlas.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/Resources.h"

namespace engine {

std::shared_ptr<const TextureAtlas> TextureAtlas::Load(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const TextureAtlas>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const std::string path = "Atlases/" + name;
    const auto text = Resources::LoadText(path);
    if (!text) {
        Log::Error(path + " Load Error text");
        return nullptr;
    }
    std::string error;
    auto atlas = Parse(*text, error);
    if (!atlas) {
        Log::Error("Atlas " + path + " is malformed: " + error);
        return nullptr;
    }
    cache[name] = atlas;
    return atlas;
}

std::shared_ptr<const TextureAtlas> TextureAtlas::Parse(const std::string& json, std::string& error) {
    auto atlas = std::make_shared<TextureAtlas>();
    try {
        const auto doc = nlohmann::json::parse(json);
        atlas->name_ = doc.at("name").get<std::string>();
        atlas->image_ = doc.at("image").get<std::string>();
        atlas->pixelsPerUnit_ = doc.at("pixelsPerUnit").get<float>();
        atlas->imageWidth_ = doc.at("imageSize").at(0).get<int>();
        atlas->imageHeight_ = doc.at("imageSize").at(1).get<int>();
        if (atlas->imageWidth_ <= 0 || atlas->imageHeight_ <= 0) throw std::runtime_error("image size must be positive");
        for (const auto& t : doc.at("textures")) {
            AtlasTexture tex;
            tex.name = t.at("name").get<std::string>();
            tex.id = t.at("id").get<std::string>();
            tex.size = {t.at("size").at(0).get<float>(), t.at("size").at(1).get<float>()};
            tex.pivotOffset = {t.at("pivotOffset").at(0).get<float>(), t.at("pivotOffset").at(1).get<float>()};
            const auto& r = t.at("rect");
            tex.x = r.at(0).get<int>();
            tex.y = r.at(1).get<int>();
            tex.width = r.at(2).get<int>();
            tex.height = r.at(3).get<int>();
            const int index = static_cast<int>(atlas->textures_.size());
            atlas->byName_.emplace(tex.name, index);
            atlas->byId_.emplace(tex.id, index);
            atlas->textures_.push_back(std::move(tex));
        }
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
    return atlas;
}

std::string TextureAtlas::GetTextureId(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? std::string() : textures_[it->second].id;
}

int TextureAtlas::GetTextureIndex(const std::string& id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? -1 : it->second;
}

const AtlasTexture* TextureAtlas::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &textures_[it->second];
}

void TextureAtlas::Uv(const AtlasTexture& t, float& u0, float& v0, float& u1, float& v1) const {
    u0 = static_cast<float>(t.x) / imageWidth_;
    v0 = static_cast<float>(t.y) / imageHeight_;
    u1 = static_cast<float>(t.x + t.width) / imageWidth_;
    v1 = static_cast<float>(t.y + t.height) / imageHeight_;
}

}  // namespace engine
