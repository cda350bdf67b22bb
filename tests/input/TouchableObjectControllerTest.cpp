#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "input/TouchableObjectController.h"
#include "input/objectSizeGetter.h"
#include "input/InputScene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/AtlasSprite.h"
#include "platform/render/TextureAtlas.h"
#include "support/Bench.h"

using namespace engine;
using enginetest::Bench;
using inputtest::MakeCamera;
using inputtest::MakeSquare;
using Return = TouchableObjectController::TOUCH_OBJECT_RETURN;

namespace {

// A dispatcher scene with two overlapping squares: "a" at x -40 (z 0), "b" at x 40 (z -1), 100 units each;
// it hears the dispatcher's touches and writes each down in a word.
struct DispatchScene : TouchHandler {
    TouchableObjectController* touch = nullptr;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    std::vector<std::string> events;
    std::vector<TouchEvent> heard;  // every event, its lists left out (they live for the call only)
    std::function<Vec3(Vec3)> dragTo;
    std::function<void(const TouchEvent&)> onRelease;
    std::function<void(const TouchEvent&)> onEvent;

    void Build() {
        MakeCamera();
        a = MakeSquare("a", {-40, 0, 0}, 100);
        b = MakeSquare("b", {40, 0, -1}, 100);
        touch = GameObject::Create("touch")->AddComponent<TouchableObjectController>();
        touch->useTouchBy = touchType::touchTestBy_mesh;
        touch->SetHandler(nullptr, this);
    }
    void OnTouch(const TouchEvent& e) override {
        TouchEvent kept = e;
        kept.hits = kept.held = kept.released = {};
        kept.dragged = nullptr;
        heard.push_back(kept);
        if (onEvent) onEvent(e);
        switch (e.kind) {
            case TouchEvent::Kind::press: events.push_back("down:" + Names(e.hits)); return;
            case TouchEvent::Kind::release:
                events.push_back((e.outside ? "up outside:" : "up:") + Names(e.hits));
                if (onRelease) onRelease(e);
                return;
            case TouchEvent::Kind::releaseOutside: events.push_back("outside"); return;
            case TouchEvent::Kind::drag: events.push_back("move"); return;
            case TouchEvent::Kind::nothing: return;  // in `heard` only
        }
    }
    Vec3 DragTo(const TouchEvent&, Vec3 to) override { return dragTo ? dragTo(to) : to; }
    static std::string Names(std::span<const TouchableObjectController::Record> list) {
        std::string s;
        for (const auto& r : list) s += r->SelfObj() ? r->SelfObj()->Name() : "?";
        return s;
    }
};

class TouchableObjectControllerTest : public ::testing::Test {
protected:
    explicit TouchableObjectControllerTest(bool handheld = false) : bench(1280, 720, handheld) {
        // The builder works on the scene member, so that member has to exist before Load runs;
        // both happen in the constructor body, after the members are initialised.
        bench.Eng().Scenes().Register("Touch", [this] { scene.Build(); });
        bench.Load("Touch");
    }
    Vec2 At(float x, float y) { return bench.ToScreen({x, y, 0}); }

    Bench bench;
    DispatchScene scene;
};

class TouchableObjectControllerTouchTest : public TouchableObjectControllerTest {
protected:
    TouchableObjectControllerTouchTest() : TouchableObjectControllerTest(true) {}
};

}  // namespace

TEST_F(TouchableObjectControllerTest, WithNothingWatchedTouchesFireNoCallbackAtAll) {
    bench.Click(At(-40, 0));
    EXPECT_TRUE(scene.events.empty());
}

TEST_F(TouchableObjectControllerTest, ReportsEveryHitInWatchOrderOrOnlyTheFrontOne) {
    scene.touch->AddWatchObject(scene.a);
    scene.touch->AddWatchObject(scene.b);
    bench.Click(At(0, 0));  // where both overlap
    EXPECT_EQ(scene.events, (std::vector<std::string>{"down:ab", "up:ab"}));
    scene.events.clear();
    scene.touch->touchObjectReturn = Return::z_order_front;
    bench.Click(At(0, 0));
    EXPECT_EQ(scene.events, (std::vector<std::string>{"down:b", "up:b"})) << "b has the smaller z";
    scene.events.clear();
    // The point is clear of both squares: the press reports nothing, and the release alone is
    // reported as outside.
    bench.Click(At(500, 300));
    EXPECT_EQ(scene.events, (std::vector<std::string>{"outside"}));
}

