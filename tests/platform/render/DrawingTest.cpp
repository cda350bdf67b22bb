/*
 * Draws small scenes through a Bench and checks the captured pixels, so sorting, blending and
 * parent transforms are tested by their visible result. Each test registers a function that builds
 * a scene, loads it by name and then captures or steps frames. The last test goes the other way,
 * from a world point to a screen click and back to world units inside a component.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "support/Bench.h"

using namespace engine;
using enginetest::Bench;
using enginetest::PixelAt;

namespace {

// The background is opaque black, so a colour channel that reads 0 means no sprite with that
// colour covers the pixel.
GameObject* MakeCamera() {
    GameObject* o = GameObject::Create("Main Camera");
    o->SetPosition({0, 0, -100});
    o->AddComponent<Camera>()->SetBackgroundColor({0, 0, 0, 1});
    return o;
}

// The colour is packed as red, green, blue, alpha from the highest byte down: 0xFF0000FF is opaque
// red. The size is in world units, whatever the texture's 4 by 4 pixels.
SpriteRenderer* MakeSquare(const char* name, std::uint32_t rgba, const Vec3& at, float size) {
    GameObject* o = GameObject::Create(name);
    o->SetPosition(at);
    auto* sprite = o->AddComponent<SpriteRenderer>();
    sprite->SetTexture(Texture::Solid(4, 4, rgba, name));
    sprite->SetSize({size, size});
    return sprite;
}

// Remembers where the mouse went down, in world units.
class ClickProbe : public Component {
public:
    bool down = false;
    Vec3 world;

protected:
    void Update() override {
        if (Input::GetMouseButtonDown(0)) {
            down = true;
            const Vec2 p = Input::MousePosition();
            // The position is read in the same frame as the press, when Input still reports the
            // place where the press happened. A main camera must exist by then.
            world = Camera::Main()->ScreenToWorldPoint({p.x, p.y, 0});
        }
    }
};

}  // namespace

TEST(DrawingTest, NearerSpritesCoverFartherOnesAndSortingOrderComesFirst) {
    Bench bench(320, 240);
    bench.Eng().Scenes().Register("Squares", [] {
        MakeCamera();
        // Red spans x from -120 to 80 and blue from -80 to 120, so both cover the centre pixel and
        // only the drawing order decides its colour.
        MakeSquare("red", 0xFF0000FF, {-20, 0, 0}, 200);
        MakeSquare("blue", 0x0000FFFF, {20, 0, -1}, 200);
    });
    bench.Load("Squares");
    std::vector<std::uint8_t> rgb;
    int w = 0, h = 0;
    ASSERT_TRUE(bench.Capture(rgb, w, h));
    ASSERT_EQ(w, 320);
    const auto centre = PixelAt(rgb, w, 160, 120);
    EXPECT_GT(centre.b, 200) << "the nearer (smaller z) sprite is on top";
    EXPECT_LT(centre.r, 50);
    EXPECT_EQ(PixelAt(rgb, w, 2, 2).r, 0) << "the background shows around them";

    auto* red = bench.Eng().ActiveScene().FindRoot("red")->GetComponent<SpriteRenderer>();
    // Red is still the farther sprite; it wins now because sorting order is compared before depth.
    red->SetSortingOrder(1);
    ASSERT_TRUE(bench.Capture(rgb, w, h));
    EXPECT_GT(PixelAt(rgb, w, 160, 120).r, 200);

    red->SetColor({1, 1, 1, 0.5f});  // half-transparent red over blue blends to purple
    ASSERT_TRUE(bench.Capture(rgb, w, h));
    const auto blend = PixelAt(rgb, w, 160, 120);
    // Half of red's 255 over half of blue's 255 gives about 128 in each channel.
    EXPECT_NEAR(blend.r, 128, 12);
    EXPECT_NEAR(blend.b, 128, 12);
}

// Sprites alike in sorting order and depth draw in the order they began to draw: one going away
// moves none of the others, and one switched off and on again comes back on top.
TEST(DrawingTest, TiesKeepTheirOrderWhenOthersLeaveOrComeBack) {
    Bench bench(320, 240);
    bench.Eng().Scenes().Register("Ties", [] {
        MakeCamera();
        MakeSquare("red", 0xFF0000FF, {0, 0, 0}, 200);
        MakeSquare("green", 0x00FF00FF, {0, 0, 0}, 200);
        MakeSquare("blue", 0x0000FFFF, {0, 0, 0}, 200);
        MakeSquare("white", 0xFFFFFFFF, {0, 0, 0}, 200);
    });
    bench.Load("Ties");
    std::vector<std::uint8_t> rgb;
    int w = 0, h = 0;
    // Packs the centre pixel into one number, 4 for red, 2 for green and 1 for blue, so white
    // reads 7, blue 1 and green 2.
    auto top = [&] {
        EXPECT_TRUE(bench.Capture(rgb, w, h));
        const auto p = PixelAt(rgb, w, 160, 120);
        return (p.r > 128 ? 4 : 0) + (p.g > 128 ? 2 : 0) + (p.b > 128 ? 1 : 0);
    };
    Scene& scene = bench.Eng().ActiveScene();
    EXPECT_EQ(top(), 7) << "the last made is on top";
    // Removes the first and the last of the four, leaving green and blue; blue must stay on top
    // although its neighbours on both sides are gone.
    GameObject::Destroy(scene.FindRoot("red"));
    GameObject::Destroy(scene.FindRoot("white"));
    bench.Frames(1);
    EXPECT_EQ(top(), 1) << "blue stays above green";
    GameObject* green = scene.FindRoot("green");
    green->SetActive(false);
    bench.Frames(1);
    green->SetActive(true);
    EXPECT_EQ(top(), 2) << "green came back last";
}

TEST(DrawingTest, ChildrenDrawWithTheirParentsTransform) {
    Bench bench(320, 240);
    bench.Eng().Scenes().Register("Parent", [] {
        MakeCamera();
        GameObject* parent = GameObject::Create("parent");
        parent->SetPosition({200, 0, 0});
        parent->SetLocalScale({0.5f, 0.5f, 1});
        SpriteRenderer* child = MakeSquare("child", 0x00FF00FF, {0, 0, 0}, 100);
        // Passing false keeps the local values, so the child's (0, 0, 0) comes to mean the
        // parent's place, x = 200, and its 100 units shrink to 50.
        child->Owner()->SetParent(parent, false);
    });
    bench.Load("Parent");
    auto* child = bench.Eng().ActiveScene().FindRoot("parent")->Find("child")->GetComponent<SpriteRenderer>();
    const Bounds b = child->WorldBounds();
    EXPECT_NEAR(b.center.x, 200.0f, 1e-3f);
    EXPECT_NEAR(b.Size().x, 50.0f, 1e-3f);
    std::vector<std::uint8_t> rgb;
    int w = 0, h = 0;
    ASSERT_TRUE(bench.Capture(rgb, w, h));
    // 768 units span 240 pixels: x = 200 is 62.5 pixels right of the centre.
    EXPECT_GT(PixelAt(rgb, w, 160 + 62, 120).g, 200);
    // The child is only about 16 pixels wide, so it can't reach the centre, where it would be if
    // the parent's position were ignored.
    EXPECT_EQ(PixelAt(rgb, w, 160, 120).g, 0);
}

TEST(DrawingTest, AnInjectedClickReachesTheGameAtTheWorldPointUnderIt) {
    Bench bench(640, 480);
    ClickProbe* probe = nullptr;
    bench.Eng().Scenes().Register("Probe", [&] {
        GameObject* camera = MakeCamera();
        // Moving the camera off the origin makes the test fail if either conversion leaves out the
        // camera's position.
        camera->SetPosition({100, 50, -100});
        probe = GameObject::Create("probe")->AddComponent<ClickProbe>();
    });
    bench.Load("Probe");
    // Must come after Load(), since the conversion depends on the scene's camera.
    const Vec2 target = bench.ToScreen({150, -30, 0});
    bench.Click(target);
    ASSERT_TRUE(probe->down);
    EXPECT_NEAR(probe->world.x, 150.0f, 0.01f);
    EXPECT_NEAR(probe->world.y, -30.0f, 0.01f);
}
