#pragma once

#include "input/ButtonsMain.h"
#include "platform/core/Ref.h"
#include "platform/render/Renderer.h"

// The corner button of the mini-games: the home button (`menu`, top left) or the
// next-level button (`next_level`, waiting below the bottom edge until shown).
class PopUp_Buttons : public ButtonsMain {
public:
    enum class POPUP_BUTTONS_TYPE : int { none = 0, menu = 1, next_level = 2 };

    POPUP_BUTTONS_TYPE buttonType = POPUP_BUTTONS_TYPE::none;

    // The button's picture; found on first use.
    engine::Renderer* ButtonMesh();

    void Show(float delay);
    void Hide();

    void DescribeState(State& out) const override;

protected:
    void Awake() override;
    void StartHook() override;
    // The home button also answers the device's back key (Escape): it does what a press does.
    void Update() override;

private:
    engine::Vec3 Size();
    engine::Ref<engine::Renderer> buttonMesh;
};
