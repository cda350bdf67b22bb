#include <gtest/gtest.h>

#include <vector>

#include "teeth/ToothFixture.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using toothtest::kEatTime;
using toothtest::kMoveCycle;
using toothtest::kMoveStart;
using toothtest::kMoveStop;
using toothtest::Shown;
using A = Teeth_Action::ACTION_TYPE;
using E = Teeth_Skin::EMOTION_TYPE;

// The tooth's resting scale. Squash and stretch are expected as factors of it, such as 1.1 *
// kScale.
constexpr float kScale = TeethTemplate::kLayoutScale;

// Shared base for the action tests: makes teeth that log their finished actions and compares
// positions.
class ToothActionTest : public toothtest::ToothTest {
protected:
    // A started tooth whose action ends are recorded.
    Teeth_General* Tooth(Vec3 at = {0, 0, 0}) {
        Teeth_General* teeth = MakeTooth(at);
        // The callback writes into this fixture, so ends holds the finished actions of its teeth
        // in the order they ended.
        Action(teeth)->OnTeethActionComplete = [this](Teeth_General* t, A type) { ends.push_back({t, type}); };
        return teeth;
    }
    // Compares x and y only; z is ignored.
    static void ExpectNear(const Vec3& a, const Vec3& b, float tolerance, const char* what) {
        EXPECT_NEAR(a.x, b.x, tolerance) << what;
        EXPECT_NEAR(a.y, b.y, tolerance) << what;
    }

    // One reported end. The pointer is kept to compare identity, as the tooth may already be
    // destroyed.
    struct End {
        Teeth_General* teeth;
        A type;
    };
    std::vector<End> ends;
};

// The walk's length is rounded down to whole cycles, with one as the minimum, and the tooth's pace
// is adapted so that it still arrives. For 3.5 cycles at speed 200 it takes 3 cycles and moves at
// about 233 a second; for 0.4 it takes one cycle at 80 a second.
TEST_F(ToothActionTest, AWalkTakesAWholeNumberOfCyclesAndAtLeastOne) {
    struct Case {
        float cycles;  // the distance, in walk cycles at the speed
        int taken;
    };
    // 2.05 is used instead of 2 to stay clear of float rounding right at a whole number.
    const Case cases[] = {{0.0f, 1}, {0.4f, 1}, {1.7f, 1}, {2.05f, 2}, {3.5f, 3}};
    for (const Case& c : cases) {
        ends.clear();
        Teeth_General* teeth = Tooth({-300, -100, 0});
        Teeth_Action* action = Action(teeth);
        // Leaves clip set 1 as the only choice, so the [1] entries of the timing tables apply.
        action->moveAnimCount = 1;
        const float speed = 200.0f;
        const Vec2 to{-300.0f + c.cycles * kMoveCycle[1] * speed, -100.0f};
        const float total = action->MoveAction(to, speed);
        const float walk = kMoveCycle[1] * static_cast<float>(c.taken);
        EXPECT_NEAR(total, kMoveStart[1] + walk + kMoveStop[1], 1e-4f) << c.cycles;
        EXPECT_EQ(action->CurrentAction(), A::move);

        // The extra 0.02 s lands between arrival and the end of the stop clip: the tooth is in
        // place, but the action has not yet been reported as finished.
        StepSeconds(kMoveStart[1] + walk + 0.02f);  // the walk has just arrived
        ExpectNear(teeth->Owner()->Position(), {to.x, to.y, 0}, 0.01f, "arrived");
        EXPECT_TRUE(Anim(teeth)->IsPlaying("MoveStop_1"));
        EXPECT_TRUE(ends.empty());
        StepSeconds(kMoveStop[1]);
        ASSERT_EQ(ends.size(), 1u) << c.cycles;
        EXPECT_EQ(ends[0].teeth, teeth);
        EXPECT_EQ(ends[0].type, A::move);
        EXPECT_EQ(action->CurrentAction(), A::none);
        GameObject::Destroy(teeth->Owner());
    }
}

