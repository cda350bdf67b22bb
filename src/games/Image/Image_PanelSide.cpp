/*
 * Slides the list's frame in from the left edge of the camera's view and moves the scroll marker
 * along its track. ShowPanel stores the shown width that GetInnerSize works from, so it has to be
 * called first.
 */
#include "games/Image/Image_PanelSide.h"

#include <algorithm>

#include "app/UsefulFeatures.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"

using namespace engine;

float Image_PanelSide::MiddleWidth() const {
    const AtlasSprite* body = spriteMiddleBorder.Get();
    if (!body) return 0.0f;
    return body->Size().x * std::abs(body->WorldScale().x);
}

Vec2 Image_PanelSide::GetSize() const { return {MiddleWidth(), UsefulFeatures::CameraSize().y}; }

Vec2 Image_PanelSide::GetInnerSize() const {
    const GameObject* top = progressBorderTop.Get();
    // With a body 400 wide, the groove at local x 150 and 300 shown, 50 lie right of the groove
    // and 250 remain. Without a top mark nothing is subtracted.
    const float trackX = top ? top->LocalPosition().x : MiddleWidth() / 2.0f;
    return {wide - (MiddleWidth() / 2.0f - trackX), UsefulFeatures::CameraSize().y};
}

void Image_PanelSide::SetScrollPos(float val) {
    AtlasSprite* marker = spriteScrolling.Get();
    const GameObject* topMark = progressBorderTop.Get();
    const GameObject* bottomMark = progressBorderBottom.Get();
    if (!marker || !topMark || !bottomMark) return;
    val = std::clamp(val, 0.0f, 1.0f);
    // Half the marker's height is taken off at both ends to keep it between the marks. With marks
    // at 200 and -200 and a height of 40, val 0.25 gives 180 - 360 * 0.25 = 90.
    const float h = marker->Size().y * std::abs(marker->WorldScale().y);
    const float top = topMark->Position().y - h / 2.0f;
    const float bottom = bottomMark->Position().y + h / 2.0f;
    const Vec3 p = marker->Owner()->Position();
    marker->Owner()->SetPosition({p.x, top - (top - bottom) * val, p.z});
}

void Image_PanelSide::ShowPanel(float _wide) {
    wide = _wide;
    const Vec2 screen = UsefulFeatures::CameraSize();
    const Camera* camera = Camera::Main();
    const float camX = camera ? camera->Owner()->Position().x : 0.0f;
    const Vec3 p = Owner()->Position();
    // The body's right edge starts on the screen's left edge, so moving by wide shows exactly that
    // much.
    const Vec3 start{camX - screen.x / 2.0f - MiddleWidth() / 2.0f, p.y, p.z};
    Owner()->SetPosition(start);
    Tween::Move(Owner(), {start.x + wide, start.y, start.z}, 1.0f).SetEase(Ease::EaseOutSine);
}
