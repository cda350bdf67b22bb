// Putting looks onto a tooth rig: the registry, the swap mechanism, body, sex, face, dirt,
// patterns, hairstyles and accessories.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "teeth/SkinFixture.h"
#include "teeth/Teeth_Skin_Accessory.h"
#include "teeth/Teeth_Skin_Dirty.h"
#include "teeth/Teeth_Skin_Emotion.h"
#include "teeth/Teeth_Skin_Flowers.h"
#include "teeth/Teeth_Skin_Fruits.h"
#include "teeth/Teeth_Skin_General.h"
#include "teeth/Teeth_Skin_Hairstyle.h"
#include "teeth/Teeth_Skin_Sex.h"
#include "teeth/Teeth_Skin_Teeth.h"
#include "teeth/Teeth_Skin_Vegetables.h"

namespace {

using skintest::Atlas;
using skintest::MakeAtlas;
using skintest::Picture;
using SEX = Teeth_Skin_Sex::SEX_TYPE;
using TEETH = Teeth_Skin_Teeth::TEETH_TYPE;
using EMO = Teeth_Skin_Emotion::EMOTION_TYPE;
using NAKED = Teeth_Skin_BeachSkin::NAKED_TYPE;
using HAIR = Teeth_Skin_Hairstyle::HAIRSTYLE_TYPE;
using ACC = Teeth_Skin_Accessory::ACCESSORY_TYPE;
using FRUIT = Teeth_Skin_Fruits::FRUITS_TYPE;
using INFO = SKIN_INFORMATION_TYPE;

// Both ends are included, so a range of 0 to 5 gives six names; a start above the end gives an
// empty list.
std::vector<std::string> Numbered(const std::string& prefix, int from, int to) {
    std::vector<std::string> names;
    for (int i = from; i <= to; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

// Holds a rig together with small atlases made for these tests. Several tests depend on what the
// atlases lack as much as on what they hold, so adding a picture here can break a check for a
// missing one.
class SkinDressingTest : public skintest::SkinTest {
protected:
    void SetUp() override {
        // The pear has its own size and pivot because the rectangle test computes from them; the
        // apple serves only swap tests and keeps the defaults.
        fruits = MakeAtlas("fruits", std::vector<Picture>{{"apple"}, {"pear", {800, 900}, {0.1f, -0.5f}}});
        std::vector<std::string> accessories = {"famale_barrette_1", "famale_bead_1", "famale_crown_1",
                                                "famale_diadem_1",   "famale_glasses_1", "famale_hat_1",
                                                "famale_hat_3",      "famale_mickey_1", "famale_rim_1",
                                                "famale_scarf_1",    "male_bead_1",     "male_bow_1",
                                                "male_bow_10",       "male_buttons_1",  "male_glasses_1",
                                                "male_hat_1",        "male_scarf_1",    "male_sigarette_1"};
        std::vector<Picture> accessoryPictures;
        for (const std::string& name : accessories) accessoryPictures.push_back({name});
        // An off-centre pivot with different signs on the two axes lets the rectangle test catch a
        // swapped axis or a lost sign.
        accessoryPictures.push_back({"male_glasses_2", {300, 120}, {-0.5f, 0.25f}});
        // Molars get a picture for every depth from 0 to 5, fangs only for depth 3. The dirt test
        // uses that gap to see what a clip key becomes when its picture is missing.
        std::vector<std::string> dirt = Numbered("molar_dirty_", 0, 5);
        dirt.push_back("fang_dirty_3");
        // Each atlas is filed under the type the skin setters look it up by. There is no entry for
        // suits, which the registry test relies on to get a null atlas.
        MakeTooth({
            {INFO::fruits, fruits},
            {INFO::vegetables, MakeAtlas("vegetables", std::vector<std::string>{"tomato"})},
            {INFO::flowers, MakeAtlas("flowers", std::vector<std::string>{"rose"})},
            {INFO::hairstyle,
             MakeAtlas("hairstyle", std::vector<Picture>{{"man_hair_3"}, {"woman_hair_4", {900, 400}, {0, -0.5f}},
                                                         {"man_beard_2"}})},
            {INFO::accessory, MakeAtlas("accessory", accessoryPictures)},
            {INFO::dirty, MakeAtlas("dirty", dirt)},
            {INFO::beach_skin, MakeAtlas("beach_skin", std::vector<std::string>{"cheek_naked"})},
        });
    }

    // Kept as a member so that tests can pass the atlas straight to SetBone and compare it with
    // what the registry returns.
    Atlas fruits;
};

// --- The registry ---

TEST_F(SkinDressingTest, TheRegistryServesTheFirstEntryOfAType) {
    // The static Instance and the fixture's own registry must be the same object, otherwise the
    // setters, which take no registry argument, would dress from a different catalogue than the
    // one the tests fill.
    EXPECT_EQ(TeethSkinInInformation::Instance(), registry);
    EXPECT_EQ(registry->GetSkinAtlas(INFO::fruits), fruits);
    EXPECT_EQ(registry->GetSkinAtlas(INFO::suits), nullptr);
    // The new entry goes in front of the fixture's own fruits entry, so two entries now share one
    // type. Both the member lookup and the static one must return the front one, which makes list
    // order the rule for duplicates.
    registry->list_SkinStruct.insert(registry->list_SkinStruct.begin(),
                                     {"first", INFO::fruits, MakeAtlas("fruits_b", std::vector<std::string>{"apple"})});
    EXPECT_EQ(registry->GetSkinAtlas(INFO::fruits)->Name(), "fruits_b");
    EXPECT_EQ(TeethSkinInInformation::FindSkinAtlas(INFO::fruits)->Name(), "fruits_b");
}

// Built on the plain engine fixture rather than the skin one, because these tests must start with
// no registry at all and create their own while a scene is being built.
class SkinRegistryTest : public enginetest::EngineTest {};

TEST_F(SkinRegistryTest, OneRegistryLivesForTheWholeRunAndLaterCopiesGo) {
    // The label becomes the atlas name too, so asking a found atlas for its name tells which
    // scene's registry answered.
    auto makeRegistry = [](const char* label) {
        engine::GameObject* o = engine::GameObject::Create("TeethSkinInInformation");
        auto* r = o->AddComponent<TeethSkinInInformation>();
        r->list_SkinStruct.push_back({label, INFO::fruits, MakeAtlas(label, std::vector<std::string>{"apple"})});
    };
    // Registering only stores the builder; the registry objects come into being when the scene of
    // that name is loaded.
    Eng().Scenes().Register("First", [&] { makeRegistry("first"); });
    Eng().Scenes().Register("Second", [&] { makeRegistry("second"); });
    // Without one, catalogue calls dress nothing.
    EXPECT_EQ(TeethSkinInInformation::FindSkinAtlas(INFO::fruits), nullptr);
    Eng().Scenes().LoadScene("First");
    StepFrames(1);
    ASSERT_NE(TeethSkinInInformation::Instance(), nullptr);
    // Taken before the second load, so that the survivor can be compared with the very component
    // that the first scene made, not merely with some registry.
    const engine::Ref<TeethSkinInInformation> first = TeethSkinInInformation::Instance();

    Eng().Scenes().LoadScene("Second");
    StepFrames(3);
    EXPECT_EQ(Eng().Scenes().ActiveSceneName(), "Second");
    // The first registry outlives the scene it was made in, and lookups still reach its own list:
    // the atlas found is "first", although the second scene tried to bring its own.
    EXPECT_EQ(TeethSkinInInformation::Instance(), first.Get());
    EXPECT_EQ(TeethSkinInInformation::FindSkinAtlas(INFO::fruits)->Name(), "first");
    // The second scene's copy took its object with it.
    for (const auto& root : Eng().Scenes().ActiveScene().RootObjects()) {
        // The survivor is not among the scene's roots either, so finding the component on any root
        // here would mean that a copy had stayed.
        EXPECT_EQ(root->GetComponent<TeethSkinInInformation>(), nullptr) << root->Name();
    }
    // Once the run's registry goes, there is none again.
    engine::GameObject::Destroy(first->Owner());
    EXPECT_EQ(TeethSkinInInformation::Instance(), nullptr);
}

// The scene being built can already dress teeth from it, and a second one made in the same
// build is a copy like any other.
TEST_F(SkinRegistryTest, ARegistryServesFromItsCreationAndASecondInTheSameBuildGoes) {
    // The references are declared outside the builder so that they can be checked after the load.
    // A Ref turns false once its component is gone, which is how the removal of the second
    // registry is seen.
    engine::Ref<TeethSkinInInformation> first, second;
    bool servedDuringTheBuild = false;
    Eng().Scenes().Register("Scene", [&] {
        first = engine::GameObject::Create("TeethSkinInInformation")->AddComponent<TeethSkinInInformation>();
        first->list_SkinStruct.push_back({"first", INFO::fruits, MakeAtlas("first", std::vector<std::string>{"apple"})});
        // The lookup runs inside the builder, before any frame is stepped, so a registry that
        // became the instance only on its first update would fail here.
        servedDuringTheBuild = TeethSkinInInformation::FindSkinAtlas(INFO::fruits) != nullptr;
        second = engine::GameObject::Create("TeethSkinInInformation")->AddComponent<TeethSkinInInformation>();
        EXPECT_FALSE(second) << "the copy goes at once";
    });
    Eng().Scenes().LoadScene("Scene");
    StepFrames(2);
    EXPECT_TRUE(servedDuringTheBuild);
    EXPECT_EQ(TeethSkinInInformation::Instance(), first.Get());
    // A count of zero covers both outcomes at once: a copy left behind, or a first registry that
    // had not been moved out, would each add a root object.
    EXPECT_EQ(Eng().Scenes().ActiveScene().RootObjects().size(), 0u) << "both were made in the scene; the run's one moved out";
}

// --- The swap mechanism ---

TEST_F(SkinDressingTest, SetBoneShowsOrHidesAndAlwaysSwapsFromTheRigsPicture) {
    using General = Teeth_Skin_General;
    // The short form names the bone, the target picture and the atlas. The longer form used below
    // puts the name of the picture to swap from ahead of the target.
    General::SetBone(anim, BoneImagesStruct("Skin1", "apple", fruits));
    EXPECT_EQ(Shown("Skin1"), "fruits/apple");
    EXPECT_TRUE(Visible("Skin1"));
    // A second swap starts again from "_EmptyTexture", so it does not need to know the first.
    General::SetBone(anim, BoneImagesStruct("Skin1", "_EmptyTexture", "pear", fruits));
    EXPECT_EQ(Shown("Skin1"), "fruits/pear");
    // An empty target hides the bone and leaves its picture alone.
    General::SetBone(anim, BoneImagesStruct("Skin1", "", fruits));
    EXPECT_FALSE(Visible("Skin1"));
    EXPECT_EQ(Shown("Skin1"), "fruits/pear");
    // A picture the atlas lacks, or no atlas at all: shown, on the rig's own picture.
    General::SetBone(anim, BoneImagesStruct("Skin1", "plum", fruits));
    EXPECT_TRUE(Visible("Skin1"));
    EXPECT_EQ(Shown("Skin1"), "Teeth/_EmptyTexture");
    General::SetBone(anim, BoneImagesStruct("Skin2", "apple", nullptr));
    EXPECT_TRUE(Visible("Skin2"));
    EXPECT_EQ(Shown("Skin2"), "Teeth/_EmptyTexture");

    // The array form: in order, empty entries skipped, missing bones skipped.
    General::SetBone(anim, {std::nullopt, BoneImagesStruct("Nose", "apple", fruits), BoneImagesStruct("Skin1", "apple", fruits),
                            std::nullopt, BoneImagesStruct("Skin2", "", fruits), BoneImagesStruct("Skin1", "pear", fruits)});
    // Skin1 is listed twice, first with the apple and then with the pear, so seeing the pear
    // proves that entries are applied in order. It also shows that the missing "Nose" bone and the
    // empty entries did not end the walk early.
    EXPECT_EQ(Shown("Skin1"), "fruits/pear");
    EXPECT_FALSE(Visible("Skin2"));
    // There is nothing to inspect without a rig; the check is that the call returns without
    // crashing.
    General::SetBone(nullptr, BoneImagesStruct("Skin1", "apple", fruits));
}

// The offset is minus the pivot times the picture size times the sprite scale, per axis. For the
// pear that is -0.1 * 800 = -80 and 0.5 * 900 = 450. For the glasses it is 0.5 * 300 * 2 = 300 and
// -0.25 * 120 * 0.5 = -15. Width and height are passed through unscaled.
TEST_F(SkinDressingTest, TextureRectangleFromPivotSizeAndSpriteScale) {
    using General = Teeth_Skin_General;
    const auto accessory = registry->GetSkinAtlas(INFO::accessory);
    // pivot (0.1, -0.5), size (800, 900), sprite scale 1.
    EXPECT_EQ(General::GetBoneTextureRect(anim, "pear", "Skin1", fruits), (General::Rect{-80, 450, 800, 900}));
    // pivot (-0.5, 0.25), size (300, 120), sprite scale (2, 0.5): only the offset is scaled.
    EXPECT_EQ(General::GetBoneTextureRect(anim, "male_glasses_2", "Accessory_Item3", accessory),
              (General::Rect{300, -15, 300, 120}));
    // The wrapper has to work out the picture name, the bone and the atlas from id, sex and type,
    // and so must arrive at the same rectangle as the direct call above.
    EXPECT_EQ(Teeth_Skin_Accessory::GetAccessoryRect(anim, 2, SEX::male, ACC::glasses),
              (General::Rect{300, -15, 300, 120}));
    // The picture is "woman_hair_4", 900 by 400 with pivot (0, -0.5), so only y moves: 0.5 * 400 =
    // 200.
    EXPECT_EQ(Teeth_Skin_Hairstyle::GetHairstyleRect(anim, 4, SEX::famale, HAIR::hair),
              (General::Rect{0, 200, 900, 400}));
    // A missing bone, a missing picture, a null atlas and a beard for the famale sex all give the
    // all-zero rectangle instead of an error, so callers can recognise failure by its zero size.
    const General::Rect zero{};
    EXPECT_EQ(General::GetBoneTextureRect(anim, "pear", "Nose", fruits), zero);
    EXPECT_EQ(General::GetBoneTextureRect(anim, "plum", "Skin1", fruits), zero);
    EXPECT_EQ(General::GetBoneTextureRect(anim, "pear", "Skin1", nullptr), zero);
    EXPECT_EQ(Teeth_Skin_Hairstyle::GetHairstyleRect(anim, 4, SEX::famale, HAIR::beard), zero);
}

// --- Body, sex, face, dirt ---

TEST_F(SkinDressingTest, BodyTypeAndOneRandomPupilForBothEyes) {
    std::set<std::string> pupils;
    // With seven equally likely pupils, the chance that 200 draws miss one of them is about 7 *
    // (6/7)^200, roughly 3 in 10^13, so the comparison with the full set below does not fail by
    // bad luck.
    for (int i = 0; i < 200; ++i) {
        // Cycles through the body types with the values 0, 1 and 2, so the pupil draw is exercised
        // with each body.
        const TEETH type = static_cast<TEETH>(i % 3);
        Teeth_Skin_Teeth::SetTeeth(anim, type);
        ASSERT_EQ(Shown("Body"), "Teeth/" + Teeth_Skin_Teeth::GetTeethBodyStr(type));
        ASSERT_EQ(Shown("PupilL"), Shown("PupilR"));
        pupils.insert(Shown("PupilL"));
    }
    std::set<std::string> all;
    for (const std::string& n : Numbered("Teeth/pupil_", 1, 7)) all.insert(n);
    // Comparing whole sets catches a pupil that is never drawn as well as a number outside 1 to 7.
    EXPECT_EQ(pupils, all);
    // A body type the atlas has no picture for keeps the rig's body.
    Teeth_Skin_Teeth::SetTeeth(anim, TEETH::COUNT);
    EXPECT_EQ(Shown("Body"), "Teeth/molar");
}

// Shown reads what the bone displays now, Keyed reads the picture stored in a clip's key. Both
// must change, or the eyes would fall back to the other sex as soon as a blink clip played.
TEST_F(SkinDressingTest, SexSwapsEveryEyePictureOfTheClipsAndBack) {
    Teeth_Skin_Sex::SetSex(anim, SEX::famale, EMO::happy);
    for (const char* eye : {"EyeL", "EyeR"}) {
        EXPECT_EQ(Shown(eye), "Teeth/white_eye_small_female");
        EXPECT_EQ(Keyed("EyeClip_Big", eye), "Teeth/white_eye_big_female");
    }
    L::PlayAnimation(anim, "EyeClip_Small");
    StepFrames(16);  // past frame 2: the closed eye
    EXPECT_EQ(Shown("EyeL"), "Teeth/eye_close_female");
    // The sex is changed while the clip has the closed eye on show, and no frame is stepped before
    // the check. The visible picture must therefore be swapped directly, not only the keys that
    // later frames will read.
    Teeth_Skin_Sex::SetSex(anim, SEX::male, EMO::normal);
    EXPECT_EQ(Shown("EyeL"), "Teeth/eye_close");
    EXPECT_EQ(Keyed("EyeClip_Big", "EyeR"), "Teeth/white_eye_big");
}

TEST_F(SkinDressingTest, EveryEmotionDrawsAVariantInItsRange) {
    struct Case {
        EMO type;
        int variants;
    };
    const Case cases[] = {{EMO::normal, 3}, {EMO::think, 3}, {EMO::happy, 2}, {EMO::sad, 4},
                          {EMO::agly, 1},   {EMO::shy, 1},   {EMO::happy_without_jump, 2}, {EMO::laugh, 1}};
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 100; ++i) {
            // The accessor returns a reference to shared state, so it can be preset. If SetEmotion
            // failed to write a number, 99 would land in the set and break the checks on its size
            // and largest value.
            Teeth_Skin_Emotion::currentEmotionNumber() = 99;
            Teeth_Skin_Emotion::SetEmotion(anim, c.type, NAKED::none);
            seen.insert(Teeth_Skin_Emotion::currentEmotionNumber());
            // The clip name is put together from the type and the number just drawn, so it is
            // valid only after SetEmotion. Each name that can come up must exist as a clip on the
            // rig.
            ASSERT_TRUE(L::CheckAnimationClip(anim, Teeth_Skin_Emotion::GetCurrentEmotionStr(c.type)))
                << Teeth_Skin_Emotion::GetCurrentEmotionStr(c.type);
        }
        // Size, smallest and largest value together pin the set: for sad, four distinct numbers
        // with minimum 1 and maximum 4 can only be 1, 2, 3 and 4.
        EXPECT_EQ(static_cast<int>(seen.size()), c.variants) << static_cast<int>(c.type);
        EXPECT_EQ(*seen.begin(), 1);
        EXPECT_EQ(*seen.rbegin(), c.variants);
    }
    // An unknown emotion has no variants and falls back to the plain face.
    Teeth_Skin_Emotion::SetEmotion(anim, EMO::COUNT, NAKED::none);
    // The preset is gone here, but the last draws of the loop were also number 1, so the name
    // check below carries the fallback: it is "Normal" with no number attached.
    EXPECT_EQ(Teeth_Skin_Emotion::currentEmotionNumber(), 1);
    EXPECT_EQ(Teeth_Skin_Emotion::GetCurrentEmotionStr(EMO::COUNT), "Normal");
}

TEST_F(SkinDressingTest, ShyAlwaysBlushesAndLaughIsAlwaysThink3) {
    // Other emotions blush or pick a variant by chance; repeating the pair shows that neither
    // result varies. Going from shy to laugh also shows that the red cheeks are taken off again by
    // the next emotion.
    for (int i = 0; i < 30; ++i) {
        Teeth_Skin_Emotion::SetEmotion(anim, EMO::shy, NAKED::naked);
        ASSERT_EQ(Shown("CheekL"), "Teeth/cheek_red");  // red wins over the naked cheeks
        ASSERT_EQ(Shown("CheekR"), "Teeth/cheek_red");
        ASSERT_EQ(Teeth_Skin_Emotion::GetCurrentEmotionStr(EMO::shy), "Sad_4");
        Teeth_Skin_Emotion::SetEmotion(anim, EMO::laugh, NAKED::none);
        ASSERT_EQ(Shown("CheekL"), "Teeth/cheek");
        ASSERT_EQ(Teeth_Skin_Emotion::GetCurrentEmotionStr(EMO::laugh), "Think_3");
    }
}

// Who blushes, who gets the sad_3 mouth, and who gets naked cheeks, over many draws.
TEST_F(SkinDressingTest, CheeksAndMouthFollowTheEmotionAndVariant) {
    // The two sets are exact, not merely permitted values: a row listing both plain and red cheeks
    // fails if either one never turns up.
    struct Case {
        EMO type;
        NAKED naked;
        int variant;  // 0: any
        std::set<std::string> cheeks;
        std::set<std::string> mouths;  // on the face clip "Sad_2"
    };
    const std::set<std::string> plainMouth = {"Teeth/sad_2"};
    // Only variant 2 of sad may change the mouth. Among the think rows, variant 2 can blush and
    // variant 3 cannot. In the naked rows the naked cheek takes the place of the plain one, while
    // a blush still shows as red.
    const Case cases[] = {
        {EMO::sad, NAKED::none, 2, {"Teeth/cheek", "Teeth/cheek_red"}, {"Teeth/sad_2", "Teeth/sad_3"}},
        {EMO::sad, NAKED::none, 1, {"Teeth/cheek", "Teeth/cheek_red"}, plainMouth},
        {EMO::think, NAKED::none, 2, {"Teeth/cheek", "Teeth/cheek_red"}, plainMouth},
        {EMO::think, NAKED::none, 3, {"Teeth/cheek"}, plainMouth},
        {EMO::happy, NAKED::none, 0, {"Teeth/cheek"}, plainMouth},
        {EMO::happy, NAKED::naked, 0, {"beach_skin/cheek_naked"}, plainMouth},
        {EMO::sad, NAKED::naked, 1, {"beach_skin/cheek_naked", "Teeth/cheek_red"}, plainMouth},
        {EMO::agly, NAKED::naked, 0, {"beach_skin/cheek_naked"}, plainMouth},
    };
    for (const Case& c : cases) {
        std::set<std::string> cheeks, mouths;
        int matching = 0;
        for (int i = 0; i < 400; ++i) {
            Teeth_Skin_Emotion::SetEmotion(anim, c.type, c.naked);
            // A variant cannot be requested, only drawn, so draws of other variants are thrown
            // away. For sad with four variants about 100 of the 400 draws remain.
            if (c.variant != 0 && Teeth_Skin_Emotion::currentEmotionNumber() != c.variant) continue;
            ++matching;
            ASSERT_EQ(Shown("CheekL"), Shown("CheekR"));
            cheeks.insert(Shown("CheekL"));
            // The mouth is read from the "Sad_2" clip whatever the emotion. The first row may
            // leave "sad_3" keyed there, so the later rows also check that it is put back.
            mouths.insert(Keyed("Sad_2", "Mouth"));
        }
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.variant);
        // Guards the set comparisons below: with only a few matching draws, a missing picture
        // could be chance and not a wrong rule.
        ASSERT_GT(matching, 20);
        EXPECT_EQ(cheeks, c.cheeks);
        EXPECT_EQ(mouths, c.mouths);
    }
}

