/*
 * Renders small scenes through a Bench and checks the pixels that come back. The panel tests build
 * a scene with a placeholder sprite, swap in the real atlas image with ChangeAllTexturesInScene,
 * and compare a capture with the decoded image file or with an earlier capture. The plane test
 * needs no swap and checks blending against worked-out values. The container behind
 * STC::TexturesContainer() is shared between tests, so those that swap textures clear it before
 * they create a Bench and again at their end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/AtlasSprite.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Plane.h"
#include "platform/storage/Resources.h"
#include "support/Bench.h"
#include "textures/SpriteTexturesController.h"

using namespace engine;
using enginetest::Bench;
using enginetest::PixelAt;
using STC = SpriteTexturesController;

namespace {

// The view is 720 units high at any screen size.
void MakeCamera(Rgba background) {
    GameObject* o = GameObject::Create("Main Camera");
    o->SetPosition({0, 0, -100});
    auto* camera = o->AddComponent<Camera>();
    // The orthographic size is half the height of the view, so 360 gives 720 units.
    camera->SetOrthographicSize(360.0f);
    camera->SetBackgroundColor(background);
}

struct Picture {
    std::vector<std::uint8_t> rgb;
    int width = 0, height = 0;
};

// Uses EXPECT_TRUE because the ASSERT macros return without a value and compile only in void
// functions. After a failed capture the test is marked as failed but carries on with whatever the
// picture holds.
Picture Capture(Bench& bench) {
    Picture p;
    EXPECT_TRUE(bench.Capture(p.rgb, p.width, p.height));
    return p;
}

// The real "ui" atlas's panel on a placeholder, then swapped: the capture shows the image's
// own pixels, the same picture whichever density the screen picks.
void PanelSwapShowsTheAtlasPicture(int width, int height, const char* expectedImage, int density) {
    // A failed ASSERT leaves this function early and skips the clear at its end, so the container
    // is emptied on entry too.
    STC::TexturesContainer().clear();
    Bench bench(width, height);
    bench.Eng().Scenes().Register("Panel", [] {
        MakeCamera({0, 0, 0, 1});
        GameObject::Create("panel")->AddComponent<AtlasSprite>()->Set(TextureAtlas::Load("ui"), "panel_bg");
    });
    bench.Load("Panel");
    auto* sprite = bench.Eng().ActiveScene().FindRoot("panel")->GetComponent<AtlasSprite>();
    ASSERT_TRUE(sprite && sprite->HasTexture());
    const float pixelsPerUnit = height / 720.0f;
    // Art y grows upwards while picture rows grow downwards, hence the minus. At 2560 x 1440 a
    // unit is 2 pixels, so art point (50, 100) is read at (1280 + 100, 720 - 200) = (1380, 520).
    auto screenOf = [&](float ux, float uy) {
        return std::pair<int, int>{static_cast<int>(width / 2 + ux * pixelsPerUnit),
                                   static_cast<int>(height / 2 - uy * pixelsPerUnit)};
    };

    const Picture before = Capture(bench);
    const auto [cx, cy] = screenOf(0, 0);
    const auto placeholder = PixelAt(before.rgb, before.width, cx, cy);
    EXPECT_EQ(placeholder.r, 0xD8);
    EXPECT_EQ(placeholder.g, 0xC8);
    EXPECT_EQ(placeholder.b, 0xE0);

    STC::ChangeAllTexturesInScene();
    // The name shows which density was picked. With the wrong one, the reference image and the
    // texel positions below would not belong together, so the test stops here.
    ASSERT_EQ(sprite->GetSharedMaterial()->mainTexture->Name(), expectedImage);
    const Picture after = Capture(bench);

    const auto bytes = Resources::LoadBytes(std::string("Images/Atlas/") + expectedImage);
    ASSERT_TRUE(bytes);
    const auto image = Texture::Decode(*bytes, "reference");
    ASSERT_NE(image, nullptr);
    const AtlasTexture* t = sprite->Atlas()->Find("panel_bg");
    ASSERT_NE(t, nullptr);
    int compared = 0;
    // 17 x 11 = 187 points. Steps of 50 are exact in float, so both end values are visited.
    for (float ux = -400; ux <= 400; ux += 50) {
        for (float uy = -250; uy <= 250; uy += 50) {
            // Texel of the art point in the image actually loaded (layout pixels x density).
            const int tx = static_cast<int>((t->x + t->width / 2.0f + ux) * density);
            // Image rows count downwards as well, so uy is subtracted. At density 2 a texture with
            // y = 10 and height 600 gives (10 + 300 - 50) x 2 = row 520 for uy = 50.
            const int ty = static_cast<int>((t->y + t->height / 2.0f - uy) * density);
            const std::uint8_t* texel = &image->Pixels()[(static_cast<std::size_t>(ty) * image->Width() + tx) * 4];
            if (texel[3] < 250) continue;  // edges blend with the background
            const auto [sx, sy] = screenOf(ux, uy);
            const auto got = PixelAt(after.rgb, after.width, sx, sy);
            SCOPED_TRACE(::testing::Message() << "art point " << ux << ", " << uy);
            EXPECT_NEAR(got.r, texel[0], 8);
            EXPECT_NEAR(got.g, texel[1], 8);
            EXPECT_NEAR(got.b, texel[2], 8);
            ++compared;
        }
    }
    // Without this the test would pass if every point were skipped as transparent.
    EXPECT_GT(compared, 100) << "the panel is mostly opaque";
    STC::TexturesContainer().clear();
}

TEST(TexturesDrawingTest, SwappedUiAtlasShowsItsPictureAtNormalDensity) {
    PanelSwapShowsTheAtlasPicture(1280, 720, "ui", 1);
}

TEST(TexturesDrawingTest, SwappedUiAtlasShowsTheSamePictureFromTheDoubleDensityImage) {
    PanelSwapShowsTheAtlasPicture(2560, 1440, "ui@2x", 2);
}

// The 1280 x 720 unit view falls on 320 x 180 pixels, four units to a pixel. The 640 x 360 plane
// therefore covers columns 80 to 240 and rows 45 to 135, and the last two probes lie just inside
// and just outside its corner.
TEST(TexturesDrawingTest, ATransparentPlaneDimsTheViewBehindIt) {
    Bench bench(320, 180);
    bench.Eng().Scenes().Register("Dim", [] {
        MakeCamera({1, 1, 1, 1});
        GameObject* plane = GameObject::Create("plane");
        plane->SetPosition({0, 0, -7});
        // The turn about x stands the flat mesh upright, so its z scale becomes the height on
        // screen.
        plane->SetLocalEulerAngles({-90, 0, 0});
        plane->SetLocalScale({-64.0f, 1, 36.0f});  // a 640 x 360 view, half of it covered in x
        auto* r = plane->AddComponent<MeshRenderer>();
        r->SetMesh(Plane::CreateFlat({Plane::kFlatSide, Plane::kFlatSide}));
        auto material = std::make_shared<Material>();
        material->shader = MeshRenderer::kAlphaBlendedParticleShader;
        material->mainTexture = Texture::Solid(4, 4, 0x000000C8, "dark");  // black at 200 / 255
        r->SetSharedMaterial(material);
    });
    bench.Load("Dim");
    const Picture p = Capture(bench);
    const auto inside = PixelAt(p.rgb, p.width, 160, 90);
    // Black at alpha 200 over white leaves 255 x (1 - 200 / 255) = 55.
    EXPECT_NEAR(inside.r, 55, 3);
    EXPECT_NEAR(inside.g, 55, 3);
    EXPECT_EQ(PixelAt(p.rgb, p.width, 10, 10).r, 255) << "outside the plane the view is untouched";
    EXPECT_NEAR(PixelAt(p.rgb, p.width, 82, 48).r, 55, 3) << "it reaches a quarter of the view in from each side";
    EXPECT_EQ(PixelAt(p.rgb, p.width, 78, 42).r, 255);
}

}  // namespace

// After its upload a picture read from the assets holds no pixels of its own: a new filter is set on
// the driver's copy without reading the file again, and a picture that let go of its storage is read
// back and drawn the same.
TEST(TexturesDrawingTest, AFilterChangeKeepsTheDriversCopyAndAReleasedPictureComesBackTheSame) {
    STC::TexturesContainer().clear();
    Bench bench(1280, 720);
    bench.Eng().Scenes().Register("Panel", [] {
        MakeCamera({0, 0, 0, 1});
        GameObject::Create("panel")->AddComponent<AtlasSprite>()->Set(TextureAtlas::Load("ui"), "panel_bg");
    });
    bench.Load("Panel");
    STC::ChangeAllTexturesInScene();
    auto* sprite = bench.Eng().ActiveScene().FindRoot("panel")->GetComponent<AtlasSprite>();
    Texture& texture = *sprite->GetSharedMaterial()->mainTexture;
    // The capture draws the picture and so uploads it; HoldsPixels has to be asked after that.
    const Picture first = Capture(bench);
    ASSERT_FALSE(texture.HoldsPixels());
    const auto centre = PixelAt(first.rgb, first.width, 640, 360);

    const long long decodes = Texture::ResourceDecodesNow();
    // Switches to whichever filter is not set, so that the call is a real change. The next capture
    // makes the renderer use it.
    texture.SetFilter(texture.GetFilter() == Texture::Filter::Point ? Texture::Filter::Bilinear : Texture::Filter::Point);
    const Picture filtered = Capture(bench);
    EXPECT_EQ(Texture::ResourceDecodesNow(), decodes) << "the driver keeps the pixels";
    EXPECT_NEAR(PixelAt(filtered.rgb, filtered.width, 640, 360).g, centre.g, 8);

    texture.ReleaseStorage();
    EXPECT_FALSE(texture.HasStorage());
    // Drawing again is what triggers the reading, so the decode count is compared after this
    // capture.
    const Picture again = Capture(bench);
    EXPECT_EQ(Texture::ResourceDecodesNow(), decodes + 1) << "read back once, for the upload";
    const auto back = PixelAt(again.rgb, again.width, 640, 360);
    EXPECT_NEAR(back.r, centre.r, 8);
    EXPECT_NEAR(back.g, centre.g, 8);
    EXPECT_NEAR(back.b, centre.b, 8);
    STC::TexturesContainer().clear();
}
