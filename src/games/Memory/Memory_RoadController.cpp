/*
 * Keeps both lanes busy: Start sends one car along each curve, and a finished car makes
 * OnCarMoveComplete call GenerateCar again with that car's own curve. Only a finished trip asks
 * for the next car, so a null curve or an empty prefab list leaves its lane without one.
 */
#include "games/Memory/Memory_RoadController.h"

#include "games/Memory/Memory_Car.h"
#include "platform/core/GameObject.h"
#include "platform/core/Guarded.h"
#include "platform/core/Random.h"

using namespace engine;

void Memory_RoadController::Start() {
    GenerateCar(roadTraectoryUp.Get(), Random::Range(0.0f, kMaxWait));
    GenerateCar(roadTraectoryDown.Get(), Random::Range(0.0f, kMaxWait));
}

void Memory_RoadController::GenerateCar(BezierCurve* curve, float delay) {
    if (!curve || prefab_CarsArr.empty()) return;
    const CarPrefab& prefab = prefab_CarsArr[static_cast<std::size_t>(Random::Range(0, static_cast<int>(prefab_CarsArr.size())))];
    Memory_Car* car = prefab ? prefab() : nullptr;
    if (!car) return;
    GameObject* o = car->Owner();
    o->SetParent(Owner(), false);
    o->SetLocalPosition({0.0f, 0.0f, 100.0f});
    if (curve == roadTraectoryDown.Get()) {
        // Negating x on top of the prefab's own scale mirrors the car without resizing it: 0.5
        // becomes -0.5.
        const Vec3 s = o->LocalScale();
        o->SetLocalScale({-s.x, s.y, s.z});
    }
    car->Move(curve, Random::Range(kMinSpeed, kMaxSpeed), delay);
    car->OnCarMoveComplete = Guarded(this, [this](Memory_Car* c) { OnCarMoveComplete(c); });
}

void Memory_RoadController::OnCarMoveComplete(Memory_Car* car) { GenerateCar(car->Traectory(), Random::Range(0.0f, kMaxWait)); }
