#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/render/AtlasSprite.h"

class Image_PanelSide;
class Image_PanelTop;

// Places the side panel, the top panel and the mirror around the dressing board and brings them in.
class Image_Panels : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<Image_PanelTop> script_Image_PanelTop;
    engine::Ref<Image_PanelSide> script_Image_PanelSide;
    engine::Ref<engine::AtlasSprite> spriteMirror;
    // The side panel's width on screen: its natural width, or less where the top panel needs room.
    float sideWight = 0.0f;
    // Where the top panel comes to rest.
    engine::Vec2 topPanelPos{0.0f, 0.0f};
    // The margin of the top panel and the mirror from the screen's edges.
    float topMinBorder = 25.0f;

    // Works out the places and puts the top panel just above the screen, over its resting x.
    void CalculatioPanels();
    // Drops the top panel in, slides the side panel and the mirror in from their edges.
    void ShowPanels();
    // Where the mirror comes to rest (world), and its drawn size.
    engine::Vec3 MirrorRestPos() const;
    engine::Vec2 MirrorSize() const;
    // The middle of the part of the resting mirror the side panel leaves in view.
    float MirrorInViewMiddleX() const;
};
