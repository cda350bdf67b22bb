/*
 * Checks how a tooth enters and leaves the screen: which side it may use, where it waits out of
 * view, and how long it walks, falls, jumps or slides between there and its show position. Round()
 * builds the tooth under test with its neighbours, and GenerateHidePos() picks a free side from
 * that list and turns it into a hide position. Show() and Hide() start the move and return its
 * length in seconds, so a test steps that long plus a little and looks where the tooth ended up.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "teeth/ToothFixture.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using A = Teeth_Action::ACTION_TYPE;

const Vec2 kLeft{-1, 0}, kRight{1, 0}, kDown{0, -1}, kUp{0, 1};

std::string SideName(Vec2 s) {
    if (s == kLeft) return "left";
    if (s == kRight) return "right";
    if (s == kDown) return "down";
    if (s == kUp) return "up";
    return "(" + std::to_string(s.x) + ", " + std::to_string(s.y) + ")";
}

class ToothObjectTest : public toothtest::ToothTest {
protected:
    // The tooth under test at `show` and its round: itself and teeth shown at `others`.
    std::vector<Teeth_General*> Round(Vec3 show, const std::vector<Vec3>& others) {
        // The tooth under test goes in first; the tests rely on finding it at list[0].
        std::vector<Teeth_General*> list;
        Teeth_General* self = MakeTooth(show);
        self->SetShowPos(show);
        list.push_back(self);
        for (const Vec3& at : others) {
            Teeth_General* other = MakeTooth(at);
            other->SetShowPos(at);
            list.push_back(other);
        }
        return list;
    }
    void Clear(const std::vector<Teeth_General*>& list) {
        for (Teeth_General* t : list) GameObject::Destroy(t->Owner());
        StepFrames(1);
    }
};

TEST_F(ToothObjectTest, ATeethLeavesOnlyBySidesWhereNoOtherTeethStands) {
    struct Case {
        const char* what;
        Vec3 self;
        std::vector<Vec3> others;
        std::set<std::string> sides;
    };
    // A tooth in the same row takes away the side it stands on; one in a lower or higher row takes
    // away down or up, even when it stands aside. In the fourth case the other tooth is 300 to the
    // right but 200 lower, so down is lost and right stays free.
    const std::vector<Case> cases = {
        {"alone", {0, 0, 0}, {}, {"left", "right", "down", "up"}},
        {"middle of a row", {0, 0, 0}, {{-200, 0, 0}, {200, 0, 0}}, {"down", "up"}},
        {"left of a row", {-200, 0, 0}, {{0, 0, 0}, {200, 0, 0}}, {"left", "down", "up"}},
        {"upper row, one tooth lower and aside", {0, 100, 0}, {{300, -100, 0}}, {"left", "right", "up"}},
        {"lower row under two", {0, -100, 0}, {{-200, 100, 0}, {200, 100, 0}}, {"left", "right", "down"}},
        // No free side: the base layouts never make this; the tooth then jumps off downwards.
        {"boxed in", {0, 0, 0}, {{-200, 0, 0}, {200, 0, 0}, {0, 200, 0}, {0, -200, 0}}, {"down"}},
    };
    for (const Case& c : cases) {
        const std::vector<Teeth_General*> list = Round(c.self, c.others);
        std::map<std::string, int> drawn;
        const int draws = 800;
        // With 800 draws and four free sides each should come up about 200 times; the tolerance of
        // 0.06 allows 48 either way, over three standard deviations, so a fair draw rarely fails.
        for (int i = 0; i < draws; ++i) ++drawn[SideName(list[0]->GetShowSide(list))];
        std::set<std::string> seen;
        for (const auto& [side, n] : drawn) {
            seen.insert(side);
            // Uniform among the free sides.
            const double share = static_cast<double>(n) / draws;
            EXPECT_NEAR(share, 1.0 / static_cast<double>(c.sides.size()), 0.06) << c.what << ": " << side;
        }
        // The loop above sees only sides that came up, so a free side that is never drawn is
        // caught here.
        EXPECT_EQ(seen, c.sides) << c.what;
        Clear(list);
    }
}

TEST_F(ToothObjectTest, TheHidePositionLiesJustOffTheScreenOnTheFreeSide) {
    // The camera stands off the origin, so a hide position that left its place out of the sum
    // would miss by 50 or 20 units.
    camera->Owner()->SetPosition({50, 20, -100});
    const Vec2 view = UsefulFeatures::CameraSize();
    ASSERT_FLOAT_EQ(view.y, 768.0f);
    const float w = 1000.0f * TeethTemplate::kLayoutScale;
    const float h = 1300.0f * TeethTemplate::kLayoutScale;
    const Vec3 show{100, -50, 4};
    // Each case gets three of these four neighbours, which leaves one free side and so no chance
    // in the draw.
    const Vec3 left{-100, -50, 0}, right{300, -50, 0}, above{0, 200, 0}, below{0, -300, 0};
    struct Case {
        const char* what;
        std::vector<Vec3> others;
        Vec3 hide;
    };
    // Sideways only x leaves the show position, vertically only y. With the camera at y 20 and a
    // view 768 high the bottom edge is at 20 - 384 = -364, and the tooth waits one height h below
    // it.
    const Case cases[] = {
        {"left", {right, above, below}, {50 - view.x / 2 - w, show.y, show.z}},
        {"right", {left, above, below}, {50 + view.x / 2 + w, show.y, show.z}},
        // Its whole picture above the top edge, what lies below its feet too (see below).
        {"up: above the top edge", {left, right, below}, {show.x, 20 + view.y / 2 + Teeth_General::kHideMargin, show.z}},
        {"down: one tooth below the bottom edge", {left, right, above}, {show.x, 20 - view.y / 2 - h, show.z}},
    };
    for (const Case& c : cases) {
        const std::vector<Teeth_General*> list = Round(show, c.others);
        Teeth_General* teeth = list[0];
        teeth->GenerateHidePos(list);
        const engine::Bounds drawn = teeth->script_Teeth_Skin->selfAnim->WorldBounds();
        // How far the picture reaches below the object's position, or zero when it starts higher.
        // An upward hide position must be raised by this much, or the lower part would still show.
        const float belowFeet = std::max(0.0f, teeth->Owner()->Position().y - drawn.Min().y);
        const bool up = c.hide.y > show.y;
        EXPECT_NEAR(teeth->HidePos().x, c.hide.x, 0.01f) << c.what;
        EXPECT_NEAR(teeth->HidePos().y, c.hide.y + (up ? belowFeet : 0.0f), 0.01f) << c.what;
        EXPECT_EQ(teeth->HidePos().z, c.hide.z) << c.what;
        EXPECT_EQ(teeth->Owner()->Position(), show) << c.what;  // not moved unless asked
        // The free side is the same again, so the second call arrives at the position checked
        // above and now moves the tooth there.
        teeth->GenerateHidePos(list, true);
        EXPECT_EQ(teeth->Owner()->Position(), teeth->HidePos()) << c.what;
        Clear(list);
    }
}

TEST_F(ToothObjectTest, ATeethFromAboveFallsInAndOneFromBelowWalksIn) {
    const Vec3 show{0, -100, 0};
    {
        // Side up: neighbours on both sides of its row and one lower.
        const std::vector<Teeth_General*> list = Round(show, {{-200, -100, 0}, {200, -100, 0}, {0, -300, 0}});
        Teeth_General* teeth = list[0];
        teeth->GenerateHidePos(list, true);
        ASSERT_GT(teeth->HidePos().y, show.y);
        const float d = teeth->HidePos().y - show.y;
        const float total = teeth->Show();
        // The bounds allow a fall at 390 to 409 units a second with up to half a second on top.
        EXPECT_GE(total, d / 409.0f - 1e-4f);
        EXPECT_LE(total, d / 390.0f + 0.5f + 1e-4f);
        EXPECT_NEAR(teeth->Owner()->LocalScale().y, 1.1f * TeethTemplate::kLayoutScale, 1e-5f);  // falling stretched
        StepSeconds(total + 0.05f);
        EXPECT_NEAR(teeth->Owner()->Position().y, show.y, 0.01f);
        EXPECT_EQ(Action(teeth)->CurrentAction(), A::none);
        Clear(list);
    }
    {
        // Side down: neighbours on both sides of its row and one higher.
        const std::vector<Teeth_General*> list = Round(show, {{-200, -100, 0}, {200, -100, 0}, {0, 200, 0}});
        Teeth_General* teeth = list[0];
        teeth->GenerateHidePos(list, true);
        ASSERT_LT(teeth->HidePos().y, show.y);
        const float total = teeth->Show();
        const int n = Action(teeth)->curMoveAnim;
        ASSERT_TRUE(n == 1 || n == 2);
        EXPECT_TRUE(Anim(teeth)->IsPlaying("MoveStart_" + std::to_string(n)));
        // A walk is one start clip, whole cycles and one stop clip, so what remains after start
        // and stop must divide evenly. If those took 0.5 s each and a cycle 1 s, a total of 4 s
        // would be 3 cycles.
        const float cycles = (total - toothtest::kMoveStart[n] - toothtest::kMoveStop[n]) / toothtest::kMoveCycle[n];
        EXPECT_NEAR(cycles, std::round(cycles), 1e-3f);
        StepSeconds(total + 0.05f);
        EXPECT_NEAR(teeth->Owner()->Position().y, show.y, 0.01f);
        EXPECT_EQ(Action(teeth)->CurrentAction(), A::none);
        Clear(list);
    }
}

TEST_F(ToothObjectTest, ShowingATeethAlreadyInPlaceTakesNoTime) {
    Teeth_General* teeth = MakeTooth({10, 20, 0});
    teeth->SetShowPos({10, 20, 0});
    teeth->SetHidePos({10, 20, 0});
    EXPECT_EQ(teeth->Show(), 0.0f);
    EXPECT_EQ(Action(teeth)->CurrentAction(), A::none);
    StepSeconds(1.0f);
    EXPECT_EQ(teeth->Owner()->Position(), (Vec3{10, 20, 0}));
}

TEST_F(ToothObjectTest, LeavingDownwardsJumpsAndOtherwiseWalks) {
    {
        Teeth_General* teeth = MakeTooth({0, 0, 0});
        teeth->SetShowPos({0, 0, 0});
        teeth->SetHidePos({0, -600, 0});
        const float total = teeth->Hide();
        // Both ends of the range lie a quarter of a second above those of a fall: for 600 units
        // between about 1.72 and 2.29 s.
        EXPECT_GE(total, 600.0f / 409.0f + 0.25f - 1e-4f);
        EXPECT_LE(total, 600.0f / 390.0f + 0.75f + 1e-4f);
        StepSeconds(total + 0.05f);
        EXPECT_NEAR(teeth->Owner()->LocalScale().y, 1.1f * TeethTemplate::kLayoutScale, 1e-5f);  // stays stretched
    }
    for (Vec3 hide : {Vec3{-900, 0, 0}, Vec3{0, 384, 0}}) {
        Teeth_General* teeth = MakeTooth({0, 0, 0});
        teeth->SetShowPos({0, 0, 0});
        teeth->SetHidePos(hide);
        const float total = teeth->Hide();
        EXPECT_TRUE(Anim(teeth)->IsPlaying("MoveStart_" + std::to_string(Action(teeth)->curMoveAnim)));
        // The refused call must not disturb the walk under way, which still ends at the hide
        // position after the time first returned.
        EXPECT_EQ(teeth->Hide(), -1.0f);  // already walking
        StepSeconds(total + 0.05f);
        EXPECT_NEAR((teeth->Owner()->Position() - hide).Length(), 0.0f, 0.01f);
    }
}

TEST_F(ToothObjectTest, TheTemplateWithoutItsRigStillMakesAWorkingTooth) {
    // No rig at all (the loader keeps rigs it has loaded for the run, so "missing" is given directly).
    Teeth_General* teeth = TeethTemplate::Create(std::shared_ptr<const engine::SkeletonData>{});
    ASSERT_NE(teeth, nullptr);
    EXPECT_EQ(teeth->Owner()->LocalScale(), TeethTemplate::kScale);
    EXPECT_EQ(teeth->ScaleTeeth(), TeethTemplate::kScale);
    EXPECT_NE(teeth->script_Teeth_Eyes.Get(), nullptr);
    EXPECT_EQ(teeth->script_Teeth_Skin->script_TeethGeneral.Get(), teeth);
    EXPECT_EQ(teeth->script_Teeth_Action->script_Teeth_General.Get(), teeth);
    StepFrames(1);
    EXPECT_EQ(teeth->list_LoadingTexture.back(), "Teeth");

    int ends = 0;
    teeth->script_Teeth_Action->OnTeethActionComplete = [&ends](Teeth_General*, A) { ++ends; };
    teeth->Owner()->SetPosition({-800, 0, 0});
    teeth->SetHidePos({-800, 0, 0});
    teeth->SetShowPos({0, 0, 0});
    const float total = teeth->Show();  // no walk clips: it slides in at its walking speed
    // 800 units at 190 to 219 a second take between about 3.65 and 4.21 s.
    EXPECT_GE(total, 800.0f / 219.0f - 1e-3f);
    EXPECT_LE(total, 800.0f / 190.0f + 1e-3f);
    StepSeconds(total + 0.05f);
    EXPECT_NEAR(teeth->Owner()->Position().x, 0.0f, 0.01f);
    // The callback comes once for the whole slide.
    EXPECT_EQ(ends, 1);
    // Without clips the mood must still run out by time: happy is back to normal within 6 s, with
    // the mouth asked to open meanwhile.
    teeth->script_Teeth_Skin->SetCurrentEmotion(Teeth_Skin::EMOTION_TYPE::happy);
    teeth->script_Teeth_Action->MouthOpen();
    StepSeconds(6.0f);
    EXPECT_EQ(teeth->script_Teeth_Skin->CurrentEmotion(), Teeth_Skin::EMOTION_TYPE::normal);
}

}  // namespace
