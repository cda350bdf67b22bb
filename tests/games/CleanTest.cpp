#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "app/Loading_General.h"
#include "app/UsefulFeatures.h"
#include "audio/AudioController.h"
#include "games/Clean/Clean_DarkPlane.h"
#include "games/Clean/Clean_Food.h"
#include "games/Clean/Clean_General.h"
#include "games/Clean/Clean_Microbe.h"
#include "games/Clean/Clean_MicrobeController.h"
#include "games/Clean/Clean_ToolsController.h"
#include "games/Clean/Clean_ToothBrush.h"
#include "games/Clean/Clean_ToothPaste.h"
#include "games/GameFixture.h"
#include "input/TouchableObjectController.h"
#include "platform/core/GameObject.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "support/Bench.h"
#include "support/EngineTest.h"
#include "teeth/Teeth_Action.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"

using namespace engine;
using PHASE = Clean_General::PHASE;

namespace {

// --- Pieces that need no scene -------------------------------------------------------------------

class CleanPiecesTest : public enginetest::EngineTest {};

TEST_F(CleanPiecesTest, TheDarkPlaneFadesTo200AndIsGoneAfterItsFadeOut) {
    GameObject::Create("Main Camera")->AddComponent<Camera>()->SetOrthographicSize(384.0f);
    auto* dark = GameObject::Create("Dark")->AddComponent<Clean_DarkPlane>();
    StepFrames(1);
    EXPECT_EQ(dark->Plane(), nullptr) << "no plane before the first fade";
    dark->FadeIn();
    ASSERT_NE(dark->Plane(), nullptr);
    EXPECT_NEAR(dark->Plane()->Position().z, -7.0f, 1e-4f);
    StepFrames(15);  // a quarter of a second of the half-second fade
    EXPECT_EQ(dark->Alpha(), 100);
    StepFrames(30);
    EXPECT_EQ(dark->Alpha(), 200) << "never fully black";
    dark->FadeOut();
    StepFrames(15);
    EXPECT_EQ(dark->Alpha(), 100);
    StepFrames(30);
    EXPECT_EQ(dark->Alpha(), 0);
    EXPECT_EQ(dark->Plane(), nullptr) << "destroyed at the end of the fade out";
    dark->FadeIn();
    StepFrames(40);
    EXPECT_EQ(dark->Plane(), nullptr) << "made once only";
}

TEST_F(CleanPiecesTest, TheTubeTurnsAboutItsNozzleWhichStaysOnTheCurve) {
    GameObject* path = GameObject::Create("Curve");
    path->SetPosition({30.0f, -40.0f, 0.0f});
    auto* curve = path->AddComponent<BezierCurve>();
    curve->SetPoints({{0, 0, 0}, {50, 20, 0}, {150, 20, 0}, {200, 0, 0}});
    GameObject* o = GameObject::Create("Tube");
    auto* tube = o->AddComponent<Clean_ToothPaste>();
    GameObject* nozzle = GameObject::Create("Nozzle", o);
    tube->pointGO = nozzle;
    tube->pastaTraectory = curve;
    struct Case {
        Vec3 nozzle;
        float scale, angle, t;
    };
    for (const Case& c : {Case{{0, 215, 0}, 0.5f, 135.0f, 0.0f}, Case{{0, 215, 0}, 0.4f, 0.0f, 0.5f},
                          Case{{-40, -60, 0}, 0.5f, 70.0f, 1.0f}, Case{{120, 0, 0}, 1.0f, -30.0f, 0.25f},
                          Case{{0, 0, 0}, 0.5f, 135.0f, 0.75f}}) {
        nozzle->SetLocalPosition(c.nozzle);
        o->SetLocalScale({c.scale, c.scale, 1.0f});
        o->SetLocalEulerAngles({0, 0, c.angle});
        const Vec2 at = tube->GetPastaPosCompensation(c.t);
        o->SetPosition({at.x, at.y, 0.0f});
        const Vec3 want = curve->GetPoint(c.t);
        EXPECT_NEAR(nozzle->Position().x, want.x, 0.01f) << c.angle << " " << c.t;
        EXPECT_NEAR(nozzle->Position().y, want.y, 0.01f) << c.angle << " " << c.t;
    }
}

// --- The whole program on the "Clean" scene ------------------------------------------------------

class CleanTest : public gamestest::GameTest<Clean_General> {
protected:
    // The controller starts, the teeth stand on their markers and the food is put in place.
    explicit CleanTest(unsigned seed = 16) : GameTest({.seed = seed, .frames = 3}) {}