TEST_F(TouchableObjectControllerTest, NearestCentreIsMeasuredInWorldUnits) {
    scene.touch->AddWatchObject(scene.a);
    scene.touch->AddWatchObject(scene.b);
    scene.touch->touchObjectReturn = Return::distance_min;
    // Both squares are under the point, so only the distance decides: 35 units to a's centre at
    // -40, 45 to b's at 40. At x = 5 the distances swap.
    bench.Click(At(-5, 0));
    EXPECT_EQ(scene.events.front(), "down:a");
    scene.events.clear();
    bench.Click(At(5, 0));
    EXPECT_EQ(scene.events.front(), "down:b");
}

TEST_F(TouchableObjectControllerTest, AddingTheSameObjectTwiceKeepsTheFirstRecord) {
    scene.touch->AddWatchObject(scene.a, {.moving = true});
    scene.touch->AddWatchObject(scene.a);
    ASSERT_EQ(scene.touch->List_objects().size(), 1u);
    EXPECT_TRUE(scene.touch->List_objects()[0]->IsMoving());
}

TEST_F(TouchableObjectControllerTest, ADraggedObjectKeepsItsOffsetFromTheFingerAndIsReleasedAtTheEnd) {
    scene.touch->AddWatchObject(scene.a, {.moving = true});
    bench.Drag(At(-60, 10), At(140, 110), 5);
    EXPECT_NEAR(scene.a->Position().x, 160.0f, 0.5f) << "moved by the finger's 200, not onto the finger";
    EXPECT_NEAR(scene.a->Position().y, 100.0f, 0.5f);
    EXPECT_NEAR(scene.a->Position().z, -10.01f, 1e-4f) << "dragged objects come to the front";
    EXPECT_TRUE(scene.touch->List_moving_objects().empty());
    ASSERT_EQ(scene.touch->List_untouched_objects().size(), 1u);
    EXPECT_EQ(scene.events.back(), "up:a") << "released over the object it dragged";
    EXPECT_EQ(std::count(scene.events.begin(), scene.events.end(), "move"), 5);
}

TEST_F(TouchableObjectControllerTest, AFilterThatKeepsThePositionStillReportsTheMove) {
    scene.touch->AddWatchObject(scene.a, {.moving = true});
    scene.dragTo = [this](Vec3) { return scene.a->Position(); };
    const Vec3 before = scene.a->Position();
    bench.Drag(At(-40, 0), At(60, 0), 4);
    EXPECT_NEAR(scene.a->Position().x, before.x, 1e-3f);
    EXPECT_EQ(std::count(scene.events.begin(), scene.events.end(), "move"), 4);
}

TEST_F(TouchableObjectControllerTest, WaitingIgnoresInputAndKeepsDraggedObjectsInTheList) {
    scene.touch->AddWatchObject(scene.a, {.moving = true});
    bench.MouseMove(At(-40, 0));
    bench.MouseDown(At(-40, 0));
    scene.touch->SetIsWait(true);
    bench.MouseUp(At(-40, 0));
    EXPECT_EQ(scene.touch->List_moving_objects().size(), 1u);
    EXPECT_EQ(scene.events, (std::vector<std::string>{"down:a"}));
}

TEST_F(TouchableObjectControllerTest, AnObjectDestroyedWhileDraggedIsSkippedAndReleasedNormally) {
    scene.touch->AddWatchObject(scene.a, {.moving = true});
    bench.MouseMove(At(-40, 0));
    bench.MouseDown(At(-40, 0));
    GameObject::Destroy(scene.a);
    bench.MouseMove(At(100, 0));
    bench.MouseUp(At(100, 0));
    EXPECT_TRUE(scene.touch->List_moving_objects().empty());
    EXPECT_EQ(scene.touch->List_untouched_objects().size(), 1u);
}

