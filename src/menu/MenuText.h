#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Rgba.h"
#include "platform/core/Vec3.h"
#include "platform/render/TextMesh.h"

// The menu's and the windows' captions: text objects in one look, kept inside the room they have
// whatever the language makes of them.
namespace MenuText {

// A text centred on `position` (local to `parent`), in the game's font with the warm outline.
engine::TextMesh* Create(engine::GameObject* parent, const std::string& name, const engine::Vec3& position, float size,
                         const engine::Rgba& colour);

// Keeps the text within `maxWidth` x `maxHeight` world units: a line too wide is broken at the space
// nearest its middle (once), and what is still too large shrinks, never below 60% of its size.
// With `breakLines` false the text keeps its lines and only shrinks (a caption on a button).
void Fit(engine::TextMesh* text, float maxWidth, float maxHeight, bool breakLines = true);

// Upper case of the letters of the game's languages (Latin with its accents, Cyrillic); everything
// else unchanged.
std::string ToUpper(const std::string& utf8);

}  // namespace MenuText
