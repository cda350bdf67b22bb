#pragma once

#include <memory>

#include "platform/core/ColorTarget.h"
#include "platform/core/Rgba.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace engine {

// Draws a mesh (a plane, usually) with one material: vertex colour x the renderer's colour
// x the material's colour, so either colour's alpha fades it. Without a main texture the
// triangles are flat colour. The mesh goes through the object's full transform and is drawn
// at the object's world z; a mesh is expected to end up flat in the view (x-y).
class MeshRenderer : public Renderer, public ColorTarget {
public:
    // The shader label of unlit, alpha-blended materials (planes, swapped bone-animation atlases).
    static constexpr const char* kAlphaBlendedParticleShader = "Particles/Alpha Blended";

    // May be null: draws nothing then.
    const std::shared_ptr<const Mesh>& GetMesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }

    std::shared_ptr<Material> GetSharedMaterial() const override { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material) override { material_ = std::move(material); }

    const Rgba& Color() const { return color_; }
    void SetColor(const Rgba& c) { color_ = c; }
    Rgba TweenColor() const override { return color_; }
    void SetTweenColor(const Rgba& c) override { color_ = c; }

    // The mesh's box in its own space (zero for no mesh), and in the world.
    Bounds LocalBounds() const;
    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    std::shared_ptr<const Mesh> mesh_;
    std::shared_ptr<Material> material_;
    Rgba color_ = Rgba::White();
};

}  // namespace engine
