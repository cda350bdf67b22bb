#include "input/TouchableObjectController.h"

#include <algorithm>
#include <cmath>

#include "input/objectSizeGetter.h"
#include "platform/core/GameObject.h"
#include "platform/core/StateValue.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

using namespace engine;

void TouchableObjectController::AddWatchObject(GameObject* object, const WatchOptions& o) {
    AddWatchObject(std::make_shared<WatchTouchableObjects>(object, o.by.value_or(useTouchBy), o.part, o.moving));
}

void TouchableObjectController::AddWatchObject(const Record& record) {
    if (!record) return;
    // The object is the record's identity: a second record for it is dropped.
    for (const Record& r : list_objects) {
        if (r->SelfObj() == record->SelfObj()) return;
    }
    list_objects.push_back(record);
}

void TouchableObjectController::RemoveWatchObject(GameObject* object) {
    auto it = std::find_if(list_objects.begin(), list_objects.end(), [&](const Record& r) { return r->SelfObj() == object; });
    if (it != list_objects.end()) list_objects.erase(it);
}

void TouchableObjectController::RemoveAllWatchObject() {
    while (!list_objects.empty()) list_objects.pop_back();
}

bool TouchableObjectController::MeshContains(const Bounds& bounds, const Vec3& point) {
    return bounds.Contains({point.x, point.y, bounds.center.z});
}

void TouchableObjectController::SetHandler(Component* owner, TouchHandler* handler) {
    handler_ = handler;
    handlerOwner_ = owner;
}

bool TouchableObjectController::HandlerLives() const {
    return handler_ && (handlerOwner_.Id().IsNull() || handlerOwner_);
}

bool TouchableObjectController::IsWatching(const GameObject* object) const {
    return std::any_of(list_objects.begin(), list_objects.end(), [object](const Record& r) { return r->SelfObj() == object; });
}

bool TouchableObjectController::IsHolding(const GameObject* object) const {
    return std::any_of(list_moving_objects.begin(), list_moving_objects.end(), [object](const Record& r) { return r->SelfObj() == object; });
}

namespace {

TouchEvent MakeEvent(TouchEvent::Kind kind, TouchStage stage, int fingerId, const Vec3& screenPoint) {
    TouchEvent e;
    e.kind = kind;
    e.stage = stage;
    e.finger = fingerId;
    e.screen = screenPoint;
    const Camera* camera = Camera::Main();
    e.world = camera ? camera->ScreenToWorldPoint(screenPoint) : screenPoint;
    return e;
}

}  // namespace

void TouchableObjectController::Tell(TouchEvent::Kind kind, TouchStage stage, int fingerId, const Vec3& screenPoint,
                                     const WatchTouchableObjects* dragged) {
    if (!HandlerLives()) return;
    TouchEvent e = MakeEvent(kind, stage, fingerId, screenPoint);
    e.hits = list_touched_objects;
    e.held = list_moving_objects;
    e.dragged = dragged;
    handler_->OnTouch(e);
}

void TouchableObjectController::TellRelease(bool hit, TouchStage stage, int fingerId, const Vec3& screenPoint) {
    // One press can pick up several things that lie on top of each other: each released thing gets a
    // call of its own, so none is left held where the finger let go of it. A release that let go of
    // nothing is told once, with nothing released.
    const bool asRelease = hit || releaseOutsideIsRelease;
    TouchEvent e = MakeEvent(asRelease ? TouchEvent::Kind::release : TouchEvent::Kind::releaseOutside, stage, fingerId, screenPoint);
    e.outside = !hit;
    e.hits = list_touched_objects;
    if (list_untouched_objects.size() <= 1) {
        if (!HandlerLives()) return;
        e.released = list_untouched_objects;
        handler_->OnTouch(e);
        return;
    }
    releasedScratch_.assign(list_untouched_objects.begin(), list_untouched_objects.end());
    for (std::size_t i = 0; i < releasedScratch_.size() && HandlerLives(); ++i) {
        e.released = std::span<const Record>(&releasedScratch_[i], 1);
        handler_->OnTouch(e);
    }
    releasedScratch_.clear();  // holds no record past the release
}

