/*
 * Tests how a sprite turns a named entry of a texture atlas into a box in the world and a textured
 * quad in the draw list. A test makes sprites on one small parsed atlas, changes pivot, scale,
 * colour, texture or material, and then reads either the sprite's bounds or what RenderSystem
 * collects from the scene. Collecting covers the scene's sprites together, so the counts of draw
 * commands depend on which objects are alive at that moment. A new texture name takes effect only
 * at the next Rebuild, an order the tests follow.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/AtlasSprite.h"
#include "platform/render/RenderSystem.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// 200 x 100 px image: "tall" stands on its origin, "wide" is centred, "half" is laid out at
// half the art size (as a lower-density image would be).
constexpr const char* kAtlas = R"({"name": "kit", "pixelsPerUnit": 1, "image": "Images/Atlas/kit",
  "imageSize": [200, 100], "textures": [
    {"name": "tall", "id": "t", "size": [40, 80], "pivotOffset": [0, -0.5], "rect": [0, 0, 40, 80]},
    {"name": "wide", "id": "w", "size": [100, 50], "pivotOffset": [0, 0], "rect": [50, 10, 100, 50]},
    {"name": "half", "id": "h", "size": [60, 60], "pivotOffset": [0.25, 0], "rect": [160, 0, 30, 30]}]})";

class AtlasSpriteTest : public enginetest::EngineTest {
protected:
    // An ASSERT macro returns from its function and cannot be used in a constructor. A failed
    // parse is therefore only recorded here, and the test body still runs with a null atlas_.
    AtlasSpriteTest() {
        std::string error;
        atlas_ = TextureAtlas::Parse(kAtlas, error);
        EXPECT_NE(atlas_, nullptr) << error;
    }
    AtlasSprite* Make(const std::string& texture, const Vec3& at = {}) {
        GameObject* o = GameObject::Create(texture);
        o->SetPosition(at);
        auto* s = o->AddComponent<AtlasSprite>();
        s->Set(atlas_, texture);
        return s;
    }
    static void ExpectBox(const Bounds& b, float left, float right, float bottom, float top) {
        EXPECT_NEAR(b.Min().x, left, 1e-3f);
        EXPECT_NEAR(b.Max().x, right, 1e-3f);
        EXPECT_NEAR(b.Min().y, bottom, 1e-3f);
        EXPECT_NEAR(b.Max().y, top, 1e-3f);
    }

    std::shared_ptr<const TextureAtlas> atlas_;
};

TEST_F(AtlasSpriteTest, BoundsFollowSizePivotScaleAndTransform) {
    struct Case {
        const char* name;
        const char* texture;
        // When false, the pivot below is ignored and the one in the atlas must apply.
        bool overridePivot;
        Vec2 pivot;
        Vec2 spriteScale;
        Vec3 objectScale;
        float left, right, bottom, top;
    };
    // At (10, 20): centre = P - size * scale * pivot, half size = |size * scale| / 2.
    const Case cases[] = {
        {"atlas pivot stands on the origin", "tall", false, {}, {1, 1}, {1, 1, 1}, -10, 30, 20, 100},
        {"centred", "wide", false, {}, {1, 1}, {1, 1, 1}, -40, 60, -5, 45},
        {"override replaces the atlas pivot", "tall", true, {0.5f, 0.5f}, {1, 1}, {1, 1, 1}, -30, 10, -60, 20},
        {"sprite scale", "wide", true, {0.5f, 0}, {2, 1}, {1, 1, 1}, -190, 10, -5, 45},
        {"object scale", "tall", false, {}, {1, 1}, {2, 0.5f, 1}, -30, 50, 20, 60},
        {"mirrored object", "wide", true, {0.5f, 0}, {1, 1}, {-1, 1, 1}, 10, 110, -5, 45},
        {"both scales", "wide", true, {0, 0.5f}, {0.5f, 2}, {2, 1, 1}, -40, 60, -80, 20},
    };
    // First case: 40 x 80 with pivot (0, -0.5) puts the centre at (10, 20 + 40) = (10, 60), so x
    // runs from -10 to 30 and y from 20 to 100. The mirrored case keeps the sign of the scale in
    // the centre, 10 + 100 * 0.5 = 60, but not in the half size of 50, which gives 10 to 110.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AtlasSprite* s = Make(c.texture, {10, 20, 0});
        if (c.overridePivot) s->SetPivotOffsetOverride(c.pivot);
        s->SetScale(c.spriteScale);
        s->Owner()->SetLocalScale(c.objectScale);
        ExpectBox(s->WorldBounds(), c.left, c.right, c.bottom, c.top);
        GameObject::Destroy(s->Owner());
    }
}

TEST_F(AtlasSpriteTest, RebuildReadsTheTextureAndKeepsAnOverriddenPivot) {
    AtlasSprite* s = Make("tall");
    EXPECT_TRUE(s->HasTexture());
    EXPECT_EQ(s->Size(), (Vec2{40, 80}));
    EXPECT_FALSE(s->UsePivotOffsetOverride());
    EXPECT_EQ(s->PivotOffsetOverride(), (Vec2{0, -0.5f})) << "reads the pivot in use";

    s->SetTextureName("half");
    EXPECT_EQ(s->Size(), (Vec2{40, 80})) << "nothing changes before Rebuild";
    s->Rebuild();
    EXPECT_EQ(s->Size(), (Vec2{60, 60})) << "art units, not the image rectangle's pixels";
    EXPECT_EQ(s->PivotOffsetOverride(), (Vec2{0.25f, 0}));

    s->SetPivotOffsetOverride({0.1f, 0.2f});
    s->SetTextureName("wide");
    s->Rebuild();
    EXPECT_TRUE(s->UsePivotOffsetOverride());
    EXPECT_EQ(s->PivotOffsetOverride(), (Vec2{0.1f, 0.2f}));

    // Switching the override off brings back the pivot of the current texture, "wide", and not
    // that of a texture used earlier.
    s->SetUsePivotOffsetOverride(false);
    s->Rebuild();
    EXPECT_EQ(s->PivotOffsetOverride(), (Vec2{0, 0}));
}

TEST_F(AtlasSpriteTest, DrawsTheAtlasRectangleWithItsColour) {
    AtlasSprite* s = Make("wide", {0, 0, 4});
    s->SetColor({1, 0.5f, 1, 1});
    // Works on a copy, because the sprite's material is shared by the sprites of its atlas and a
    // changed alpha would reach them too.
    auto material = std::make_shared<Material>(*s->GetSharedMaterial());
    material->color = {1, 1, 1, 0.5f};
    s->SetSharedMaterial(material);
    // Writes back the value just read; the vertex colour checked below must come out as if this
    // line were not there.
    s->SetTweenColor(s->TweenColor());
    DrawList list;
    RenderSystem::Get().Collect(list);
    ASSERT_EQ(list.Commands().size(), 1u);
    const auto& command = list.Commands()[0];
    EXPECT_EQ(command.texture, s->GetSharedMaterial()->mainTexture.get());
    EXPECT_EQ(command.depth, 4.0f);
    const auto& v = list.Vertices();
    ASSERT_EQ(v.size(), 4u);
    // Top-left corner first: u and v are fractions of the 200 x 100 layout, whichever image is on.
    EXPECT_FLOAT_EQ(v[0].u, 50.0f / 200.0f);
    EXPECT_FLOAT_EQ(v[0].v, 10.0f / 100.0f);
    // "wide" starts at (50, 10) and measures 100 x 50, so the corner opposite the first lies at
    // (150, 60): u is 0.75 and v is 0.6.
    EXPECT_FLOAT_EQ(v[2].u, 150.0f / 200.0f);
    EXPECT_FLOAT_EQ(v[2].v, 60.0f / 100.0f);
    EXPECT_EQ(v[0].color, (Rgba8{255, 128, 255, 128})) << "sprite colour times material colour";

    s->SetColor({1, 1, 1, 0});
    // The same list is filled again, so an empty result also needs Collect to drop the command
    // left from the first pass.
    RenderSystem::Get().Collect(list);
    EXPECT_TRUE(list.Commands().empty()) << "fully transparent draws nothing";
}

TEST_F(AtlasSpriteTest, MissingOrEmptyNamesDrawNothing) {
    AtlasSprite* missing = Make("ghost");
    EXPECT_FALSE(missing->HasTexture());
    EXPECT_TRUE(Log::Contains(Log::Level::Error, "Atlas kit has no texture ghost"));
    // Removes the error of the missing texture, so that the check below sees only lines caused by
    // the empty name.
    Log::Clear();
    AtlasSprite* empty = Make("");
    EXPECT_FALSE(empty->HasTexture());
    EXPECT_TRUE(Log::Lines().empty()) << "an empty name is a sprite meant to show nothing";
    DrawList list;
    RenderSystem::Get().Collect(list);
    EXPECT_TRUE(list.Commands().empty());
}

TEST_F(AtlasSpriteTest, EachAtlasHasOnePlaceholderMaterialNamedAfterItsImage) {
    std::string error;
    const auto other = TextureAtlas::Parse(
        R"({"name": "other", "pixelsPerUnit": 1, "image": "Images/Atlas/other", "imageSize": [8, 8],
            "textures": [{"name": "dot", "id": "d", "size": [8, 8], "pivotOffset": [0, 0], "rect": [0, 0, 8, 8]}]})",
        error);
    ASSERT_NE(other, nullptr) << error;
    AtlasSprite* a = Make("tall");
    AtlasSprite* b = Make("wide");
    EXPECT_EQ(a->GetSharedMaterial(), b->GetSharedMaterial());
    const auto& placeholder = a->GetSharedMaterial()->mainTexture;
    EXPECT_EQ(placeholder->Name(), "kit");
    // The texture service swaps only textures with a side of 32 pixels or less; a larger
    // placeholder would be taken for the real image and stay on screen.
    EXPECT_LE(placeholder->Width(), 32);
    EXPECT_LE(placeholder->Height(), 32);

    // A swapped-in material stays through a change of texture, not through a change of atlas.
    auto real = std::make_shared<Material>();
    a->SetSharedMaterial(real);
    a->SetTextureName("half");
    a->Rebuild();
    EXPECT_EQ(a->GetSharedMaterial(), real);
    a->Set(other, "dot");
    EXPECT_EQ(a->GetSharedMaterial()->mainTexture->Name(), "other");
    // Coming back to the first atlas gives its shared placeholder material again, not the material
    // that was swapped in before.
    a->Set(atlas_, "tall");
    EXPECT_EQ(a->GetSharedMaterial(), b->GetSharedMaterial());
}

}  // namespace
