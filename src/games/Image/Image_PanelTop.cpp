/*
 * Builds the row of category buttons for one sex and keeps its lighting in step with presses and
 * with the list. SetSexType must come before CreatePanel, because the sex picks the buttons and
 * later decides which of them an accessory group lights. A press puts out the lit button and is
 * passed to the listener, while an item from the list relights the row through ButtonFor.
 */
#include "games/Image/Image_PanelTop.h"

#include "games/Image/Image_Item.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

using namespace engine;
using SEX = Teeth_Skin_Sex::SEX_TYPE;

namespace {
// The absolute scale keeps a mirrored sprite's width positive, and a null sprite counts as 0.
float Width(const AtlasSprite* s) { return s ? s->Size().x * std::abs(s->WorldScale().x) : 0.0f; }
float Height(const AtlasSprite* s) { return s ? s->Size().y * std::abs(s->WorldScale().y) : 0.0f; }
float LocalX(const AtlasSprite* s) { return s ? s->Owner()->LocalPosition().x : 0.0f; }
}  // namespace

std::vector<Image_PanelTop::TYPE> Image_PanelTop::ButtonsFor(SEX sex) {
    if (sex == SEX::famale) {
        return {TYPE::hair, TYPE::clothe, TYPE::animal, TYPE::barrette, TYPE::hat_mickey, TYPE::crown_diadem, TYPE::bead,
                TYPE::scarf, TYPE::glasses};
    }
    return {TYPE::hair, TYPE::clothe, TYPE::animal, TYPE::bow, TYPE::hat_male, TYPE::buttons, TYPE::tie, TYPE::bead_male,
            TYPE::glasses};
}

Vec2 Image_PanelTop::GetSize() const {
    const AtlasSprite* left = spriteLeftBorder.Get();
    const AtlasSprite* right = spriteRightBorder.Get();
    const float r = right ? right->Owner()->Position().x - Width(right) / 2.0f : 0.0f;
    const float l = left ? left->Owner()->Position().x - Width(left) / 2.0f : 0.0f;
    return {r - l, Height(right)};
}

void Image_PanelTop::CreatePanel(Vec2 showPos) {
    const Vec3 p = Owner()->Position();
    // Just the height is animated; showPos.x is not used.
    Tween::Move(Owner(), {p.x, showPos.y, p.z}, 1.0f).SetEase(Ease::EaseOutBack);
    list_Buttons.clear();
    if (prefab_Button) {
        for (TYPE type : ButtonsFor(sexType)) {
            Image_ButtonTop* button = prefab_Button(Owner());
            if (!button) continue;
            button->SetButtonType(type);
            button->OnButtonTopTouch = Guarded(this, [this](Image_ButtonTop* b) { OnButtonTopTouch(b); });
            list_Buttons.emplace_back(button);
        }
    }
    // Both rows of ButtonsFor begin with hair, so the front button is hair as long as its prefab
    // call succeeded.
    if (!list_Buttons.empty()) list_Buttons.front()->SetIsActive(true);
    // One row between the end pieces' inner edges, with equal gaps.
    const AtlasSprite* leftSprite = spriteLeftBorder.Get();
    const AtlasSprite* rightSprite = spriteRightBorder.Get();
    const float left = LocalX(leftSprite) + Width(leftSprite) / 2.0f;
    const float right = LocalX(rightSprite) - Width(rightSprite) / 2.0f;
    float sum = 0.0f;
    for (const auto& b : list_Buttons) sum += Width(b->selfSprite.Get());
    const float n = static_cast<float>(list_Buttons.size());
    // With inner edges at -400 and 400 and nine buttons 80 wide, the gap is (800 - 720) / 8 = 10
    // and the row starts at x = -400, its first centre at -360. A single button gets no gap, which
    // also avoids dividing by zero.
    const float gap = n > 1.0f ? (right - left - sum) / (n - 1.0f) : 0.0f;
    // The row is centred on the panel's own origin, so it fits between the end pieces when they
    // stand evenly about it.
    float x = -(sum + gap * (n - 1.0f)) / 2.0f;
    for (const auto& b : list_Buttons) {
        const float w = Width(b->selfSprite.Get());
        b->Owner()->SetLocalPosition({x + w / 2.0f, 0.0f, -0.1f});
        x += w + gap;
    }
}

// Suits, hairstyles and animals map straight to one button, while accessories go by group. Some
// groups depend on the sex: group 9 is a scarf for the girl and a tie for the boy. When it returns
// false, out is left as it was.
bool Image_PanelTop::ButtonFor(SKIN_TYPE skinType, int group, SEX sex, TYPE& out) {
    const bool girl = sex == SEX::famale;
    switch (skinType) {
        case SKIN_TYPE::SUITS: out = TYPE::clothe; return true;
        case SKIN_TYPE::HAIRSTYLE: out = TYPE::hair; return true;
        case SKIN_TYPE::ANIMALS: out = TYPE::animal; return true;
        case SKIN_TYPE::ACCESSORY: break;
        default: return false;
    }
    switch (group) {
        case 1: out = TYPE::barrette; break;
        case 2: out = girl ? TYPE::bead : TYPE::bead_male; break;
        case 3:
        case 4: out = TYPE::crown_diadem; break;
        case 5: out = TYPE::glasses; break;
        case 6: out = girl ? TYPE::hat_mickey : TYPE::hat_male; break;
        case 7: out = TYPE::hat_mickey; break;
        case 9: out = girl ? TYPE::scarf : TYPE::tie; break;
        case 10: out = TYPE::bow; break;
        case 11: out = TYPE::buttons; break;
        // An accessory without a button of its own (the boy's rim) lights "animal", the button
        // before the accessories.
        default: out = TYPE::animal; break;
    }
    return true;
}

// A null item, or a type without a button, leaves the lighting as it is.
void Image_PanelTop::SetActiveButton(const Image_Item* activeItem) {
    if (!activeItem) return;
    TYPE type{};
    if (ButtonFor(activeItem->SkinType(), activeItem->SkinGroupID(), sexType, type)) SetActiveButton(type);
}

// Puts out every button of another type, so a type that is not in this row leaves none lit.
void Image_PanelTop::SetActiveButton(TYPE buttonType) {
    for (const auto& ref : list_Buttons) {
        Image_ButtonTop* b = ref.Get();
        if (!b) continue;
        const bool on = b->ButtonType() == buttonType;
        if (b->IsActive() != on) b->SetIsActive(on);
    }
}

// Ignores a press on the button that is already lit, and any press while none is lit. Otherwise
// the old button goes out before the listener runs; lighting tmpButton is not done here.
void Image_PanelTop::OnButtonTopTouch(Image_ButtonTop* tmpButton) {
    Image_ButtonTop* active = nullptr;
    for (const auto& ref : list_Buttons) {
        if (Image_ButtonTop* b = ref.Get(); b && b->IsActive()) {
            active = b;
            break;
        }
    }
    if (!active || active == tmpButton) return;
    active->SetIsActive(false);
    if (OnPanelTopButtonTouch) {
        const actionOnPanelTopButtonTouch call = OnPanelTopButtonTouch;  // the listener may replace itself
        call(tmpButton);
    }
}
