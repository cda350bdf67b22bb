#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/render/AtlasSprite.h"

// The panel on the left that frames the wardrobe list, with a marker that slides along a groove
// as the list scrolls. It comes in from the left edge, shown `Wide` units wide.
class Image_PanelSide : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::AtlasSprite> spriteMiddleBorder;
    engine::Ref<engine::AtlasSprite> spriteScrolling;
    engine::Ref<engine::GameObject> progressBorderTop;
    engine::Ref<engine::GameObject> progressBorderBottom;

    float Wide() const { return wide; }

    // (the body's natural width, the screen's height).
    engine::Vec2 GetSize() const;
    // (the width left of the groove while shown `Wide` wide, the screen's height).
    engine::Vec2 GetInnerSize() const;
    // The marker at `val` of its track: 0 at the top, 1 at the bottom.
    void SetScrollPos(float val);
    // Slides in from just off the left edge until `_wide` units of it show.
    void ShowPanel(float _wide);

private:
    float MiddleWidth() const;
    float wide = 0.0f;
};
