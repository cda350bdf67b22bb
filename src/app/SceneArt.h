#pragma once

#include <cstdint>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"

// Scene builders place pictures with this: an object showing one texture of an atlas,
// drawn with the atlas's placeholder until the texture service swaps in the real image.
namespace SceneArt {

// A new object named after the texture, at a local position under `parent` (or a root).
engine::GameObject* Sprite(const std::string& atlas, const std::string& texture, const engine::Vec3& position,
                           engine::GameObject* parent = nullptr);
// A scene's full-screen background (pivot at its centre), with a mirrored copy joined to either
// side: the picture covers the widest views the game takes (1800 units), and the copies carry it
// on without a seam where a screen is wider still (21:9, 32:9), so no bare bar shows there.
engine::GameObject* Background(const std::string& atlas, const std::string& texture, const engine::Vec3& position);
// Joins a mirrored copy to either side of a picture made by Sprite whose pivot is its centre (a
// background, a road across the whole scene).
void MirrorSides(engine::GameObject* picture);
// A flat rectangle of one colour (RGBA, 0xRRGGBBAA) centred at a local position: grounds, stripes,
// backdrops. It needs no atlas, so nothing is swapped in later.
engine::GameObject* Band(const std::string& name, const engine::Vec3& centre, const engine::Vec2& size, std::uint32_t rgba,
                         engine::GameObject* parent = nullptr);
// Keeps a root object in a corner of the main camera's view on every screen shape: `corner` is
// (-1 or 1, -1 or 1) for left or right, bottom or top, `inset` the distance of the object's
// position from the view's edges in world units. It follows the view when the window changes.
void PinToCorner(engine::GameObject* object, const engine::Vec2& corner, const engine::Vec2& inset);

}  // namespace SceneArt