// The clip set is drawn anew for each walk, yet start, cycle and stop must come from the same one,
// which the summed duration shows. The target is the tooth's own place, so the walk lasts the
// minimum of one cycle.
TEST_F(ToothActionTest, EachWalkUsesTheClipsOfOneSet) {
    Teeth_General* teeth = Tooth();
    Teeth_Action* action = Action(teeth);
    // Sets are numbered from 1, so index 0 stays unused.
    bool seen[3] = {false, false, false};
    for (int i = 0; i < 20; ++i) {
        // The third argument is a delay of 0.5 s that counts towards the returned total.
        const float total = action->MoveAction({0, 0}, 200.0f, 0.5f);
        const int n = action->curMoveAnim;
        ASSERT_TRUE(n == 1 || n == 2) << n;
        seen[n] = true;
        EXPECT_NEAR(total, kMoveStart[n] + 0.5f + kMoveCycle[n] + kMoveStop[n], 1e-4f);
        EXPECT_TRUE(Anim(teeth)->IsPlaying("MoveStart_" + std::to_string(n)));
        // Waits past the end, because a walk started while another is running is refused.
        StepSeconds(total + 0.05f);
        ASSERT_EQ(action->CurrentAction(), A::none);
    }
    EXPECT_TRUE(seen[1] && seen[2]);
}

TEST_F(ToothActionTest, ASecondWalkIsRefusedAndTheFirstGoesOn) {
    Teeth_General* teeth = Tooth();
    Teeth_Action* action = Action(teeth);
    const float total = action->MoveAction({200, 0}, 200.0f);
    ASSERT_GT(total, 0.0f);
    StepSeconds(0.3f);
    // A refused walk returns -1 and must leave the running one alone: the tooth still arrives at
    // (200, 0), and only one end is reported.
    EXPECT_EQ(action->MoveAction({-200, 0}, 200.0f), -1.0f);
    StepSeconds(total);
    ExpectNear(teeth->Owner()->Position(), {200, 0, 0}, 0.01f, "the first walk's end");
    ASSERT_EQ(ends.size(), 1u);
}

TEST_F(ToothActionTest, AJumpEndsBelowThePointAndKeepsItsStretch) {
    Teeth_General* teeth = Tooth({0, -200, 0});
    Teeth_Action* action = Action(teeth);
    // Measured before the jump, since the stretch would change the bounds.
    const float height = Anim(teeth)->WorldBounds().Size().y;
    EXPECT_NEAR(height, 1300.0f * kScale, 0.01f);
    // The total is 1 s of flight, the 0.3 s delay and 0.25 s of crouching: 1.55 s.
    const float total = action->JumpAction({0, -600}, 400.0f, 0.3f);  // 400 units at 400 a second
    EXPECT_NEAR(total, 1.0f + 0.3f + 0.25f, 1e-4f);
    StepSeconds(0.3f + 0.25f);  // the crouch is over
    EXPECT_NEAR(teeth->Owner()->LocalScale().x, 1.1f * kScale, 1e-3f);
    EXPECT_NEAR(teeth->Owner()->LocalScale().y, 0.9f * kScale, 1e-3f);
    EXPECT_EQ(Playing(SOUND_TYPE::BELL), 1);
    StepSeconds(1.0f + 0.05f);
    ASSERT_EQ(ends.size(), 1u);
    // The landing point lies a tenth of the resting height below the target, matching the stretch
    // to 1.1 in y that the tooth keeps.
    ExpectNear(teeth->Owner()->Position(), {0, -600 - 0.1f * height, 0}, 0.01f, "landed");
    // Three idle seconds later the stretch is still there; unlike a fall, a jump does not return
    // to the resting scale by itself.
    StepSeconds(3.0f);
    EXPECT_NEAR(teeth->Owner()->LocalScale().x, 0.9f * kScale, 1e-5f);
    EXPECT_NEAR(teeth->Owner()->LocalScale().y, 1.1f * kScale, 1e-5f);
}

TEST_F(ToothActionTest, AFallLandsSquashedAndWobblesBackToItsScale) {
    Teeth_General* teeth = Tooth({0, 300, 0});
    Teeth_Action* action = Action(teeth);
    // 400 units at 400 a second take 1 s, and the 0.2 s delay makes 1.2 s. The stretch is there
    // from the call on, not only once the delay is over.
    const float total = action->FallAction({0, -100}, 400.0f, 0.2f);
    EXPECT_NEAR(total, 1.2f, 1e-4f);
    EXPECT_NEAR(teeth->Owner()->LocalScale().x, 0.9f * kScale, 1e-5f);  // stretched at once
    EXPECT_NEAR(teeth->Owner()->LocalScale().y, 1.1f * kScale, 1e-5f);
    StepSeconds(1.2f + 0.02f);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(action->CurrentAction(), A::none);
    ExpectNear(teeth->Owner()->Position(), {0, -100, 0}, 0.01f, "landed");
    EXPECT_EQ(Playing(SOUND_TYPE::STEP), 1);
    // The tolerance is wider than above because the wobble has already been running for up to 0.02
    // s.
    EXPECT_NEAR(teeth->Owner()->LocalScale().x, 1.1f * kScale, 0.01f);  // squashed on landing
    EXPECT_NEAR(teeth->Owner()->LocalScale().y, 0.9f * kScale, 0.01f);
    StepSeconds(0.75f);
    EXPECT_NE(teeth->Owner()->LocalScale().y, kScale);  // still wobbling after the action ended
    // The wobble belongs to no action: it goes on after the end was reported and has settled about
    // 1.5 s after landing.
    StepSeconds(0.8f);
    EXPECT_NEAR(teeth->Owner()->LocalScale().x, kScale, 1e-5f);
    EXPECT_NEAR(teeth->Owner()->LocalScale().y, kScale, 1e-5f);
}

// Adds items placed relative to the mouth and a way to get a wanted mouth colour.
class ToothEatTest : public ToothActionTest {
protected:
    // An item `offset` world units from the tooth's mouth.
    GameObject* ItemNearMouth(Teeth_General* teeth, Vec2 offset) {
        // Taken in world space at the moment of the call, so move or mirror the tooth before
        // placing the item.
        const Vec3 mouth = Anim(teeth)->GetBone(Anim(teeth)->FindBone("Mouth"))->Transform()->Position();
        GameObject* item = GameObject::Create("item");
        item->SetPosition({mouth.x + offset.x, mouth.y + offset.y, 0});
        return item;
    }
    // Opens the mouth until it shows the wanted inside.
    static void OpenMouth(Teeth_Action* action, Teeth_Action::MOUTH_COLOR color) {
        // The colour is random, so the mouth is opened again until it fits, at most 100 times. A
        // failed ASSERT leaves only this helper, not the calling test.
        for (int i = 0; i < 100 && action->curMouthColor != color; ++i) action->MouthOpen();
        ASSERT_EQ(action->curMouthColor, color);
    }
};

TEST_F(ToothEatTest, AMouthOpenedRedChewsRedAndOneOpenedBrownChewsBrown) {
    for (auto color : {Teeth_Action::MOUTH_COLOR::red, Teeth_Action::MOUTH_COLOR::brown}) {
        const bool red = color == Teeth_Action::MOUTH_COLOR::red;
        // Repeated because a colour drawn anew for chewing could match by luck; at even odds,
        // eight matches in a row would happen once in 256.
        for (int round = 0; round < 8; ++round) {
            ends.clear();
            Teeth_General* teeth = Tooth();
            Teeth_Action* action = Action(teeth);
            OpenMouth(action, color);
            StepFrames(1);
            EXPECT_EQ(Shown(Anim(teeth), "Mouth"), red ? "Teeth/eat_3" : "Teeth/eat_2");
            // The Ref turns null when the item is destroyed, which is how the tests see that it
            // was eaten. 50 units at 500 a second take 0.1 s, so 0.2 s is enough.
            engine::Ref<GameObject> item = ItemNearMouth(teeth, {50, 0});
            action->EatItem(item.Get());
            StepSeconds(0.2f);
            ASSERT_EQ(item.Get(), nullptr);
            EXPECT_EQ(action->CurrentAction(), A::eat);
            EXPECT_TRUE(Anim(teeth)->IsPlaying("Eat"));
            EXPECT_EQ(Shown(Anim(teeth), "Mouth"), red ? "Teeth/eat_3" : "Teeth/eat_2") << round;
            GameObject::Destroy(teeth->Owner());
            StepFrames(1);
        }
    }
}

