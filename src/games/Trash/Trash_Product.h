#pragma once

#include <functional>
#include <string>

#include "app/ObjectPoolItem.h"
#include "platform/core/Inspectable.h"
#include "platform/core/Ref.h"
#include "platform/render/AtlasSprite.h"

class FallDownObject;

// A piece of falling food, recycled by the scene's pool. Each time it is taken from the pool it
// becomes good or junk food at random, shows one of that kind's pictures and falls from just above
// the screen's middle to just below it; at the bottom, or when it leaves play some other way, it
// reports itself and goes back to the pool.
class Trash_Product : public ObjectPoolItem, public engine::Inspectable {
public:
    using actionProduct = std::function<void(Trash_Product* product)>;

    static constexpr int GOOD_COUNT = 10;
    static constexpr int BAD_COUNT = 7;
    // Pictures wider than this are drawn smaller; the fall's speed in units per second.
    static constexpr float kMaxWidth = 250.0f;
    static constexpr float kFallSpeed = 250.0f;
    // The sprite's own scale while waiting in the pool: the pictures are drawn twice the size
    // they are shown.
    static constexpr float kRestScale = 0.5f;

    // The piece leaves play (fallen through, thrown away or dropped off the screen).
    actionProduct OnProductHide;
    // Set in the template.
    engine::Ref<engine::AtlasSprite> selfSprite;
    engine::Ref<FallDownObject> script_FallDownObject;

    bool isProductUseful = false;
    // Whether a finger may still catch it: it is falling or held, not on its way into the mouth or
    // the bin.
    bool isCatchable = false;

    // Drops from where it was let go to below the screen, then leaves play.
    void FallDown();
    // Leaves play: reported, drawn at its rest size again and handed back to the pool.
    void HideProduct();

    const std::string& Picture() const { return picture_; }

    // "good" and "catchable" (true or false) and "picture".
    void DescribeState(State& out) const override;

protected:
    void OnEnable() override;

private:
    void StartFall();
    void OnMoveComplete();

    std::string picture_;
};