TEST_F(SkinDressingTest, EmotionsPlayTheirBodyClipAndStopOneEyeClip) {
    struct Case {
        EMO type;
        const char* clip;  // "" for none
    };
    const Case cases[] = {{EMO::happy, "Stay_3"}, {EMO::sad, "Stay_1"}, {EMO::happy_without_jump, "Stay_4"},
                          {EMO::shy, "Sad_4"},    {EMO::normal, ""},    {EMO::think, ""},
                          {EMO::agly, ""},        {EMO::laugh, ""}};
    // Every clip in this list is checked for each emotion, so a case fails both when its own clip
    // does not start and when another one does.
    const char* bodyClips[] = {"Stay_1", "Stay_3", "Stay_4", "Sad_4"};
    for (const Case& c : cases) {
        // Clears the clip started by the previous case, which would otherwise still be playing and
        // count against this one.
        anim->StopAll();
        Teeth_Skin_Emotion::SetEmotion(anim, c.type, NAKED::none);
        for (const char* clip : bodyClips) {
            // An emotion without a body clip has the empty name, which equals none of the listed
            // clips, so all four must then be idle.
            EXPECT_EQ(anim->IsPlaying(clip), std::string(clip) == c.clip) << static_cast<int>(c.type) << " " << clip;
        }
    }
    // The big eye clip is stopped first; the small one only when the big one is not playing.
    anim->Play("EyeClip_Big");
    anim->Play("EyeClip_Small");
    Teeth_Skin_Emotion::SetEmotion(anim, EMO::normal, NAKED::none);
    EXPECT_FALSE(anim->IsPlaying("EyeClip_Big"));
    EXPECT_TRUE(anim->IsPlaying("EyeClip_Small"));
    Teeth_Skin_Emotion::SetEmotion(anim, EMO::normal, NAKED::none);
    EXPECT_FALSE(anim->IsPlaying("EyeClip_Small"));
}

