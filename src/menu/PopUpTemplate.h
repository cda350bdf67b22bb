#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Vec3.h"
#include "textures/AtlasNames.h"

class ButtonsMain;

// The parts every window template is made of: the window with its dimming plane, its panel ("bg")
// and its close button ("buttonClose"), and the buttons on it. Everything a window shows is tagged
// "popup", so it answers while the game is paused under it.
namespace PopUpTemplate {

// The atlas of the menu's and the windows' own pictures.
inline constexpr const char* kAtlas = AtlasNames::kMenu;

// A window object named `name`, with its panel and close button; the caller adds the window's
// component after its own parts. The grown-ups' gate takes a plainer panel and close button than
// the child-facing windows.
engine::GameObject* Window(const std::string& name, const std::string& panel = "popup_panel",
                           const std::string& close = "button_close", float closeSize = 0.8f);
// A button showing `texture` of the menu atlas at `position` on `parent`, tagged "popup". The
// picture is drawn at `size` times its own size: the button's transform is its press animation's.
ButtonsMain* Button(engine::GameObject* parent, const std::string& name, const std::string& texture,
                    const engine::Vec3& position, float size = 1.0f);

}  // namespace PopUpTemplate
