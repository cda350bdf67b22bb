#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Bounds.h"
#include "platform/render/DrawList.h"
#include "platform/render/Material.h"

namespace engine {

// Base of everything that draws. A renderer takes part in drawing while it is
// enabled and its object is active; its depth is its object's world z (smaller
// is nearer, drawn later) within its sorting order.
class Renderer : public Component {
public:
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Whether it draws at all (a renderer can be switched off while its object lives on).
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }

    // The material it draws with, shared with other renderers; null for renderers that draw
    // without one (or with several: see MaterialSet). Setting it on such a renderer does nothing.
    virtual std::shared_ptr<Material> GetSharedMaterial() const { return nullptr; }
    virtual void SetSharedMaterial(std::shared_ptr<Material>) {}

    // World-space box of what it draws.
    virtual Bounds WorldBounds() const = 0;
    // Adds this frame's triangles.
    virtual void Submit(DrawList& list) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;

    int sortingOrder_ = 0;
    bool visible_ = true;
    std::size_t renderIndex_ = 0;  // its slot in the render list, so switching off costs no search
};

}  // namespace engine