TEST_F(SkinDressingTest, CunningEyesHidePupilsOnlyWithTheHappyEyes) {
    for (SEX sex : {SEX::male, SEX::famale}) {
        int cunning = 0;
        for (int i = 0; i < 300; ++i) {
            // The sex is set anew in each round, before the cunning eyes, so that the eyes start
            // from the ordinary pictures of that sex and not from what an earlier round left.
            Teeth_Skin_Sex::SetSex(anim, sex, EMO::happy);
            Teeth_Skin_Emotion::SetCunningEyes(anim, EMO::happy);
            // Pupils are hidden by switching their objects off, so the active flag is read here
            // and not the picture. Both pupils must follow the same draw.
            const bool hidden = !Bone("PupilL")->Active();
            ASSERT_EQ(hidden, !Bone("PupilR")->Active());
            if (hidden) {
                ++cunning;
                // Blank eyes without pupils would be a fault: the happy eyes show, for both sexes.
                ASSERT_EQ(Shown("EyeL"), "Teeth/eye_happy") << static_cast<int>(sex);
                ASSERT_EQ(Shown("EyeR"), "Teeth/eye_happy") << static_cast<int>(sex);
            }
        }
        // At 30 in 100 the expected count is 90 of 300 with a standard deviation of about 8, so
        // the limits of 60 and 120 lie nearly four deviations away on either side.
        EXPECT_GT(cunning, 60);   // about 30 in 100
        EXPECT_LT(cunning, 120);
    }
    // Whatever the last round left, an emotion other than happy must end with both pupils on;
    // otherwise a cunning look would carry over into the next face.
    Teeth_Skin_Emotion::SetCunningEyes(anim, EMO::sad);
    EXPECT_TRUE(Bone("PupilL")->Active());
    EXPECT_TRUE(Bone("PupilR")->Active());
}

