/*
 * Checks a render request, forwards it to one process-wide hook and can hand the pixels on to the
 * PNG writer. The hook is called with a non-null camera, a positive size and an emptied buffer.
 */
#include "platform/render/OffscreenRenderer.h"

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/PngWriter.h"

namespace engine {
namespace {
// Built on the first call, so installing a hook does not depend on static initialisation order.
OffscreenRenderer::Hook& Installed() {
    static OffscreenRenderer::Hook hook;
    return hook;
}
}  // namespace

void OffscreenRenderer::SetHook(Hook hook) { Installed() = std::move(hook); }

bool OffscreenRenderer::Available() { return static_cast<bool>(Installed()); }

bool OffscreenRenderer::Render(const Camera* camera, int width, int height, std::vector<std::uint8_t>& rgb) {
    rgb.clear();
    if (!camera) camera = Camera::Main();
    if (!camera) {
        Log::Error("Off-screen rendering needs a camera");
        return false;
    }
    if (width <= 0 || height <= 0) {
        Log::Error("Off-screen rendering needs a positive size");
        return false;
    }
    if (!Installed()) {
        Log::Error("Off-screen rendering is not available without a drawing backend");
        return false;
    }
    return Installed()(*camera, width, height, rgb);
}

bool OffscreenRenderer::RenderToPng(const Camera* camera, int width, int height, const std::string& path) {
    std::vector<std::uint8_t> rgb;
    if (!Render(camera, width, height, rgb)) return false;
    // Three channels match the RGB rows the hook fills in.
    return PngWriter::Write(path, width, height, 3, rgb);
}

}  // namespace engine
