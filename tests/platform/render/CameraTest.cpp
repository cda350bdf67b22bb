/*
 * Checks that an orthographic camera's world-to-screen and screen-to-world mappings undo each
 * other, on landscape and portrait screens and with the camera away from the origin.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "support/EngineTest.h"

using namespace engine;

class CameraTest : public enginetest::EngineTest {
protected:
    // The screen size is static state that outlives a test, so it is put back here, where this
    // happens even after a failed assertion.
    ~CameraTest() override { Screen::SetSize(1280, 720); }
};

TEST_F(CameraTest, ScreenAndWorldPointsRoundTripForAnyCameraPlaceAndSize) {
    struct Case {
        int width, height;
        Vec3 eye;
        float size;
    };
    const Case cases[] = {
        {1280, 720, {0, 0, -100}, 384},
        {720, 1280, {40, -68, -10}, 140},
        {2560, 1440, {-500, 300, 0}, 386},
    };
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        GameObject* o = GameObject::Create("cam");
        o->SetPosition(c.eye);
        auto* camera = o->AddComponent<Camera>();
        camera->SetOrthographicSize(c.size);
        const Vec3 centre = camera->WorldToScreenPoint({c.eye.x, c.eye.y, 0});
        EXPECT_NEAR(centre.x, c.width / 2.0f, 1e-3f);
        EXPECT_NEAR(centre.y, c.height / 2.0f, 1e-3f);
        // The top edge of the screen is `size` units above the camera.
        const Vec3 top = camera->ScreenToWorldPoint({c.width / 2.0f, static_cast<float>(c.height), 10});
        // In the second case, 140 units above y -68 is y 72.
        EXPECT_NEAR(top.y, c.eye.y + c.size, 1e-2f);
        // The z passed in is a distance from the camera, so the result is the eye's z plus 10: -90
        // in the first case.
        EXPECT_NEAR(top.z, c.eye.z + 10, 1e-3f);
        const Vec3 world{c.eye.x + 123.0f, c.eye.y - 45.0f, 0};
        const Vec3 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world));
        EXPECT_NEAR(back.x, world.x, 1e-2f);
        EXPECT_NEAR(back.y, world.y, 1e-2f);
        EXPECT_NEAR(camera->Aspect(), static_cast<float>(c.width) / c.height, 1e-6f);
        GameObject::Destroy(o);
        StepFrames(1);
    }
}
