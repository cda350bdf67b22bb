#include "games/PlaneTextureController.h"

#include "app/ConfigMain.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/storage/Resources.h"
#include "textures/SpriteTexturesController.h"

using namespace engine;

namespace {
// Looked up before loading, so a language without its own picture falls back quietly.
std::shared_ptr<Texture> LoadIfThere(const std::string& path) {
    if (!Resources::Exists(path)) return nullptr;
    return SpriteTexturesController::LoadTexture(path);
}
}  // namespace

void PlaneTextureController::Start() {
    if (!usesTexture) UpdateImage();
}

std::shared_ptr<Texture> PlaneTextureController::UsesTexture() {
    if (!usesTexture) UpdateImage();
    return usesTexture;
}

void PlaneTextureController::UpdateImage() {
    const std::string path = "Images/" + pngName;
    std::shared_ptr<Texture> texture;
    if (IsUseLangPrefix) {
        texture = LoadIfThere(path + "-" + ConfigMain::CurrentLanguage());
        if (!texture) texture = LoadIfThere(path + "-en");
    } else {
        texture = LoadIfThere(path);
    }
    if (!texture || texture == usesTexture) return;
    Apply(texture);
    // The old picture leaves the cache; the plane keeps only the new one.
    if (usesTexture) SpriteTexturesController::removeTexture(usesTexture);
    usesTexture = texture;
}

void PlaneTextureController::SetImagesByBytes(const std::vector<std::uint8_t>& bytes) {
    std::shared_ptr<Texture> texture = Texture::Decode(bytes, pngName);
    if (texture) Apply(texture);
}

void PlaneTextureController::Apply(const std::shared_ptr<Texture>& texture) {
    // One world unit per ten pixels, mirrored in x for a plane lying in its local x-z plane.
    Owner()->SetLocalScale({localScale.x * static_cast<float>(texture->Width()) * -0.1f, 1.0f,
                            static_cast<float>(texture->Height()) * 0.1f * localScale.y});
    MeshRenderer* renderer = Owner()->GetComponent<MeshRenderer>();
    if (!renderer) return;
    auto material = std::make_shared<Material>();
    material->name = texture->Name();
    material->shader = strShader;
    material->mainTexture = texture;
    renderer->SetSharedMaterial(material);
}

void PlaneTextureController::OnDestroy() {
    if (usesTexture) SpriteTexturesController::removeTexture(usesTexture);
    usesTexture.reset();
}
