#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/render/AtlasSprite.h"

// An item a game hands out and the child drags: it rests at its show position in play and waits
// off screen at its hide position. The games' items derive from it.
class Games_GeneralItem : public engine::Component {
public:
    // Set on the item's template; the item's size is this sprite's drawn bounds.
    engine::Ref<engine::AtlasSprite> selfSprite;

    const engine::Vec3& ShowPos() const { return showPos; }
    void SetShowPos(const engine::Vec3& value) { showPos = value; }
    const engine::Vec3& HidePos() const { return hidePos; }
    // Stores the hide position and puts the item there at once.
    void SetHidePosAndMove(const engine::Vec3& value);
    // Stores it without moving.
    void SetHidePos(const engine::Vec3& value) { hidePos = value; }

    // After `delay`, slides to the show position's x and y in `time` (its z stays); with
    // `isPlaySound` a bell rings as it sets off.
    void Show(float time, float delay, bool isPlaySound);
    // After `delay`, slides to the hide position's x and y in `time`.
    void Hide(float time, float delay);
    // Straight back to the show position, stopping any slide.
    void ReturnToShowPos();

    // Width and height of the sprite as drawn; (0, 0) without one.
    engine::Vec2 Size() const;
    // What a row of items is laid out by: the extent a finger can take the item by, and how far its
    // middle lies from the item's position. The sprite's size around the position unless an item
    // is taken by more than its one picture; two items side by side then never share a touch.
    virtual engine::Vec2 LayoutSize() const { return Size(); }
    virtual engine::Vec2 LayoutOffset() const { return {}; }

protected:
    engine::Vec3 showPos;
    engine::Vec3 hidePos;
};
