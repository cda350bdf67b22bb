#pragma once

#include <functional>
#include <vector>

#include "games/Image/Image_ButtonTop.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/render/AtlasSprite.h"
#include "teeth/Teeth_Skin_Sex.h"

class Image_Item;

// The panel along the top with one category button per kind of item the dressed tooth can wear.
// Exactly one button is lit after each choice: the one the child pressed, or the category the
// list is showing.
class Image_PanelTop : public engine::Component {
public:
    using TYPE = Image_ButtonTop::IMAGE_BUTTONS_TOP_TYPE;
    using actionOnPanelTopButtonTouch = std::function<void(Image_ButtonTop* tmpButton)>;
    using ButtonPrefab = std::function<Image_ButtonTop*(engine::GameObject* parent)>;

    actionOnPanelTopButtonTouch OnPanelTopButtonTouch;
    // Set in the scene.
    ButtonPrefab prefab_Button;
    engine::Ref<engine::AtlasSprite> spriteLeftBorder;
    engine::Ref<engine::AtlasSprite> spriteRightBorder;
    std::vector<engine::Ref<Image_ButtonTop>> list_Buttons;

    Teeth_Skin_Sex::SEX_TYPE SexType() const { return sexType; }
    void SetSexType(Teeth_Skin_Sex::SEX_TYPE value) { sexType = value; }

    // (from the left end piece's inner edge to the right one's, the end pieces' height).
    engine::Vec2 GetSize() const;
    // Drops in to `showPos` and makes the buttons of the tooth's sex, "hair" lit.
    void CreatePanel(engine::Vec2 showPos);
    // Lights the button of the item's category (a list item passing by).
    void SetActiveButton(const Image_Item* activeItem);
    // The callback of every button.
    void OnButtonTopTouch(Image_ButtonTop* tmpButton);

    // The buttons of a sex, left to right.
    static std::vector<TYPE> ButtonsFor(Teeth_Skin_Sex::SEX_TYPE sex);
    // The button that lights for an item of `skinType` and `group` on a tooth of `sex`; false when
    // the item's type has no button at all.
    static bool ButtonFor(SKIN_TYPE skinType, int group, Teeth_Skin_Sex::SEX_TYPE sex, TYPE& out);

private:
    void SetActiveButton(TYPE buttonType);
    Teeth_Skin_Sex::SEX_TYPE sexType = Teeth_Skin_Sex::SEX_TYPE::male;
};
