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
    std::size_t RendererCount() const { return renderers_.size(); }

private:
    std::vector<Ref<Renderer>> renderers_;
};

}  // namespace engine
