#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "platform/render/BezierCurve.h"

// A car driving once along its lane of the road, turned to follow the lane's slope, its wheels
// rolling with the distance. At the end of its trip it reports and destroys itself.
class Memory_Car : public engine::Component {
public:
    using actionOnCarMoveComplete = std::function<void(Memory_Car* car)>;

    // Set by the road; replaces any earlier listener.
    actionOnCarMoveComplete OnCarMoveComplete;
    // Set in the template: the wheels (child objects) and their radius in the car's units.
    std::vector<engine::Ref<engine::GameObject>> wheels;
    float wheelRadius = 14.0f;

    // The lane it drives along; null before Move or once the lane is gone.
    engine::BezierCurve* Traectory() const { return traectory.Get(); }
    const engine::Vec2& PrevPos() const { return prevPos; }

    // From the lane's start to its end after `delay`, a fraction `_speed` of the lane a second.
    void Move(engine::BezierCurve* _traectory, float _speed, float delay);

protected:
    void Start() override;

private:
    void OnMoveUpdate(float v);
    void OnMoveComplete();

    engine::Ref<engine::BezierCurve> traectory;
    engine::Vec2 prevPos;
};
