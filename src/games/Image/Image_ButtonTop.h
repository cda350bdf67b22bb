#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "input/touchableItem.h"
#include "platform/core/Ref.h"
#include "platform/render/AtlasSprite.h"
#include "teeth/SKIN_TYPE.h"

// A category button of the top panel: hair, costumes, animals and the accessories of the tooth's
// sex. The finger going down on it chooses it; it lights up ("_on" picture) while it is the
// current category.
class Image_ButtonTop : public touchableItem {
public:
    enum class IMAGE_BUTTONS_TOP_TYPE : std::int32_t {
        animal = 0,
        barrette = 1,
        bead_male = 2,
        bead = 3,
        bow = 4,
        buttons = 5,
        clothe = 6,
        crown_diadem = 7,
        glasses = 8,
        hair = 9,
        hat_male = 10,
        hat_mickey = 11,
        scarf = 12,
        tie = 13,
    };
    using actionOnButtonTopTouch = std::function<void(Image_ButtonTop* button)>;

    actionOnButtonTopTouch OnButtonTopTouch;
    engine::Ref<engine::AtlasSprite> selfSprite;

    IMAGE_BUTTONS_TOP_TYPE ButtonType() const { return buttonType; }
    // Also shows the button inactive.
    void SetButtonType(IMAGE_BUTTONS_TOP_TYPE value);
    bool IsActive() const { return isActive; }
    void SetIsActive(bool value);
    SKIN_TYPE SkinType() const { return skinType; }
    int SkinGroupID() const { return skinGroupID; }

    // The picture for the state: the type's base name with "_on" or "_off".
    void SetButton(bool _isActive);

    // The picture's base name of a type ("crown_diadem").
    static const char* TextureBase(IMAGE_BUTTONS_TOP_TYPE type);
    // The item type and group a button stands for.
    static SKIN_TYPE SkinTypeOf(IMAGE_BUTTONS_TOP_TYPE type);
    static int SkinGroupOf(IMAGE_BUTTONS_TOP_TYPE type);

protected:
    void touchDown() override;

private:
    IMAGE_BUTTONS_TOP_TYPE buttonType = IMAGE_BUTTONS_TOP_TYPE::hair;
    bool isActive = false;
    SKIN_TYPE skinType = SKIN_TYPE::HAIRSTYLE;
    int skinGroupID = 1;
};
