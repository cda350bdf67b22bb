#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Vec2.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"

// A flat plane (lying in its local x-z plane, as level art is built) that shows a picture
// loaded by name from "Images/", one world unit per ten pixels, in the language of the game when
// the picture has one file per language.
class PlaneTextureController : public engine::Component {
public:
    bool IsUseLangPrefix = true;
    std::string pngName;
    engine::Vec2 localScale{1.0f, 1.0f};
    std::string strShader = engine::MeshRenderer::kAlphaBlendedParticleShader;

    // The texture shown now, loaded first when there is none; may be null.
    std::shared_ptr<engine::Texture> UsesTexture();

    // Loads "Images/<pngName>" ("-<language>", else "-en", with IsUseLangPrefix) and shows it;
    // a picture that is missing, or the one already shown, changes nothing.
    virtual void UpdateImage();
    // Shows a picture decoded from PNG or JPEG bytes; not cached and not remembered. Bytes that do
    // not decode change nothing.
    void SetImagesByBytes(const std::vector<std::uint8_t>& bytes);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Apply(const std::shared_ptr<engine::Texture>& texture);

    std::shared_ptr<engine::Texture> usesTexture;
};
