#include "platform/backend/sdl/SdlDrawer.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "platform/backend/sdl/DriverAllocations.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"

namespace engine {
namespace {

// Textures outlive renderers in tests and on shutdown; an upload remembers which
// renderer made it so that a dead renderer's texture is never touched.
std::uint64_t gRendererGeneration = 0;

// Driver textures let go of lately, for the next picture of their size. Mesa's software renderer
// clears the storage of every texture it makes, about 0.4 ms a megabyte (7 ms for a 2048-pixel
// atlas, 25 ms for a 4096-pixel one), while filling one it has costs only the copy; a switch lets
// the old scene's atlases go as the new one's come, and the atlases share a few sizes. One not
// taken again within kSpareFrames frames is destroyed, so the driver holds no more than before for
// longer than a switch.
struct Spare {
    SDL_Renderer* renderer;
    SDL_Texture* texture;
    int width;
    int height;
    long long since;  // the drawer's frame it was let go in
};
constexpr long long kSpareFrames = 240;
constexpr std::size_t kMaxSpares = 32;
std::vector<Spare> gSpares;
long long gFrame = 0;
std::uint64_t gTexturesMade = 0;

void LetGo(SDL_Renderer* renderer, SDL_Texture* texture) {
    if (gSpares.size() >= kMaxSpares) {
        SDL_DestroyTexture(gSpares.front().texture);
        gSpares.erase(gSpares.begin());
    }
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    gSpares.push_back({renderer, texture, w, h, gFrame});
}

SDL_Texture* SpareOrNew(SDL_Renderer* renderer, int width, int height) {
    for (auto it = gSpares.begin(); it != gSpares.end(); ++it) {
        if (it->renderer != renderer || it->width != width || it->height != height) continue;
        SDL_Texture* texture = it->texture;
        gSpares.erase(it);
        return texture;
    }
    ++gTexturesMade;
    return SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
}

struct SdlTextureData final : Texture::BackendData {
    SDL_Texture* texture = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::uint64_t rendererGeneration = 0;
    // An upload spread over frames: the rows already sent of the pixels of that version.
    int rowsSent = 0;
    std::uint64_t rowsPixelsVersion = 0;
    ~SdlTextureData() override {
        if (texture && rendererGeneration == gRendererGeneration) LetGo(renderer, texture);
    }
};

// Brings the driver's copy of the texture up to date, sending at most `maxRows` rows of pixels
// this call; `complete` tells whether it is up to date now. A texture drawn while part of it is
// still to come sends the rest at once (maxRows without a limit).
SDL_Texture* Upload(SDL_Renderer* renderer, const Texture& texture, int maxRows, bool& complete) {
    complete = true;
    auto* data = dynamic_cast<SdlTextureData*>(texture.backend.get());
    if (data && data->rendererGeneration == gRendererGeneration && data->version == texture.Version()) {
        return data->texture;
    }
    const auto scaleMode = texture.GetFilter() == Texture::Filter::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    if (data && data->rendererGeneration == gRendererGeneration && data->texture &&
        data->pixelsVersion == texture.PixelsVersion()) {
        // Only the filter changed: the driver keeps the pixels (which the texture may have let go).
        SDL_SetTextureScaleMode(data->texture, scaleMode);
        data->version = texture.Version();
        return data->texture;
    }
    if (!data || data->rendererGeneration != gRendererGeneration) {
        if (data) data->texture = nullptr;  // belonged to a renderer that is gone
        texture.backend = std::make_unique<SdlTextureData>();
        data = static_cast<SdlTextureData*>(texture.backend.get());
        data->rendererGeneration = gRendererGeneration;
    }
    if (data->texture) {
        int w = 0, h = 0;
        SDL_QueryTexture(data->texture, nullptr, nullptr, &w, &h);
        if (w != texture.Width() || h != texture.Height()) {
            LetGo(data->renderer, data->texture);
            data->texture = nullptr;
        }
    }
    if (!data->texture) {
        data->texture = SpareOrNew(renderer, texture.Width(), texture.Height());
        data->renderer = renderer;
        if (!data->texture) {
            Log::Error(std::string("Create Error texture ") + texture.Name() + ": " + SDL_GetError());
            data->version = texture.Version();
            return nullptr;
        }
        SDL_SetTextureBlendMode(data->texture, SDL_BLENDMODE_BLEND);
    }
    if (data->rowsPixelsVersion != texture.PixelsVersion()) {
        data->rowsSent = 0;  // new pixels (or a texture new to this renderer): from the top
        data->rowsPixelsVersion = texture.PixelsVersion();
    }
    const auto pixels = texture.Pixels();
    if (!pixels.empty()) {
        const int pitch = texture.Width() * 4;
        const int first = data->rowsSent;
        const int last = maxRows >= texture.Height() - first ? texture.Height() : first + maxRows;
        const SDL_Rect band{0, first, texture.Width(), last - first};
        SDL_UpdateTexture(data->texture, &band, pixels.data() + static_cast<std::size_t>(first) * pitch, pitch);
        data->rowsSent = last;
        if (last < texture.Height()) {
            complete = false;  // the versions stay behind, so a draw sends the rest
            return data->texture;
        }
    }
    data->rowsSent = 0;
    data->rowsPixelsVersion = 0;
    texture.PixelsUploaded();
    SDL_SetTextureScaleMode(data->texture, scaleMode);
    data->version = texture.Version();
    data->pixelsVersion = texture.PixelsVersion();
    return data->texture;
}

}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer) : renderer_(renderer) {
    ++gRendererGeneration;
    gSpares.reserve(kMaxSpares);  // letting a texture go never allocates
}

