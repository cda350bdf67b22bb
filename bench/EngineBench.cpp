// Benchmarks of the engine core: a frame of many objects, many tweens, many delayed calls.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A little real work per frame: sway the object, as idle characters do.
class Sway : public Component {
protected:
    void Update() override {
        phase_ += 0.05f;
        Owner()->SetLocalEulerAngles({0, 0, phase_});
        sum_ += Owner()->Position().x;  // drawing reads world matrices every frame too
    }

private:
    float phase_ = 0.0f;
    float sum_ = 0.0f;
};

// 2,000 objects in hierarchies three deep (root, child, grandchild), each with one component.
void BM_FrameOf2000Objects(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    for (int i = 0; i < 2000 / 3 + 1; ++i) {
        GameObject* root = GameObject::Create("root");
        root->AddComponent<Sway>();
        GameObject* child = GameObject::Create("child", root);
        child->AddComponent<Sway>();
        GameObject* grandchild = GameObject::Create("grandchild", child);
        grandchild->AddComponent<Sway>();
    }
    engine.Step(kFrame);
    for (auto _ : state) engine.Step(kFrame);
    state.counters["components"] = static_cast<double>(engine.LiveComponentCount());
}
BENCHMARK(BM_FrameOf2000Objects)->Unit(benchmark::kMicrosecond);

// 10,000 live tweens on 1,000 objects, ping-ponging so they never end.
void BM_Update10000Tweens(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    for (int i = 0; i < 1000; ++i) {
        GameObject* o = GameObject::Create("o");
        for (int k = 0; k < 10; ++k) {
            Tween::Value(o, 0.0f, 1.0f, 1.0f + k * 0.1f).SetLoopPingPong().SetEase(Ease::EaseInOutSine).OnUpdate([](float) {});
        }
    }
    engine.Step(kFrame);
    for (auto _ : state) engine.Step(kFrame);
}
BENCHMARK(BM_Update10000Tweens)->Unit(benchmark::kMicrosecond);

class Host : public Component {};

// 10,000 named delayed calls scheduled on 1,000 components, then all cancelled by name.
void BM_ScheduleAndCancel10000Calls(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    std::vector<Host*> hosts;
    for (int i = 0; i < 1000; ++i) hosts.push_back(GameObject::Create("h")->AddComponent<Host>());
    static const char* names[] = {"MoveAway", "Jump", "Blink", "Think", "Hide", "Show", "Eat", "Laugh", "Fall", "Walk"};
    for (auto _ : state) {
        for (Host* h : hosts) {
            for (const char* name : names) h->Invoke(name, 1.0f, [] {});
        }
        for (Host* h : hosts) {
            for (const char* name : names) h->CancelInvoke(name);
        }
        engine.Step(kFrame);
    }
}
BENCHMARK(BM_ScheduleAndCancel10000Calls)->Unit(benchmark::kMicrosecond);

}  // namespace
