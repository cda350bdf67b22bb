#pragma once

namespace baker {

struct Vec2d {
    double x = 0.0;
    double y = 0.0;

    bool operator==(const Vec2d&) const = default;
};

// The offset the game stores for a texture's pivot: the texture's centre sits at
// pivot - offset * size (componentwise, y up). `pivot` is in the SVG's user
// units measured from the viewBox's top-left corner, y down; `size` is the
// viewBox's width and height. A centred pivot gives (0, 0), the bottom centre
// (0, -0.5), the top-left corner (-0.5, 0.5). Pivots outside the picture are
// allowed (a bone may carry a picture from outside it).
Vec2d PivotOffset(Vec2d pivot, Vec2d size);

}  // namespace baker