void TouchableObjectController::TellNothing(const Vec3& screenPoint, int fingerId) {
    const Camera* camera = Camera::Main();
    if (!HandlerLives() || !camera) return;
    const Vec3 w = camera->ScreenToWorldPoint(screenPoint);
    if (const Renderer* keep = keepClear.Get(); keep && keep->Owner()->ActiveInHierarchy()) {
        if (MeshContains(keep->WorldBounds(), w)) return;
    }
    Tell(TouchEvent::Kind::nothing, TouchStage::Began, fingerId, screenPoint);
}

void TouchableObjectController::Update() {
    if (isWait) return;
    if (Input::Device() == DeviceKind::Desktop) {
        // The mouse is finger 0, and the only input.
        const Vec2 m = Input::MousePosition();
        const Vec3 point{m.x, m.y, 0.0f};
        MoveObjects(point, 0);
        if (Input::GetMouseButtonDown(0)) {
            if (HitTest(point, 0, TouchStage::Began)) {
                Tell(TouchEvent::Kind::press, TouchStage::Began, 0, point);
            } else {
                TellNothing(point, 0);
            }
        }
        if (Input::GetMouseButtonUp(0)) {
            const bool hit = HitTest(point, 0, TouchStage::Ended);
            if (hit || !nothingWatched_) TellRelease(hit, TouchStage::Ended, 0, point);
        }
        return;
    }
    // A copy the callbacks cannot change under the loop, kept between frames so it needs no heap.
    touchesScratch_ = Input::Touches();
    for (const Touch& t : touchesScratch_) {
        const Vec3 point{t.position.x, t.position.y, 0.0f};
        MoveObjects(point, t.fingerId);
        if (t.stage == TouchStage::Began) {
            if (HitTest(point, t.fingerId, TouchStage::Began)) {
                Tell(TouchEvent::Kind::press, TouchStage::Began, t.fingerId, point);
            } else {
                TellNothing(point, t.fingerId);
            }
        }
        if (t.stage == TouchStage::Ended) {
            const bool hit = HitTest(point, t.fingerId, TouchStage::Ended);
            if (hit || !nothingWatched_) TellRelease(hit, TouchStage::Ended, t.fingerId, point);
        }
        // A cancelled touch (the system took the finger) hits nothing, but lets go of what it drags,
        // or the next finger given the same id would drag it from afar. A game that was dragging
        // hears of it as a release outside, so it can put the object back.
        if (t.stage == TouchStage::Canceled) {
            list_touched_objects.clear();
            list_untouched_objects.clear();
            if (ReleaseFinger(t.fingerId)) TellRelease(false, TouchStage::Canceled, t.fingerId, point);
        }
        if (!isUseMultyTouch) break;
    }
}