// The item flies into the mouth where it is, also when the body that carries the mouth stands
// away from its rest place (it jumps, squashes or stretches).
TEST_F(ToothEatTest, TheItemFliesIntoTheMouthWhereverTheBodyStands) {
    Teeth_General* teeth = Tooth();
    engine::BoneAnimation* anim = Anim(teeth);
    GameObject* body = anim->GetBone(anim->FindBone("Body"))->Transform();
    // Done before the mouth's position is read, so the expected point includes the shift. A flight
    // aimed at the mouth's rest place would miss it.
    body->SetLocalPosition({0, 300, 0});
    const Vec3 mouth = anim->GetBone(anim->FindBone("Mouth"))->Transform()->Position();
    engine::Ref<GameObject> item = ItemNearMouth(teeth, {100, 0});  // 0.2 s away
    Action(teeth)->EatItem(item.Get());
    StepSeconds(0.17f);
    // Must hold before the position is read below: at 0.17 s of a 0.2 s flight the item still
    // exists.
    ASSERT_NE(item.Get(), nullptr);
    // 85 % of the way, so within about 15 world units of the mouth (the open mouth's middle lies
    // a few units below its bone), never where the body's rest place would put the mouth.
    const Vec3 at = item->Position();
    EXPECT_NEAR(at.x, mouth.x, 20.0f);
    EXPECT_NEAR(at.y, mouth.y, 20.0f);
}

TEST_F(ToothEatTest, ChewingEndsTheActionAndShowsTheEatEmotion) {
    Teeth_General* teeth = Tooth();
    Teeth_Action* action = Action(teeth);
    // Set in advance but shown only when chewing ends; until then the face stays normal.
    action->SetEatEmotionComplete(E::happy_without_jump);
    engine::Ref<GameObject> item = ItemNearMouth(teeth, {0, -100});
    action->EatItem(item.Get());
    EXPECT_TRUE(item->IsChildOf(teeth->Owner()));
    StepSeconds(0.1f);
    // As a child of the tooth, an item of world size 1 has a local scale of 1 / kScale, so
    // anything smaller means it is shrinking.
    EXPECT_LT(item->LocalScale().x, 1.0f / kScale);  // shrinking on its way
    StepSeconds(0.12f);
    ASSERT_EQ(item.Get(), nullptr);
    EXPECT_EQ(Playing(SOUND_TYPE::EAT), 1);
    // The item has been in the mouth for about 0.02 s, so this stops roughly 0.03 s before chewing
    // ends, and the next 0.1 s step passes it.
    StepSeconds(kEatTime - 0.05f);
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(Skin(teeth)->CurrentEmotion(), E::normal);
    StepSeconds(0.1f);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].type, A::eat);
    EXPECT_EQ(Skin(teeth)->CurrentEmotion(), E::happy_without_jump);
}

// The mouth opens for the next piece while the tooth still chews (the open replaces the eat): the end of
// the chewing is still reported as an eat, and the open mouth stays open for the piece over it. Closed
// before the chewing ends, the close and then the eat are reported.
TEST_F(ToothEatTest, TheEndOfTheChewingIsReportedAlsoWhenTheMouthOpenedMeanwhile) {
    for (const bool closeFirst : {false, true}) {
        ends.clear();
        Teeth_General* teeth = Tooth();
        Teeth_Action* action = Action(teeth);
        action->EatItem(ItemNearMouth(teeth, {50, 0}));
        StepSeconds(0.2f);
        ASSERT_EQ(action->CurrentAction(), A::eat);
        action->MouthOpen();
        if (closeFirst) action->MouthClose();
        StepSeconds(kEatTime + 0.1f);
        std::vector<A> types;
        for (const End& e : ends) types.push_back(e.type);
        if (closeFirst) {
            EXPECT_EQ(types, (std::vector<A>{A::mouth_open, A::eat}));
            EXPECT_EQ(action->CurrentAction(), A::none);
        } else {
            EXPECT_EQ(types, (std::vector<A>{A::eat}));
            EXPECT_EQ(action->CurrentAction(), A::mouth_open) << "still open for the piece over it";
        }
        GameObject::Destroy(teeth->Owner());
        StepFrames(1);
    }
}

