#pragma once

#include <cstdint>

#include "input/ButtonsMain.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/AtlasSprite.h"

// One of the small buttons along the bottom of the menu: mail to the makers, their two social pages,
// the music switch (and, hidden in every edition, the rate prompt and the makers' other apps).
class MainMenu_FunctionalButton : public ButtonsMain {
public:
    enum class BUTTON_TYPE : std::int32_t { APP = 0, EMAIL = 1, VK = 2, FB = 3, RATE = 4, MUSIC = 5 };

    // Set in the scene. The picture's width places the button; the music switch swaps its texture.
    engine::Ref<engine::AtlasSprite> selfSprite;
    BUTTON_TYPE selfButtonType = BUTTON_TYPE::APP;
    // The small clock shown while the parental gate waits; null for buttons that do not open it.
    engine::Ref<engine::GameObject> waitClock;

    // Whether this button leads through the parental gate.
    bool OpensGate() const;
    // The picture's width in world units, at rest.
    float Width() const;
    // Shows the waiting clock with its hand `remaining` seconds of `total` from twelve, or hides it.
    void ShowWait(bool waiting, float remaining, float total);

    void DescribeState(State& out) const override;
};