bool SdlDrawer::Prepare(const Texture& texture, std::size_t byteBudget) {
    [[maybe_unused]] DriverAllocations driver;
    const std::size_t rowBytes = static_cast<std::size_t>(std::max(texture.Width(), 1)) * 4;
    const int maxRows = static_cast<int>(std::clamp<std::size_t>(byteBudget / rowBytes, 1, INT_MAX));
    bool complete = true;
    Upload(renderer_, texture, maxRows, complete);
    return complete;
}

SdlDrawer::~SdlDrawer() {
    std::erase_if(gSpares, [this](const Spare& spare) {
        if (spare.renderer != renderer_) return false;
        SDL_DestroyTexture(spare.texture);
        return true;
    });
    ++gRendererGeneration;
}

std::uint64_t SdlDrawer::TexturesMade() { return gTexturesMade; }

std::size_t SdlDrawer::SpareCount() { return gSpares.size(); }

void SdlDrawer::Draw(const DrawList& list, const Camera* camera, int width, int height) {
    ++gFrame;
    // One a frame: giving a texture's storage back costs about as much as making it.
    if (!gSpares.empty() && gFrame - gSpares.front().since > kSpareFrames) {
        SDL_DestroyTexture(gSpares.front().texture);
        gSpares.erase(gSpares.begin());
    }
    const Rgba bg = camera ? camera->BackgroundColor() : Rgba{0, 0, 0, 1};
    const Rgba8 c = Rgba8::From(bg);
    {
        [[maybe_unused]] DriverAllocations driver;
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        SDL_RenderClear(renderer_);
    }
    if (!camera || list.Commands().empty()) return;

    // 1. Every vertex to pixels, y down, into the drawer's own buffer (it keeps its room).
    const Vec3 eye = camera->Owner()->Position();
    const float ppu = static_cast<float>(height) / (2.0f * camera->OrthographicSize());
    const float cx = width * 0.5f;
    const float cy = height * 0.5f;
    const auto& source = list.Vertices();
    std::vector<SDL_Vertex>& vertices = vertices_;
    vertices.resize(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        const DrawList::Vertex& v = source[i];
        vertices[i].position = {(v.x - eye.x) * ppu + cx, cy - (v.y - eye.y) * ppu};
        vertices[i].color = {v.color.r, v.color.g, v.color.b, v.color.a};
        vertices[i].tex_coord = {v.u, v.v};
    }
    // 2. Commands in order, one call per run of the same texture.
    const auto& indices = list.Indices();
    std::vector<int>& batch = batch_;
    batch.clear();
    const Texture* batchTexture = nullptr;
    auto flush = [&] {
        if (batch.empty()) return;
        [[maybe_unused]] DriverAllocations driver;
        bool complete = true;
        SDL_Texture* t = batchTexture ? Upload(renderer_, *batchTexture, INT_MAX, complete) : nullptr;
        if (!batchTexture || t) {
            SDL_RenderGeometry(renderer_, t, vertices.data(), static_cast<int>(vertices.size()), batch.data(),
                               static_cast<int>(batch.size()));
        }
        batch.clear();
    };
    for (const DrawList::Command& cmd : list.Commands()) {
        if (cmd.texture != batchTexture) {
            flush();
            batchTexture = cmd.texture;
        }
        batch.insert(batch.end(), indices.begin() + cmd.firstIndex, indices.begin() + cmd.firstIndex + cmd.indexCount);
    }
    flush();
}

void SdlDrawer::WaitForFrame() {
    // Reading a pixel back cannot return before every command drawing it has
    // run, so the driver holds no more than this one frame afterwards. Any
    // renderer SDL picked honours it, unlike a call into one graphics API.
    std::uint8_t pixel[4];
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);
}

bool SdlDrawer::ReadPixels(int width, int height, std::vector<std::uint8_t>& rgb) {
    rgb.assign(static_cast<std::size_t>(width) * height * 3, 0);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), width * 3) != 0) {
        Log::Error(std::string("Could not read the frame back: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