TEST_F(SkinDressingTest, DirtChangesPlayWithinTheDirtyClip) {
    // The first argument is the new depth and goes to Dirty_Item2, the second is the current depth
    // and goes to Dirty_Item1. The clip holds both pictures, so going from depth 5 to 0 keys
    // "molar_dirty_5" and "molar_dirty_0".
    ASSERT_TRUE(Teeth_Skin_Dirty::SetDirty(0, 5, TEETH::molar, anim));
    EXPECT_EQ(Keyed("Dirty", "Dirty_Item1"), "dirty/molar_dirty_5");
    EXPECT_EQ(Keyed("Dirty", "Dirty_Item2"), "dirty/molar_dirty_0");
    EXPECT_EQ(Shown("Dirty_Item1"), "Teeth/_EmptyTexture");  // only within the clip
    EXPECT_TRUE(anim->IsPlaying("Dirty"));
    EXPECT_FLOAT_EQ(anim->Frame(anim->FindClip("Dirty")), 0.0f);

    // A new change replaces the previous one rather than stacking on it; the current depth is
    // clamped to 0 ... 5.
    StepFrames(10);
    ASSERT_TRUE(Teeth_Skin_Dirty::SetDirty(3, 9, TEETH::molar, anim, false, 2.0f));
    EXPECT_EQ(Keyed("Dirty", "Dirty_Item1"), "dirty/molar_dirty_5");
    EXPECT_EQ(Keyed("Dirty", "Dirty_Item2"), "dirty/molar_dirty_3");
    EXPECT_FLOAT_EQ(anim->Frame(anim->FindClip("Dirty")), 0.0f);
    EXPECT_FLOAT_EQ(anim->Speed(anim->FindClip("Dirty")), 2.0f);
    // The clip is still playing and the call succeeds, so by default a change does not wait for
    // it. The current depth of -2 is raised to 0.
    ASSERT_TRUE(Teeth_Skin_Dirty::SetDirty(1, -2, TEETH::molar, anim));
    EXPECT_EQ(Keyed("Dirty", "Dirty_Item1"), "dirty/molar_dirty_0");

    // While the clip plays, a change that waits for it is refused; one that does not goes on.
    EXPECT_FALSE(Teeth_Skin_Dirty::SetDirty(2, 1, TEETH::molar, anim, true, 1.0f));
    // The key still holds depth 1 from the call before, so a refused change must return before it
    // touches any picture.
    EXPECT_EQ(Keyed("Dirty", "Dirty_Item2"), "dirty/molar_dirty_1");
    EXPECT_TRUE(Teeth_Skin_Dirty::SetDirty(2, 1, TEETH::molar, anim, false, 1.0f));
    // With the clip stopped, the waiting form that was refused above is accepted.
    anim->Stop("Dirty");
    EXPECT_TRUE(Teeth_Skin_Dirty::SetDirty(3, 2, TEETH::fang, anim, true, 1.0f));
    EXPECT_EQ(Keyed("Dirty", "Dirty_Item2"), "dirty/fang_dirty_3");
    EXPECT_EQ(Keyed("Dirty", "Dirty_Item1"), "Teeth/_EmptyTexture");  // no "fang_dirty_2" in the fixture

    // A new depth outside 0 to 5 is refused outright, unlike the current depth, which is clamped.
    // The clip is stopped first so that the refusal cannot be due to waiting, and the keys must
    // keep the fang picture from the last accepted call.
    for (int depth : {6, -1, 100}) {
        anim->Stop("Dirty");
        EXPECT_FALSE(Teeth_Skin_Dirty::SetDirty(depth, 0, TEETH::molar, anim)) << depth;
        EXPECT_FALSE(anim->IsPlaying("Dirty"));
        EXPECT_EQ(Keyed("Dirty", "Dirty_Item2"), "dirty/fang_dirty_3") << depth;
    }
}