TEST_F(TouchableObjectControllerTest, ColliderTestsHitOnlyTheFirstColliderAlongTheRay) {
    auto* front = scene.b->AddComponent<BoxCollider>();
    front->SetSize({100, 100, 1});
    auto* back = scene.a->AddComponent<BoxCollider>();
    back->SetSize({100, 100, 1});
    scene.touch->AddWatchObject(scene.a, {.by = touchType::touchTestBy_collider});
    bench.Click(At(-70, 0));  // a alone
    EXPECT_EQ(scene.events.front(), "down:a");
    scene.events.clear();
    bench.Click(At(0, 0));  // b's collider is in front
    EXPECT_EQ(scene.events, (std::vector<std::string>{"outside"}));
}

TEST_F(TouchableObjectControllerTest, ASizeGetterComputedOnceKeepsItsRectUntilReInit) {
    std::string error;
    auto atlas = TextureAtlas::Parse(R"({"name": "t", "pixelsPerUnit": 1, "image": "Images/Atlas/t", "imageSize": [128, 128],
        "textures": [{"name": "sq", "id": "1", "size": [100, 100], "pivotOffset": [0, 0], "rect": [0, 0, 100, 100]}]})",
                                     error);
    // Stops the test here if the atlas was not parsed, because the sprite below needs it.
    ASSERT_NE(atlas, nullptr) << error;
    auto* sprite = scene.a->AddComponent<AtlasSprite>();
    sprite->Set(atlas, "sq");
    auto* getter = scene.a->AddComponent<objectSizeGetter>();
    getter->spritesArray = {sprite};
    // With this off, the rectangle is worked out once and then kept while the object moves.
    getter->isUpdateCalculation = false;
    // The sprite is 100 units wide and centred on a at x -40, so its left edge is at -90. After
    // the move to 200 the old value stays until ReInit, which gives 200 - 50 = 150.
    EXPECT_NEAR(getter->ObjectRect().x, -90.0f, 1e-3f);
    scene.a->SetPosition({200, 0, 0});
    EXPECT_NEAR(getter->ObjectRect().x, -90.0f, 1e-3f);
    getter->ReInit();
    EXPECT_NEAR(getter->ObjectRect().x, 150.0f, 1e-3f);
    EXPECT_NEAR(getter->Offset().x, 0.0f, 1e-3f);
}

TEST_F(TouchableObjectControllerTouchTest, ASecondFingerIsIgnoredUnlessMultiTouchIsOn) {
    scene.touch->AddWatchObject(scene.a, {.moving = true});
    scene.touch->AddWatchObject(scene.b, {.moving = true});
    scene.touch->touchObjectReturn = Return::z_order_front;
    bench.FingerDown(1, At(-70, 0));
    bench.FingerDown(2, At(70, 0));
    EXPECT_EQ(scene.touch->List_moving_objects().size(), 1u);
    bench.FingerUp(2, At(70, 0));
    bench.FingerUp(1, At(-70, 0));

    scene.touch->isUseMultyTouch = true;
    bench.FingerDown(1, At(-70, 0));
    bench.FingerDown(2, At(70, 0));
    EXPECT_EQ(scene.touch->List_moving_objects().size(), 2u);
    bench.FingerMove(2, At(170, 0));
    EXPECT_NEAR(scene.b->Position().x, 140.0f, 0.5f) << "each finger drags its own object";
    EXPECT_NEAR(scene.a->Position().x, -40.0f, 0.5f);
    // A third finger on a: it takes a over.
    bench.FingerDown(3, At(-60, 0));
    bench.FingerMove(3, At(-160, 0));
    EXPECT_NEAR(scene.a->Position().x, -140.0f, 0.5f);
}

// A drag lasts as long as its touch, also when the game stops watching everything mid-drag: the
// object stays where the button came up and no longer follows the mouse.
TEST_F(TouchableObjectControllerTest, AReleaseWithNothingWatchedStillEndsTheDrag) {
    scene.touch->AddWatchObject(scene.a, {.moving = true});
    bench.MouseMove(At(-40, 0));
    bench.MouseDown(At(-40, 0));
    bench.MouseMove(At(0, 0));
    scene.touch->RemoveAllWatchObject();
    bench.MouseUp(At(0, 0));
    const Vec3 dropped = scene.a->Position();
    bench.MouseMove(At(300, 200));
    EXPECT_EQ(scene.a->Position(), dropped);
    EXPECT_TRUE(scene.touch->List_moving_objects().empty());
    EXPECT_EQ(scene.touch->List_untouched_objects().size(), 1u);
    EXPECT_EQ(scene.events, (std::vector<std::string>{"down:a", "move"})) << "nothing watched: no release callback";
}

