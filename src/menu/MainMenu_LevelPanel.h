#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/BoxCollider2D.h"

// The wide panel that carries the level buttons on the menu's scroll list. Its box gives the
// panel's width and height in world units; it has no behaviour of its own.
class MainMenu_LevelPanel : public engine::Component {
public:
    engine::Ref<engine::BoxCollider2D> selfRectSize;
};