bool TouchableObjectController::HitTest(const Vec3& screenPoint, int fingerId, TouchStage stage) {
    // 1. Fresh result lists (emptied, keeping their room: every touch comes here).
    list_touched_objects.clear();
    list_untouched_objects.clear();
    // 2. An end releases whatever this finger drags, even once nothing is watched any more (a game
    //    may stop watching in the middle of a drag): a dragged object follows only until released.
    if (stage == TouchStage::Ended) ReleaseFinger(fingerId);
    // 3. With nothing watched a touch means nothing: not even a release "outside".
    nothingWatched_ = list_objects.empty();
    if (nothingWatched_) return false;
    // 4. Every watched object in watch order.
    const Camera* camera = Camera::Main();
    const Vec3 world = camera ? camera->ScreenToWorldPoint(screenPoint) : screenPoint;
    // A copy, in a buffer kept for it: the walk must not see the list change under it.
    watchedScratch_.assign(list_objects.begin(), list_objects.end());
    //    A press inside a drawn picture takes what is drawn there; only where none is, a touch area grown
    //    around a small picture takes it, and where grown areas meet, the nearest picture's middle wins.
    Record nearest;
    float nearestDistance = 0.0f;
    for (const Record& r : watchedScratch_) {
        const Hit hit = TestObject(screenPoint, *r);
        if (hit == Hit::none) continue;
        if (hit == Hit::grown) {
            const float distance = (world.XY() - RecordCentre(*r)).Length();
            if (!nearest || distance < nearestDistance) {
                nearest = r;
                nearestDistance = distance;
            }
            continue;
        }
        list_touched_objects.push_back(r);
    }
    watchedScratch_.clear();  // holds no record past the walk
    if (list_touched_objects.empty() && nearest) list_touched_objects.push_back(nearest);
    for (const Record& r : list_touched_objects) {
        r->SetPointTouchDown(screenPoint);
        if (stage == TouchStage::Began && r->SelfObj()) r->SetPointStartPosition(r->SelfObj()->Position());
        r->SetPointPrevPosition(world);
        r->SetTouchFingerId(fingerId);
    }
    // 5.
    if (list_touched_objects.empty()) return false;
    // 6. One winner when asked; the earlier record wins a tie.
    if (touchObjectReturn != TOUCH_OBJECT_RETURN::all) {
        Record best;
        float bestValue = 0.0f;
        for (const Record& r : list_touched_objects) {
            float value;
            if (touchObjectReturn == TOUCH_OBJECT_RETURN::z_order_front) {
                value = r->SelfObj() ? r->SelfObj()->Position().z : 0.0f;
            } else {
                // The finger's point in world units against the record's world centre: comparing
                // screen pixels with world coordinates would pick by accident.
                const Vec2 c = RecordCentre(*r);
                value = (world.XY() - c).Length();
            }
            if (!best || value < bestValue) {
                best = r;
                bestValue = value;
            }
        }
        list_touched_objects = {best};
    }
    // 7. Nothing starts dragging on an end.
    if (stage == TouchStage::Ended) return true;
    // 8.
    for (auto i = list_touched_objects.size(); i-- > 0;) {
        if (list_touched_objects[i]->IsMoving()) AddMovingObjectToList(list_touched_objects[i]);
    }
    return true;
}

TouchableObjectController::Hit TouchableObjectController::TestObject(const Vec3& screenPoint, WatchTouchableObjects& r) const {
    const Camera* camera = Camera::Main();
    if (!camera) return Hit::none;
    const Vec3 w = camera->ScreenToWorldPoint(screenPoint);
    // The home button answers its own touches: nothing of the game's is taken through it, and no
    // grown touch area reaches near it.
    bool nearKeepClear = false;
    if (const Renderer* keep = keepClear.Get(); keep && keep->Owner()->ActiveInHierarchy()) {
        const Bounds b = keep->WorldBounds();
        if (MeshContains(b, w)) return Hit::none;
        nearKeepClear = std::fabs(w.x - b.center.x) <= b.extents.x + keepClearMargin &&
                        std::fabs(w.y - b.center.y) <= b.extents.y + keepClearMargin;
    }
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    if (r.SelfTouchType() == touchType::touchTestBy_collider) {
        RaycastHit hit;
        if (!Physics::Raycast(camera->ScreenPointToRay(screenPoint.XY()), hit)) return Hit::none;
        return hit.collider->Owner() == r.SelfObj() ? Hit::drawn : Hit::none;
    }
    if (!DrawnRect(r, minX, minY, maxX, maxY)) return Hit::none;
    if (w.x >= minX && w.x <= maxX && w.y >= minY && w.y <= maxY) return Hit::drawn;
    if ((minTouchSize <= 0.0f && touchMargin <= 0.0f) || nearKeepClear) return Hit::none;
    float growX = 0.0f, growY = 0.0f;
    Growth(minX, minY, maxX, maxY, growX, growY);
    const bool inGrown = w.x >= minX - growX && w.x <= maxX + growX && w.y >= minY - growY && w.y <= maxY + growY;
    return inGrown ? Hit::grown : Hit::none;
}

