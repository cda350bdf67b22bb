#pragma once

#include <array>
#include <string>

#include "app/GAMES_LEVEL.h"
#include "input/touchType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Rgba.h"

class Games_CompleteEffect;
class Games_General;
class PopUp_Buttons;
class TouchableObjectController;

// What every mini-game scene is built from: its camera, its background, the touch dispatcher,
// the home button's template and the completion burst. A game's builder has Make<T> build these
// and its controller, and adds only what is its own.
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

// What one game's frame has of its own: the camera's colour and how its dispatcher finds what a
// finger touches.
struct Look {
    engine::Rgba background;
    touchType touchBy = touchType::touchTestBy_mesh;
    // Where pictures overlap, the one drawn in front is the one touched.
    bool frontIsTouched = false;
    // A release where the finger no longer covers what it holds counts as a release.
    bool releaseOutsideIsRelease = false;
    // What stands between the background and the rest (clouds, curtains), made right after the
    // background as it always was: a scene's objects are told and updated in the order made.
    void (*scenery)() = nullptr;
    // A second dispatcher, alike, for a set of things touched apart from the round's (the tools).
    bool secondDispatcher = false;
};

// The common parts of a game's scene, made in the order every game had them: the look registry
// (a scene's teeth are dressed when its controller starts), the camera, the background, the
// scenery, the dispatchers and the completion burst.
struct Common {
    engine::GameObject* camera = nullptr;
    std::array<TouchableObjectController*, 2> dispatchers{};
    Games_CompleteEffect* effect = nullptr;
};
Common MakeCommon(const std::string& scene, const Look& look);
// The frame's fields of a game's controller: its level, the first dispatcher, the burst, the home
// button.
void Wire(Games_General& game, GAMES_LEVEL level, const Common& common);

// A game's scene under construction. Its controller is made by the first Game(), where the builder
// calls it: after the parts the game makes first, as each builder always made it, so everything
// starts and updates in the same order and a recorded run plays back to the same state.
template <class T>
class Scene {
public:
    Scene(GAMES_LEVEL level, const Look& look) : level_(level), common_(MakeCommon(T::kSceneName, look)) {}

    engine::GameObject* Camera() const { return common_.camera; }
    TouchableObjectController* Dispatcher(std::size_t i = 0) const { return common_.dispatchers.at(i); }

    T* Game() {
        if (!game_) {
            engine::GameObject* owner = engine::GameObject::Create(T::kSceneName);
            game_ = owner->AddComponent<T>();
            Wire(*game_, level_, common_);
        }
        return game_;
    }

private:
    GAMES_LEVEL level_;
    Common common_;
    T* game_ = nullptr;
};

// The scene of the game controlled by T, playing `level` (which level comes after it).
template <class T>
Scene<T> Make(GAMES_LEVEL level, const Look& look) {
    return Scene<T>(level, look);
}

}  // namespace GamesScene
