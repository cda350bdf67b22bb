/*
 * Opens fonts through SDL_ttf, measures text and renders single lines to coverage bitmaps. Load
 * hands out one shared Font per path. Size and outline are state of the open font, so the methods
 * that depend on them call Prepare first rather than rely on what an earlier call left behind.
 */
#include "platform/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>

#include "platform/core/Log.h"
#include "platform/storage/Resources.h"

namespace engine {

std::shared_ptr<Font> Font::Load(const std::string& path) {
    // Fonts stay open for the run: texts re-rasterise whenever the screen density changes.
    static std::map<std::string, std::shared_ptr<Font>> cache;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("The font library did not start: ") + TTF_GetError());
        // Failures are cached as null too, so a broken font is logged once and not tried again on
        // each request.
        cache[path] = nullptr;
        return nullptr;
    }
    std::shared_ptr<Font> font;
    const auto file = Resources::FilePath(path);
    if (!file) {
        Log::Error(path + " Load Error font");
    } else if (TTF_Font* handle = TTF_OpenFont(file->c_str(), 32)) {
        TTF_SetFontKerning(handle, 1);
        font = std::make_shared<Font>(handle);
    } else {
        Log::Error("Could not open the font " + *file + ": " + TTF_GetError());
    }
    cache[path] = font;
    return font;
}

Font::~Font() {
    // The static cache can outlive the font library at exit, and a font must not be closed after
    // the library has shut down.
    if (TTF_WasInit()) TTF_CloseFont(font_);
}

void Font::Prepare(int pixelSize, int outline) {
    TTF_SetFontOutline(font_, 0);  // sizes are set without an outline, as SDL_ttf expects
    TTF_SetFontSize(font_, pixelSize);
    TTF_SetFontOutline(font_, outline);
}

Font::Metrics Font::GetMetrics(int pixelSize) {
    Prepare(pixelSize, 0);
    return {TTF_FontHeight(font_), TTF_FontAscent(font_), TTF_FontLineSkip(font_)};
}

bool Font::HasGlyph(char32_t codepoint) const {
    return TTF_GlyphIsProvided32(font_, static_cast<Uint32>(codepoint)) != 0;
}

// Text that is empty or cannot be measured has width 0. The width is without an outline, so an
// outlined line can render wider.
int Font::MeasureWidth(const std::string& utf8, int pixelSize) {
    if (utf8.empty()) return 0;
    Prepare(pixelSize, 0);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font_, utf8.c_str(), &w, &h) != 0) return 0;
    return w;
}

Font::Bitmap Font::RenderLine(const std::string& utf8, int pixelSize, int outline) {
    Bitmap out;
    if (utf8.empty()) return out;
    Prepare(pixelSize, outline);
    // The text is drawn white because only its coverage is kept.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font_, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    TTF_SetFontOutline(font_, 0);
    // A failed render gives the same empty bitmap as empty text.
    if (!surface) return out;
    // Blended text is 32-bit ARGB with the coverage in alpha.
    SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb) {
        out.width = argb->w;
        out.height = argb->h;
        out.alpha.resize(static_cast<std::size_t>(out.width) * out.height);
        SDL_LockSurface(argb);
        for (int y = 0; y < out.height; ++y) {
            // The pitch is in bytes and can exceed four times the width, so the row is found by
            // byte offset before the cast to pixels.
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
            for (int x = 0; x < out.width; ++x) {
                // Alpha is the top byte: 0x80FFFFFF gives 128.
                out.alpha[static_cast<std::size_t>(y) * out.width + x] = static_cast<std::uint8_t>(row[x] >> 24);
            }
        }
        SDL_UnlockSurface(argb);
        // Without a conversion argb is the surface itself, which is freed below; freeing it here
        // as well would release it twice.
        if (argb != surface) SDL_FreeSurface(argb);
    }
    SDL_FreeSurface(surface);
    return out;
}

}  // namespace engine
