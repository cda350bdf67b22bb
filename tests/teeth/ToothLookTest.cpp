/*
 * Checks what a tooth looks and sounds like after calls on its skin: faces and their sounds,
 * costumes, accessories, dirt, suit parts and the record that copies a look. Each case sets values
 * on the tooth made in SetUp, steps the simulated clock where timing matters, and then reads the
 * result back from the bone animation, the list of playing sounds or the skin's own values. Shown
 * picture, bone visibility and stored value are separate things here, and several cases depend on
 * them differing. The waits are chosen to fall just before or just after a known moment, so
 * changing one duration usually means recalculating its neighbours.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/render/PngWriter.h"
#include "platform/storage/Resources.h"
#include "teeth/LimbwiseController.h"
#include "teeth/SkinTypeStruct.h"
#include "teeth/ToothFixture.h"

namespace {

using toothtest::Shown;
using E = Teeth_Skin::EMOTION_TYPE;

// Keeps one started tooth with shortcuts to its skin and animation. The pointers belong to objects
// of the running engine and are not freed here.
class ToothLookTest : public toothtest::ToothTest {
protected:
    void SetUp() override {
        ToothTest::SetUp();
        teeth = MakeTooth();
        skin = Skin(teeth);
        anim = Anim(teeth);
    }
    // Whether one of the emotion's face clips plays.
    bool FacePlays(const char* prefix, int variants) const {
        // An emotion may play any of its numbered clips, so the tests accept whichever variant is
        // running.
        for (int v = 1; v <= variants; ++v) {
            if (anim->IsPlaying(std::string(prefix) + std::to_string(v))) return true;
        }
        return false;
    }
    // Asks for visibility, which is not the same as showing the empty picture: a visible bone may
    // show "_EmptyTexture".
    bool Hidden(const char* bone) const { return !anim->GetBone(anim->FindBone(bone))->Visible(); }

    Teeth_General* teeth = nullptr;
    Teeth_Skin* skin = nullptr;
    engine::BoneAnimation* anim = nullptr;
};

// The starting face must be silent, which is why both emotion sounds are summed and expected to be
// 0.
TEST_F(ToothLookTest, ATeethStartsNormalWithItsFacePlaying) {
    EXPECT_EQ(skin->CurrentEmotion(), E::normal);
    EXPECT_TRUE(FacePlays("Normal_", 3));
    EXPECT_EQ(Playing(SOUND_TYPE::EMOTION_YES) + Playing(SOUND_TYPE::EMOTION_NO), 0);
}

// Happy is set at 0 s and again at 0.5 s. If the second call did not restart the 2 s, the face
// would be over at 2.0 s; the check at 2.4 s still finds it, and the one at 2.6 s is past the end
// at 2.5 s.
TEST_F(ToothLookTest, HappyTwiceSoundsOnceAndFallsBackTwoSecondsAfterTheSecond) {
    skin->SetCurrentEmotion(E::happy);
    EXPECT_EQ(Playing(SOUND_TYPE::EMOTION_YES), 1);
    EXPECT_TRUE(FacePlays("Happy_", 2));
    StepSeconds(0.5f);
    skin->SetCurrentEmotion(E::happy);  // the first sound still plays
    EXPECT_EQ(Playing(SOUND_TYPE::EMOTION_YES), 1);
    StepSeconds(1.9f);  // 2.4 s after the first, 1.9 s after the second
    EXPECT_EQ(skin->CurrentEmotion(), E::happy);
    StepSeconds(0.2f);
    EXPECT_EQ(skin->CurrentEmotion(), E::normal);
    EXPECT_TRUE(FacePlays("Normal_", 3));

    // Once the first sound is over, a new happy face sounds again.
    skin->SetCurrentEmotion(E::happy);
    // The record of the first sound, 1 s long, is gone after 2.6 s, so this 1 is the new sound.
    EXPECT_EQ(Playing(SOUND_TYPE::EMOTION_YES), 1);
    EXPECT_TRUE(AudioController::Instance()->IsSoundPlayNow(SOUND_TYPE::EMOTION_YES));
}

TEST_F(ToothLookTest, SadAndAglySoundNoAndAglyCannotBeDelayed) {
    skin->SetEmotion(E::agly, 1.0f);
    // Had the delayed change been accepted, the tooth would be agly from 1 s to 3 s, so 1.5 s
    // falls inside that time.
    StepSeconds(1.5f);
    EXPECT_EQ(skin->CurrentEmotion(), E::normal);
    EXPECT_EQ(Playing(SOUND_TYPE::EMOTION_NO), 0);

    skin->SetCurrentEmotion(E::agly);
    EXPECT_EQ(Playing(SOUND_TYPE::EMOTION_NO), 1);
    EXPECT_TRUE(anim->IsPlaying("Agly_1"));
    // Outlasts both the face of 2 s and the sound of 1 s. Agly and sad share EMOTION_NO, so
    // without the wait the count for sad could be the older sound.
    StepSeconds(2.1f);
    EXPECT_EQ(skin->CurrentEmotion(), E::normal);
    skin->SetCurrentEmotion(E::sad);
    EXPECT_EQ(Playing(SOUND_TYPE::EMOTION_NO), 1);
    EXPECT_TRUE(FacePlays("Sad_", 4));
}

// Sad is due at 0.5 s and happy at 1 s, checked at 0.6 s and 1.1 s. The later call with the
// shorter delay must not cancel the pending happy, and happy must cut into the 2 s of sad.
TEST_F(ToothLookTest, DelayedChangesOfDifferentEmotionsBothHappen) {
    skin->SetEmotion(E::happy, 1.0f);
    skin->SetEmotion(E::sad, 0.5f);
    StepSeconds(0.6f);
    EXPECT_EQ(skin->CurrentEmotion(), E::sad);
    StepSeconds(0.5f);
    EXPECT_EQ(skin->CurrentEmotion(), E::happy);
}

TEST_F(ToothLookTest, ADelayedChangeReplacesThePendingOneOfTheSameEmotion) {
    skin->SetEmotion(E::happy, 1.0f);
    skin->SetEmotion(E::happy, 0.3f);
    // The replacing call is due at 0.3 s and its face lasts until 2.3 s; the checks come at 0.4 s
    // and 2.4 s.
    StepSeconds(0.4f);
    EXPECT_EQ(skin->CurrentEmotion(), E::happy);
    // Had the first call stayed pending, it would set happy again at 1 s and hold it to 3 s.
    StepSeconds(2.0f);
    EXPECT_EQ(skin->CurrentEmotion(), E::normal);
}

TEST_F(ToothLookTest, EveryDelayableEmotionArrivesAndFallsBack) {
    // Agly is absent because it refuses a delay. Each round looks at 0.4 s, 0.6 s and 2.6 s around
    // an arrival at 0.5 s and an end at 2.5 s, and so leaves the tooth normal for the next round.
    for (E e : {E::think, E::happy, E::sad, E::happy_without_jump}) {
        skin->SetEmotion(e, 0.5f);
        StepSeconds(0.4f);
        EXPECT_EQ(skin->CurrentEmotion(), E::normal) << static_cast<int>(e);
        StepSeconds(0.2f);
        EXPECT_EQ(skin->CurrentEmotion(), e) << static_cast<int>(e);
        StepSeconds(2.0f);
        EXPECT_EQ(skin->CurrentEmotion(), E::normal) << static_cast<int>(e);
    }
}

TEST_F(ToothLookTest, AFamilySetterClearsTheCostumeButKeepsTheOtherFamiliesValues) {
    skin->SetCurrentSuit(Teeth_Skin::SUITS_TYPE::king);
    EXPECT_EQ(Shown(anim, "Suits_Top"), "suits/king_top");
    EXPECT_FALSE(Hidden("Suits_Top"));

    skin->SetCurrentFruits(Teeth_Skin::FRUITS_TYPE::apple);
    EXPECT_EQ(Shown(anim, "Skin1"), "fruits/apple");
    EXPECT_FALSE(Hidden("Skin1"));
    // The king has pictures for two items only, but all six suit bones have to be hidden.
    for (const char* bone : {"Suits_Top", "Suits_Bottom", "Suits_Item1", "Suits_Item2", "Suits_Item3", "Suits_Item4"}) {
        EXPECT_TRUE(Hidden(bone)) << bone;
    }
    // The stored suit outlives its removal from the bones, so CurrentSuit does not tell what is on
    // screen.
    EXPECT_EQ(skin->CurrentSuit(), Teeth_Skin::SUITS_TYPE::king);
    EXPECT_EQ(skin->CurrentFruits(), Teeth_Skin::FRUITS_TYPE::apple);
}

TEST_F(ToothLookTest, HairOfStyleZeroHidesWhateverSkin1Showed) {
    skin->SetCurrentFruits(Teeth_Skin::FRUITS_TYPE::pear);
    ASSERT_FALSE(Hidden("Skin1"));
    // The style number is only stored; the call with the type below puts it on, so the number has
    // to come first.
    skin->SetCurrentHairstyleHair(0);
    skin->SetCurrentHairstyle(Teeth_Skin::HAIRSTYLE_TYPE::hair);
    EXPECT_TRUE(Hidden("Skin1"));
    EXPECT_EQ(skin->CurrentFruits(), Teeth_Skin::FRUITS_TYPE::pear);

    skin->SetCurrentHairstyleHair(1);
    skin->SetCurrentHairstyle(Teeth_Skin::HAIRSTYLE_TYPE::hair);
    EXPECT_EQ(Shown(anim, "Skin1"), "hairstyle/man_hair_1");
}

TEST_F(ToothLookTest, AnAccessoryWithIdZeroIsTakenOff) {
    skin->SetCurrentAccessoryId(3);
    skin->SetCurrentAccessory(Teeth_Skin::ACCESSORY_TYPE::hat);
    EXPECT_EQ(Shown(anim, "Accessory_Item1"), "accessory/male_hat_3");
    // The costume does not take accessories off.
    skin->SetCurrentFlowers(Teeth_Skin::FLOWERS_TYPE::rose);
    EXPECT_EQ(Shown(anim, "Accessory_Item1"), "accessory/male_hat_3");

    // As with hair, the id is set first and takes effect with the type. Taking off is seen by the
    // empty picture, not by a hidden bone.
    skin->SetCurrentAccessoryId(0);
    skin->SetCurrentAccessory(Teeth_Skin::ACCESSORY_TYPE::hat);
    EXPECT_EQ(Shown(anim, "Accessory_Item1"), "Teeth/_EmptyTexture");
}

TEST_F(ToothLookTest, DirtMovesOnlyWhenTheChangeIsMade) {
    skin->DirtySet(3);
    EXPECT_EQ(skin->CurrentDirtyDepth(), 3);
    EXPECT_TRUE(anim->IsPlaying("Dirty"));
    // The clip needs a frame to put its pictures on the bones: the first item shows the old depth
    // 0, the second the new depth 3.
    StepFrames(1);
    EXPECT_EQ(Shown(anim, "Dirty_Item1"), "dirty/molar_dirty_0");
    EXPECT_EQ(Shown(anim, "Dirty_Item2"), "dirty/molar_dirty_3");

    // Refused while "Dirty" plays, when asked to wait for it.
    skin->DirtyIncrease(true);
    EXPECT_EQ(skin->CurrentDirtyDepth(), 3);
    // Without the wait flag the change goes through although "Dirty" is still playing.
    skin->DirtyIncrease(false);
    EXPECT_EQ(skin->CurrentDirtyDepth(), 4);

    // The depth stays within 0 to 5: an increase at 5, a set to 6, a decrease at 0 and a set to -1
    // each leave it where it was.
    skin->DirtySet(5);
    skin->DirtyIncrease(false);
    EXPECT_EQ(skin->CurrentDirtyDepth(), 5);
    skin->DirtySet(6);
    EXPECT_EQ(skin->CurrentDirtyDepth(), 5);
    skin->DirtySet(0);
    skin->DirtyDecrease();
    EXPECT_EQ(skin->CurrentDirtyDepth(), 0);
    skin->DirtySet(-1);
    EXPECT_EQ(skin->CurrentDirtyDepth(), 0);
}

TEST_F(ToothLookTest, SuitPartsShowAndHideByPart) {
    skin->SetCurrentSuit(Teeth_Skin::SUITS_TYPE::king);
    skin->ShowSuitPart(Teeth_Skin::SUITS_PART::top, false);
    EXPECT_TRUE(Hidden("Suits_Top"));
    EXPECT_FALSE(Hidden("Suits_Bottom"));
    // This overload takes bone names, and one unknown to the rig must do no harm. Suits_Top is
    // hidden already, so Suits_Item1 is the one that proves the list was applied.
    skin->ShowSuitPart(std::vector<std::string>{"Suits_Top", "Suits_Item1", "NoSuchBone"}, false);
    EXPECT_TRUE(Hidden("Suits_Item1"));
    skin->ShowSuitPart(Teeth_Skin::SUITS_PART::top, true);
    EXPECT_FALSE(Hidden("Suits_Top"));
}

TEST_F(ToothLookTest, StepEventsOfTheWalkPlayTheStepSound) {
    LimbwiseController::PlayAnimation(anim, "Move_1");
    // The event comes at 7 / 30 = 0.233 s, between the checks at 0.15 s and 0.3 s. The sound of
    // 0.2 s is still playing at the second check, and the next step is not due before 0.733 s.
    StepSeconds(0.15f);
    EXPECT_EQ(Playing(SOUND_TYPE::STEP), 0);
    StepSeconds(0.15f);  // past frame 7 of 15 at 30 a second
    EXPECT_EQ(Playing(SOUND_TYPE::STEP), 1);
}

TEST_F(ToothLookTest, RandomBodyAndSexCoverEveryValue) {
    std::set<int> bodies, sexes;
    // With even draws, the chance that 60 of them miss one of the three bodies is about 1 in 10
    // billion.
    for (int i = 0; i < 60; ++i) {
        skin->SetRndTeeth();
        skin->SetRndSex();
        bodies.insert(static_cast<int>(skin->CurrentTeeth()));
        sexes.insert(static_cast<int>(skin->CurrentSex()));
        EXPECT_EQ(Shown(anim, "Body"), "Teeth/" + Teeth_Skin_Teeth::GetTeethBodyStr(skin->CurrentTeeth()));
    }
    EXPECT_EQ(bodies, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(sexes, (std::set<int>{0, 1}));
}

// The texture service's swap follows a burst of changes once, 0.25 s after the last. It is seen
// on the fruit atlas's material: a placeholder until the swap puts the screen's image on it.
TEST_F(ToothLookTest, ANewLookNeverShowsThePlaceholderOfItsAtlas) {
    const std::vector<std::uint8_t> pixels(64 * 64 * 4, 200);
    const std::string image = engine::Resources::Root() + "/Images/Atlas/fruits.png";
    ASSERT_TRUE(engine::PngWriter::Write(image, 64, 64, 4, pixels));
    ASSERT_TRUE(engine::Resources::SetRoot(engine::Resources::Root()));
    auto fruitTexture = [&]() -> const engine::Texture* {
        // The slot is negative until the animation has taken the atlas in. It is looked up afresh
        // on each call, because dressing the tooth can change both the slot and the texture.
        const int slot = anim->FindAtlas("fruits");
        if (slot < 0) return nullptr;
        const std::shared_ptr<engine::Material> material = anim->Materials()[static_cast<std::size_t>(slot)];
        return material ? material->mainTexture.get() : nullptr;
    };

    // The first look from an atlas brings its image in at once; later changes keep it.
    skin->SetCurrentFruits(Teeth_Skin::FRUITS_TYPE::apple);
    ASSERT_NE(fruitTexture(), nullptr);
    // The image written above is 64 wide, which marks it as the one on the material.
    EXPECT_EQ(fruitTexture()->Width(), 64);
    StepSeconds(0.1f);
    skin->SetCurrentFruits(Teeth_Skin::FRUITS_TYPE::lemon);
    // Lemon comes at 0.1 s, before the 0.25 s after apple have passed, so the swap is due at 0.35
    // s; this wait ends at 0.4 s.
    StepSeconds(0.3f);  // and again once the changes have settled
    EXPECT_EQ(fruitTexture()->Width(), 64);
}

TEST_F(ToothLookTest, TheLookRecordReadsTheFirstFamilyWornAndPutsItBack) {
    EXPECT_EQ(SkinTypeStruct(teeth).SkinType(), SKIN_TYPE::NONE);
    skin->SetCurrentFlowers(Teeth_Skin::FLOWERS_TYPE::rose);
    skin->SetCurrentFruits(Teeth_Skin::FRUITS_TYPE::apple);
    const SkinTypeStruct worn = SkinTypeStruct(teeth);
    EXPECT_EQ(worn.SkinType(), SKIN_TYPE::FLOWERS);  // each family keeps its last member
    EXPECT_EQ(worn.FruitType(), Teeth_Skin::FRUITS_TYPE::apple);

    // A second tooth is used because the first has already worn flowers, which its record would
    // report ahead of fruits.
    Teeth_General* other = MakeTooth({300, 0, 0});
    SkinTypeStruct record;
    record.skinType = SKIN_TYPE::ACCESSORY;
    record.accessoryType = Teeth_Skin::ACCESSORY_TYPE::hat;
    // The id is set on the tooth itself, and the record then supplies the accessory's type.
    Skin(other)->SetCurrentAccessoryId(2);
    record.SetTeethType(other);
    EXPECT_EQ(Shown(Anim(other), "Accessory_Item1"), "accessory/male_hat_2");

    record.skinType = SKIN_TYPE::FRUITS;
    record.fruitType = Teeth_Skin::FRUITS_TYPE::pear;
    record.SetTeethType(other);
    EXPECT_EQ(Shown(Anim(other), "Skin1"), "fruits/pear");
    record.skinType = SKIN_TYPE::DIRTY;  // no family to put on
    // Lemon differs from the pear being worn, so a record that wrongly applied its fruit would be
    // noticed.
    record.fruitType = Teeth_Skin::FRUITS_TYPE::lemon;
    record.SetTeethType(other);
    EXPECT_EQ(Skin(other)->CurrentFruits(), Teeth_Skin::FRUITS_TYPE::pear);
    EXPECT_EQ(SkinTypeStruct(other).SkinType(), SKIN_TYPE::FRUITS);
}

}  // namespace
