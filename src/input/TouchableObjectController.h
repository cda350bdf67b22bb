#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "input/WatchTouchableObjects.h"
#include "input/touchType.h"
#include "platform/core/Component.h"
#include "platform/core/Vec3.h"
#include "platform/input/Touch.h"
#include "platform/input/TouchStage.h"
#include "platform/render/Bounds.h"

// The scene's touch dispatcher: turns touches (on a desktop, the mouse) into hits on the
// watched objects, drags the draggable ones with their finger, and tells the game through
// its callbacks. The game decides what a hit or a drop means.
class TouchableObjectController : public engine::Component {
public:
    enum class TOUCH_OBJECT_RETURN : int { all = 0, z_order_front = 1, distance_min = 2 };
    using actionOnTouchAction = std::function<void()>;
    using actionOnMoveObjectPosition = std::function<engine::Vec3(engine::Vec3)>;
    using Record = std::shared_ptr<WatchTouchableObjects>;

    actionOnTouchAction OnTouchDown;
    actionOnTouchAction OnTouchUp;
    actionOnTouchAction OnTouchUpOutside;
    actionOnTouchAction OnMoveObject;
    actionOnMoveObjectPosition OnMoveObjectToPosition;

    touchType useTouchBy = touchType::touchTestBy_none;
    TOUCH_OBJECT_RETURN touchObjectReturn = TOUCH_OBJECT_RETURN::all;
    bool isUseMultyTouch = false;
    float defZorder = -10.0f;

    void AddWatchObject(engine::GameObject* object, touchType type);
    void AddWatchObject(engine::GameObject* object);
    void AddWatchObject(engine::GameObject* object, bool isMoving);
    void AddWatchObject(engine::GameObject* object, engine::Component* component);
    void AddWatchObject(engine::GameObject* object, engine::Component* component, bool isMoving);
    void AddWatchObject(engine::GameObject* object, engine::Component* component, touchType type);
    void AddWatchObject(engine::GameObject* object, engine::Component* component, touchType type, bool isMove);
    void AddWatchObject(const Record& record);
    void RemoveWatchObject(engine::GameObject* object);
    void RemoveAllWatchObject();
    void AddMovingObjectToList(const Record& record);

    bool IsWait() const { return isWait; }
    void SetIsWait(bool wait) { isWait = wait; }
    std::vector<Record>& List_objects() { return list_objects; }
    void SetList_objects(std::vector<Record> list) { list_objects = std::move(list); }
    const std::vector<Record>& List_touched_objects() const { return list_touched_objects; }
    const std::vector<Record>& List_moving_objects() const { return list_moving_objects; }
    const std::vector<Record>& List_untouched_objects() const { return list_untouched_objects; }

    static bool MeshContains(const engine::Bounds& bounds, const engine::Vec3& point);

protected:
    void Update() override;

private:
    bool HitTest(const engine::Vec3& screenPoint, int fingerId, engine::TouchStage stage);
    bool TestObject(const engine::Vec3& screenPoint, WatchTouchableObjects& record) const;
    engine::Vec2 RecordCentre(WatchTouchableObjects& record) const;
    void MoveObjects(const engine::Vec3& screenPoint, int fingerId);
    // Moves this finger's dragged records, last to first, to the untouched list; true when any.
    bool ReleaseFinger(int fingerId);
    void Fire(const actionOnTouchAction& action) const;
    // Tells of a release once for each record it let go of (see the definition).
    void FireRelease(const actionOnTouchAction& action);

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
};