// --- Patterns, hairstyles, accessories ---

TEST_F(SkinDressingTest, PatternsShareSkin1AndNoneHidesIt) {
    // The three pattern families write to the same bone, so each call replaces the last and no
    // clearing is needed in between.
    Teeth_Skin_Fruits::SetFruits(anim, FRUIT::apple);
    EXPECT_EQ(Shown("Skin1"), "fruits/apple");
    Teeth_Skin_Vegetables::SetVegetable(anim, Teeth_Skin_Vegetables::VEGETABLES_TYPE::tomato);
    EXPECT_EQ(Shown("Skin1"), "vegetables/tomato");
    Teeth_Skin_Flowers::SetFlowers(anim, Teeth_Skin_Flowers::FLOWERS_TYPE::rose);
    EXPECT_EQ(Shown("Skin1"), "flowers/rose");
    EXPECT_TRUE(Visible("Skin1"));
    // A missing picture and `none` differ: here the bone stays shown with the rig's empty picture,
    // while `none` switches it off.
    Teeth_Skin_Fruits::SetFruits(anim, FRUIT::lemon);  // no such picture in the fixture
    EXPECT_EQ(Shown("Skin1"), "Teeth/_EmptyTexture");
    Teeth_Skin_Flowers::SetFlowers(anim, Teeth_Skin_Flowers::FLOWERS_TYPE::none);
    EXPECT_FALSE(Visible("Skin1"));
    // Starts from a hidden bone, so the setter must also turn it back on, not just swap the
    // picture.
    Teeth_Skin_Vegetables::SetVegetable(anim, Teeth_Skin_Vegetables::VEGETABLES_TYPE::tomato);
    EXPECT_TRUE(Visible("Skin1"));
    Teeth_Skin_Fruits::SetFruits(anim, FRUIT::none);
    EXPECT_FALSE(Visible("Skin1"));
}

