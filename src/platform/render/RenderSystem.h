#pragma once

#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/render/DrawList.h"

namespace engine {

class Renderer;

// Knows every renderer that may draw and collects their triangles for a frame.
class RenderSystem final : public EngineSystem {
public:
    static RenderSystem& Get();

    void Add(Renderer* renderer);
    void Remove(Renderer* renderer);
    // Fills `list` with what the active renderers draw, sorted back to front.
    void Collect(DrawList& list);
    std::size_t RendererCount() const { return renderers_.size() - holes_; }

private:
    // Closes the holes, keeping the order, and renumbers the renderers.
    void Compact();

    // A removed renderer leaves an empty slot, so the ones after it keep their place: the
    // submission order settles ties of sorting order and depth, so it must not change. The slots
    // close when the list is next collected.
    std::vector<Ref<Renderer>> renderers_;
    std::size_t holes_ = 0;
};

}  // namespace engine
