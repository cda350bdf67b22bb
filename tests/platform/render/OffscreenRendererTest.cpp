/*
 * Renders a known scene into targets of chosen sizes and checks the pixels, the written PNG and
 * the requests that must be refused. The tests pass nullptr as the camera, so the one in the
 * loaded scene is used. Pixels come back as tightly packed RGB with the top row first, the same
 * layout a Bench capture has, so one colour helper serves both. Rendering off screen must leave
 * the ordinary screen drawing as it was, which is checked by capturing the screen afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "support/Bench.h"

using namespace engine;
using enginetest::Bench;
using enginetest::PixelAt;

namespace {

// A 200 x 100 unit view (when drawn 100 pixels tall, one pixel per unit): red on the left,
// blue on the right, a green bar at the top, on black.
void BuildKnownScene() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetPosition({0, 0, -100});
    auto* c = camera->AddComponent<Camera>();
    // This is half the view's height. The width follows the target's shape: 200 units at 200 x
    // 100, but only about 133 on the 320 x 240 screen.
    c->SetOrthographicSize(50.0f);
    c->SetBackgroundColor({0, 0, 0, 1});
    auto square = [](const char* name, std::uint32_t rgba, Vec3 at, Vec2 size) {
        GameObject* o = GameObject::Create(name);
        o->SetPosition(at);
        auto* s = o->AddComponent<SpriteRenderer>();
        s->SetTexture(Texture::Solid(2, 2, rgba, name));
        s->SetSize(size);
    };
    square("red", 0xFF0000FF, {-50, 0, 0}, {40, 40});
    square("blue", 0x0000FFFF, {50, 0, 0}, {40, 40});
    // Green covers y 35 to 45 and has no twin below, so a picture with its rows upside down cannot
    // pass.
    square("green", 0x00FF00FF, {0, 40, 0}, {40, 10});
}

void ExpectColour(const std::vector<std::uint8_t>& rgb, int width, int x, int y, int r, int g, int b, const char* what) {
    const auto p = PixelAt(rgb, width, x, y);
    // A difference of up to 8 per channel is allowed, so the check does not hang on exact
    // rounding.
    EXPECT_NEAR(p.r, r, 8) << what;
    EXPECT_NEAR(p.g, g, 8) << what;
    EXPECT_NEAR(p.b, b, 8) << what;
}

}  // namespace

TEST(OffscreenRendererTest, ACaptureOfAKnownSceneHasItsPixelsRowsTopToBottom) {
    Bench bench(320, 240);
    bench.Eng().Scenes().Register("Known", BuildKnownScene);
    bench.Load("Known");
    ASSERT_TRUE(OffscreenRenderer::Available());
    std::vector<std::uint8_t> rgb;
    // A big target first: the same view at a finer scale.
    ASSERT_TRUE(OffscreenRenderer::Render(nullptr, 400, 200, rgb));
    // Three bytes a pixel without row padding: 240000 bytes.
    ASSERT_EQ(rgb.size(), 400u * 200u * 3u);
    ExpectColour(rgb, 400, 100, 100, 255, 0, 0, "red at double size");
    ExpectColour(rgb, 400, 200, 20, 0, 255, 0, "green at double size");

    ASSERT_TRUE(OffscreenRenderer::Render(nullptr, 200, 100, rgb));
    // The same vector is used again, so it has to shrink to 60000 bytes and not keep the tail of
    // the larger picture.
    ASSERT_EQ(rgb.size(), 200u * 100u * 3u);
    ExpectColour(rgb, 200, 50, 50, 255, 0, 0, "red, left of centre");
    ExpectColour(rgb, 200, 150, 50, 0, 0, 255, "blue, right of centre");
    ExpectColour(rgb, 200, 100, 10, 0, 255, 0, "green at the top: the first rows");
    // This is the mirror row of the green check above, so the two together fix which way up the
    // picture is.
    ExpectColour(rgb, 200, 100, 90, 0, 0, 0, "background at the bottom");
    ExpectColour(rgb, 200, 2, 2, 0, 0, 0, "background in the corner");
    // Square edges land on the pixels the camera maps them to: red spans x 30..70.
    ExpectColour(rgb, 200, 31, 50, 255, 0, 0, "just inside the red edge");
    ExpectColour(rgb, 200, 28, 50, 0, 0, 0, "just outside the red edge");

    // The screen is drawn as before afterwards: the target was given back.
    std::vector<std::uint8_t> screen;
    int w = 0, h = 0;
    ASSERT_TRUE(bench.Capture(screen, w, h));
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 240);
    // 240 pixels for 100 units: red at x -50 is 120 pixels left of the centre, below the
    // rows of the small target that was last drawn into.
    ExpectColour(screen, w, 160 - 120, 120, 255, 0, 0, "red on the screen");
    // At 2.4 pixels to a unit, green's y of 40 is 96 pixels above the middle row 120, which is row
    // 24.
    ExpectColour(screen, w, 160, 24, 0, 255, 0, "green on the screen");
    ExpectColour(screen, w, 160, 200, 0, 0, 0, "background on the screen");
    bench.Frames(2);
    ASSERT_TRUE(bench.Capture(screen, w, h));
    ExpectColour(screen, w, 160 + 120, 120, 0, 0, 255, "blue on the screen, frames later");
}

TEST(OffscreenRendererTest, AWrittenPngDecodesToTheSamePicture) {
    Bench bench(320, 240);
    bench.Eng().Scenes().Register("Known", BuildKnownScene);
    bench.Load("Known");
    const std::string path = bench.DataDir() + "photos/screenShot.png";
    ASSERT_TRUE(OffscreenRenderer::RenderToPng(nullptr, 200, 100, path));
    ASSERT_TRUE(OffscreenRenderer::RenderToPng(nullptr, 200, 100, path)) << "an earlier photo is overwritten";
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // The file goes through the engine's own decoder, so the writer and the reader are checked
    // together.
    auto picture = Texture::Decode(bytes, "photo");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 200);
    EXPECT_EQ(picture->Height(), 100);
    std::vector<std::uint8_t> rgb;
    ASSERT_TRUE(OffscreenRenderer::Render(nullptr, 200, 100, rgb));
    const auto& rgba = picture->Pixels();
    int differing = 0;
    for (std::size_t i = 0; i < 200u * 100u; ++i) {
        // The decoded picture has four bytes a pixel and the rendered one three, hence the two
        // strides. Mismatches are counted so that a wrong picture gives one failure and not
        // thousands.
        for (int c = 0; c < 3; ++c) differing += rgba[i * 4 + c] != rgb[i * 3 + c];
        EXPECT_EQ(rgba[i * 4 + 3], 255);
    }
    EXPECT_EQ(differing, 0);
    // No temporary file may remain beside the finished picture.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST(OffscreenRendererTest, BadRequestsFailWithoutDrawing) {
    Bench bench(320, 240);
    std::vector<std::uint8_t> rgb;
    EXPECT_FALSE(OffscreenRenderer::Render(nullptr, 100, 100, rgb)) << "no camera yet";
    bench.Eng().Scenes().Register("Known", BuildKnownScene);
    bench.Load("Known");
    EXPECT_FALSE(OffscreenRenderer::Render(nullptr, 0, 100, rgb));
    EXPECT_FALSE(OffscreenRenderer::RenderToPng(nullptr, 100, -1, bench.DataDir() + "x.png"));
    // The vector was empty from the start, so this shows that neither refused Render call put
    // pixels into it.
    EXPECT_TRUE(rgb.empty());
}

TEST(OffscreenRendererTest, AHookLeftBehindByAClosedProgramOnlyFails) {
    { Bench bench(320, 240); }
    Engine engine;
    // A camera exists this time, so the refusal below cannot come from the lack of one.
    GameObject::Create("Main Camera")->AddComponent<Camera>();
    std::vector<std::uint8_t> rgb;
    EXPECT_FALSE(OffscreenRenderer::Render(nullptr, 10, 10, rgb));
}