TEST_F(SkinDressingTest, HairstylesSitAtTheirHeightAndStyleZeroHides) {
    struct Case {
        int style;
        SEX sex;
        HAIR type;
        const char* bone;
        float y;
        const char* shown;  // "" when hidden
    };
    // Height and picture are looked up separately. A famale beard still gets its height although
    // the bone is hidden, while style 8 falls outside the heights and gets 0 but stays shown with
    // the empty picture.
    const Case cases[] = {
        {3, SEX::male, HAIR::hair, "Skin1", 1333.647f, "hairstyle/man_hair_3"},
        {4, SEX::famale, HAIR::hair, "Skin1", 1289.64f, "hairstyle/woman_hair_4"},
        {2, SEX::male, HAIR::beard, "Skin2", 739.0658f, "hairstyle/man_beard_2"},
        {2, SEX::famale, HAIR::beard, "Skin2", 1272.336f, ""},  // the famale row; no beard
        {0, SEX::male, HAIR::hair, "Skin1", 0.0f, ""},
        {8, SEX::male, HAIR::beard, "Skin2", 0.0f, "Teeth/_EmptyTexture"},  // no such style
    };
    for (const Case& c : cases) {
        // Puts the bone somewhere else first, so that the zeros expected below must have been
        // written by SetHairstyle and are not just the starting position.
        Teeth_Skin_General::SetBoneLocalPosition(anim, c.bone, {5, 5, 5});
        Teeth_Skin_Hairstyle::SetHairstyle(anim, c.style, c.sex, c.type);
        SCOPED_TRACE(std::string(c.bone) + " style " + std::to_string(c.style));
        EXPECT_EQ(Position(c.bone).x, 0.0f);
        EXPECT_FLOAT_EQ(Position(c.bone).y, c.y);
        EXPECT_EQ(Position(c.bone).z, 0.0f);
        EXPECT_EQ(Visible(c.bone), std::string(c.shown) != "");
        // Hiding leaves the old picture on the bone, so for a hidden case there is no definite
        // picture to compare.
        if (std::string(c.shown) != "") {
            EXPECT_EQ(Shown(c.bone), c.shown);
        }
    }
    // A type without a bone changes nothing.
    Teeth_Skin_Fruits::SetFruits(anim, FRUIT::apple);
    // The apple shares Skin1 with hair, so it would be replaced or hidden if `none` were treated
    // as a hairstyle or as style 0.
    Teeth_Skin_Hairstyle::SetHairstyle(anim, 3, SEX::male, HAIR::none);
    EXPECT_EQ(Shown("Skin1"), "fruits/apple");
    EXPECT_TRUE(Visible("Skin1"));
}

