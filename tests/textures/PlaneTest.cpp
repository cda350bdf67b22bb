/*
 * Tests the two kinds of plane mesh, upright and flat, through the renderer that draws them. Each
 * test puts a mesh on a new object, then compares the renderer's world box or the vertices and
 * commands that RenderSystem collects with figures worked out by hand. Corners are found by
 * position rather than by index, so the tests don't depend on the vertex order of a mesh.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Plane.h"
#include "platform/render/RenderSystem.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class PlaneTest : public enginetest::EngineTest {
protected:
    MeshRenderer* Make(std::shared_ptr<const Mesh> mesh, const Vec3& at = {}) {
        GameObject* o = GameObject::Create("plane");
        o->SetPosition(at);
        auto* r = o->AddComponent<MeshRenderer>();
        r->SetMesh(std::move(mesh));
        return r;
    }
    // Compares x and y only, within 0.001, and returns the first match or null. The pointer leads
    // into the list's own vertices, so it must not be used after the list is filled again.
    static const DrawList::Vertex* Corner(const DrawList& list, float x, float y) {
        for (const auto& v : list.Vertices()) {
            if (std::abs(v.x - x) < 1e-3f && std::abs(v.y - y) < 1e-3f) return &v;
        }
        return nullptr;
    }
};

TEST_F(PlaneTest, AnUprightPlaneDrawsTheWholeTextureAtItsDepth) {
    MeshRenderer* r = Make(Plane::Create({200, 100}), {5, 5, 3});
    auto material = std::make_shared<Material>();
    material->mainTexture = Texture::Placeholder("dark");
    r->SetSharedMaterial(material);
    const Bounds b = r->WorldBounds();
    // The plane is centred on its object: 5 - 100 = -95 and 5 + 100 = 105 across, 5 - 50 = -45 and
    // 5 + 50 = 55 upwards.
    EXPECT_EQ(b.Min(), (Vec3{-95, -45, 3}));
    EXPECT_EQ(b.Max(), (Vec3{105, 55, 3}));
    EXPECT_EQ(r->LocalBounds().Size(), (Vec3{200, 100, 0}));

    DrawList list;
    RenderSystem::Get().Collect(list);
    ASSERT_EQ(list.Commands().size(), 1u);
    EXPECT_EQ(list.Commands()[0].texture, material->mainTexture.get());
    EXPECT_EQ(list.Commands()[0].depth, 3.0f);
    EXPECT_EQ(list.Commands()[0].indexCount, 6u);
    const auto* topLeft = Corner(list, -95, 55);
    const auto* bottomRight = Corner(list, 105, -45);
    ASSERT_TRUE(topLeft && bottomRight);
    EXPECT_EQ(topLeft->u, 0.0f);
    EXPECT_EQ(topLeft->v, 0.0f);
    EXPECT_EQ(bottomRight->u, 1.0f);
    EXPECT_EQ(bottomRight->v, 1.0f);
}

TEST_F(PlaneTest, AFlatPlaneTurnedToTheCameraCoversTheViewUpright) {
    // As level art places a screen cover: 10 x 10 in x-z, turned -90 degrees about x, scaled
    // by a tenth of the view, mirrored in x.
    const float w = 1365.0f, h = 768.0f;
    MeshRenderer* r = Make(Plane::CreateFlat({Plane::kFlatSide, Plane::kFlatSide}), {0, 0, -7});
    r->Owner()->SetLocalEulerAngles({-90, 0, 0});
    // Ten units times 136.5 gives the width of 1365, and ten times 76.8 the height of 768, since
    // the turn brings local z upright. The y scale stays 1 because a flat plane has no extent
    // along y.
    r->Owner()->SetLocalScale({-w * 0.1f, 1, h * 0.1f});
    const Bounds b = r->WorldBounds();
    EXPECT_NEAR(b.Min().x, -w / 2, 1e-2f);
    EXPECT_NEAR(b.Max().x, w / 2, 1e-2f);
    EXPECT_NEAR(b.Min().y, -h / 2, 1e-2f);
    EXPECT_NEAR(b.Max().y, h / 2, 1e-2f);
    EXPECT_NEAR(b.Size().z, 0.0f, 1e-3f);

    DrawList list;
    RenderSystem::Get().Collect(list);
    const auto* topLeft = Corner(list, -w / 2, h / 2);
    ASSERT_NE(topLeft, nullptr);
    EXPECT_NEAR(topLeft->u, 0.0f, 1e-6f) << "the picture reads left to right";
    EXPECT_NEAR(topLeft->v, 0.0f, 1e-6f) << "and its top is up";
}

TEST_F(PlaneTest, OpacityComesFromEitherColour) {
    struct Case {
        float rendererAlpha, materialAlpha;
        bool hasMaterial;
        int expectedAlpha;  // -1: nothing drawn
    };
    const Case cases[] = {
        {1, 1, true, 255}, {0.5f, 1, true, 128}, {1, 0.5f, true, 128},
        {0.5f, 0.5f, true, 64}, {0, 1, true, -1}, {1, 0, true, -1}, {0.25f, 1, false, 64},
    };
    // The two alphas multiply before rounding: 0.5 * 0.5 * 255 = 63.75, which becomes 64. In the
    // last case there is no material, so the renderer's 0.25 alone gives 64. The red comes from
    // the colour built into the mesh.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rendererAlpha << " x " << c.materialAlpha);
        MeshRenderer* r = Make(Plane::Create({10, 10}, {1, 0, 0, 1}));
        r->SetColor({1, 1, 1, c.rendererAlpha});
        if (c.hasMaterial) {
            auto m = std::make_shared<Material>();
            m->color = {1, 1, 1, c.materialAlpha};
            r->SetSharedMaterial(m);
        }
        DrawList list;
        RenderSystem::Get().Collect(list);
        if (c.expectedAlpha < 0) {
            EXPECT_TRUE(list.Commands().empty());
        } else {
            ASSERT_EQ(list.Commands().size(), 1u);
            EXPECT_EQ(list.Commands()[0].texture, nullptr) << "no main texture: flat colour";
            EXPECT_EQ(list.Vertices()[0].color, (Rgba8{255, 0, 0, static_cast<std::uint8_t>(c.expectedAlpha)}));
        }
        // Each case expects exactly one command from the whole scene or none, so this plane must
        // be gone before the next case collects.
        GameObject::Destroy(r->Owner());
        StepFrames(1);
    }
}

// Without a mesh the box shrinks to the object's position with no extent, rather than staying at
// the origin.
TEST_F(PlaneTest, NoMeshDrawsNothingAndHasAPointBox) {
    MeshRenderer* r = Make(nullptr, {3, 4, 5});
    const Bounds b = r->WorldBounds();
    EXPECT_EQ(b.center, (Vec3{3, 4, 5}));
    EXPECT_EQ(b.extents, Vec3{});
    DrawList list;
    RenderSystem::Get().Collect(list);
    EXPECT_TRUE(list.Commands().empty());
}

}  // namespace
