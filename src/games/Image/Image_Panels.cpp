/*
 * Lays out the dressing screen from the camera's view size and brings its pieces in.
 * CalculatioPanels must run before ShowPanels, which hands the stored width and resting place to
 * the two panels; MirrorInViewMiddleX reads that width too. The mirror's resting place is not
 * stored but worked out afresh on each call.
 */
#include "games/Image/Image_Panels.h"

#include <algorithm>
#include <cmath>

#include "app/UsefulFeatures.h"
#include "games/Image/Image_PanelSide.h"
#include "games/Image/Image_PanelTop.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"

using namespace engine;

namespace {
Vec3 CameraPosition() {
    const Camera* camera = Camera::Main();
    return camera ? camera->Owner()->Position() : Vec3{};
}
}  // namespace

void Image_Panels::CalculatioPanels() {
    Image_PanelTop* top = script_Image_PanelTop.Get();
    Image_PanelSide* side = script_Image_PanelSide.Get();
    if (!top || !side) return;
    const Vec2 screen = UsefulFeatures::CameraSize();
    const Vec3 cam = CameraPosition();
    // 1. The top panel's size, end piece to end piece.
    const Vec2 topSize = top->GetSize();
    // 2. The side panel gives way where the screen is too narrow for both.
    sideWight = std::min(side->GetSize().x, screen.x - topSize.x - 2.0f * topMinBorder);
    // A screen narrower than the top panel and its margins gives a negative width: 900 - 880 - 2 *
    // 25 = -30, which becomes 0.
    sideWight = std::max(sideWight, 0.0f);
    // 3. The top panel in the middle of what the side panel leaves free, below the top edge.
    topPanelPos = {sideWight - screen.x / 2.0f + (screen.x - sideWight) / 2.0f, screen.y / 2.0f - topSize.y / 2.0f - topMinBorder};
    // 4. Waiting just above the screen.
    const AtlasSprite* left = top->spriteLeftBorder.Get();
    // A flipped sprite has a negative scale, so the height takes its absolute value.
    const float leftHeight = left ? left->Size().y * std::abs(left->WorldScale().y) : topSize.y;
    top->Owner()->SetPosition({topPanelPos.x, cam.y + screen.y / 2.0f + leftHeight / 2.0f, Owner()->Position().z});
}

void Image_Panels::ShowPanels() {
    if (Image_PanelTop* top = script_Image_PanelTop.Get()) top->CreatePanel(topPanelPos);
    if (Image_PanelSide* side = script_Image_PanelSide.Get()) side->ShowPanel(sideWight);
    if (AtlasSprite* mirror = spriteMirror.Get()) {
        const Vec2 screen = UsefulFeatures::CameraSize();
        const Vec3 cam = CameraPosition();
        const float w = MirrorSize().x;
        const Vec3 p = mirror->Owner()->Position();
        // Half its width past the right edge, the mirror starts just out of view.
        mirror->Owner()->SetPosition({cam.x + screen.x / 2.0f + w / 2.0f, p.y, p.z});
        Tween::Move(mirror->Owner(), MirrorRestPos(), 2.0f).SetEase(Ease::EaseOutBack);
    }
}

Vec2 Image_Panels::MirrorSize() const {
    const AtlasSprite* mirror = spriteMirror.Get();
    if (!mirror) return {};
    return {mirror->Size().x * std::abs(mirror->WorldScale().x), mirror->Size().y * std::abs(mirror->WorldScale().y)};
}

float Image_Panels::MirrorInViewMiddleX() const {
    const Vec3 m = MirrorRestPos();
    const float half = MirrorSize().x / 2.0f;
    const float sideEdge = CameraPosition().x - UsefulFeatures::CameraSize().x / 2.0f + sideWight;
    // With the camera at x 0, a view 1000 wide, a side panel of 300 and a mirror 800 wide resting
    // at 75, the mirror spans -325 to 475 but shows only from -200, so the middle is 137.5.
    return (std::max(m.x - half, sideEdge) + m.x + half) / 2.0f;
}

// Only y and z come from the mirror's current position, so the answer holds while it is still
// sliding in.
Vec3 Image_Panels::MirrorRestPos() const {
    const AtlasSprite* mirror = spriteMirror.Get();
    if (!mirror) return CameraPosition();
    const Vec2 screen = UsefulFeatures::CameraSize();
    const Vec3 cam = CameraPosition();
    const Vec3 p = mirror->Owner()->Position();
    return {cam.x + screen.x / 2.0f - MirrorSize().x / 2.0f - topMinBorder, p.y, p.z};
}