// The system takes a finger away mid-drag: the object is let go there (the game hears a release
// outside), and the next finger, which gets the same id, drags nothing from afar.
TEST_F(TouchableObjectControllerTouchTest, ACancelledTouchLetsGoOfWhatItDrags) {
    scene.touch->AddWatchObject(scene.a, {.moving = true});
    bench.FingerDown(1, At(-40, 0));
    bench.FingerMove(1, At(0, 0));
    bench.FingerCancel(1);
    EXPECT_TRUE(scene.touch->List_moving_objects().empty());
    ASSERT_EQ(scene.touch->List_untouched_objects().size(), 1u);
    EXPECT_EQ(scene.events, (std::vector<std::string>{"down:a", "move", "outside"}));
    const Vec3 dropped = scene.a->Position();
    bench.FingerDown(2, At(400, -200));
    bench.FingerMove(2, At(500, -100));
    bench.FingerUp(2, At(500, -100));
    EXPECT_EQ(scene.a->Position(), dropped);
    // A cancel with nothing dragged stays silent.
    scene.events.clear();
    bench.FingerDown(3, At(400, -200));
    bench.FingerCancel(3);
    EXPECT_TRUE(scene.events.empty());
}

// What the handler reads from a touch, the dispatcher asked nothing: the stage, the finger, the world point
// and, typed, what lies under the finger, what is held and what a release let go of.
TEST_F(TouchableObjectControllerTouchTest, ATouchEventCarriesTheFingerTheWorldPointAndWhatItTook) {
    scene.touch->AddWatchObject(scene.a, {.part = scene.a->GetComponent<Renderer>(), .moving = true});
    struct Seen {
        TouchEvent::Kind kind;
        bool hitRenderer, hitDispatcher, heldRenderer, releasedRenderer, draggedA;
    };
    std::vector<Seen> seen;
    scene.onEvent = [&](const TouchEvent& e) {
        seen.push_back({e.kind, e.Hit<Renderer>() != nullptr, e.Hit<TouchableObjectController>() != nullptr,
                        e.Held<Renderer>() != nullptr, e.Released<Renderer>() != nullptr,
                        e.dragged && e.dragged->SelfObj() == scene.a});
    };
    bench.FingerDown(4, At(-30, 10));
    bench.FingerMove(4, At(0, 10));
    bench.FingerUp(4, At(0, 10));
    ASSERT_EQ(scene.heard.size(), 3u);
    EXPECT_EQ(scene.heard[1].finger, scene.heard[0].finger);
    EXPECT_EQ(scene.heard[2].finger, scene.heard[0].finger) << "the finger's own id all through";
    EXPECT_EQ(scene.heard[0].stage, TouchStage::Began);
    EXPECT_NEAR(scene.heard[0].world.x, -30.0f, 0.01f);
    EXPECT_NEAR(scene.heard[0].world.y, 10.0f, 0.01f);
    EXPECT_EQ(scene.heard[2].stage, TouchStage::Ended);
    EXPECT_FALSE(scene.heard[2].outside);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].kind, TouchEvent::Kind::press);
    EXPECT_TRUE(seen[0].hitRenderer && seen[0].heldRenderer) << "pressed and taken";
    EXPECT_FALSE(seen[0].hitDispatcher) << "a hit of another type reads null";
    EXPECT_EQ(seen[1].kind, TouchEvent::Kind::drag);
    EXPECT_TRUE(seen[1].draggedA);
    EXPECT_EQ(seen[2].kind, TouchEvent::Kind::release);
    EXPECT_TRUE(seen[2].releasedRenderer);
    // A press on nothing: its world point, nothing hit.
    scene.heard.clear();
    bench.FingerDown(5, At(400, -200));
    ASSERT_EQ(scene.heard.size(), 1u);
    EXPECT_EQ(scene.heard[0].kind, TouchEvent::Kind::nothing);
    EXPECT_NEAR(scene.heard[0].world.x, 400.0f, 0.01f);
}

