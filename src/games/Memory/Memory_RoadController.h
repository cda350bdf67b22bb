#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/BezierCurve.h"

class Memory_Car;

// The road of the memory street: each of its two lanes always has one car on it or about to set
// off. Cars on the down lane drive the other way, mirrored.
class Memory_RoadController : public engine::Component {
public:
    using CarPrefab = std::function<Memory_Car*()>;

    // Set in the scene.
    std::vector<CarPrefab> prefab_CarsArr;
    engine::Ref<engine::BezierCurve> roadTraectoryUp;
    engine::Ref<engine::BezierCurve> roadTraectoryDown;

    // The slowest and fastest trips, as a fraction of the lane a second, and the longest wait
    // before a car sets off.
    static constexpr float kMinSpeed = 0.04f;
    static constexpr float kMaxSpeed = 0.06f;
    static constexpr float kMaxWait = 2.0f;

protected:
    void Start() override;

private:
    void GenerateCar(engine::BezierCurve* curve, float delay);
    void OnCarMoveComplete(Memory_Car* car);
};
