/*
 * Measures a costume piece by the union of its pictures, so that a piece made of several is laid
 * out as one.
 */
#include "games/Suits/Suits_Item.h"

#include "textures/SpriteTexturesController.h"

void Suits_Item::Start() { SpriteTexturesController::ChangeTexturesAllChild(Owner()); }

engine::Vec2 Suits_Item::LayoutSize() const {
    objectSizeGetter* getter = script_objectSizeGetter.Get();
    if (!getter) return Size();
    const objectSizeGetter::Rect& r = getter->ObjectRect();
    return {r.width, r.height};
}

// The way from the object's position to the middle of the measured rectangle: with x -50, width
// 120 and the object at 0, the offset is 10.
engine::Vec2 Suits_Item::LayoutOffset() const {
    objectSizeGetter* getter = script_objectSizeGetter.Get();
    if (!getter) return {};
    const objectSizeGetter::Rect& r = getter->ObjectRect();
    const engine::Vec3 p = Owner()->Position();
    return {r.x + r.width / 2.0f - p.x, r.y + r.height / 2.0f - p.y};
}

// For these two costumes OnTouchUp shows the whole accessory part besides the piece's own bones.
bool Suits_Item::TakesWholeAccessory() const {
    return currentPart == SUITS_PART::accesory && (currentType == SUITS_TYPE::mexican || currentType == SUITS_TYPE::cowboy);
}

void Suits_Item::DescribeState(State& out) const {
    out.emplace_back("suit", std::to_string(static_cast<int>(currentType)));
    out.emplace_back("part", std::to_string(static_cast<int>(currentPart)));
    std::string bones;
    for (const std::string& b : boneStringArr) bones += (bones.empty() ? "" : " ") + b;
    out.emplace_back("bones", bones);
}
