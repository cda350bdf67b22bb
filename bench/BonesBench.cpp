// Benchmark of the bone animation: a screenful of characters, each a skeleton of 40 bones
// with two clips playing, moved on, posed and drawn into a draw list once a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/bones/BoneAnimation.h"
#include "platform/bones/SkeletonLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderSystem.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kBones = 40;

// One atlas of kBones pictures, 64 units square, in an 8 x 8 grid.
std::shared_ptr<const TextureAtlas> BenchAtlas() {
    std::string json = R"({"name": "bench", "pixelsPerUnit": 1, "image": "Images/Atlas/bench", "imageSize": [512, 512], "textures": [)";
    for (int i = 0; i < kBones; ++i) {
        const int x = (i % 8) * 64, y = (i / 8) * 64;
        json += (i ? "," : "") + std::string(R"({"name": "p)") + std::to_string(i) + R"(", "id": "i)" + std::to_string(i) +
                R"(", "size": [64, 64], "pivotOffset": [0, -0.3], "rect": [)" + std::to_string(x) + ", " + std::to_string(y) +
                ", 64, 64]}";
    }
    json += "]}";
    std::string error;
    return TextureAtlas::Parse(json, error);
}

// A tree of 40 bones four deep (a body, limbs, their parts, and details on those), and two
// clips as a character has them: a looping walk that moves and turns half the bones, and a
// face clip that scales, tints and swaps pictures on the other half.
std::shared_ptr<const SkeletonData> BenchRig() {
    std::string bones = R"({"name": "Root", "texture": "p0", "depth": 0})";
    for (int i = 1; i < kBones; ++i) {
        const int parent = i < 4 ? 0 : (i < 13 ? 1 + (i - 4) / 3 : 4 + (i - 13) % 9);
        bones += R"(, {"name": "B)" + std::to_string(i) + R"(", "parent": ")" + (parent == 0 ? std::string("Root") : "B" + std::to_string(parent)) +
                 R"(", "position": [)" + std::to_string((i % 5) * 12 - 24) + ", 30], \"texture\": \"p" + std::to_string(i) +
                 "\", \"depth\": " + std::to_string(i % 7) + "}";
    }
    std::string walk, face;
    for (int i = 1; i < kBones; ++i) {
        const std::string name = "B" + std::to_string(i);
        if (i % 2) {
            walk += (walk.empty() ? "" : ", ") + ("\"" + name + "\"") +
                    R"(: {"position": [[0, [0, 30]], [8, [4, 34], "smooth"], [16, [0, 30], "smooth"], [24, [-4, 34], "smooth"], [32, [0, 30]]],
                          "rotation": [[0, -6], [16, 6, "smooth"], [32, -6]]})";
        } else {
            face += (face.empty() ? "" : ", ") + ("\"" + name + "\"") +
                    R"(: {"scale": [[0, 1], [10, [1.1, 0.9], "out"], [20, 1]], "colour": [[0, "#ffffff"], [10, "#ffe0e0"], [20, "#ffffff"]],
                          "texture": [[0, "p)" + std::to_string(i) + R"("], [10, "p0"], [15, "p)" + std::to_string(i) + R"("]]})";
        }
    }
    const std::string rig = R"({"name": "bench", "atlases": ["bench"], "bones": [)" + bones + R"(], "clips": [
        {"name": "Walk", "fps": 30, "frames": 32, "wrap": "loop", "bones": {)" + walk + R"(}, "events": [{"frame": 16, "tag": "OnStep"}]},
        {"name": "Face", "fps": 30, "frames": 20, "wrap": "loop", "bones": {)" + face + "}}]}";
    std::string error;
    auto data = SkeletonLoader::Parse(rig, "bench.json", [](const std::string&) { return BenchAtlas(); }, error);
    if (!data) Log::Error(error);
    return data;
}

// N characters of 40 bones (60 as a busy game has, 200 as the goal: within 2 ms a frame), two
// clips each: one frame of animating (the animation system after Update and after LateUpdate,
// through the engine's step) and drawing into a list.
void BM_AnimateSkeletonsOf40Bones(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    const auto rig = BenchRig();
    if (!rig) {
        state.SkipWithError("the bench rig did not load");
        return;
    }
    int steps = 0;
    const int characters = static_cast<int>(state.range(0));
    for (int i = 0; i < characters; ++i) {
        GameObject* o = GameObject::Create("Character");
        o->SetPosition({static_cast<float>(i % 10) * 120.0f - 540.0f, static_cast<float>(i / 10) * 120.0f - 300.0f, 0.0f});
        o->SetLocalScale({0.5f, 0.5f, 1.0f});
        auto* anim = o->AddComponent<BoneAnimation>();
        anim->SetData(rig, BoneAnimation::MaterialSource::Placeholder);
        anim->AddEventListener([&steps](const BoneEvent&) { ++steps; });
        anim->PlayFrom(anim->FindClip("Walk"), static_cast<float>(i % 32));
        anim->PlayFrom(anim->FindClip("Face"), static_cast<float>(i % 20));
    }
    engine.Step(kFrame);
    DrawList list;
    for (auto _ : state) {
        engine.Step(kFrame);
        RenderSystem::Get().Collect(list);
        benchmark::DoNotOptimize(list.Vertices().data());
    }
    state.counters["quads"] = static_cast<double>(list.Vertices().size() / 4);
    state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_AnimateSkeletonsOf40Bones)->Arg(60)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
