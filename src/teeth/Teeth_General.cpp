/*
 * Plans where a tooth waits off screen and starts its entrances and exits. GenerateHidePos asks
 * GetShowSide for a side no neighbour blocks and turns it into a point outside the camera's view;
 * Show and Hide then compare the heights of the show and hide positions to choose a fall, a jump
 * or a walk, which Teeth_Action carries out. Every tooth in the list needs its show position
 * before GenerateHidePos runs, and moving one later leaves the hide positions as they were.
 */
#include "teeth/Teeth_General.h"

#include <algorithm>

#include "app/UsefulFeatures.h"
#include "platform/bones/BoneAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "teeth/Teeth_Action.h"
#include "teeth/Teeth_Skin.h"
#include "textures/AtlasNames.h"
#include "textures/SpriteTexturesController.h"

using engine::Vec2;
using engine::Vec3;

namespace {
// Walking and falling speeds in world units per second, whole numbers from the first to the
// last, both included.
int WalkSpeed() { return engine::Random::Range(190, 220); }
int FallSpeed() { return engine::Random::Range(390, 410); }
// Only falls and jumps wait this long; walks go through the overload without a delay.
float StartDelay() { return engine::Random::Range(0.0f, 0.5f); }
}  // namespace

void Teeth_General::Start() {
    list_LoadingTexture.emplace_back(AtlasNames::kTeeth);
    SpriteTexturesController::ChangeMaterials(Owner(), &list_LoadingTexture);
}

Vec2 Teeth_General::GetShowSide(const std::vector<Teeth_General*>& list) {
    std::vector<Vec2> sides = {{-1.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, -1.0f}, {0.0f, 1.0f}};
    auto remove = [&sides](Vec2 side) { std::erase(sides, side); };
    for (const Teeth_General* other : list) {
        if (!other || other == this) continue;
        const Vec3& o = other->showPos;
        // Exact comparison: teeth of one row must share the identical y. Even a tiny difference
        // makes a neighbour block down or up instead of left or right.
        if (o.y == showPos.y) {
            if (o.x < showPos.x) remove({-1.0f, 0.0f});
            if (o.x > showPos.x) remove({1.0f, 0.0f});
        } else {
            if (o.y < showPos.y) remove({0.0f, -1.0f});
            if (o.y > showPos.y) remove({0.0f, 1.0f});
        }
    }
    if (sides.empty()) return {0.0f, -1.0f};
    return sides[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(sides.size())))];
}

void Teeth_General::GenerateHidePos(const std::vector<Teeth_General*>& list) {
    const Vec2 side = GetShowSide(list);
    const engine::Camera* camera = engine::Camera::Main();
    const Vec3 c = camera ? camera->Owner()->Position() : Vec3{};
    Vec2 view = UsefulFeatures::CameraSize();
    // What the screen shows, which a screen wider than the layout's widest shows beyond it: a
    // tooth that leaves leaves the whole view.
    if (camera) view.x = std::max(view.x, 2.0f * camera->OrthographicSize() * camera->Aspect());
    Vec2 size;
    // How far the drawn picture reaches below the tooth's feet (its shadow, its shoes).
    float below = 0.0f;
    if (const Teeth_Skin* skin = script_Teeth_Skin.Get()) {
        if (const engine::BoneAnimation* anim = skin->selfAnim.Get()) {
            const engine::Bounds b = anim->WorldBounds();
            size = {b.Size().x, b.Size().y};
            // Measured from the tooth's own position, so it holds wherever the tooth stands at the
            // time.
            below = std::max(0.0f, Owner()->Position().y - b.Min().y);
        }
    }
    if (side.x != 0.0f) {
        hidePos = {c.x + side.x * view.x / 2.0f + side.x * size.x, showPos.y, showPos.z};
    } else {
        // With the camera at y 0, a view 768 tall, a tooth 195 tall and 15 below its feet, up
        // gives 384 + 25 = 409 and down gives -384 - 195 = -579.
        const float d = side.y > 0.0f ? -(below + kHideMargin) : size.y;
        hidePos = {showPos.x, c.y + side.y * view.y / 2.0f - d, showPos.z};
    }
}

void Teeth_General::GenerateHidePos(const std::vector<Teeth_General*>& list, bool isSetHidePos) {
    GenerateHidePos(list);
    if (isSetHidePos) Owner()->SetPosition(hidePos);
}

float Teeth_General::Show() {
    // Without this a tooth already in place would still walk one whole cycle on the spot, the
    // least MoveAction does.
    if ((showPos - hidePos).SqrLength() < 1e-10f) return 0.0f;
    Teeth_Action* action = script_Teeth_Action.Get();
    if (!action) return 0.0f;
    const Vec2 to{showPos.x, showPos.y};
    // The motion starts from where the tooth stands; hidePos only decides its kind. Coming from
    // below is a walk too.
    if (showPos.y < hidePos.y) {
        const auto speed = static_cast<float>(FallSpeed());
        return action->FallAction(to, speed, StartDelay());
    }
    return action->MoveAction(to, static_cast<float>(WalkSpeed()));
}

float Teeth_General::Hide() {
    Teeth_Action* action = script_Teeth_Action.Get();
    if (!action) return 0.0f;
    const Vec2 to{hidePos.x, hidePos.y};
    if (showPos.y > hidePos.y) {
        const auto speed = static_cast<float>(FallSpeed());
        return action->JumpAction(to, speed, StartDelay());
    }
    return action->MoveAction(to, static_cast<float>(WalkSpeed()));
}
