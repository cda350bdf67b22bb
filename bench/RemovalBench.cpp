// What a scene switch pays per object it frees: every object a root of the scene with a renderer,
// as the dense screens' pieces and sparkles are. The cost per object must not grow with the scene.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"

using namespace engine;

namespace {

// Draws nothing: only its place in the render list matters here.
class Placeholder : public Renderer {
public:
    Bounds WorldBounds() const override { return {}; }
    void Submit(DrawList&) const override {}
};

void BM_RemoveObjects(benchmark::State& state) {
    Log::SetEcho(false);
    const auto count = static_cast<std::size_t>(state.range(0));
    Engine engine;
    std::vector<GameObject*> objects;
    objects.reserve(count);
    for (auto _ : state) {
        state.PauseTiming();
        objects.clear();
        for (std::size_t i = 0; i < count; ++i) {
            GameObject* o = GameObject::Create("piece");
            o->AddComponent<Placeholder>();
            objects.push_back(o);
        }
        engine.Step(1.0f / 60.0f);
        state.ResumeTiming();
        for (GameObject* o : objects) GameObject::Destroy(o);
        engine.Step(1.0f / 60.0f);
    }
    if (RenderSystem::Get().RendererCount() != 0) state.SkipWithError("renderers left behind");
    state.counters["per_object"] = benchmark::Counter(static_cast<double>(count),
                                                      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RemoveObjects)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace
