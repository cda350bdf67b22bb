#pragma once

#include "input/ButtonsMain.h"
#include "platform/core/Ref.h"
#include "platform/render/AtlasSprite.h"

// A button that docks in a top corner of a camera it hangs under, and slides in and out.
class GameButtons : public ButtonsMain {
public:
    enum class POPUP_BUTTONS_TYPE : int { none = 0, back = 1, skip = 2 };

    engine::Ref<engine::AtlasSprite> selfSprite;
    POPUP_BUTTONS_TYPE buttonType = POPUP_BUTTONS_TYPE::none;
    bool isShow = true;

    void Show();
    void Hide();

protected:
    void Awake() override;
    void StartHook() override;

private:
    void Place();
    float SpriteHeight() const;
};
