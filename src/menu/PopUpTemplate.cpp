#include "menu/PopUpTemplate.h"

#include "app/SceneArt.h"
#include "input/ButtonsMain.h"
#include "menu/PopUp_FadeController.h"
#include "platform/render/AtlasSprite.h"

namespace PopUpTemplate {

using namespace engine;

namespace {

void TagTree(GameObject* o) {
    o->SetTag("popup");
    for (const auto& child : o->Children()) TagTree(child.get());
}

}  // namespace

GameObject* Window(const std::string& name, const std::string& panel, const std::string& close, float closeSize) {
    GameObject* window = GameObject::Create(name);
    window->SetTag("popup");
    window->AddComponent<PopUp_FadeController>();
    GameObject* bg = SceneArt::Sprite(kAtlas, panel, {0, 0, 0}, window);
    bg->SetName("bg");
    // The close button sits on the panel's top-right corner. Everything on the window is nearer
    // than the panel, and the panel nearer than the dimming plane just behind the window.
    Button(window, "buttonClose", close, {425, 262, -1}, closeSize);
    TagTree(window);
    return window;
}

ButtonsMain* Button(GameObject* parent, const std::string& name, const std::string& texture, const Vec3& position,
                    float size) {
    GameObject* o = SceneArt::Sprite(kAtlas, texture, position, parent);
    o->SetName(name);
    if (auto* sprite = o->GetComponent<AtlasSprite>()) sprite->SetScale({size, size});
    TagTree(o);
    auto* button = o->AddComponent<ButtonsMain>();
    button->useTouchBy = touchType::touchTestBy_mesh;
    return button;
}

}  // namespace PopUpTemplate
