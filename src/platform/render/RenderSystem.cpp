/*
 * Keeps the registered renderers and refills a draw list from them on request. Collect erases the
 * refs that no longer resolve before its loop, which uses each pointer unchecked.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"

namespace engine {

RenderSystem& RenderSystem::Get() { return Engine::Current().System<RenderSystem>(); }

void RenderSystem::Add(Renderer* renderer) { renderers_.push_back(Ref<Renderer>(renderer)); }

// Erases every entry with this id, so a renderer added twice goes in one call.
void RenderSystem::Remove(Renderer* renderer) {
    const ObjectId id = renderer->Id();
    std::erase_if(renderers_, [&](const Ref<Renderer>& r) { return r.Id() == id; });
}

void RenderSystem::Collect(DrawList& list) {
    list.Clear();
    std::erase_if(renderers_, [](const Ref<Renderer>& r) { return !r; });
    for (const Ref<Renderer>& ref : renderers_) {
        const Renderer* r = ref.Get();
        if (r->Visible() && r->IsActiveAndEnabled()) r->Submit(list);
    }
    list.Sort();
}

}  // namespace engine