Vec3 TouchableObjectController::KeptInView(WatchTouchableObjects& r, const Camera& camera, const Vec3& now, const Vec3& to) {
    // A thing taken by the edge of its grown touch area hangs beside the finger, and the finger
    // stops at the screen's edge: the thing's middle must stop before it, or the thing could go
    // wholly out of sight and out of reach. Its middle stays kKeepInView inside the view.
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    Vec2 offset;
    if (DrawnRect(r, minX, minY, maxX, maxY)) offset = {(minX + maxX) / 2.0f - now.x, (minY + maxY) / 2.0f - now.y};
    const Vec3 eye = camera.Owner()->Position();
    const float halfH = camera.OrthographicSize() - kKeepInView;
    const float halfW = camera.OrthographicSize() * camera.Aspect() - kKeepInView;
    const float cx = std::clamp(to.x + offset.x, eye.x - halfW, eye.x + halfW);
    const float cy = std::clamp(to.y + offset.y, eye.y - halfH, eye.y + halfH);
    return {cx - offset.x, cy - offset.y, to.z};
}

bool TouchableObjectController::DrawnRect(WatchTouchableObjects& r, float& minX, float& minY, float& maxX, float& maxY) {
    switch (r.SelfTouchType()) {
        case touchType::touchTestBy_mesh:
        case touchType::touchTestBy_skinnedmesh: {
            const Renderer* renderer =
                r.SelfTouchType() == touchType::touchTestBy_mesh ? r.SelfMeshRenderer() : r.SelfSkinnedMeshRenderer();
            if (!renderer) return false;
            const Bounds b = renderer->WorldBounds();
            minX = b.center.x - b.extents.x;
            maxX = b.center.x + b.extents.x;
            minY = b.center.y - b.extents.y;
            maxY = b.center.y + b.extents.y;
            return true;
        }
        case touchType::touchTestBy_objectSizeGetter: {
            objectSizeGetter* getter = r.SelfObjectSizeGetter();
            if (!getter) return false;
            const objectSizeGetter::Rect& rect = getter->ObjectRect();
            minX = rect.x;
            maxX = rect.x + rect.width;
            minY = rect.y;
            maxY = rect.y + rect.height;
            return true;
        }
        case touchType::touchTestBy_collider:
        case touchType::touchTestBy_none: return false;
    }
    return false;
}

void TouchableObjectController::Growth(float minX, float minY, float maxX, float maxY, float& growX, float& growY) const {
    // The margin all round, and more where that still leaves the area smaller than minTouchSize.
    growX = std::max({0.0f, touchMargin, (minTouchSize - (maxX - minX)) / 2.0f});
    growY = std::max({0.0f, touchMargin, (minTouchSize - (maxY - minY)) / 2.0f});
}

void TouchableObjectController::DescribeValues(StateValue& out) const {
    StateValue& list = out.Set("watched", StateValue::List());
    for (const Record& r : list_objects) {
        const GameObject* o = r->SelfObj();
        float minX = 0, minY = 0, maxX = 0, maxY = 0;
        if (!o || !o->ActiveInHierarchy() || !DrawnRect(*r, minX, minY, maxX, maxY)) continue;
        float growX = 0.0f, growY = 0.0f;
        Growth(minX, minY, maxX, maxY, growX, growY);
        StateValue& entry = list.Append(StateValue::Record());
        entry.Set("path", o->Path());
        StateValue& drawn = entry.Set("drawn", StateValue::List());
        for (float v : {minX, minY, maxX, maxY}) drawn.Append(v);
        StateValue& touch = entry.Set("touch", StateValue::List());
        touch.Append(minX - growX);
        touch.Append(minY - growY);
        touch.Append(maxX + growX);
        touch.Append(maxY + growY);
    }
}

