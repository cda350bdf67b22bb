#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"

// Small static helpers shared by every scene: the screen size the layouts use,
// angles, and random choices drawn from the engine's one generator.
class UsefulFeatures {
public:
    // The screen in world units: height = 2 x the main camera's orthographic size,
    // width = height x the aspect ratio capped at 1.8, so a wider screen shows the
    // layout of a 1.8:1 one. Measured at the first read and returned unchanged
    // afterwards, also after a zoom and in later scenes, until the screen's size
    // changes (full screen, a resize, another monitor): the first read in a scene
    // that has not read it yet measures again, so each scene is laid out whole for
    // its screen (ScreenShapeWatcher keeps a running one in view). Without
    // a main camera it reads (0, 0), or the last measure, and is measured again at
    // the next read.
    static engine::Vec2 CameraSize();

    // Degrees, 0 up to 360, of the rotation about z that turns straight up into
    // the direction from `_from` to `_to`; counter-clockwise is positive, so left
    // is 90 and right is 270. Only x and y count; two equal points give 0.
    static float GetAngle(const engine::Vec3& _from, const engine::Vec3& _to);

    // True 49 times in 100.
    static bool GenerateRndBool();
    // A whole number from `from` to `to` - 1 that is not `prevVal`. When the range
    // holds nothing else there is nothing to draw: an error is logged and the one
    // value the range holds (or `from` for an empty range) comes back.
    static int GenerateRndId(int from, int to, int prevVal);
    // `count` different whole numbers from `from` to `to` - 1, in the order drawn.
    // A count larger than the range is an error: it is logged and the list holds
    // every value of the range.
    static std::vector<int> GenerateRandomList(int from, int to, int count);
    // Whether the class `_typeObj` is `_typeFind` or derives from it.
    template <class _typeObj, class _typeFind>
    static constexpr bool IsObjectHasType() {
        return std::is_same_v<_typeObj, _typeFind> || std::is_base_of_v<_typeFind, _typeObj>;
    }
    // +1 51 times in 100, else -1.
    static int GetSign();
};
