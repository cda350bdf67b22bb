#pragma once

#include "app/ObjectPoolItem.h"
#include "platform/core/Ref.h"
#include "platform/render/AtlasSprite.h"

// A soap bubble that rises and fades each time it is enabled, then goes back to the pool that
// made it (or hides, without one).
class Clean_Bubble : public ObjectPoolItem {
public:
    // Set in the template.
    engine::Ref<engine::AtlasSprite> selfSprite;

    // Starts rising from where it is now; a rise under way is dropped.
    void Move();

protected:
    void OnEnable() override;

private:
    void OnMoveComplete();
    void OnColorUpdate(float alpha);
};
