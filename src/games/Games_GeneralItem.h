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
    // Back to the show position in a short glide with a soft sound: a drop that fit nowhere, which
    // is no wrong answer.
    void GlideBack();
    static constexpr float kGlideBackTime = 0.3f;

    // Width and height of the sprite as drawn; (0, 0) without one.
    engine::Vec2 Size() const;
    // What a row of items is laid out by: the extent a finger can take the item by, and how far its
    // middle lies from the item's position. The sprite's size around the position unless an item
    // is taken by more than its one picture; two items side by side then never share a touch.
    virtual engine::Vec2 LayoutSize() const { return Size(); }
    virtual engine::Vec2 LayoutOffset() const { return {}; }

    // Taken up, the item grows a little towards the finger with a soft shadow under it; let go, it
    // settles back at once, before the game judges where it lies. False when it does not lift
    // (an item that follows rules of its own while held) or is lifted already.
    bool Lift();
    void Settle();
    virtual bool LiftsWhenTaken() const { return true; }
    static constexpr float kLiftScale = 1.15f;
    static constexpr float kLiftTime = 0.1f;
    // Where the lifted item's shadow falls, in its own units.
    static constexpr engine::Vec2 kShadowOffset{10.0f, -14.0f};

protected:
    engine::Vec3 showPos;
    engine::Vec3 hidePos;

private:
    bool lifted_ = false;
    engine::Vec3 restScale_;
    engine::Ref<engine::GameObject> shadow_;
};
