/*
 * Polls the mouse or the first finger each frame and turns a press or a release into one of four
 * outcomes: down or up, on the item or outside it. Update picks the input source, Press and
 * Release run the hit test, and each outcome goes to its callback if set, otherwise to the virtual
 * method.
 */
#include "input/touchableItem.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedRenderer.h"

using namespace engine;

namespace {
// Searches with GetComponentsInChildren, so the renderer may belong to a child of the item.
const Renderer* FirstRenderer(const GameObject* object, bool skinned) {
    for (const Renderer* r : object->GetComponentsInChildren<Renderer>()) {
        if ((dynamic_cast<const SkinnedRenderer*>(r) != nullptr) == skinned) return r;
    }
    return nullptr;
}
}  // namespace

// The position is the box's middle, so half the size is taken off to reach the lower corner: owner
// x 10, centre 2 and width 6 give x = 9. Null gives an all-zero rectangle.
touchableItem::Rect touchableItem::CalculateBoxColliderRect(const BoxCollider* bc) {
    if (!bc) return {};
    const Vec3 p = bc->Owner()->Position();
    return {p.x + bc->Center().x - bc->Size().x / 2.0f, p.y + bc->Center().y - bc->Size().y / 2.0f, bc->Size().x,
            bc->Size().y};
}

bool touchableItem::MeshContains(const Bounds& bounds, const Vec3& point) {
    // The point takes the bounds' own centre depth, so only x and y decide.
    return bounds.Contains({point.x, point.y, bounds.center.z});
}

void touchableItem::Update() {
    if (Input::Device() == DeviceKind::Desktop) {
        const Vec2 m = Input::MousePosition();
        const Vec3 point{m.x, m.y, 0.0f};
        if (Input::GetMouseButtonDown(0)) Press(point);
        // The press handler may have destroyed this item, and a button can go down and up within
        // one frame, so stop before Release uses it.
        if (IsDestroyed()) return;
        if (Input::GetMouseButtonUp(0)) Release(point);
        return;
    }
    // Only the first finger counts for buttons.
    if (Input::TouchCount() == 0) return;
    const Touch t = Input::GetTouch(0);
    const Vec3 point{t.position.x, t.position.y, 0.0f};
    if (t.stage == TouchStage::Began) Press(point);
    if (t.stage == TouchStage::Ended) Release(point);
}

void touchableItem::Press(const Vec3& point) {
    if (HitTest(point)) {
        touchPosition = point;
        if (OnTouchDown) {
            OnTouchDown(Owner());
        } else {
            touchDown();
        }
    } else if (OnTouchDownOutside) {
        OnTouchDownOutside(Owner());
    } else {
        touchDownOutside();
    }
}

void touchableItem::Release(const Vec3& point) {
    // Stored for a miss too, while touchPosition changes only on a hit.
    unTouchPosition = point;
    if (HitTest(point)) {
        if (OnTouchUp) {
            OnTouchUp(Owner());
        } else {
            touchUp();
        }
    } else if (OnTouchUpOutside) {
        OnTouchUpOutside(Owner());
    } else {
        touchUpOutside();
    }
}

// A false result, whatever its cause, sends Press and Release to their outside branch.
bool touchableItem::HitTest(const Vec3& screenPoint) const {
    // A pop-up holds the game: only its own items answer.
    if (Time::TimeScale() == 0.0f && !Owner()->CompareTag("popup")) return false;
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    switch (useTouchBy) {
        case touchType::touchTestBy_skinnedmesh:
        case touchType::touchTestBy_mesh: {
            const Renderer* r = FirstRenderer(Owner(), useTouchBy == touchType::touchTestBy_skinnedmesh);
            return r && MeshContains(r->WorldBounds(), camera->ScreenToWorldPoint(screenPoint));
        }
        case touchType::touchTestBy_collider: {
            // A 2D box takes precedence: when there is one, the 3D box is not tried.
            if (const auto* c2 = Owner()->GetComponent<BoxCollider2D>()) {
                const Vec3 w = camera->ScreenToWorldPoint(screenPoint);
                return c2->WorldBounds().Contains({w.x, w.y, Owner()->Position().z});
            }
            if (Owner()->GetComponent<BoxCollider>()) {
                RaycastHit hit;
                // A ray that reports another object's collider counts as a miss.
                return Physics::Raycast(camera->ScreenPointToRay(screenPoint.XY()), hit) && hit.collider->Owner() == Owner();
            }
            return false;
        }
        default: return false;
    }
}
