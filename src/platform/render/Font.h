#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct _TTF_Font;

namespace engine {

// A TrueType font of the baked resources, rasterised at any pixel size. One
// handle per font file is shared for the whole run; its size and outline are set
// for each call, so calls must not interleave across threads.
class Font {
public:
    struct Metrics {
        int height = 0;    // ascent plus descent, pixels
        int ascent = 0;
        int lineSkip = 0;  // baseline to baseline
    };
    // One channel of coverage, rows top to bottom.
    struct Bitmap {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> alpha;
    };

    // The font at a resource path ("Fonts/Comfortaa-Bold"); null, with an error line once, when it cannot be opened.
    static std::shared_ptr<Font> Load(const std::string& path);

    explicit Font(_TTF_Font* font) : font_(font) {}
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    Metrics GetMetrics(int pixelSize);
    // Whether the font draws this character itself (not as the missing-glyph box).
    bool HasGlyph(char32_t codepoint) const;
    // Advance width of a line of UTF-8 text, pixels.
    int MeasureWidth(const std::string& utf8, int pixelSize);
    // A line of UTF-8 text; with `outline` > 0 its strokes grow by that many pixels on every
    // side (the bitmap is 2 * outline larger each way). Empty text gives an empty bitmap.
    Bitmap RenderLine(const std::string& utf8, int pixelSize, int outline);

private:
    void Prepare(int pixelSize, int outline);

    _TTF_Font* font_;
};

}  // namespace engine