TEST_F(SkinDressingTest, EachAccessoryDressesAndPlacesItsBone) {
    struct Case {
        ACC type;
        SEX sex;
        const char* bone;
        float x, y;
    };
    // Bones are shared: crown, diadem, hat, mickey and rim all sit on Accessory_Item1, each with
    // its own place. Each row therefore has to overwrite both the picture and the position left by
    // an earlier one.
    const Case cases[] = {
        {ACC::barrette, SEX::famale, "Accessory_Item4", -393, 1227}, {ACC::bead, SEX::famale, "Accessory_Item2", 0, 375},
        {ACC::crown, SEX::famale, "Accessory_Item1", 0, 1250},       {ACC::diadem, SEX::famale, "Accessory_Item1", 0, 1200},
        {ACC::glasses, SEX::famale, "Accessory_Item3", 0, 720},      {ACC::hat, SEX::famale, "Accessory_Item1", 0, 1200},
        {ACC::mickey, SEX::famale, "Accessory_Item1", 0, 1050},      {ACC::rim, SEX::famale, "Accessory_Item1", 0, 1250},
        {ACC::scarf, SEX::famale, "Accessory_Item2", 0, 375},        {ACC::bow, SEX::male, "Accessory_Item2", 0, 375},
        {ACC::buttons, SEX::male, "Accessory_Item2", 0, 350},        {ACC::sigarette, SEX::male, "Accessory_Item4", -14, 541},
    };
    for (const Case& c : cases) {
        Teeth_Skin_Accessory::SetAccessory(anim, c.sex, c.type, 1);
        // The expected name comes from the same function the catalogue offers, and the fixture
        // must hold it: a barrette with id 1 gives "famale_barrette_1". A misspelt name would show
        // up as the empty picture.
        const std::string picture = Teeth_Skin_Accessory::GetAccessoryStr(c.type, c.sex, 1);
        SCOPED_TRACE(picture);
        EXPECT_EQ(Shown(c.bone), "accessory/" + picture);
        EXPECT_TRUE(Visible(c.bone));
        EXPECT_EQ(Position(c.bone).x, c.x);
        EXPECT_EQ(Position(c.bone).y, c.y);
    }
    // Id 0 has no picture: the bone goes back to its own, which removes the accessory.
    Teeth_Skin_Accessory::SetAccessory(anim, SEX::famale, ACC::hat, 3);
    EXPECT_EQ(Shown("Accessory_Item1"), "accessory/famale_hat_3");
    Teeth_Skin_Accessory::SetAccessory(anim, SEX::famale, ACC::hat, 0);
    EXPECT_EQ(Shown("Accessory_Item1"), "Teeth/_EmptyTexture");
    // `none` names no bone and changes nothing.
    Teeth_Skin_Accessory::SetAccessory(anim, SEX::male, ACC::bow, 10);
    // The bow stays on, so `none` is not a way to take an accessory off; id 0 of a type does that.
    Teeth_Skin_Accessory::SetAccessory(anim, SEX::male, ACC::none, 1);
    EXPECT_EQ(Shown("Accessory_Item2"), "accessory/male_bow_10");
}