// With the flag, a release over nothing watched (the finger slid off, or the system took it) comes as a plain
// release, marked outside, still with what it let go of; without it, as a release outside.
TEST_F(TouchableObjectControllerTouchTest, AReleaseOutsideCountsAsAReleaseWhenTheDispatcherIsToldSo) {
    scene.touch->AddWatchObject(scene.a, {.part = scene.a->GetComponent<Renderer>(), .moving = true});
    scene.touch->AddWatchObject(scene.b);
    std::vector<std::string> released;
    scene.onRelease = [&released](const TouchEvent& e) { released.push_back(DispatchScene::Names(e.released)); };
    struct Case {
        bool flag;
        bool cancel;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {false, true, {"down:a", "move", "outside"}},
        {true, true, {"down:a", "move", "up outside:"}},
        {true, false, {"down:b", "up outside:"}},
        {false, false, {"down:b", "outside"}},
    };
    for (const Case& k : cases) {
        scene.touch->releaseOutsideIsRelease = k.flag;
        scene.events.clear();
        released.clear();
        if (k.cancel) {
            scene.a->SetPosition({-40, 0, 0});
            bench.FingerDown(1, At(-70, 0));
            bench.FingerMove(1, At(-80, 0));
            bench.FingerCancel(1);
        } else {
            // b is not dragged: the finger slides off it and lets go over nothing.
            bench.FingerDown(2, At(80, 0));
            bench.FingerMove(2, At(500, 300));
            bench.FingerUp(2, At(500, 300));
        }
        EXPECT_EQ(scene.events, k.events) << "flag " << k.flag << ", cancel " << k.cancel;
        if (k.flag && k.cancel) {
            EXPECT_EQ(released, (std::vector<std::string>{"a"}));
        }
    }
}

// The handler is heard only while the component that set it lives: a game gone with its scene's objects
// while the dispatcher lives on for a frame is not called.
TEST_F(TouchableObjectControllerTest, AHandlerIsToldNothingOnceItsOwnerIsGone) {
    scene.touch->AddWatchObject(scene.a);
    GameObject* owner = GameObject::Create("owner");
    scene.touch->SetHandler(owner->AddComponent<TouchableObjectController>(), &scene);
    bench.Click(At(-40, 0));
    EXPECT_EQ(scene.events.size(), 2u);
    scene.events.clear();
    GameObject::Destroy(owner);
    bench.Frames(1);
    bench.Click(At(-40, 0));
    EXPECT_TRUE(scene.events.empty());
}

// One press on the overlap picks up both squares. A handler reads the first released record, so the release
// is told once per released square with that square alone in the list: neither stays held where the finger
// let go of it unjudged.
TEST_F(TouchableObjectControllerTest, AReleaseOfTwoThingsPickedUpTogetherIsToldOnceForEach) {
    scene.touch->AddWatchObject(scene.a, {.moving = true});
    scene.touch->AddWatchObject(scene.b, {.moving = true});
    std::vector<std::string> released;
    scene.onRelease = [&released](const TouchEvent& e) { released.push_back(DispatchScene::Names(e.released)); };
    bench.Drag(At(0, 0), At(100, 50), 4);
    EXPECT_NEAR(scene.a->Position().x, 60.0f, 0.01f);
    EXPECT_NEAR(scene.b->Position().x, 140.0f, 0.01f);
    std::sort(released.begin(), released.end());
    EXPECT_EQ(released, (std::vector<std::string>{"a", "b"}));
}

// A mouse held past the window's edge: the square stops with its grab point at the edge, where a finger can
// take it again, and the release is heard over it.
TEST_F(TouchableObjectControllerTest, AThingDraggedPastTheWindowsEdgeStaysWhereAFingerCanTakeIt) {
    scene.touch->AddWatchObject(scene.a, {.moving = true});
    bench.Drag(At(-40, 0), At(-3000, 2000), 6);
    const Vec3 leftAt = scene.a->Position();
    const Vec2 onScreen = bench.ToScreen(leftAt);
    EXPECT_GE(onScreen.x, 0.0f);
    EXPECT_GE(onScreen.y, 0.0f);
    EXPECT_LE(onScreen.y, 720.0f);
    EXPECT_EQ(scene.events.back(), "up:a") << "let go over the square, at the edge";
    bench.Drag(onScreen, At(-40, 0), 3);
    EXPECT_NEAR(scene.a->Position().x, -40.0f, 1.0f) << "taken again at the edge and brought back";
}

