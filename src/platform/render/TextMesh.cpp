#include "platform/render/TextMesh.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Font.h"

namespace engine {
namespace {

// Rasters larger than this would not fit a texture on small GPUs; the text is then set smaller and stretched.
constexpr int kMaxTextureSide = 4096;
constexpr int kMaxPixelSize = 1024;
constexpr int kPad = 1;  // a clear border so bilinear sampling never clips the strokes

// Returns at least one line, even for empty text, and a trailing newline adds an empty last line.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n') {
            lines.emplace_back();
        } else if (c != '\r') {
            // Dropping carriage returns makes "\r\n" break a line just as "\n" does.
            lines.back().push_back(c);
        }
    }
    return lines;
}

float PixelsPerUnit() {
    const Camera* camera = Camera::Main();
    if (!camera || camera->OrthographicSize() <= 0.0f) return 1.0f;
    return static_cast<float>(Screen::Height()) / (2.0f * camera->OrthographicSize());
}

// Copies coverage into white RGBA pixels, keeping the brighter of what is there.
void Blit(const Font::Bitmap& glyphs, int left, int top, int width, int height, std::vector<std::uint8_t>& rgba) {
    for (int y = 0; y < glyphs.height; ++y) {
        const int ty = top + y;
        if (ty < 0 || ty >= height) continue;
        for (int x = 0; x < glyphs.width; ++x) {
            const int tx = left + x;
            if (tx < 0 || tx >= width) continue;
            // Alpha is the last of a pixel's four bytes: in a canvas 10 wide, pixel (2, 1) has it
            // at (10 + 2) * 4 + 3 = 51.
            std::uint8_t& a = rgba[(static_cast<std::size_t>(ty) * width + tx) * 4 + 3];
            a = std::max(a, glyphs.alpha[static_cast<std::size_t>(y) * glyphs.width + x]);
        }
    }
}

// Clear pixels stay white, so filtering across a letter's edge fades only the alpha and brings in
// no dark fringe.
std::vector<std::uint8_t> ClearWhite(int width, int height) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 255);
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 0;
    return rgba;
}

// The first and the last row of a bitmap with any ink; first > last when it has none.
std::pair<int, int> InkRows(const Font::Bitmap& b) {
    int first = b.height, last = -1;
    for (int y = 0; y < b.height; ++y) {
        const auto row = b.alpha.begin() + static_cast<std::ptrdiff_t>(y) * b.width;
        if (std::any_of(row, row + b.width, [](std::uint8_t a) { return a > 0; })) {
            first = std::min(first, y);
            last = y;
        }
    }
    return {first, last};
}

// The clear rows kept between one line's ink and the next's at a pixel size: a twentieth of it.
int ClearRows(int pixelSize) { return std::max(1, pixelSize / 20); }

// Whether UTF-8 text has a letter of the Cyrillic block (U+0400 to U+04FF: two bytes, D0 to D3 first).
bool HasCyrillic(const std::string& utf8) {
    for (std::size_t i = 0; i + 1 < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0xD0 && c <= 0xD3 && (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) return true;
    }
    return false;
}

}  // namespace

TextMesh::TextMesh() = default;

const std::string& TextMesh::FontUsed() const {
    static const std::string cyrillic = kCyrillicFont;
    if (fontPath_ == kDefaultFont && HasCyrillic(text_)) return cyrillic;
    return fontPath_;
}
TextMesh::~TextMesh() = default;

void TextMesh::EnsureRaster() const {
    const int pixelSize = std::clamp(static_cast<int>(std::lround(characterSize_ * PixelsPerUnit())), 1, kMaxPixelSize);
    const int outline = outlineWidth_ > 0.0f && characterSize_ > 0.0f
                            ? std::max(1, static_cast<int>(std::lround(outlineWidth_ * pixelSize / characterSize_)))
                            : 0;
    // Compared in place: the text and font are copied only when they changed, never on a frame
    // that draws the same text again.
    const std::string& font = FontUsed();
    if (rastered_ && key_.text == text_ && key_.font == font && key_.pixelSize == pixelSize &&
        key_.outline == outline && key_.lineSpacing == lineSpacing_ && key_.alignment == alignment_) {
        return;
    }
    Key key;
    key.text = text_;
    key.font = font;
    key.pixelSize = pixelSize;
    key.outline = outline;
    key.lineSpacing = lineSpacing_;
    key.alignment = alignment_;
    Rasterise(key);
    key_ = std::move(key);
    rastered_ = true;
}

