/*
 * Builds the parts that the mini-game scenes share and hands them to the game's controller.
 * MakeCommon creates them in a fixed order and returns the ones needed later; Scene::Game then
 * adds the controller and calls Wire, which stores them in its fields. The home button is only
 * passed on as a function, and the controller makes it when it starts.
 */
#include "games/GamesScene.h"

#include <algorithm>
#include <cctype>

#include "app/SceneArt.h"
#include "app/SkinRegistry.h"
#include "app/UsefulFeatures.h"
#include "games/Games_CompleteEffect.h"
#include "games/Games_General.h"
#include "input/PopUp_Buttons.h"
#include "input/TouchableObjectController.h"
#include "platform/render/Camera.h"
#include "games/ParticlePresets.h"
#include "platform/render/ParticleSystem.h"
#include "textures/AtlasNames.h"

using namespace engine;

namespace GamesScene {

GameObject* Camera(const Rgba& background) {
    GameObject* o = GameObject::Create("Main Camera");
    o->SetPosition({0, 0, -100});
    auto* camera = o->AddComponent<engine::Camera>();
    // The orthographic size is half the view's height: 2 * 384 = 768 units.
    camera->SetOrthographicSize(384.0f);
    camera->SetBackgroundColor(background);
    return o;
}

GameObject* Background(const std::string& scene) {
    std::string name = "bg_";
    // "FindItem" becomes "bg_finditem". The cast to unsigned char matters because tolower is
    // undefined for negative char values.
    for (char c : scene) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return SceneArt::Background(name, name, {0, 0, 100});
}

TouchableObjectController* Dispatcher(touchType useTouchBy) {
    auto* d = GameObject::Create("TouchableObjectController")->AddComponent<TouchableObjectController>();
    d->useTouchBy = useTouchBy;
    d->minTouchSize = kMinTouchSize;
    d->touchMargin = kTouchMargin;
    return d;
}

PopUp_Buttons* HomeButton() {
    GameObject* o = SceneArt::Sprite(AtlasNames::kUi, "button_home", {0, 0, 0});
    o->SetName("btnMainMenu");
    auto* button = o->AddComponent<PopUp_Buttons>();
    button->useTouchBy = touchType::touchTestBy_mesh;
    button->buttonType = PopUp_Buttons::POPUP_BUTTONS_TYPE::menu;
    button->IsAnimation = true;
    return button;
}

Games_CompleteEffect* CompleteEffect() {
    GameObject* root = GameObject::Create("CompleteEffect");
    auto* effect = root->AddComponent<Games_CompleteEffect>();
    auto burst = [root](const char* name, const Vec3& at) {
        GameObject* o = GameObject::Create(name, root);
        o->SetLocalPosition(at);
        ParticleSystem* ps = o->AddComponent<ParticleSystem>();
        // Inactive until Games_CompleteEffect::Launch switches the object on, which starts the
        // burst.
        o->SetActive(false);
        return ps;
    };
    // The cannons stand in the lower corners of the layout's width, inside the view on any screen.
    const float x = std::min(600.0f, UsefulFeatures::CameraSize().x / 2.0f - 60.0f);
    // A 4:3 view is 1024 wide and gives x = 512 - 60 = 452; a 16:9 view would give about 622 and
    // is held to 600.
    ParticlePresets::Confetti(*burst("ConfettiLeft", {-x, -420, -20}), 68.0f);
    ParticlePresets::Confetti(*burst("ConfettiRight", {x, -420, -20}), 112.0f);
    ParticlePresets::SparkleBurst(*burst("Stars", {0, 60, -21}));
    return effect;
}

Common MakeCommon(const std::string& scene, const Look& look) {
    app::EnsureSkinRegistry();
    Common common;
    common.camera = Camera(look.background);
    Background(scene);
    if (look.scenery) look.scenery();
    // Both dispatchers get the same settings; without a second one, dispatchers[1] stays null.
    for (std::size_t i = 0; i < (look.secondDispatcher ? 2u : 1u); ++i) {
        TouchableObjectController* d = Dispatcher(look.touchBy);
        if (look.frontIsTouched) d->touchObjectReturn = TouchableObjectController::TOUCH_OBJECT_RETURN::z_order_front;
        d->releaseOutsideIsRelease = look.releaseOutsideIsRelease;
        common.dispatchers[i] = d;
    }
    common.effect = CompleteEffect();
    return common;
}

// Has to run before the controller's Start, which reads the dispatcher to register for touches and
// calls prefab_ButtonsMainMenu. Only the first dispatcher is wired; a builder reaches the second
// through Scene::Dispatcher(1).
void Wire(Games_General& game, GAMES_LEVEL level, const Common& common) {
    game.currentLevel = level;
    game.script_TouchableObjectController = common.dispatchers[0];
    game.script_CompleteEffect = common.effect;
    game.prefab_ButtonsMainMenu = HomeButton;
}

}  // namespace GamesScene
