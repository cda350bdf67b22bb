/*
 * Maps each category of the top panel to its picture name and to the item type and group it
 * offers, and shows whether it is chosen. SetButtonType stores all three results and resets the
 * button to inactive; from then on a touch or SetIsActive only swaps the picture.
 */
#include "games/Image/Image_ButtonTop.h"

#include "textures/SpriteTexturesController.h"

using TYPE = Image_ButtonTop::IMAGE_BUTTONS_TOP_TYPE;

const char* Image_ButtonTop::TextureBase(TYPE type) {
    switch (type) {
        case TYPE::animal: return "animal";
        case TYPE::barrette: return "barrette";
        case TYPE::bead_male: return "bead_male";
        case TYPE::bead: return "bead";
        case TYPE::bow: return "bow";
        case TYPE::buttons: return "buttons";
        case TYPE::clothe: return "clothe";
        case TYPE::crown_diadem: return "crown_diadem";
        case TYPE::glasses: return "glasses";
        case TYPE::hair: return "hair";
        case TYPE::hat_male: return "hat_male";
        case TYPE::hat_mickey: return "hat_mickey";
        case TYPE::scarf: return "scarf";
        case TYPE::tie: return "tie";
    }
    // Reached only by a value outside the enum, which falls back to hair, as SkinTypeOf and
    // SkinGroupOf differ only in listing.
    return "hair";
}

SKIN_TYPE Image_ButtonTop::SkinTypeOf(TYPE type) {
    switch (type) {
        case TYPE::animal: return SKIN_TYPE::ANIMALS;
        case TYPE::clothe: return SKIN_TYPE::SUITS;
        case TYPE::hair: return SKIN_TYPE::HAIRSTYLE;
        // Every category not named above is an accessory, so a newly added type lands here unless
        // it gets its own case.
        default: return SKIN_TYPE::ACCESSORY;
    }
}

// A group number has meaning only together with the type: hair and barrette both give 1, but one
// is a hairstyle and the other an accessory. Types sharing a type and group, such as bead and
// bead_male, offer the same group.
int Image_ButtonTop::SkinGroupOf(TYPE type) {
    switch (type) {
        case TYPE::animal:
        case TYPE::clothe:
        case TYPE::hair:
        case TYPE::barrette: return 1;
        case TYPE::bead_male:
        case TYPE::bead: return 2;
        case TYPE::bow: return 10;
        case TYPE::buttons: return 11;
        case TYPE::crown_diadem: return 4;
        case TYPE::glasses: return 5;
        case TYPE::hat_male:
        case TYPE::hat_mickey: return 6;
        case TYPE::scarf:
        case TYPE::tie: return 9;
    }
    return 1;
}

void Image_ButtonTop::SetButtonType(TYPE value) {
    buttonType = value;
    skinType = SkinTypeOf(value);
    skinGroupID = SkinGroupOf(value);
    // Comes last because the picture name is built from the new type: scarf gives "scarf_off".
    SetIsActive(false);
}

void Image_ButtonTop::SetIsActive(bool value) {
    isActive = value;
    SetButton(value);
}

void Image_ButtonTop::SetButton(bool _isActive) {
    engine::AtlasSprite* sprite = selfSprite.Get();
    if (!sprite) return;
    const std::string name = std::string(TextureBase(buttonType)) + (_isActive ? "_on" : "_off");
    // Avoids a needless rebuild when the right picture is already shown.
    if (sprite->TextureName() == name) return;
    sprite->SetTextureName(name);
    sprite->Rebuild();
    SpriteTexturesController::ChangeTextures(Owner());
}

void Image_ButtonTop::touchDown() {
    if (OnButtonTopTouch) {
        const actionOnButtonTopTouch call = OnButtonTopTouch;  // the listener may replace itself
        call(this);
    }
    // Lit after the listener has run, so the button ends up active even if the listener switches
    // all the buttons off.
    SetIsActive(true);
}