    Clean_MicrobeController* Microbes() const { return Game()->script_Clean_MicrobeController.Get(); }
    Clean_ToolsController* Tools() const { return Game()->script_Clean_ToolsController.Get(); }
    Clean_ToothBrush* Brush() const { return Tools()->script_Clean_ToothBrush.Get(); }
    Clean_ToothPaste* Tube() const { return Tools()->script_Clean_ToothPaste.Get(); }
    std::vector<Clean_Food*> Food() const {
        std::vector<Clean_Food*> out;
        for (Games_GeneralItem* i : Game()->List_Items()) out.push_back(dynamic_cast<Clean_Food*>(i));
        return out;
    }
    static int Dirt(const Teeth_General* t) { return t->script_Teeth_Skin->CurrentDirtyDepth(); }
    Vec2 Px(const Vec3& world) const { return bench.ToScreen(world); }
    Vec2 Px(const Vec2& world) const { return bench.ToScreen({world.x, world.y, 0.0f}); }
    static Vec3 Centre(const Clean_Food* f) { return f->selfSprite->WorldBounds().center; }
    static Vec3 Centre(const Clean_Tools* t) { return t->selfSprite->WorldBounds().center; }
    static Vec3 Centre(const Teeth_General* t) { return t->script_Teeth_Skin->selfAnim->WorldBounds().center; }
    // Pulls a piece out and drops it; true once it has fallen and is gone.
    bool PullOut(Clean_Food* f) {
        Ref<Clean_Food> ref = f;
        const float out = f->Owner()->LocalScale().y < 0.0f ? -1.0f : 1.0f;
        const Vec3 c = Centre(f);
        bench.Drag(Px(c), Px(c + Vec3{60.0f, 240.0f * out, 0.0f}), 8);
        return bench.FramesUntil([&] { return !ref.Get(); }, 4.0f);
    }
    // Taps microbes as they come until `count` have ended.
    // With `besideTools`, only microbes whose middle is well away from the tools: a tap there could
    // reach a tool as well.
    bool EndMicrobes(int count, bool besideTools = false) {
        return bench.FramesUntil([&] {
            if (!enginetest::InScene<Clean_General>()) {
                ADD_FAILURE() << "the scene left for " << bench.Eng().Scenes().ActiveSceneName();
                return true;
            }
            for (Clean_Microbe* m : Microbes()->List_Microbe()) {
                const Vec3 c = m->selffAnim->WorldBounds().center;
                if (m->CurrentState() == Clean_Microbe::STATE::rest && !(besideTools && NearATool(c))) {
                    bench.Click(Px(c));
                    break;
                }
            }
            return Microbes()->MicrobeDestroyCount() >= count;
        }, 60.0f);
    }
    bool NearATool(Vec3 p) const {
        for (const Clean_Tools* tool : {static_cast<const Clean_Tools*>(Tube()), static_cast<const Clean_Tools*>(Brush())}) {
            if (!tool) continue;
            Bounds b = tool->selfSprite->WorldBounds();
            b.extents = b.extents + Vec3{120.0f, 120.0f, 0.0f};
            p.z = b.center.z;
            if (b.Contains(p)) return true;
        }
        return false;
    }
    // From the start to the tools sliding in.
    void ToTools() {
        for (Clean_Food* f : Food()) ASSERT_TRUE(PullOut(f));
        ASSERT_TRUE(EndMicrobes(5));
        ASSERT_EQ(Game()->Phase(), PHASE::tools);
        ASSERT_TRUE(bench.FramesUntil([this] { return Tube()->IsShow() && Brush()->IsShow(); }, 3.0f));
    }
    // Opens the tube, holds it until it has turned, and brings its nozzle onto the paste line.
    void ToSqueeze() {
        bench.Click(Px(Centre(Tube())));
        ASSERT_TRUE(Tube()->isOpen);
        Vec2 finger = Px(Centre(Tube()));
        bench.MouseDown(finger);
        bench.Frames(30);
        const Vec3 nozzle = Tube()->pointGO->Position();
        const Vec3 paste = Brush()->spriteAditional->WorldBounds().center;
        const Vec2 to = finger + (Px(paste) - Px(nozzle));
        for (int i = 1; i <= 8; ++i) bench.MouseMove(finger + (to - finger) * (static_cast<float>(i) / 8.0f));
        bench.MouseMove(to + Vec2{1.0f, 0.0f});
        ASSERT_TRUE(Tube()->IsSetPaste());
        last = to + Vec2{1.0f, 0.0f};
    }
    // From the start to the brush lying over the teeth, ready to be taken.
    void ToBrushing() {
        ToTools();
        ToSqueeze();
        bench.MouseUp(last);
        ASSERT_TRUE(bench.FramesUntil([this] { return Game()->Phase() == PHASE::brushing && !Game()->script_TouchableObjectController->IsWait(); }, 5.0f));
    }
    // Presses on the brush; HeadTo then steers its head with that finger.
    void GrabBrush() {
        brushFinger = Px(Centre(Brush()));
        bench.MouseDown(brushFinger);
    }
    void HeadTo(const Vec3& world) {
        brushFinger = brushFinger + (Px(world) - Px(Brush()->HeadPosition()));
        bench.MouseMove(brushFinger);
    }

