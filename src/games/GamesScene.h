#pragma once

#include <string>

#include "input/touchType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Rgba.h"

class Games_CompleteEffect;
class PopUp_Buttons;
class TouchableObjectController;

// What every mini-game scene is built from: its camera, its background, the touch dispatcher,
// the home button's template and the completion burst. The games' builders call these, then add
// their own templates and controller.
namespace GamesScene {

// The game camera: the view is 768 units high, centred on the origin.
engine::GameObject* Camera(const engine::Rgba& background);
// The scene's background picture "bg_<scene in lower case>" from its own atlas, far behind
// everything; drawn wider than the widest view.
engine::GameObject* Background(const std::string& scene);
// Every small thing a child takes or taps is found within this many world units across: about 12 mm
// of a 6.5-inch phone's 68 mm high screen, what a small finger covers.
constexpr float kMinTouchSize = 140.0f;
// And a finger landing this far beside a picture (about 5 mm) still takes it.
constexpr float kTouchMargin = 60.0f;
// The touch dispatcher, with touch areas of at least kMinTouchSize and kTouchMargin all round.
TouchableObjectController* Dispatcher(touchType useTouchBy);
// The home button, top left; each call makes one.
PopUp_Buttons* HomeButton();
// Confetti from both lower corners and a burst of stars in the middle, waiting inactive.
Games_CompleteEffect* CompleteEffect();

}  // namespace GamesScene
