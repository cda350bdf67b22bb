#pragma once

#include <memory>
#include <vector>

#include "input/TouchEvent.h"
#include "input/TouchHandler.h"
#include "input/WatchOptions.h"
#include "input/WatchTouchableObjects.h"
#include "input/touchType.h"
#include "platform/core/Component.h"
#include "platform/core/Inspectable.h"
#include "platform/core/Vec3.h"
#include "platform/input/Touch.h"
#include "platform/input/TouchStage.h"
#include "platform/render/Bounds.h"

namespace engine {
class Camera;
}

// The scene's touch dispatcher: turns touches (on a desktop, the mouse) into hits on the
// watched objects, drags the draggable ones with their finger, and tells the game through
// its callbacks. The game decides what a hit or a drop means.
class TouchableObjectController : public engine::Component, public engine::Inspectable {
public:
    enum class TOUCH_OBJECT_RETURN : int { all = 0, z_order_front = 1, distance_min = 2 };
    using Record = std::shared_ptr<WatchTouchableObjects>;

    // The one that hears this dispatcher's touches, while `owner` lives (a null owner: always).
    // Every touch, release, drag and press on nothing comes to it as a TouchEvent.
    void SetHandler(engine::Component* owner, TouchHandler* handler);
    template <class H>
    void SetHandler(H* handler) {
        SetHandler(handler, handler);
    }
    // A release over nothing watched (the finger slid off what it held, or the system took it) is
    // told as a plain release, marked `outside`: for games whose release judges where the held
    // thing lies, not what the finger is over.
    bool releaseOutsideIsRelease = false;

    touchType useTouchBy = touchType::touchTestBy_none;
    TOUCH_OBJECT_RETURN touchObjectReturn = TOUCH_OBJECT_RETURN::all;
    bool isUseMultyTouch = false;
    float defZorder = -10.0f;
    // A small picture is taken within a touch area at least this many world units across, grown
    // around it where no drawn picture lies (0: only the drawn outline counts). A small child's
    // finger covers about 12 mm: 140 units of a 768-unit view on a 6.5-inch phone.
    float minTouchSize = 0.0f;
    // And grown by at least this margin all round (0: no margin), for a finger that lands beside.
    float touchMargin = 0.0f;
    // May be null. Nothing watched is taken inside this picture's bounds (the home button's, which
    // answers its own touches), and no grown touch area reaches within keepClearMargin of them.
    engine::Ref<engine::Renderer> keepClear;
    float keepClearMargin = 24.0f;

    // `AddWatchObject(o, {.part = item, .moving = true})`: each option by its name (WatchOptions).
    void AddWatchObject(engine::GameObject* object, const WatchOptions& options = {});
    void AddWatchObject(const Record& record);
    void RemoveWatchObject(engine::GameObject* object);
    void RemoveAllWatchObject();
    void AddMovingObjectToList(const Record& record);

    bool IsWait() const { return isWait; }
    void SetIsWait(bool wait) { isWait = wait; }
    // Whether anything is watched; whether `object` is; whether any finger holds something now.
    bool IsWatching() const { return !list_objects.empty(); }
    bool IsWatching(const engine::GameObject* object) const;
    bool IsHolding() const { return !list_moving_objects.empty(); }
    bool IsHolding(const engine::GameObject* object) const;
    const std::vector<Record>& List_objects() const { return list_objects; }
    const std::vector<Record>& List_touched_objects() const { return list_touched_objects; }
    const std::vector<Record>& List_moving_objects() const { return list_moving_objects; }
    const std::vector<Record>& List_untouched_objects() const { return list_untouched_objects; }

    static bool MeshContains(const engine::Bounds& bounds, const engine::Vec3& point);

    // "watched": each watched object's path, its drawn rectangle and its touch area in world units
    // [left, bottom, right, top], grown as a touch finds it; what a player outside the program needs
    // to aim.
    void DescribeValues(engine::StateValue& out) const override;

protected:
    void Update() override;

private:
    // How a touch meets a watched record: not at all, inside its drawn outline, or only inside the
    // touch area grown around a small picture.
    enum class Hit { none, drawn, grown };

    bool HitTest(const engine::Vec3& screenPoint, int fingerId, engine::TouchStage stage);
    Hit TestObject(const engine::Vec3& screenPoint, WatchTouchableObjects& record) const;
    // The record's drawn rectangle in world units (left, bottom, right, top); false for a collider
    // or a record whose part is gone.
    static bool DrawnRect(WatchTouchableObjects& record, float& minX, float& minY, float& maxX, float& maxY);
    // Where a dragged record's object goes when asked to go to `to` from `now`: there, or as near as
    // keeps its picture's middle inside the camera's view.
    static engine::Vec3 KeptInView(WatchTouchableObjects& record, const engine::Camera& camera, const engine::Vec3& now,
                                   const engine::Vec3& to);
    static constexpr float kKeepInView = 20.0f;
    // How far a drawn rectangle's touch area reaches beyond it on each side.
    void Growth(float minX, float minY, float maxX, float maxY, float& growX, float& growY) const;
    engine::Vec2 RecordCentre(WatchTouchableObjects& record) const;
    void MoveObjects(const engine::Vec3& screenPoint, int fingerId);
    // Moves this finger's dragged records, last to first, to the untouched list; true when any.
    bool ReleaseFinger(int fingerId);
    // Tells the handler of a press, a drag or a press on nothing.
    void Tell(TouchEvent::Kind kind, engine::TouchStage stage, int fingerId, const engine::Vec3& screenPoint,
              const WatchTouchableObjects* dragged = nullptr);
    // Tells of a release once for each record it let go of (see the definition).
    void TellRelease(bool hit, engine::TouchStage stage, int fingerId, const engine::Vec3& screenPoint);
    // Tells of a press at `screenPoint` that took nothing.
    void TellNothing(const engine::Vec3& screenPoint, int fingerId);
    bool HandlerLives() const;

    std::vector<Record> list_objects;
    std::vector<Record> list_touched_objects;
    std::vector<Record> list_untouched_objects;
    std::vector<Record> list_moving_objects;
    bool isWait = false;
    bool nothingWatched_ = false;
    std::vector<engine::Touch> touchesScratch_;
    std::vector<Record> movingScratch_;
    std::vector<Record> watchedScratch_;
    std::vector<Record> releasedScratch_;
    TouchHandler* handler_ = nullptr;
    engine::Ref<engine::Component> handlerOwner_;
};