    Vec2 last;
    Vec2 brushFinger;
};

TEST_F(CleanTest, SixMolarsStandOnTheirMarkersFourOrFiveDirtyAndFoodSitsOnDistinctMarkers) {
    ASSERT_EQ(Game()->Phase(), PHASE::food) << "the teeth do not walk in: the food is placed at once";
    const std::vector<Teeth_General*> teeth = Game()->List_Teeths();
    ASSERT_EQ(teeth.size(), 6u);
    int dirty = 0;
    for (std::size_t i = 0; i < teeth.size(); ++i) {
        const Teeth_General* t = teeth[i];
        const GameObject* marker = Game()->list_PointTeethPos[i].Get();
        EXPECT_NEAR(t->Owner()->Position().x, marker->Position().x, 1e-3f);
        EXPECT_NEAR(t->Owner()->Position().y, marker->Position().y, 1e-3f);
        EXPECT_EQ(t->Owner()->LocalScale().x, marker->LocalScale().x);
        EXPECT_EQ(t->Owner()->Parent(), marker->Parent());
        EXPECT_EQ(t->script_Teeth_Skin->CurrentTeeth(), Teeth_Skin::TEETH_TYPE::molar);
        EXPECT_FALSE(t->script_Teeth_Action->IsCanJump());
        EXPECT_GE(Dirt(t), 0);
        EXPECT_LE(Dirt(t), 5);
        dirty += Dirt(t) > 0;
    }
    EXPECT_TRUE(dirty == 4 || dirty == 5) << dirty;
    const std::vector<Clean_Food*> food = Food();
    ASSERT_GE(food.size(), 2u);
    ASSERT_LE(food.size(), 4u);
    std::set<std::pair<float, float>> places;
    for (const Clean_Food* f : food) places.insert({f->Owner()->Position().x, f->Owner()->Position().y});
    EXPECT_EQ(places.size(), food.size()) << "no two on one marker";
    EXPECT_EQ(Game()->list_PointFoodPos.size(), 7u - food.size()) << "used markers leave the list";
}

TEST_F(CleanTest, FoodStaysTowardsTheGumSlidesBackWhenNotOutAndFallsWhenPulledOut) {
    Clean_Food* f = Food().front();
    const float out = f->Owner()->LocalScale().y < 0.0f ? -1.0f : 1.0f;
    const Vec3 start = f->Owner()->Position();
    const Vec3 c = Centre(f);
    // Towards the gum: nothing moves.
    bench.MouseDown(Px(c));
    EXPECT_TRUE(f->IsTouch());
    bench.MouseMove(Px(c - Vec3{0.0f, 20.0f * out, 0.0f}));
    EXPECT_FLOAT_EQ(f->Owner()->Position().y, start.y);
    // Out by less than 100 units, the finger wandering sideways: only along its own line (it moves
    // as far as the finger has since it last moved, here 80 units).
    bench.MouseMove(Px(c + Vec3{50.0f, 60.0f * out, 0.0f}));
    EXPECT_FLOAT_EQ(f->Owner()->Position().x, start.x);
    EXPECT_NEAR(f->Owner()->Position().y, start.y + 80.0f * out, 1.5f);
    EXPECT_FALSE(f->IsExtract());
    // Let go there, even away from it: back where it sat.
    bench.MouseMove(Px(c + Vec3{300.0f, 60.0f * out, 0.0f}));
    bench.MouseUp(Px(c + Vec3{300.0f, 60.0f * out, 0.0f}));
    EXPECT_FALSE(f->IsTouch());
    EXPECT_FLOAT_EQ(f->Owner()->Position().x, start.x);
    EXPECT_FLOAT_EQ(f->Owner()->Position().y, start.y);
    // Out beyond 100 units it follows the finger freely, and let go it falls off and is removed.
    bench.MouseDown(Px(c));
    bench.MouseMove(Px(c + Vec3{0.0f, 120.0f * out, 0.0f}));
    ASSERT_TRUE(f->IsExtract());
    bench.MouseMove(Px(c + Vec3{80.0f, 150.0f * out, 0.0f}));
    EXPECT_NEAR(f->Owner()->Position().x, start.x + 80.0f, 1.5f);
    const std::size_t before = Food().size();
    Ref<Clean_Food> ref = f;
    bench.MouseUp(Px(c + Vec3{80.0f, 150.0f * out, 0.0f}));
    EXPECT_TRUE(AudioController::Instance()->IsSoundPlayNow(SOUND_TYPE::BUCKET));
    EXPECT_EQ(Food().size(), before) << "in play until it has fallen";
    ASSERT_TRUE(bench.FramesUntil([&] { return !ref.Get(); }, 3.0f));
    EXPECT_EQ(Food().size(), before - 1);
}

// One press takes two scraps at once (one falling past another that still sits): both are held and both
// are let go with the finger. One of them hung in mid-air for good, held by nobody; now each falls out or
// goes back to where it was taken, to be pulled again.
TEST_F(CleanTest, TwoScrapsTakenByOnePressAreBothLetGoAndFallOut) {
    Clean_Food* a = nullptr;
    Clean_Food* b = nullptr;
    for (Clean_Food* f : Food()) {
        for (Clean_Food* g : Food()) {
            if (!a && f != g && (f->Owner()->LocalScale().y < 0.0f) == (g->Owner()->LocalScale().y < 0.0f)) {
                a = f;
                b = g;
            }
        }
    }
    ASSERT_TRUE(a && b) << "two scraps that come out the same way";
    const float out = b->Owner()->LocalScale().y < 0.0f ? -1.0f : 1.0f;
    // The falling one passes right over the other.
    const Vec3 over = b->Owner()->Position();
    a->Owner()->SetPosition({over.x, over.y, over.z - 0.5f});
    Ref<Clean_Food> first = a, second = b;
    const Vec3 c = Centre(b);
    const Vec3 takenAt = b->Owner()->Position();
    bench.MouseDown(Px(c));
    EXPECT_TRUE(a->IsTouch() && b->IsTouch()) << "both are held";
    for (int i = 1; i <= 8; ++i) bench.MouseMove(Px(c + Vec3{0.0f, 30.0f * static_cast<float>(i) * out, 0.0f}));
    bench.MouseUp(Px(c + Vec3{0.0f, 240.0f * out, 0.0f}));
    EXPECT_FALSE(a->IsTouch()) << "let go";
    EXPECT_FALSE(b->IsTouch()) << "let go";
    bench.Seconds(4.0f);
    EXPECT_TRUE(!first.Get() || !second.Get()) << "the one pulled out fell";
    for (Clean_Food* f : {first.Get(), second.Get()}) {
        if (!f) continue;
        EXPECT_FALSE(f->IsExtract() || f->IsTouch()) << "nothing hangs in mid-air";
        EXPECT_NEAR(f->Owner()->Position().y, takenAt.y, 0.5f) << "back where it was taken";
    }
}

TEST_F(CleanTest, AHeldPieceDoesNotShakeAndNoShakeFollowsTheLastPiece) {
    Clean_Food* held = Food().front();
    bench.MouseDown(Px(Centre(held)));
    bench.MouseMove(Px(Centre(held)) + Vec2{0.0f, 1.0f});
    // Every shake in 7 s (a timer of 3 to 6 s ticks at least once) is skipped.
    for (int i = 0; i < 7 * 60; ++i) {
        bench.Frames(1);
        for (Clean_Food* f : Food()) ASSERT_EQ(f->Owner()->LocalEulerAngles().z, 0.0f);
    }
    bench.MouseUp(Px(Centre(held)));
    bool shook = false;
    bench.FramesUntil([&] {
        for (Clean_Food* f : Food()) shook = shook || f->Owner()->LocalEulerAngles().z != 0.0f;
        return shook;
    }, 7.0f);
    EXPECT_TRUE(shook) << "the timer kept running";
    for (Clean_Food* f : Food()) {
        bench.Frames(90);  // settled after its shake
        ASSERT_TRUE(PullOut(f));
    }
    // The pending tick finds no food and sets no new one.
    EXPECT_TRUE(bench.FramesUntil([this] { return !Game()->IsInvoking("FoodShake"); }, 6.1f)) << "no timer after the last piece";
}

TEST_F(CleanTest, EveryMicrobeEndCountsAndThePauseStopsOnlyNewOnes) {
    // Tapped, jumped back in, or run off: each ends once, and the burst stays where it was.
    ASSERT_TRUE(bench.FramesUntil([this] { return !Microbes()->List_Microbe().empty(); }, 4.1f));
    Clean_Microbe* first = Microbes()->List_Microbe().front();
    Ref<Clean_Microbe> ref = first;
    bench.Frames(3);
    ASSERT_EQ(first->CurrentState(), Clean_Microbe::STATE::jumpOut);
    bench.Click(Px(first->selffAnim->WorldBounds().center));
    EXPECT_EQ(Microbes()->MicrobeDestroyCount(), 1) << "tapped in mid-jump, it ends at once";
    bench.Frames(60);
    EXPECT_FALSE(ref.Get());
    EXPECT_EQ(Microbes()->MicrobeDestroyCount(), 1) << "its tweens never call back";
    // Left alone, the next ones end by themselves.
    const int alone = Microbes()->MicrobeDestroyCount();
    ASSERT_TRUE(bench.FramesUntil([&] { return Microbes()->MicrobeDestroyCount() >= alone + 2; }, 30.0f));
    // Paused, the generator keeps ticking but sends none; resumed, one comes within 4 s.
    Microbes()->SetIsGenerationPause(true);
    const bool gone = bench.FramesUntil([this] { return Microbes()->List_Microbe().empty(); }, 15.0f);
    for (Clean_Microbe* m : Microbes()->List_Microbe()) {
        ADD_FAILURE() << static_cast<int>(m->CurrentState()) << " playing " << m->selffAnim->IsPlaying("Jump") << " active " << m->selffAnim->IsActiveAndEnabled() << " at " << m->Owner()->Position().x << ", " << m->Owner()->Position().y;
    }
    ASSERT_TRUE(gone);
    bench.Seconds(8.0f);
    EXPECT_TRUE(Microbes()->List_Microbe().empty());
    EXPECT_TRUE(Microbes()->IsInvoking("GenerationMicrobe"));
    Microbes()->SetIsGenerationPause(false);
    EXPECT_TRUE(bench.FramesUntil([this] { return !Microbes()->List_Microbe().empty(); }, 4.05f));
}

TEST_F(CleanTest, ARestingMicrobeBreathesAndOneRunningOffPassesBehindTheTeeth) {
    float nearestTooth = -1.0e9f;  // larger z is further away
    for (const auto& t : Game()->list_Teeths) nearestTooth = std::max(nearestTooth, t->Owner()->Position().z);
    bool idled = false;
    bool ranBehind = false;
    bool ranInFront = false;
    bench.FramesUntil([&] {
        for (Clean_Microbe* m : Microbes()->List_Microbe()) {
            if (m->CurrentState() == Clean_Microbe::STATE::rest && m->selffAnim->IsPlaying(Clean_Microbe::kIdleClip)) {
                idled = true;
            }
            if (m->CurrentState() == Clean_Microbe::STATE::runAway) {
                (m->Owner()->Position().z > nearestTooth ? ranBehind : ranInFront) = true;
            }
        }
        return idled && ranBehind;
    }, 40.0f);
    EXPECT_TRUE(idled) << "a landed microbe stands frozen on the last pose of its jump";
    EXPECT_TRUE(ranBehind);
    EXPECT_FALSE(ranInFront) << "a microbe running off crosses the teeth's faces";
}

TEST_F(CleanTest, TheToolsComeOnceWhenTheLastOfFoodAndFiveMicrobeEndsIsThere) {
    // Food first: the fifth microbe's end calls the tools in.
    for (Clean_Food* f : Food()) ASSERT_TRUE(PullOut(f));
    ASSERT_TRUE(EndMicrobes(4));
    EXPECT_EQ(Game()->Phase(), PHASE::food);
    EXPECT_FALSE(Tools()->IsToolsShown());
    ASSERT_TRUE(EndMicrobes(5));
    EXPECT_TRUE(Tools()->IsToolsShown());
    EXPECT_TRUE(Microbes()->IsGenerationPause());
    // The cover fades in and the tools slide in from the sides.
    bench.Frames(31);
    EXPECT_NEAR(Tools()->spriteCover->Color().a, 1.0f, 0.01f);
    EXPECT_LT(Brush()->Owner()->Position().x, 0.0f);
    EXPECT_GT(Tube()->Owner()->Position().x, 0.0f);
    ASSERT_TRUE(bench.FramesUntil([this] { return Tube()->IsShow(); }, 3.0f));
    const float w = UsefulFeatures::CameraSize().x;
    const float tubeW = Tube()->selfSprite->Size().x * Clean_Tools::kRestScale;
    EXPECT_NEAR(Tube()->Owner()->Position().x, w / 2.0f - tubeW / 2.0f - 30.0f, 0.5f);
    EXPECT_NEAR(Tube()->Owner()->Position().y, 50.0f, 1e-3f);
    EXPECT_NEAR(Brush()->Owner()->Position().y, -200.0f, 1e-3f);
    // A later microbe end calls nothing again.
    const int tutorial = Tools()->tutorialNum;
    Microbes()->SetIsGenerationPause(false);
    ASSERT_TRUE(EndMicrobes(6, true));
    EXPECT_EQ(Tools()->tutorialNum, tutorial);
}

class CleanMicrobesFirstTest : public CleanTest {
protected:
    CleanMicrobesFirstTest() : CleanTest(3) {}
};

TEST_F(CleanMicrobesFirstTest, FiveMicrobeEndsFirstThenTheLastFallingFoodCallsTheTools) {
    ASSERT_TRUE(EndMicrobes(5));
    std::vector<Clean_Food*> food = Food();
    for (std::size_t i = 0; i + 1 < food.size(); ++i) ASSERT_TRUE(PullOut(food[i]));
    EXPECT_FALSE(Tools()->IsToolsShown());
    Clean_Food* last = food.back();
    const float out = last->Owner()->LocalScale().y < 0.0f ? -1.0f : 1.0f;
    bench.Drag(Px(Centre(last)), Px(Centre(last) + Vec3{0.0f, 200.0f * out, 0.0f}), 6);
    EXPECT_FALSE(Tools()->IsToolsShown()) << "not while it is still falling";
    ASSERT_TRUE(bench.FramesUntil([this] { return Tools()->IsToolsShown(); }, 3.0f));
}

TEST_F(CleanTest, TheTubeOpensOnTheFirstTapIsDraggedOnTheSecondAndGoesBackWhenDroppedShort) {
    for (Clean_Food* f : Food()) ASSERT_TRUE(PullOut(f));
    ASSERT_TRUE(EndMicrobes(5));
    // Still sliding in: a tap does nothing.
    bench.Frames(70);
    ASSERT_FALSE(Tube()->IsShow());
    bench.Click(Px(Centre(Tube())));
    EXPECT_FALSE(Tube()->isOpen);
    ASSERT_TRUE(bench.FramesUntil([this] { return Tube()->IsShow(); }, 3.0f));
    // The help flashes the tube 5 s after the tools were called in.
    ASSERT_TRUE(bench.FramesUntil([this] { return Tube()->selfSprite->Color().g < 0.9f; }, 4.0f));
    // The first tap only opens it: the cap drops.
    const Vec3 at = Tube()->Owner()->Position();
    bench.Drag(Px(Centre(Tube())), Px(Centre(Tube())) + Vec2{-100.0f, 0.0f}, 4);
    EXPECT_TRUE(Tube()->isOpen);
    EXPECT_FALSE(Tube()->spriteAditional->Owner()->Parent());
    EXPECT_EQ(Tube()->Owner()->Position().x, at.x) << "not dragged yet";
    EXPECT_EQ(Tools()->tutorialNum, 1);
    EXPECT_EQ(Tube()->selfSprite->Color(), Rgba::White()) << "the help waits again";
    // The second press drags it, grown and turned; the brush flashes after 5 s.
    const Vec2 from = Px(Centre(Tube()));
    bench.MouseDown(from);
    EXPECT_EQ(Tools()->tutorialNum, 2);
    bench.Frames(40);
    EXPECT_NEAR(Tube()->Owner()->LocalEulerAngles().z, Clean_ToothPaste::kHeldAngle, 0.5f);
    EXPECT_NEAR(Tube()->Owner()->LocalScale().x, Clean_Tools::kHeldScale, 1e-3f);
    bench.MouseMove(from + Vec2{-60.0f, 20.0f});
    EXPECT_LT(Tube()->Owner()->Position().x, at.x);
    bench.Seconds(5.1f);
    EXPECT_LT(Brush()->selfSprite->Color().g, 1.0f) << "the brush is the one to use now";
    EXPECT_EQ(Tube()->selfSprite->Color(), Rgba::White());
    // Dropped short of the brush: it shrinks and straightens where it is; the tube flashes again.
    const Vec3 dropped = Tube()->Owner()->Position();
    bench.MouseUp(from + Vec2{-60.0f, 20.0f});
    EXPECT_EQ(Tools()->tutorialNum, 1);
    bench.Frames(40);
    EXPECT_NEAR(Tube()->Owner()->LocalEulerAngles().z, 0.0f, 0.5f);
    EXPECT_NEAR(Tube()->Owner()->LocalScale().x, Clean_Tools::kRestScale, 1e-3f);
    EXPECT_EQ(Tube()->Owner()->Position().x, dropped.x);
    EXPECT_EQ(Brush()->selfSprite->Color(), Rgba::White());
}

TEST_F(CleanTest, TheSqueezeRunsAlongTheBrushAndTheTubeFallsWhenLetGoAfterwardsEvenAwayFromIt) {
    ToTools();
    ToSqueeze();
    // The tube no longer follows the finger.
    bench.MouseMove(last + Vec2{-150.0f, -80.0f});
    EXPECT_TRUE(bench.FramesUntil([this] { return Tube()->selfSprite->TextureName() == Clean_ToothPaste::kSqueezedTexture; }, 2.0f));
    // The squeeze lasts the paste line's width / 300 s.
    const float width = Brush()->spriteAditional->WorldBounds().Size().x;
    const int frames = static_cast<int>(std::ceil(width / 300.0f * 60.0f));
    bench.Frames(frames / 2);
    const float alpha = Brush()->spriteAditional->Color().a;
    EXPECT_GT(alpha, 0.3f);
    EXPECT_LT(alpha, 0.7f);
    const Vec3 nozzle = Tube()->pointGO->Position();
    const Vec3 onCurve = Brush()->pastaTraectory->GetPoint(alpha);
    EXPECT_NEAR(nozzle.x, onCurve.x, 3.0f);
    EXPECT_NEAR(nozzle.y, onCurve.y, 3.0f);
    ASSERT_TRUE(bench.FramesUntil([this] { return Tube()->IsPasteShow(); }, 2.0f));
    EXPECT_EQ(Brush()->spriteAditional->Color().a, 1.0f);
    EXPECT_FALSE(Brush()->CheckPaste({Centre(Brush()).x, Centre(Brush()).y})) << "no second squeeze";
    // The help is over once the paste is on: nothing flashes, however long the child waits.
    bench.Seconds(5.5f);
    EXPECT_EQ(Tube()->selfSprite->Color(), Rgba::White());
    EXPECT_EQ(Brush()->selfSprite->Color(), Rgba::White());
    // Still held, it follows the finger again; let go (away from it: it stood still while the
    // finger moved on) it falls, the cover fades and the brush flies in over the teeth.
    Ref<Clean_ToothPaste> tube = Tube();
    const Vec3 before = tube->Owner()->Position();
    bench.MouseMove(last + Vec2{-140.0f, -80.0f});
    EXPECT_NEAR(tube->Owner()->Position().x, before.x + 10.0f * (UsefulFeatures::CameraSize().y / 720.0f), 2.0f);
    bench.MouseUp(last + Vec2{-140.0f, -80.0f});
    ASSERT_TRUE(bench.FramesUntil([&] { return !tube.Get(); }, 3.0f));
    bench.Frames(1);
    EXPECT_TRUE(Game()->script_TouchableObjectController->IsWait()) << "touches wait while the brush flies in";
    EXPECT_EQ(Game()->Phase(), PHASE::tools);
    ASSERT_TRUE(bench.FramesUntil([this] { return !Game()->script_TouchableObjectController->IsWait(); }, 1.0f));
    EXPECT_NEAR(Brush()->Owner()->Position().x, 100.0f, 1e-3f);
    EXPECT_NEAR(Brush()->Owner()->Position().y, -100.0f, 1e-3f);
    EXPECT_NEAR(Tools()->spriteCover->Color().a, 0.0f, 0.01f);
    EXPECT_FALSE(Microbes()->IsGenerationPause()) << "microbes come again while brushing";
}

TEST_F(CleanTest, ATubeLetGoDuringTheSqueezeFallsAsSoonAsItEnds) {
    ToTools();
    ToSqueeze();
    bench.MouseUp(last);
    Ref<Clean_ToothPaste> tube = Tube();
    ASSERT_TRUE(bench.FramesUntil([&] { return tube->IsPasteShow(); }, 3.0f));
    ASSERT_TRUE(bench.FramesUntil([&] { return !tube.Get(); }, 3.0f));
    EXPECT_TRUE(bench.FramesUntil([this] { return Game()->Phase() == PHASE::brushing; }, 1.0f));
}

TEST_F(CleanTest, StrokesDuringTheScrubbingSoundsFadeOutBringItBackUp) {
    ToBrushing();
    const std::vector<Teeth_General*> teeth = Game()->List_Teeths();
    GrabBrush();
    auto volume = [] {
        for (const PlaySoundClass& r : AudioController::Instance()->ListPlaySound()) {
            if (r.selfSoundType == SOUND_TYPE::TOOTH_CLEAN && r.audioSource) return r.audioSource->Volume();
        }
        return -1.0f;  // not sounding
    };
    HeadTo(Centre(teeth[2]));
    HeadTo(Centre(teeth[2]) + Vec3{8.0f, 0.0f, 0.0f});
    const float full = volume();
    ASSERT_GT(full, 0.0f);
    // Still for a moment: the sound starts to fade.
    bench.Seconds(0.5f);
    const float fading = volume();
    ASSERT_GT(fading, 0.0f);
    ASSERT_LT(fading, full);
    // Brushing on, a stroke every frame for two seconds: the sound never dies and is back at full.
    for (int frame = 0; frame < 120; ++frame) {
        HeadTo(Centre(teeth[2]) + Vec3{frame % 2 ? 8.0f : -8.0f, 0.0f, 0.0f});
        ASSERT_GT(volume(), 0.0f) << "frame " << frame;
    }
    EXPECT_FLOAT_EQ(volume(), full);
}

TEST_F(CleanTest, BrushingCleansToothByToothAndLettingGoWhenAllAreCleanEndsTheGame) {
    ToBrushing();
    Loading_General::loadingLevel() = GAMES_LEVEL::none;
    const std::vector<Teeth_General*> teeth = Game()->List_Teeths();
    GrabBrush();
    // Over the gap between two teeth: no foam, nothing cleaner.
    const Vec3 gap = (Centre(teeth[0]) + Centre(teeth[1])) * 0.5f;
    HeadTo(gap + Vec3{0.0f, 90.0f, 0.0f});
    HeadTo(gap + Vec3{0.0f, 95.0f, 0.0f});
    EXPECT_EQ(Brush()->particleSystem->RateOverDistanceMultiplier(), 0.0f);
    // Over a clean tooth: foam and the scrubbing sound, no change; the foam stops 0.1 s later.
    Teeth_General* clean = nullptr;
    for (Teeth_General* t : teeth) {
        if (Dirt(t) == 0) clean = t;
    }
    ASSERT_TRUE(clean);
    HeadTo(Centre(clean));
    HeadTo(Centre(clean) + Vec3{8.0f, 0.0f, 0.0f});
    EXPECT_EQ(Brush()->particleSystem->RateOverDistanceMultiplier(), Clean_ToothBrush::kFoamMultiplier);
    EXPECT_TRUE(AudioController::Instance()->IsSoundPlayNow(SOUND_TYPE::TOOTH_CLEAN));
    EXPECT_EQ(Dirt(clean), 0);
    bench.Frames(7);
    EXPECT_EQ(Brush()->particleSystem->RateOverDistanceMultiplier(), 0.0f);
    // Let go while some are dirty: nothing.
    bench.MouseUp(brushFinger);
    EXPECT_EQ(Game()->Phase(), PHASE::brushing);
    // Scrub every dirty tooth until it is clean.
    GrabBrush();
    for (Teeth_General* t : teeth) {
        for (int stroke = 0; Dirt(t) > 0 && stroke < 1200; ++stroke) HeadTo(Centre(t) + Vec3{stroke % 2 ? 25.0f : -25.0f, 0.0f, 0.0f});
        ASSERT_EQ(Dirt(t), 0);
    }
    // The last level went during the strokes; the release ends the round.
    bench.MouseUp(brushFinger);
    EXPECT_EQ(Game()->Phase(), PHASE::clean);
    EXPECT_TRUE(Microbes()->IsGenerationPause());
    EXPECT_TRUE(Game()->script_TouchableObjectController->List_objects().empty());
    ASSERT_TRUE(bench.FramesUntil([&] { return teeth.back()->script_Teeth_Skin->CurrentEmotion() == Teeth_Skin::EMOTION_TYPE::happy_without_jump; }, 2.0f));
    ASSERT_TRUE(bench.FramesUntil([this] { return Game()->IsGameComplete(); }, 3.0f));
    ASSERT_TRUE(bench.FramesUntil([this] { return bench.Eng().Scenes().ActiveSceneName() == "Loading"; }, 10.0f));
    EXPECT_EQ(Loading_General::loadingLevel(), GAMES_LEVEL::Trash);
}

}  // namespace