Vec2 TouchableObjectController::RecordCentre(WatchTouchableObjects& r) const {
    switch (r.SelfTouchType()) {
        case touchType::touchTestBy_collider:
            if (const BoxCollider* c = r.SelfBoxCollider()) return c->WorldBounds().center.XY();
            if (const BoxCollider2D* c = r.SelfBoxCollider2D()) return c->WorldBounds().center.XY();
            return {};
        case touchType::touchTestBy_mesh:
            return r.SelfMeshRenderer() ? r.SelfMeshRenderer()->WorldBounds().center.XY() : Vec2{};
        case touchType::touchTestBy_skinnedmesh:
            return r.SelfSkinnedMeshRenderer() ? r.SelfSkinnedMeshRenderer()->WorldBounds().center.XY() : Vec2{};
        case touchType::touchTestBy_objectSizeGetter:
            if (objectSizeGetter* g = r.SelfObjectSizeGetter()) {
                const auto& rect = g->ObjectRect();
                return {rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f};
            }
            return {};
        case touchType::touchTestBy_none: return {};
    }
    return {};
}

bool TouchableObjectController::ReleaseFinger(int fingerId) {
    bool released = false;
    for (auto i = list_moving_objects.size(); i-- > 0;) {
        if (list_moving_objects[i]->TouchFingerId() == fingerId) {
            list_untouched_objects.push_back(list_moving_objects[i]);
            list_moving_objects.erase(list_moving_objects.begin() + static_cast<std::ptrdiff_t>(i));
            released = true;
        }
    }
    return released;
}

void TouchableObjectController::AddMovingObjectToList(const Record& record) {
    for (const Record& r : list_moving_objects) {
        if (r->SelfObj() == record->SelfObj()) {
            r->SetTouchFingerId(record->TouchFingerId());  // another finger takes it over
            return;
        }
    }
    list_moving_objects.push_back(record);
    if (GameObject* o = record->SelfObj()) {
        const Vec3 p = o->Position();
        o->SetPosition({p.x, p.y, defZorder - 0.01f * static_cast<float>(list_moving_objects.size())});
    }
}

void TouchableObjectController::MoveObjects(const Vec3& screenPoint, int fingerId) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // The callbacks may start or end drags; the loop walks a copy, kept between frames so a drag
    // costs no heap once warm. Update is never re-entered, so one copy serves.
    movingScratch_.assign(list_moving_objects.begin(), list_moving_objects.end());
    for (const Record& r : movingScratch_) {
        if (r->TouchFingerId() != fingerId) continue;
        GameObject* o = r->SelfObj();
        if (!o) continue;  // destroyed while dragged: released normally at the touch's end
        const Vec3 w = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, Owner()->Position().z});
        const float dx = r->PointPrevPosition().x - w.x;
        const float dy = r->PointPrevPosition().y - w.y;
        if (dx == 0.0f && dy == 0.0f) continue;
        const Vec3 p = o->Position();
        Vec3 candidate{p.x - dx, p.y - dy, p.z};
        if (HandlerLives()) {
            TouchEvent e = MakeEvent(TouchEvent::Kind::drag, TouchStage::Moved, fingerId, screenPoint);
            e.hits = list_touched_objects;
            e.held = list_moving_objects;
            e.dragged = r.get();
            candidate = handler_->DragTo(e, candidate);
        }
        o->SetPosition(KeptInView(*r, *camera, p, candidate));
        r->SetPointPrevPosition(w);
        Tell(TouchEvent::Kind::drag, TouchStage::Moved, fingerId, screenPoint, r.get());
    }
    movingScratch_.clear();  // holds no record past the step
}