void TextMesh::Rasterise(const Key& requested) const {
    ++rasterCount_;
    boxWidth_ = boxHeight_ = padUnits_ = 0.0f;
    const std::shared_ptr<Font> font = Font::Load(requested.font);
    if (!font || requested.text.empty() || characterSize_ <= 0.0f) {
        fill_.reset();
        outline_.reset();
        return;
    }
    const std::vector<std::string> lines = SplitLines(requested.text);
    int size = requested.pixelSize;
    int outline = requested.outline;
    int width = 0, height = 0, skip = 0, lineHeight = 0;
    std::vector<int> lineWidths;
    // Measure, shrinking the raster (not the text) until it fits a texture.
    for (;;) {
        const Font::Metrics m = font->GetMetrics(size);
        skip = static_cast<int>(std::lround(m.lineSkip * requested.lineSpacing));
        lineWidths.clear();
        int widest = 0;
        for (const std::string& line : lines) {
            lineWidths.push_back(font->MeasureWidth(line, size));
            widest = std::max(widest, lineWidths.back());
        }
        width = widest + 2 * outline;
        lineHeight = m.height + 2 * outline;
        height = skip * static_cast<int>(lines.size() - 1) + lineHeight;
        const int side = std::max(width, height) + 2 * kPad;
        if (side <= kMaxTextureSide || size <= 1) break;
        const float shrink = static_cast<float>(kMaxTextureSide - 2 * kPad) / static_cast<float>(side);
        const int smaller = std::max(1, static_cast<int>(static_cast<float>(size) * shrink));
        outline = outline > 0 ? std::max(1, outline * smaller / size) : 0;
        size = smaller;
    }
    // The Cyrillic font keeps room above and below its letters for the stacked marks of scripts the
    // game never shows, half as tall again as its letters: its line box is taken from the ink of its
    // tallest Russian letters instead (the dots of "Ё" to the tail of "Щ" and "у"), with clear rows
    // round it, so its text is not set smaller than the game's font for room it never uses.
    int trimTop = 0;
    if (requested.font == kCyrillicFont) {
        const auto [first, last] = InkRows(font->RenderLine("ЁЙЩДрудб", size, outline));
        if (first <= last) {
            const int clear = ClearRows(size);
            trimTop = std::max(0, first - clear);
            lineHeight = last - first + 1 + 2 * clear;
            skip = static_cast<int>(std::lround(static_cast<float>(lineHeight) * requested.lineSpacing));
            height = skip * static_cast<int>(lines.size() - 1) + lineHeight;
        }
    }
    // Each line's pictures, and where its ink begins and ends (the outline's, when it has one).
    std::vector<Font::Bitmap> fills, strokes;
    std::vector<int> tops;
    int inkBottom = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        fills.push_back(font->RenderLine(lines[i], size, 0));
        strokes.push_back(outline > 0 ? font->RenderLine(lines[i], size, outline) : Font::Bitmap{});
        // The outline's picture sits on the line's top, the fill's `outline` further in: the same ink.
        auto [first, last] = InkRows(outline > 0 ? strokes.back() : fills.back());
        first -= trimTop;
        last -= trimTop;
        // A line goes the font's line height below the one above, and further when the marks of
        // its capitals (the dots of "Ё", the accent of "É") would reach the descenders above them.
        int top = i == 0 ? 0 : tops.back() + skip;
        if (i > 0 && first <= last) top = std::max(top, inkBottom - first + 1 + ClearRows(size));
        tops.push_back(top);
        if (first <= last) inkBottom = top + last;
    }
    height = std::max(height, tops.back() + lineHeight);
    const float unitsPerPixel = characterSize_ / static_cast<float>(size);
    boxWidth_ = static_cast<float>(width) * unitsPerPixel;
    boxHeight_ = static_cast<float>(height) * unitsPerPixel;
    padUnits_ = static_cast<float>(kPad) * unitsPerPixel;

    const int texW = std::max(1, width) + 2 * kPad;
    const int texH = std::max(1, height) + 2 * kPad;
    std::vector<std::uint8_t> fill = ClearWhite(texW, texH);
    std::vector<std::uint8_t> stroke = outline > 0 ? ClearWhite(texW, texH) : std::vector<std::uint8_t>();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int lineWidth = lineWidths[i] + 2 * outline;
        int left = 0;
        if (requested.alignment == Alignment::Center) left = (width - lineWidth) / 2;
        if (requested.alignment == Alignment::Right) left = width - lineWidth;
        const int top = kPad + tops[i] - trimTop;
        Blit(fills[i], kPad + left + outline, top + outline, texW, texH, fill);
        if (outline > 0) Blit(strokes[i], kPad + left, top, texW, texH, stroke);
    }
    auto store = [&](std::shared_ptr<Texture>& slot, std::vector<std::uint8_t> pixels, const char* name) {
        if (pixels.empty()) {
            slot.reset();
        } else if (slot) {
            slot->SetPixels(texW, texH, std::move(pixels));
        } else {
            slot = std::make_shared<Texture>(texW, texH, std::move(pixels), name);
        }
    };
    store(fill_, std::move(fill), "text");
    store(outline_, std::move(stroke), "text outline");
}

