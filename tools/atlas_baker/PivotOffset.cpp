/*
 * Expresses a pivot as a fraction of the picture's size, from its centre.
 */
#include "PivotOffset.h"

namespace baker {

Vec2d PivotOffset(Vec2d pivot, Vec2d size) {
    return {(pivot.x - size.x / 2.0) / size.x, (size.y / 2.0 - pivot.y) / size.y};
}

}  // namespace baker
