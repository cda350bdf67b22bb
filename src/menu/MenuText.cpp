#include "menu/MenuText.h"

#include <algorithm>
#include <cstdint>

namespace MenuText {

using namespace engine;

namespace {

// The warm, dark plum of every outline in the game.
constexpr Rgba kOutline{0.29f, 0.11f, 0.25f, 1.0f};

// Breaks the longest line at the space nearest its middle; false when it has no space.
bool BreakWidestLine(std::string& text) {
    std::size_t bestStart = 0, bestLength = 0;
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end - start > bestLength) {
            bestStart = start;
            bestLength = end - start;
        }
        start = end + 1;
    }
    const std::size_t middle = bestStart + bestLength / 2;
    std::size_t best = std::string::npos;
    for (std::size_t i = bestStart; i < bestStart + bestLength; ++i) {
        if (text[i] != ' ') continue;
        if (best == std::string::npos || (i > middle ? i - middle : middle - i) < (best > middle ? best - middle : middle - best)) best = i;
    }
    if (best == std::string::npos) return false;
    text[best] = '\n';
    return true;
}

}  // namespace

TextMesh* Create(GameObject* parent, const std::string& name, const Vec3& position, float size, const Rgba& colour) {
    GameObject* o = GameObject::Create(name, parent);
    o->SetLocalPosition(position);
    auto* text = o->AddComponent<TextMesh>();
    text->SetCharacterSize(size);
    text->SetAnchor(TextMesh::Anchor::MiddleCenter);
    text->SetAlignment(TextMesh::Alignment::Center);
    text->SetColor(colour);
    text->SetOutline(kOutline, size * 0.09f);
    return text;
}

void Fit(TextMesh* text, float maxWidth, float maxHeight, bool breakLines) {
    if (!text || text->Text().empty()) return;
    if (breakLines && text->Width() > maxWidth) {
        const std::string single = text->Text();
        const float before = text->Width();
        std::string broken = single;
        if (BreakWidestLine(broken)) {
            text->SetText(broken);
            // Another line as wide: the break only cost a line.
            if (text->Width() > before * 0.95f) text->SetText(single);
        }
    }
    // The raster rounds to whole pixels, so a size scaled once may still be a little too large.
    const float smallest = text->CharacterSize() * 0.6f;
    for (int attempt = 0; attempt < 4; ++attempt) {
        const float w = text->Width(), h = text->Height();
        float scale = 1.0f;
        if (w > maxWidth && w > 0.0f) scale = maxWidth / w;
        if (h * scale > maxHeight && h > 0.0f) scale = maxHeight / h;
        if (scale >= 1.0f) return;
        const float size = std::max(smallest, text->CharacterSize() * scale * 0.99f);
        if (size >= text->CharacterSize()) return;
        text->SetOutline(text->OutlineColor(), text->OutlineWidth() * size / text->CharacterSize());
        text->SetCharacterSize(size);
    }
}

std::string ToUpper(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c0 = static_cast<unsigned char>(utf8[i]);
        if (c0 < 0x80) {
            out += (c0 >= 'a' && c0 <= 'z') ? static_cast<char>(c0 - 0x20) : static_cast<char>(c0);
            ++i;
            continue;
        }
        if ((c0 & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
            std::uint32_t cp = ((c0 & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            if ((cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) || (cp >= 0x430 && cp <= 0x44F)) {
                cp -= 0x20;  // Latin-1 accented letters, Cyrillic a to ya
            } else if (cp >= 0x450 && cp <= 0x45F) {
                cp -= 0x50;  // Cyrillic io and the rest of its row
            } else if (cp == 0x153) {
                cp = 0x152;  // oe
            }
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
            i += 2;
            continue;
        }
        // Longer sequences have no letters of these languages: copied as they are.
        std::size_t length = (c0 & 0xF0) == 0xE0 ? 3 : (c0 & 0xF8) == 0xF0 ? 4 : 1;
        out.append(utf8, i, length);
        i += length;
    }
    return out;
}

}  // namespace MenuText
