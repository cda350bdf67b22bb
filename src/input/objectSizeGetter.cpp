#include "input/objectSizeGetter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

using namespace engine;

const objectSizeGetter::Rect& objectSizeGetter::ObjectRect() {
    Calculate();
    return objectRect;
}

const Vec2& objectSizeGetter::Offset() {
    Calculate();
    return offset;
}

void objectSizeGetter::ReInit() {
    isInit = false;
    Calculate();
}

void objectSizeGetter::Calculate() {
    // 1. Computed once when asked not to follow the object.
    if (isInit) return;
    if (!isUpdateCalculation) isInit = true;

    if (const Renderer* anim = selfAnim.Get()) {
        // 2. The animation's drawn bounds. Their world centre is used as it is: adding a local
        // centre to the object's position would be off for every scaled character.
        const Bounds b = anim->WorldBounds();
        size = {b.Size().x, b.Size().y};
        center = {b.center.x, b.center.y};
    } else if (!spritesArray.empty()) {
        // 3. The union of the sprites, each around its pivot.
        float left = 1e30f, right = -1e30f, bottom = 1e30f, top = -1e30f;
        bool any = false;
        for (const auto& ref : spritesArray) {
            const AtlasSprite* s = ref.Get();
            if (!s) continue;
            any = true;
            const Vec3 p = s->Owner()->Position();
            const Vec2 k = s->WorldScale();
            const Vec2 wh = s->Size();
            const Vec2 pivot = s->PivotOffsetOverride();
            const float cx = p.x - wh.x * pivot.x * k.x;
            const float cy = p.y - wh.y * pivot.y * k.y;
            const float hw = 0.5f * std::fabs(wh.x) * std::fabs(k.x);
            const float hh = 0.5f * std::fabs(wh.y) * std::fabs(k.y);
            left = std::min(left, cx - hw);
            right = std::max(right, cx + hw);
            bottom = std::min(bottom, cy - hh);
            top = std::max(top, cy + hh);
        }
        if (any) {
            size = {std::fabs(right - left), std::fabs(top - bottom)};
            center = {left + size.x / 2.0f, bottom + size.y / 2.0f};
            const Vec3 own = Owner()->Position();
            offset = {center.x - own.x, center.y - own.y};
        }
    }
    // 4. The rectangle around the centre.
    objectRect = {center.x - size.x / 2.0f, center.y - size.y / 2.0f, size.x, size.y};
}
