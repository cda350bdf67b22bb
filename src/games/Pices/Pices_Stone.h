#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/render/AtlasSprite.h"

// A toy ball flying in from beyond the screen's edge, spinning and shrinking, to bump one tooth.
// On arrival it reports and destroys itself.
class Pices_Stone : public engine::Component {
public:
    using actionOnStoneMoveComplete = std::function<void(Pices_Stone* stone)>;

    // Set in the template.
    engine::Ref<engine::AtlasSprite> selfSprite;
    // Set by the controller; replaces any earlier listener.
    actionOnStoneMoveComplete OnStoneMoveComplete;

    // From `startPos` (world) to `endPos` after `delay`, at 500 to 699 units a second.
    void StartMove(const engine::Vec3& startPos, const engine::Vec2& endPos, float delay);

protected:
    void Start() override;

private:
    void OnMoveComplete();
};
