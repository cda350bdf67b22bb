#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Inspectable.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/render/AtlasSprite.h"

class TouchableObjectController;

// One thing of the gym the child handles: a tool that slides in from a screen edge (the hammer,
// the bottle, the leaf) or one of the microbes. When it starts it works out where it rests on the
// screen and where it waits off it, and goes to the waiting place.
class Gym_Item : public engine::Component, public engine::Inspectable {
public:
    enum class ITEMS_TYPE : std::int32_t { hammer = 0, bottle = 1, microbe = 2, waterpan = 3, leaf = 4 };
    using actionItem = std::function<void(Gym_Item* item)>;

    // The slide-in and the slide-out have finished; each replaces any earlier listener.
    actionItem OnItemShowComplete;
    actionItem OnItemHideComplete;
    // --- Set in the scene ---
    ITEMS_TYPE selfItemType = ITEMS_TYPE::hammer;
    engine::Ref<engine::AtlasSprite> selfSprite;
    // The dispatcher that watches the thing (the scene's).
    engine::Ref<TouchableObjectController> script_TouchableObjectController;
    // Told when the child's handling brings the gym on (the game's hint waits again); set by the game.
    std::function<void()> OnUsefulMove;

    const engine::Vec3& ShowPos() const { return showPos; }
    const engine::Vec3& HidePos() const { return hidePos; }
    // Resting where it was shown, not on its way in or out.
    bool IsShown() const { return isShown_; }

    // To the show position's x and y in 1 s (its z stays), overshooting a little.
    void Show();
    // To the hide position's x and y in 1 s, backing up a little first.
    void Hide();

    // --- What the child does to it (nothing, here) ---
    virtual void OnTouchDown() {}
    virtual void OnTouchUp() {}
    virtual void OnTouchMove(engine::Vec3 pos) { (void)pos; }
    virtual void OnHideComplete();
    virtual void OnShowComplete();

    void DescribeState(State& out) const override;
    void DescribeValues(engine::StateValue& out) const override;

protected:
    void Start() override;

    engine::Vec3 showPos;
    engine::Vec3 hidePos;

private:
    bool isShown_ = false;
};
