#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialSet.h"
#include "platform/render/Renderer.h"
#include "support/Bench.h"

using namespace engine;

namespace {

// What the first picture of a scene shows is what its own Start made of it: a scene is drawn at
// the end of the frame that builds it, so anything still waiting for a later frame shows there.

// Every renderer of the active scene that draws this frame.
void DrawnIn(const GameObject& object, std::vector<const Renderer*>& out) {
    if (!object.ActiveInHierarchy()) return;
    for (const Renderer* r : object.GetComponents<Renderer>()) {
        const Vec3 size = r->WorldBounds().Size();
        if (r->Visible() && r->IsActiveAndEnabled() && size.x > 0.0f && size.y > 0.0f) out.push_back(r);
    }
    for (const auto& child : object.Children()) DrawnIn(*child, out);
}

std::vector<const Renderer*> Drawn(Engine& eng) {
    std::vector<const Renderer*> out;
    for (const auto& root : eng.ActiveScene().RootObjects()) DrawnIn(*root, out);
    return out;
}

// A placeholder is the atlas's tiny stand-in (at most 32 px a side) for the real image.
bool DrawsAPlaceholder(const Renderer& r) {
    std::vector<std::shared_ptr<Material>> materials;
    if (const auto* set = dynamic_cast<const MaterialSet*>(&r)) {
        materials = set->Materials();
    } else {
        materials.push_back(r.GetSharedMaterial());
    }
    for (const auto& m : materials) {
        if (m && m->mainTexture && m->mainTexture->Width() <= 32 && m->mainTexture->Height() <= 32) return true;
    }
    return false;
}

std::vector<std::string> GameSceneNames() {
    enginetest::Bench bench;
    app::RegisterGameScenes(bench.Eng().Scenes());
    return bench.Eng().Scenes().RegisteredNames();
}

}  // namespace

// Every scene of the game, the loading scene, the menu and the gym too, over its first frames: no
// placeholder square where a picture belongs, and nothing drawn at the origin that is put in its
// place a frame later (a game's home button in the middle of the screen before its corner pin ran).
// A thing meant to stand at the origin (a background) stays there.
TEST(FirstPictureTest, AScenesFirstFramesShowItsPicturesWithEverythingInItsPlace) {
    const std::vector<std::string> names = GameSceneNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        enginetest::Bench bench(1920, 1080);
        app::RegisterGameScenes(bench.Eng().Scenes());
        bench.Load(name);  // the frame at whose end the scene is built, and then drawn
        ASSERT_EQ(bench.Eng().Scenes().ActiveSceneName(), name);
        for (int frame = 1; frame <= 3; ++frame) {
            std::vector<Ref<GameObject>> atOrigin;
            for (const Renderer* r : Drawn(bench.Eng())) {
                EXPECT_FALSE(DrawsAPlaceholder(*r)) << name << ", frame " << frame << ": " << r->Owner()->Path()
                                                    << " is drawn as its placeholder";
                const Vec3 p = r->Owner()->Position();
                if (std::abs(p.x) < 0.01f && std::abs(p.y) < 0.01f) atOrigin.emplace_back(r->Owner());
            }
            bench.Frames(1);
            for (const Ref<GameObject>& o : atOrigin) {
                if (!o) continue;
                const Vec3 p = o->Position();
                EXPECT_LT(std::hypot(p.x, p.y), 1.0f) << name << ", frame " << frame << ": " << o->Path()
                                                      << " was drawn at the origin, then placed at (" << p.x << ", " << p.y << ")";
            }
        }
    }
}
