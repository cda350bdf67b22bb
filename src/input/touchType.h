#pragma once

// How a watched object or a touchable item is hit-tested.
enum class touchType : int {
    touchTestBy_none = 0,
    touchTestBy_collider = 1,
    touchTestBy_mesh = 2,
    touchTestBy_skinnedmesh = 3,
    touchTestBy_objectSizeGetter = 4,
};