float TextMesh::Width() const {
    EnsureRaster();
    return boxWidth_;
}

float TextMesh::Height() const {
    EnsureRaster();
    return boxHeight_;
}

void TextMesh::LocalBox(float& x0, float& y0, float& x1, float& y1) const {
    EnsureRaster();
    // Relies on the anchors being numbered row by row from the upper left. Value 4 centres the box
    // on the origin; value 8 gives x from -width to 0 and y from 0 to height.
    const int a = static_cast<int>(anchor_);
    const float column = static_cast<float>(a % 3) * 0.5f;  // 0 left, 0.5 centre, 1 right
    const float row = static_cast<float>(a / 3) * 0.5f;     // 0 upper, 0.5 middle, 1 lower
    x0 = -column * boxWidth_;
    x1 = x0 + boxWidth_;
    y1 = row * boxHeight_;
    y0 = y1 - boxHeight_;
}

Bounds TextMesh::WorldBounds() const {
    float x0, y0, x1, y1;
    LocalBox(x0, y0, x1, y1);
    const Mat4& m = Owner()->LocalToWorld();
    // Takes in all four corners, since under a rotation any of them may be the outermost.
    Bounds b{m.TransformPoint({x0, y0, 0}), {}};
    b.Encapsulate(m.TransformPoint({x1, y0, 0}));
    b.Encapsulate(m.TransformPoint({x1, y1, 0}));
    b.Encapsulate(m.TransformPoint({x0, y1, 0}));
    return b;
}

void TextMesh::Submit(DrawList& list) const {
    float x0, y0, x1, y1;
    LocalBox(x0, y0, x1, y1);
    // Tested only after LocalBox, which brings the raster up to date and may set or drop fill_.
    if (!fill_) return;
    // The box leaves out the clear border but the textures include it. Growing the quad by the
    // same amount lets u and v run from 0 to 1 without stretching the letters.
    x0 -= padUnits_;
    y0 -= padUnits_;
    x1 += padUnits_;
    y1 += padUnits_;
    const Mat4& m = Owner()->LocalToWorld();
    const Vec3 p[4] = {m.TransformPoint({x0, y1, 0}), m.TransformPoint({x1, y1, 0}), m.TransformPoint({x1, y0, 0}),
                       m.TransformPoint({x0, y0, 0})};
    const float depth = Owner()->Position().z;
    auto quad = [&](const Texture* texture, const Rgba& tint) {
        if (tint.a <= 0.0f) return;
        const Rgba8 c = Rgba8::From(tint);
        const DrawList::Vertex v[4] = {
            {p[0].x, p[0].y, 0, 0, c}, {p[1].x, p[1].y, 1, 0, c}, {p[2].x, p[2].y, 1, 1, c}, {p[3].x, p[3].y, 0, 1, c}};
        list.AddQuad(texture, SortingOrder(), depth, v);
    };
    // The stroke goes under the letters; both fade with the text's alpha.
    if (outline_) quad(outline_.get(), {outlineColor_.r, outlineColor_.g, outlineColor_.b, outlineColor_.a * color_.a});
    quad(fill_.get(), color_);
}

}  // namespace engine