TEST_F(SkinDressingTest, RandomAccessoryIdsStayWithinTheVariants) {
    std::set<int> ids;
    for (int i = 0; i < 300; ++i) {
        // Without an id argument, the setter draws one itself.
        Teeth_Skin_Accessory::SetAccessory(anim, SEX::male, ACC::bow);
        const std::string shown = Shown("Accessory_Item2");
        if (shown == "Teeth/_EmptyTexture") continue;  // the fixture has only ids 1 and 10
        // Takes the digits after the last underscore, since the name has others before it:
        // "accessory/male_bow_10" gives 10.
        ids.insert(std::stoi(shown.substr(shown.rfind('_') + 1)));
    }
    EXPECT_EQ(ids, (std::set<int>{1, 10}));
    // With a count of 1 the id is 1: a male crown asks for "male_crown_1".
    engine::Random::Seed(11);
    // A crown is put on first, so the empty picture below shows that the second call really acted
    // on the bone.
    Teeth_Skin_Accessory::SetAccessory(anim, SEX::famale, ACC::crown, 1);
    Teeth_Skin_Accessory::SetAccessory(anim, SEX::male, ACC::crown);
    EXPECT_EQ(Shown("Accessory_Item1"), "Teeth/_EmptyTexture");
    EXPECT_TRUE(Visible("Accessory_Item1"));
}

TEST_F(SkinDressingTest, ClearAllTakesEveryAccessoryOff) {
    // The four types are chosen so that each of the four accessory bones carries something before
    // clearing.
    Teeth_Skin_Accessory::SetAccessory(anim, SEX::famale, ACC::crown, 1);
    Teeth_Skin_Accessory::SetAccessory(anim, SEX::famale, ACC::bead, 1);
    Teeth_Skin_Accessory::SetAccessory(anim, SEX::famale, ACC::glasses, 1);
    Teeth_Skin_Accessory::SetAccessory(anim, SEX::famale, ACC::barrette, 1);
    Teeth_Skin_Fruits::SetFruits(anim, FRUIT::apple);
    Teeth_Skin_Accessory::ClearAll(anim);
    for (const char* bone : {"Accessory_Item1", "Accessory_Item2", "Accessory_Item3", "Accessory_Item4"}) {
        EXPECT_EQ(Shown(bone), "Teeth/_EmptyTexture") << bone;
    }
    // The fruit pattern is not an accessory and must survive, which keeps ClearAll from growing
    // into a reset of the whole rig.
    EXPECT_EQ(Shown("Skin1"), "fruits/apple");
}

}  // namespace
