#pragma once

namespace engine {

// A picture a bone can show: a texture index within one of the animation's atlases.
// Indices rather than names keep the per-frame work free of string look-ups; the
// atlas index is a slot of the skeleton's atlas list (or of the instance's list,
// which may grow when game code brings in a picture from another atlas).
struct TextureRef {
    int atlas = -1;
    int texture = -1;

    constexpr bool Valid() const { return atlas >= 0 && texture >= 0; }
    constexpr bool operator==(const TextureRef&) const = default;
};

}  // namespace engine