// A small picture is taken within a grown touch area: its margin all round, and at least the minimum size
// across. A drawn picture under the finger always wins over a grown area; where grown areas meet, the
// nearer picture's middle wins; nothing is taken through the home button, and no grown area reaches near it.
TEST_F(TouchableObjectControllerTest, SmallPicturesAreTakenWithinAGrownTouchAreaThatKeepsClearOfTheHomeButton) {
    scene.touch->minTouchSize = 140.0f;
    scene.touch->touchMargin = 60.0f;
    GameObject* c = MakeSquare("c", {300, 200, 0}, 20);
    GameObject* d = MakeSquare("d", {420, 200, 0}, 20);
    GameObject* home = MakeSquare("home", {-560, 300, 0}, 80);
    scene.touch->AddWatchObject(scene.a);
    scene.touch->AddWatchObject(c);
    scene.touch->AddWatchObject(d);
    GameObject* e = MakeSquare("e", {-560, 190, 0}, 20);  // its margin would reach the home button's
    scene.touch->AddWatchObject(e);
    scene.touch->AddWatchObject(MakeSquare("f", {-560, 300, 0}, 30));  // drawn under the home button
    scene.touch->keepClear = home->GetComponent<Renderer>();
    struct Case {
        Vec2 at;
        const char* taken;
    };
    const Case cases[] = {
        {{300 - 10 - 59, 200}, "c"},  // 59 beside its left edge
        {{300 - 10 - 62, 200}, ""},   // beyond its margin
        {{300, 200 + 10 + 59}, "c"},  // above
        {{355, 200}, "c"},            // grown areas meet: the nearer middle
        {{365, 200}, "d"},
        {{40, 0}, "a"},               // drawn, not grown
        {{-560, 300}, ""},            // the home button: nothing of the game's under it
        {{-560, 245}, ""},            // e's margin, but too near the home button
        {{-560, 190 - 10 - 50}, "e"}, // e's margin away from it
    };
    for (const Case& k : cases) {
        scene.events.clear();
        bench.Click(At(k.at.x, k.at.y));
        // Nothing taken: the release is heard as one outside.
        const std::string expected = *k.taken ? std::string("down:") + k.taken : "outside";
        EXPECT_EQ(scene.events.empty() ? "" : scene.events.front(), expected) << "at (" << k.at.x << ", " << k.at.y << ")";
    }
}

// Taken by the edge of its grown touch area, a small thing hangs beside the finger; dragged to the
// screen's edge it must not pass wholly out of sight: its middle stops inside the view.
TEST_F(TouchableObjectControllerTest, AThingTakenBesideItsPictureKeepsItsMiddleInTheView) {
    scene.touch->minTouchSize = 140.0f;
    scene.touch->touchMargin = 60.0f;
    GameObject* c = MakeSquare("c", {300, 200, 0}, 20);
    scene.touch->AddWatchObject(c, {.moving = true});
    const float halfW = 384.0f * 1280.0f / 720.0f;
    for (const Vec2 far : {Vec2{-3000, 200}, Vec2{3000, 200}, Vec2{300, 3000}, Vec2{300, -3000}}) {
        const Vec3 at = c->Position();
        // Taken 55 units to the right of its picture, out in its grown area.
        bench.Drag(At(at.x + 10 + 55, at.y), At(far.x, far.y), 8);
        const Vec3 p = c->Position();
        EXPECT_GE(p.x, -halfW) << "dragged towards " << far.x << ", " << far.y;
        EXPECT_LE(p.x, halfW);
        EXPECT_GE(p.y, -384.0f);
        EXPECT_LE(p.y, 384.0f);
        bench.Drag(At(p.x, p.y), At(300, 200), 4);  // and it can be taken back
        EXPECT_NEAR(c->Position().x, 300.0f, 1.0f);
    }
}
