#include "platform/render/RenderSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"

namespace engine {

RenderSystem& RenderSystem::Get() { return Engine::Current().System<RenderSystem>(); }

namespace {
// Below this many holes a list that is never collected (a headless run) is left alone.
constexpr std::size_t kCompactAfter = 64;
}  // namespace

void RenderSystem::Add(Renderer* renderer) {
    renderer->renderIndex_ = renderers_.size();
    renderers_.push_back(Ref<Renderer>(renderer));
}

void RenderSystem::Remove(Renderer* renderer) {
    const std::size_t i = renderer->renderIndex_;
    if (i >= renderers_.size() || renderers_[i].Id() != renderer->Id()) return;
    renderers_[i].Reset();
    ++holes_;
    if (holes_ > kCompactAfter && holes_ * 2 > renderers_.size()) Compact();
}

void RenderSystem::Compact() {
    // Also drops a renderer freed without being switched off first.
    holes_ = 0;
    if (std::erase_if(renderers_, [](const Ref<Renderer>& r) { return !r; }) == 0) return;
    for (std::size_t i = 0; i < renderers_.size(); ++i) renderers_[i]->renderIndex_ = i;
}

void RenderSystem::Collect(DrawList& list) {
    list.Clear();
    Compact();
    for (const Ref<Renderer>& ref : renderers_) {
        const Renderer* r = ref.Get();
        if (r->Visible() && r->IsActiveAndEnabled()) r->Submit(list);
    }
    list.Sort();
}

}  // namespace engine
