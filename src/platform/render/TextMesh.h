#pragma once

#include <memory>
#include <string>

#include "platform/core/ColorTarget.h"
#include "platform/core/Rgba.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace engine {

class Font;

// Text drawn in the world: UTF-8 with "\n" between lines, set in the game's font.
// The whole block is a box placed on the object's origin by its anchor; lines are
// aligned inside the box. The text is rasterised into a texture at the main
// camera's pixel density, so it stays crisp on any screen, and again only when the
// text, its size, outline width, spacing, alignment, font or that density change:
// colours are vertex tints, so colour tweens cost nothing.
class TextMesh : public Renderer, public ColorTarget {
public:
    // Which point of the text box sits on the object's origin.
    enum class Anchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
    enum class Alignment { Left, Center, Right };

    static constexpr const char* kDefaultFont = "Fonts/Comfortaa-Bold";
    // Text in the game's font that has Cyrillic letters in it is set in this one instead: the
    // game's font draws the Cyrillic "т" like an "m", which a child learning to read takes for one.
    // Its Cyrillic is drawn for reading, and its line height clears the dots of "Ё".
    static constexpr const char* kCyrillicFont = "Fonts/Andika-Bold";

    TextMesh();
    ~TextMesh() override;

    const std::string& Text() const { return text_; }
    void SetText(std::string utf8) { text_ = std::move(utf8); }
    // The font's em height in world units (about the height of a capital plus descender).
    float CharacterSize() const { return characterSize_; }
    void SetCharacterSize(float worldUnits) { characterSize_ = worldUnits; }
    Anchor GetAnchor() const { return anchor_; }
    void SetAnchor(Anchor anchor) { anchor_ = anchor; }
    Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(Alignment alignment) { alignment_ = alignment; }
    // Baseline-to-baseline distance as a multiple of the font's own.
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float factor) { lineSpacing_ = factor; }
    const Rgba& Color() const { return color_; }
    void SetColor(const Rgba& c) { color_ = c; }
    // A stroke around the letters, `width` world units wide; 0 turns it off.
    void SetOutline(const Rgba& color, float width) {
        outlineColor_ = color;
        outlineWidth_ = width;
    }
    const Rgba& OutlineColor() const { return outlineColor_; }
    float OutlineWidth() const { return outlineWidth_; }
    // A font resource path; the game's font by default (kCyrillicFont for Cyrillic text).
    void SetFont(std::string resourcePath) { fontPath_ = std::move(resourcePath); }
    // The font the text is set in: the one set, or kCyrillicFont for Cyrillic text in the game's font.
    const std::string& FontUsed() const;

    // The text box in world units, before the object's scale.
    float Width() const;
    float Height() const;
    // How many times the text has been rasterised (to see that nothing is redone needlessly).
    int RasterCount() const { return rasterCount_; }

    Rgba TweenColor() const override { return color_; }
    void SetTweenColor(const Rgba& c) override { color_ = c; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    struct Key {
        std::string text;
        std::string font;
        int pixelSize = 0;
        int outline = 0;
        float lineSpacing = 1.0f;
        Alignment alignment = Alignment::Left;
    };

    // Rasterises when anything the pixels depend on changed since the last time.
    void EnsureRaster() const;
    void Rasterise(const Key& key) const;
    // The box's local corners: left, bottom, right, top.
    void LocalBox(float& x0, float& y0, float& x1, float& y1) const;

    std::string text_;
    std::string fontPath_ = kDefaultFont;
    float characterSize_ = 40.0f;
    Anchor anchor_ = Anchor::UpperLeft;
    Alignment alignment_ = Alignment::Left;
    float lineSpacing_ = 1.0f;
    Rgba color_ = Rgba::White();
    Rgba outlineColor_{0.29f, 0.13f, 0.22f, 1.0f};
    float outlineWidth_ = 0.0f;

    // The raster and what it was made from. Rasterising is a cache fill, so it happens in const calls.
    mutable Key key_;
    mutable bool rastered_ = false;
    mutable std::shared_ptr<Texture> fill_;
    mutable std::shared_ptr<Texture> outline_;
    mutable float boxWidth_ = 0.0f;   // world units
    mutable float boxHeight_ = 0.0f;
    mutable float padUnits_ = 0.0f;   // transparent border of the textures, world units
    mutable int rasterCount_ = 0;
};

}  // namespace engine
