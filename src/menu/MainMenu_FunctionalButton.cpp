#include "menu/MainMenu_FunctionalButton.h"

#include <string>

using namespace engine;

bool MainMenu_FunctionalButton::OpensGate() const {
    return selfButtonType == BUTTON_TYPE::APP || selfButtonType == BUTTON_TYPE::EMAIL || selfButtonType == BUTTON_TYPE::VK ||
           selfButtonType == BUTTON_TYPE::FB;
}

float MainMenu_FunctionalButton::Width() const {
    const AtlasSprite* sprite = selfSprite.Get();
    if (!sprite) return 0.0f;
    // The breathing and the press swell come and go: the width is the picture's at rest.
    return sprite->Size().x * sprite->Scale().x;
}

void MainMenu_FunctionalButton::ShowWait(bool waiting, float remaining, float total) {
    GameObject* clock = waitClock.Get();
    if (!clock) return;
    if (clock->ActiveSelf() != waiting) clock->SetActive(waiting);
    if (!waiting || total <= 0.0f) return;
    // The long hand walks back to twelve as the wait runs out: a full turn for the whole wait.
    if (GameObject* hand = clock->Find("hand")) hand->SetLocalEulerAngles({0.0f, 0.0f, 360.0f * remaining / total});
}

void MainMenu_FunctionalButton::DescribeState(State& out) const {
    ButtonsMain::DescribeState(out);
    static constexpr const char* kNames[] = {"APP", "EMAIL", "VK", "FB", "RATE", "MUSIC"};
    const auto type = static_cast<std::size_t>(selfButtonType);
    out.emplace_back("type", type < std::size(kNames) ? kNames[type] : "?");
    if (selfButtonType == BUTTON_TYPE::MUSIC && selfSprite) out.emplace_back("texture", selfSprite->TextureName());
    const GameObject* clock = waitClock.Get();
    out.emplace_back("waiting", clock && clock->ActiveSelf() ? "true" : "false");
}
