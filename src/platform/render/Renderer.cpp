/*
 * Registers a renderer for drawing on enable and removes it on disable.
 */
#include "platform/render/Renderer.h"

#include "platform/render/RenderSystem.h"

namespace engine {

void Renderer::OnEnable() { RenderSystem::Get().Add(this); }
void Renderer::OnDisable() { RenderSystem::Get().Remove(this); }

}  // namespace engine