// The flight to the mouth lasts the item's world distance / 500 s, wherever the tooth stands and
// whichever way it is mirrored.
TEST_F(ToothEatTest, TheFlightTimeDependsOnlyOnTheItemsDistance) {
    struct Case {
        Vec3 at;
        bool mirrored;
    };
    // Teeth away from the origin, one of them mirrored, must need the same 0.2 s for 100 units.
    // The item is still there at 0.17 s and gone at 0.22 s.
    for (const Case& c : {Case{{0, 0, 0}, false}, Case{{350, 150, 0}, false}, Case{{-350, -250, 0}, true}}) {
        Teeth_General* teeth = Tooth(c.at);
        if (c.mirrored) teeth->Owner()->SetLocalScale({-kScale, kScale, 1});
        StepFrames(1);
        engine::Ref<GameObject> item = ItemNearMouth(teeth, {100, 0});  // 0.2 s away
        Action(teeth)->EatItem(item.Get());
        StepSeconds(0.17f);
        EXPECT_NE(item.Get(), nullptr) << c.at.x;
        StepSeconds(0.05f);
        EXPECT_EQ(item.Get(), nullptr) << c.at.x;
        GameObject::Destroy(teeth->Owner());
        StepFrames(1);
    }
}

TEST_F(ToothActionTest, IdleThinksOnlyWhenAllowedNormalAndIdle) {
    struct Case {
        const char* what;
        bool canThink;
        bool busy;
        E expected;
    };
    const Case cases[] = {
        {"idle", true, false, E::think},
        {"not allowed", false, false, E::normal},
        {"mouth open", true, true, E::normal},
    };
    for (const Case& c : cases) {
        Teeth_General* teeth = Tooth();
        Teeth_Action* action = Action(teeth);
        // Equal bounds take the chance out of the timers: thinking is due after exactly 1 s, while
        // a hop is too far off to interfere.
        action->thinkTimeRange = {1.0f, 1.0f};
        action->jumpTimeRange = {100.0f, 100.0f};
        action->SetIsCanThink(c.canThink);
        action->SetCurrentAction(A::none);  // restarts the timers with the new ranges
        // Opened after the timers restart, so the tooth is busy when thinking comes due and must
        // keep its normal face.
        if (c.busy) action->MouthOpen();
        StepSeconds(1.05f);
        EXPECT_EQ(Skin(teeth)->CurrentEmotion(), c.expected) << c.what;
        GameObject::Destroy(teeth->Owner());
        StepFrames(1);
    }
}

// An action that ends twice (a jump replaced by another jump) must not leave two idle chains
// running: the tooth would hop twice as often for the rest of its life.
TEST_F(ToothActionTest, IdleHopsKeepTheirPaceAfterAnActionEndedTwice) {
    Teeth_General* teeth = Tooth();
    Teeth_Action* action = Action(teeth);
    // Thinking is pushed out of the measured time, leaving hops at a fixed pace of one per second.
    action->thinkTimeRange = {100.0f, 100.0f};
    action->jumpTimeRange = {1.0f, 1.0f};
    int hops = 0;
    Anim(teeth)->AddEventListener([&hops](const engine::BoneEvent& e) { hops += e.tag == "Hop" ? 1 : 0; });
    action->JumpAction({0, 0}, 400.0f, 0.0f);
    // Replaces the jump just started, and both report an end. With no distance to cover, this one
    // lasts 0.5 s of delay plus 0.25 s of crouching, so idling starts again at 0.75 s.
    action->JumpAction({0, 0}, 400.0f, 0.5f);
    StepSeconds(0.8f);
    ASSERT_EQ(ends.size(), 2u);
    StepSeconds(4.0f);  // hops at 1.75, 2.75, 3.75 and 4.75 s
    // The clock stops at 4.8 s, just after the fourth hop is due, so three or four are accepted;
    // two chains running side by side would give about eight.
    EXPECT_GE(hops, 3);
    EXPECT_LE(hops, 4);
}

TEST_F(ToothActionTest, ClosingTheMouthEndsTheActionWithANormalFace) {
    Teeth_General* teeth = Tooth();
    Teeth_Action* action = Action(teeth);
    action->MouthOpen();
    EXPECT_EQ(action->CurrentAction(), A::mouth_open);
    EXPECT_TRUE(Anim(teeth)->IsPlaying("MouthOpen"));
    // A sad face is set first so that the normal one at the end must come from closing the mouth.
    Skin(teeth)->SetCurrentEmotion(E::sad);
    action->MouthClose();
    // The end is reported within MouthClose itself, with no time stepped, and carries the type
    // mouth_open.
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].type, A::mouth_open);
    EXPECT_EQ(action->CurrentAction(), A::none);
    StepFrames(1);
    EXPECT_EQ(Skin(teeth)->CurrentEmotion(), E::normal);
}

}  // namespace
