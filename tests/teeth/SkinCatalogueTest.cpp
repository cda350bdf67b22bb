// The catalogue's names, tables and the look record, without a rig.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "teeth/SkinTypeStruct.h"
#include "teeth/Teeth_Skin_Accessory.h"
#include "teeth/Teeth_Skin_Animals.h"
#include "teeth/Teeth_Skin_BeachSkin.h"
#include "teeth/Teeth_Skin_Emotion.h"
#include "teeth/Teeth_Skin_Flowers.h"
#include "teeth/Teeth_Skin_Fruits.h"
#include "teeth/Teeth_Skin_General.h"
#include "teeth/Teeth_Skin_Hairstyle.h"
#include "teeth/Teeth_Skin_Suits.h"
#include "teeth/Teeth_Skin_Teeth.h"
#include "teeth/Teeth_Skin_Vegetables.h"

namespace {

using SEX = Teeth_Skin_Sex::SEX_TYPE;
using TEETH = Teeth_Skin_Teeth::TEETH_TYPE;
using HAIR = Teeth_Skin_Hairstyle::HAIRSTYLE_TYPE;
using ACC = Teeth_Skin_Accessory::ACCESSORY_TYPE;
using EMO = Teeth_Skin_Emotion::EMOTION_TYPE;
using ANIMAL = Teeth_Skin_Animals::ANIMALS_TYPE;
using REGION = Teeth_Skin_Animals::ANIMALS_REGION;
using PART = Teeth_Skin_Animals::ANIMALS_PART;
using SUIT = Teeth_Skin_Suits::SUITS_TYPE;
using SUIT_PART = Teeth_Skin_Suits::SUITS_PART;
using SUIT_BONE = Teeth_Skin_Suits::SUITS_BONE_PART;
using BEACH = Teeth_Skin_BeachSkin::PART_TYPE;

// Turns a plain int into a value of enum E. The tests use it in two ways: to pass numbers outside
// the named members, such as Out<SEX>(5), and to walk the members by number in a loop, such as
// Out<SUIT_BONE>(b) for b from 0 to 5.
template <class E>
E Out(int value) {
    return static_cast<E>(value);
}

// Builds the ids 1 to last, both ends included, so Range1To(7) gives seven ids. A last below 1
// gives an empty list.
std::vector<int> Range1To(int last) {
    std::vector<int> ids;
    for (int i = 1; i <= last; ++i) ids.push_back(i);
    return ids;
}

// Pins the text each type lookup returns. The strings must keep their exact spelling, "pirat" and
// "injun" included, because the part and suit names checked further down start with them. For
// none, COUNT or a number past the members the answer is an empty string, except for the tooth
// body, which falls back to "molar".
TEST(SkinCatalogue, MemberNames) {
    struct Case {
        // The lookups run while the array is being initialised, so by the time the loop starts
        // both columns are plain strings and compare by content.
        std::string got, want;
    };
    const Case cases[] = {
        {Teeth_Skin_Teeth::GetTeethBodyStr(TEETH::molar), "molar"},
        {Teeth_Skin_Teeth::GetTeethBodyStr(TEETH::incisor), "incisor"},
        {Teeth_Skin_Teeth::GetTeethBodyStr(TEETH::fang), "fang"},
        {Teeth_Skin_Teeth::GetTeethBodyStr(Out<TEETH>(7)), "molar"},
        {Teeth_Skin_Teeth::GetTeethBodyStr(TEETH::COUNT), "molar"},
        {Teeth_Skin_Fruits::GetFruitsStr(Teeth_Skin_Fruits::FRUITS_TYPE::apple), "apple"},
        {Teeth_Skin_Fruits::GetFruitsStr(Teeth_Skin_Fruits::FRUITS_TYPE::lemon), "lemon"},
        {Teeth_Skin_Fruits::GetFruitsStr(Teeth_Skin_Fruits::FRUITS_TYPE::orange), "orange"},
        {Teeth_Skin_Fruits::GetFruitsStr(Teeth_Skin_Fruits::FRUITS_TYPE::pear), "pear"},
        {Teeth_Skin_Fruits::GetFruitsStr(Teeth_Skin_Fruits::FRUITS_TYPE::none), ""},
        {Teeth_Skin_Fruits::GetFruitsStr(Teeth_Skin_Fruits::FRUITS_TYPE::COUNT), ""},
        {Teeth_Skin_Vegetables::GetVegetableStr(Teeth_Skin_Vegetables::VEGETABLES_TYPE::broccoli), "broccoli"},
        {Teeth_Skin_Vegetables::GetVegetableStr(Teeth_Skin_Vegetables::VEGETABLES_TYPE::cucumber), "cucumber"},
        {Teeth_Skin_Vegetables::GetVegetableStr(Teeth_Skin_Vegetables::VEGETABLES_TYPE::pumpkin), "pumpkin"},
        {Teeth_Skin_Vegetables::GetVegetableStr(Teeth_Skin_Vegetables::VEGETABLES_TYPE::tomato), "tomato"},
        {Teeth_Skin_Vegetables::GetVegetableStr(Teeth_Skin_Vegetables::VEGETABLES_TYPE::none), ""},
        {Teeth_Skin_Vegetables::GetVegetableStr(Out<Teeth_Skin_Vegetables::VEGETABLES_TYPE>(-1)), ""},
        {Teeth_Skin_Flowers::GetFlowersStr(Teeth_Skin_Flowers::FLOWERS_TYPE::bellflower), "bellflower"},
        {Teeth_Skin_Flowers::GetFlowersStr(Teeth_Skin_Flowers::FLOWERS_TYPE::chrysanthemum), "chrysanthemum"},
        {Teeth_Skin_Flowers::GetFlowersStr(Teeth_Skin_Flowers::FLOWERS_TYPE::rose), "rose"},
        {Teeth_Skin_Flowers::GetFlowersStr(Teeth_Skin_Flowers::FLOWERS_TYPE::sunflower), "sunflower"},
        {Teeth_Skin_Flowers::GetFlowersStr(Teeth_Skin_Flowers::FLOWERS_TYPE::none), ""},
        {Teeth_Skin_Animals::GetAnimalsStr(ANIMAL::deer), "deer"},
        {Teeth_Skin_Animals::GetAnimalsStr(ANIMAL::panda), "panda"},
        {Teeth_Skin_Animals::GetAnimalsStr(ANIMAL::pig), "pig"},
        {Teeth_Skin_Animals::GetAnimalsStr(ANIMAL::rabbit), "rabbit"},
        {Teeth_Skin_Animals::GetAnimalsStr(ANIMAL::none), ""},
        {Teeth_Skin_Animals::GetAnimalsStr(ANIMAL::COUNT), ""},
        {Teeth_Skin_Suits::GetSuitsStr(SUIT::cowboy), "cowboy"},
        {Teeth_Skin_Suits::GetSuitsStr(SUIT::gnome), "gnome"},
        {Teeth_Skin_Suits::GetSuitsStr(SUIT::injun), "injun"},
        {Teeth_Skin_Suits::GetSuitsStr(SUIT::king), "king"},
        {Teeth_Skin_Suits::GetSuitsStr(SUIT::mage), "mage"},
        {Teeth_Skin_Suits::GetSuitsStr(SUIT::mexican), "mexican"},
        {Teeth_Skin_Suits::GetSuitsStr(SUIT::pirat), "pirat"},
        {Teeth_Skin_Suits::GetSuitsStr(SUIT::sailor), "sailor"},
        {Teeth_Skin_Suits::GetSuitsStr(SUIT::none), ""},
        {Teeth_Skin_Suits::GetSuitsStr(Out<SUIT>(9)), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

// A clip name is a word chosen by the emotion plus a number taken from state shared by the whole
// class: with the number at 3, normal gives "Normal_3". happy_without_jump borrows the happy
// clips, shy and laugh each have one fixed clip, and a type outside the members gives a bare
// "Normal" with no number.
TEST(SkinCatalogue, FaceClipNamesFollowTheSharedVariant) {
    struct Case {
        EMO type;
        // Written to the shared number before the lookup, because GetCurrentEmotionStr takes the
        // emotion alone and reads the variant from there.
        int variant;
        const char* clip;
    };
    const Case cases[] = {
        {EMO::normal, 3, "Normal_3"}, {EMO::think, 2, "Think_2"},
        {EMO::happy, 1, "Happy_1"},   {EMO::sad, 3, "Sad_3"},
        {EMO::agly, 1, "Agly_1"},     {EMO::happy_without_jump, 2, "Happy_2"},
        {EMO::shy, 3, "Sad_4"},       {EMO::laugh, 2, "Think_3"},  // fixed clips ignore the variant
        {EMO::COUNT, 2, "Normal"},    {Out<EMO>(-1), 1, "Normal"},
    };
    // currentEmotionNumber() hands out a reference, so the assignments in the loop change state
    // that outlives this test. The old value is copied here and put back at the end; otherwise
    // later tests in the same process would start with the last case's variant, 1.
    const int saved = Teeth_Skin_Emotion::currentEmotionNumber();
    for (const Case& c : cases) {
        Teeth_Skin_Emotion::currentEmotionNumber() = c.variant;
        // A non-fatal check matters here: an ASSERT would return from the test on the first
        // mismatch and skip the line that restores the shared number.
        EXPECT_EQ(Teeth_Skin_Emotion::GetCurrentEmotionStr(c.type), c.clip) << static_cast<int>(c.type);
    }
    Teeth_Skin_Emotion::currentEmotionNumber() = saved;
}

// A hair name joins the sex, the type and the style number, as in "man_beard_4". Two cases give an
// empty name instead: style 0 for either sex, and a beard on famale whatever the style.
TEST(SkinCatalogue, HairstyleNamesBonesAndCounts) {
    struct Case {
        int style;
        SEX sex;
        HAIR type;
        const char* name;
    };
    const Case cases[] = {
        {4, SEX::famale, HAIR::beard, ""},
        {4, SEX::famale, HAIR::hair, "woman_hair_4"},
        {4, SEX::male, HAIR::beard, "man_beard_4"},
        {7, SEX::male, HAIR::hair, "man_hair_7"},
        {0, SEX::male, HAIR::hair, ""},
        {0, SEX::famale, HAIR::hair, ""},
        {2, Out<SEX>(5), HAIR::hair, "man_hair_2"},       // any other sex is a man's
        {3, SEX::famale, HAIR::none, "woman_hair_3"},    // any other type is hair
        {3, SEX::male, HAIR::COUNT, "man_hair_3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Teeth_Skin_Hairstyle::GetHairStr(c.style, c.sex, c.type), c.name) << c.style;
    }
    // Hair and beard sit on separate bones. The style count takes no sex, so beard reports 7 even
    // though the name lookup gives famale an empty beard name; none and COUNT have no styles.
    EXPECT_EQ(Teeth_Skin_Hairstyle::GetBoneStr(HAIR::hair), "Skin1");
    EXPECT_EQ(Teeth_Skin_Hairstyle::GetBoneStr(HAIR::beard), "Skin2");
    EXPECT_EQ(Teeth_Skin_Hairstyle::GetBoneStr(HAIR::none), "");
    EXPECT_EQ(Teeth_Skin_Hairstyle::GetStyleCount(HAIR::hair), 7);
    EXPECT_EQ(Teeth_Skin_Hairstyle::GetStyleCount(HAIR::beard), 7);
    EXPECT_EQ(Teeth_Skin_Hairstyle::GetStyleCount(HAIR::none), 0);
    EXPECT_EQ(Teeth_Skin_Hairstyle::GetStyleCount(HAIR::COUNT), 0);
}

// The sex is decided before the type: famale has one table, so asking for her beard returns the
// hair height of that style rather than 0. This differs from GetHairStr, which returns an empty
// name for the same request.
TEST(SkinCatalogue, HairHeightsBySexTypeAndStyle) {
    // Entry i belongs to style i + 1. Equal neighbours are intended data here: famale styles 6 and
    // 7 share 1304.703, and male hair styles 5 and 6 share 1290.243.
    const float famale[] = {1278.991f, 1272.336f, 1293.101f, 1289.64f, 1232.571f, 1304.703f, 1304.703f};
    const float maleHair[] = {1253.232f, 1290.966f, 1333.647f, 1251.334f, 1290.243f, 1290.243f, 1285.089f};
    const float maleBeard[] = {471.8337f, 739.0658f, 570.9682f, 532.1765f, 678.7231f, 721.825f, 454.5929f};
    for (int style = 1; style <= 7; ++style) {
        // Styles count from 1 and the arrays from 0, so style 7 reads entry 6, the last one.
        const std::size_t i = static_cast<std::size_t>(style - 1);
        EXPECT_FLOAT_EQ(Teeth_Skin_Hairstyle::GetHairHeight(style, SEX::famale, HAIR::hair), famale[i]);
        EXPECT_FLOAT_EQ(Teeth_Skin_Hairstyle::GetHairHeight(style, SEX::famale, HAIR::beard), famale[i]);
        EXPECT_FLOAT_EQ(Teeth_Skin_Hairstyle::GetHairHeight(style, SEX::male, HAIR::hair), maleHair[i]);
        EXPECT_FLOAT_EQ(Teeth_Skin_Hairstyle::GetHairHeight(style, SEX::male, HAIR::beard), maleBeard[i]);
    }
    // 0 and 8 lie just outside the two ends of the range 1 to 7. Each must give exactly 0 instead
    // of reading beside the table.
    for (int style : {0, 8, -1}) EXPECT_EQ(Teeth_Skin_Hairstyle::GetHairHeight(style, SEX::male, HAIR::hair), 0.0f);
}

// The whole accessory table: infix, bone, place and the variant counts of each sex.
TEST(SkinCatalogue, AccessoryTable) {
    // One row holds everything the catalogue knows about an accessory type, so a new type needs
    // its row here as well as an entry in the offered lists of the next test if a sex has variants
    // of it.
    struct Row {
        ACC type;
        const char* famaleName;  // id 2
        const char* bone;
        // The places are whole numbers that a float holds exactly, so the loop can compare them
        // with plain equality.
        float x, y;
        // A count is one more than the highest variant id. Famale barrette has 14, which stands
        // for ids 1 to 13, and a count of 1 means that the sex has no variants of this type.
        int famaleCount, maleCount;
    };
    const Row rows[] = {
        {ACC::barrette, "famale_barrette_2", "Accessory_Item4", -393, 1227, 14, 1},
        {ACC::bead, "famale_bead_2", "Accessory_Item2", 0, 375, 4, 6},
        {ACC::crown, "famale_crown_2", "Accessory_Item1", 0, 1250, 5, 1},
        {ACC::diadem, "famale_diadem_2", "Accessory_Item1", 0, 1200, 3, 1},
        {ACC::glasses, "famale_glasses_2", "Accessory_Item3", 0, 720, 4, 5},
        {ACC::hat, "famale_hat_2", "Accessory_Item1", 0, 1200, 4, 7},
        {ACC::mickey, "famale_mickey_2", "Accessory_Item1", 0, 1050, 5, 1},
        {ACC::rim, "famale_rim_2", "Accessory_Item1", 0, 1250, 6, 1},
        {ACC::scarf, "famale_scarf_2", "Accessory_Item2", 0, 375, 4, 9},
        {ACC::bow, "famale_bow_2", "Accessory_Item2", 0, 375, 1, 11},
        {ACC::buttons, "famale_buttons_2", "Accessory_Item2", 0, 350, 1, 6},
        {ACC::sigarette, "famale_sigarette_2", "Accessory_Item4", -14, 541, 1, 3},
    };
    for (const Row& r : rows) {
        // Adds the accessory's name to the message of any check that fails in this pass, since the
        // checks themselves do not say which row they belong to.
        SCOPED_TRACE(r.famaleName);
        EXPECT_EQ(Teeth_Skin_Accessory::GetAccessoryStr(r.type, SEX::famale, 2), r.famaleName);
        EXPECT_EQ(Teeth_Skin_Accessory::GetAccessoryBoneStr(r.type), r.bone);
        EXPECT_EQ(Teeth_Skin_Accessory::GetAccessoryPosition(r.type).x, r.x);
        EXPECT_EQ(Teeth_Skin_Accessory::GetAccessoryPosition(r.type).y, r.y);
        EXPECT_EQ(Teeth_Skin_Accessory::GetAccessoryCount(r.type, SEX::famale), r.famaleCount);
        EXPECT_EQ(Teeth_Skin_Accessory::GetAccessoryCount(r.type, SEX::male), r.maleCount);
        // A sex that is neither of the two named ones is counted as male, the same rule the names
        // and the offered lists follow.
        EXPECT_EQ(Teeth_Skin_Accessory::GetAccessoryCount(r.type, Out<SEX>(3)), r.maleCount);
    }
    // Types outside the table have no bone, and their count is 1 rather than 0, which by the rule
    // of one past the last id still means no variants.
    for (ACC outside : {ACC::none, ACC::COUNT, Out<ACC>(-4)}) {
        EXPECT_EQ(Teeth_Skin_Accessory::GetAccessoryBoneStr(outside), "");
        EXPECT_EQ(Teeth_Skin_Accessory::GetAccessoryCount(outside, SEX::famale), 1);
        EXPECT_EQ(Teeth_Skin_Accessory::GetAccessoryCount(outside, SEX::male), 1);
    }
    // The underscores come with the type's infix and not with the sex or the id. A type without an
    // infix therefore gives "male0" and not "male__0", and id 0 gets no special treatment.
    EXPECT_EQ(Teeth_Skin_Accessory::GetAccessoryStr(ACC::hat, SEX::famale, 3), "famale_hat_3");
    EXPECT_EQ(Teeth_Skin_Accessory::GetAccessoryStr(ACC::bow, SEX::male, 10), "male_bow_10");
    EXPECT_EQ(Teeth_Skin_Accessory::GetAccessoryStr(ACC::none, SEX::male, 0), "male0");
    EXPECT_EQ(Teeth_Skin_Accessory::GetAccessoryStr(ACC::COUNT, SEX::famale, 1), "famale1");
    // The name is built without looking at the variant count: male crown has a count of 1, so no
    // id is offered for it, yet asking for id 1 still gives a name.
    EXPECT_EQ(Teeth_Skin_Accessory::GetAccessoryStr(ACC::crown, Out<SEX>(2), 1), "male_crown_1");
}

// The offered lists and the variant counts are two sources that must agree. The test first pins
// the lists themselves and then checks each type against its count, so changing one without the
// other fails.
TEST(SkinCatalogue, TheOfferedAccessoriesAreExactlyThoseWithVariants) {
    // Comparing vectors checks the order as well as the content. The order need not follow the
    // type numbers: in the male list bow comes second although its number is 10.
    const std::vector<ACC> famale = {ACC::barrette, ACC::bead, ACC::crown, ACC::diadem, ACC::glasses,
                                     ACC::hat,      ACC::mickey, ACC::rim, ACC::scarf};
    const std::vector<ACC> male = {ACC::bead, ACC::bow, ACC::buttons, ACC::glasses, ACC::hat, ACC::scarf, ACC::sigarette};
    EXPECT_EQ(Teeth_Skin_Accessory::GetAsseptAccessory(SEX::famale), famale);
    EXPECT_EQ(Teeth_Skin_Accessory::GetAsseptAccessory(SEX::male), male);
    EXPECT_EQ(Teeth_Skin_Accessory::GetAsseptAccessory(Out<SEX>(9)), male);
    for (SEX sex : {SEX::famale, SEX::male}) {
        const auto offered = Teeth_Skin_Accessory::GetAsseptAccessory(sex);
        // Covers 0, which is none, and the twelve real types, so none must stay out of both lists
        // too.
        for (int t = 0; t <= 12; ++t) {
            // Above 1 and not above 0, because the count is one past the last id. Male sigarette
            // has 3 and must be offered; male crown has 1 and must not be.
            const bool hasVariants = Teeth_Skin_Accessory::GetAccessoryCount(Out<ACC>(t), sex) > 1;
            const bool isOffered = std::find(offered.begin(), offered.end(), Out<ACC>(t)) != offered.end();
            EXPECT_EQ(hasVariants, isOffered) << "type " << t << " sex " << static_cast<int>(sex);
        }
    }
}

// There are two different answers for "nothing to pick". A family without sub-items, or a beard
// for famale, gives nullopt through Teeth_Skin_General, while a known family asked about an
// unknown group or a type without variants gives an empty list.
TEST(SkinCatalogue, SubItemIdsPerFamily) {
    using OptIds = std::optional<std::vector<int>>;
    struct Case {
        const char* what;
        // An optional that holds an empty vector is not equal to nullopt, so this type keeps the
        // two answers apart in the comparison.
        OptIds got, want;
    };
    // The second argument is the group or type within the family; for hairstyles 1 is hair and 2
    // is beard. Accessory ids stop one short of the count: male bow has 11 and lists 1 to 10, male
    // crown has 1 and lists nothing. Animals and suits give the same two ids for different types,
    // and their order counts: 2, 1 for animals but 1, 2 for suits.
    const Case cases[] = {
        {"animals", Teeth_Skin_General::GetSubItemIdArray(SKIN_TYPE::ANIMALS, 3, SEX::famale), std::vector<int>{2, 1}},
        {"suits", Teeth_Skin_General::GetSubItemIdArray(SKIN_TYPE::SUITS, 7, SEX::male), std::vector<int>{1, 2}},
        {"fruits", Teeth_Skin_General::GetSubItemIdArray(SKIN_TYPE::FRUITS, 1, SEX::male), std::nullopt},
        {"none", Teeth_Skin_General::GetSubItemIdArray(SKIN_TYPE::NONE, 0, SEX::male), std::nullopt},
        {"dirty", Teeth_Skin_General::GetSubItemIdArray(SKIN_TYPE::DIRTY, 1, SEX::male), std::nullopt},
        {"famale beard", Teeth_Skin_General::GetSubItemIdArray(SKIN_TYPE::HAIRSTYLE, 2, SEX::famale), std::nullopt},
        {"famale hair", Teeth_Skin_General::GetSubItemIdArray(SKIN_TYPE::HAIRSTYLE, 1, SEX::famale), Range1To(7)},
        {"male beard", Teeth_Skin_General::GetSubItemIdArray(SKIN_TYPE::HAIRSTYLE, 2, SEX::male), Range1To(7)},
        {"hairstyle group 3", Teeth_Skin_Hairstyle::GetSubItemIdArray(3, SEX::male), std::vector<int>{}},
        {"hairstyle group 0", Teeth_Skin_Hairstyle::GetSubItemIdArray(0, SEX::famale), std::vector<int>{}},
        {"male crown", Teeth_Skin_General::GetSubItemIdArray(SKIN_TYPE::ACCESSORY, 3, SEX::male), std::vector<int>{}},
        {"famale barrette", Teeth_Skin_General::GetSubItemIdArray(SKIN_TYPE::ACCESSORY, 1, SEX::famale), Range1To(13)},
        {"male bow", Teeth_Skin_Accessory::GetSubItemIdArray(10, SEX::male), Range1To(10)},
        {"accessory none", Teeth_Skin_Accessory::GetSubItemIdArray(0, SEX::male), std::vector<int>{}},
        {"animals own", Teeth_Skin_Animals::GetSubItemIdArray(0, SEX::male), std::vector<int>{2, 1}},
        {"suits own", Teeth_Skin_Suits::GetSubItemIdArray(0, SEX::famale), std::vector<int>{1, 2}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

// Bone, regions and suffix per animal part, row by row.
TEST(SkinCatalogue, AnimalPartTable) {
    // The four animal columns hold the suffix of the part's picture, and an empty string means
    // that the animal has none for that part. Left and right share a suffix but have their own
    // bones; the exception is the hand item, where rabbit has "_carrot" on the right and nothing
    // on the left.
    struct Row {
        PART part;
        const char* bone;
        const char* deer;
        const char* panda;
        const char* pig;
        const char* rabbit;
    };
    const Row rows[] = {
        {PART::horn_left, "Animals_HornL", "_horn", "", "", ""},
        {PART::horn_right, "Animals_HornR", "_horn", "", "", ""},
        {PART::ear_left, "Animals_EarL", "_ear", "_ear", "_ear", "_ear"},
        {PART::ear_right, "Animals_EarR", "_ear", "_ear", "_ear", "_ear"},
        {PART::eye_left, "Animals_EyeL", "", "_eye", "", ""},
        {PART::eye_right, "Animals_EyeR", "", "_eye", "", ""},
        {PART::nose, "Animals_Nose", "_nose", "_nose", "_nose", "_nose"},
        {PART::hand_left, "Animals_HandL", "_hand", "_hand", "_hand", "_hand"},
        {PART::hand_right, "Animals_HandR", "_hand", "_hand", "_hand", "_hand"},
        {PART::hand_item_left, "Animals_HandItemL", "", "", "", ""},
        {PART::hand_item_right, "Animals_HandItemR", "", "", "", "_carrot"},
        {PART::leg_left, "Animals_LegL", "_leg", "_leg", "_leg", "_leg"},
        {PART::leg_right, "Animals_LegR", "_leg", "_leg", "_leg", "_leg"},
        {PART::tail, "Animals_Tail", "", "", "_tail", ""},
    };
    for (const Row& r : rows) {
        // The bone name differs in each row, so it is enough to tell which part failed.
        SCOPED_TRACE(r.bone);
        EXPECT_EQ(Teeth_Skin_Animals::GetAnimalsBoneStr(r.part), r.bone);
        EXPECT_EQ(Teeth_Skin_Animals::GetAnimalsPartStr(ANIMAL::deer, r.part), r.deer);
        EXPECT_EQ(Teeth_Skin_Animals::GetAnimalsPartStr(ANIMAL::panda, r.part), r.panda);
        EXPECT_EQ(Teeth_Skin_Animals::GetAnimalsPartStr(ANIMAL::pig, r.part), r.pig);
        EXPECT_EQ(Teeth_Skin_Animals::GetAnimalsPartStr(ANIMAL::rabbit, r.part), r.rabbit);
        EXPECT_EQ(Teeth_Skin_Animals::GetAnimalsPartStr(ANIMAL::none, r.part), "");
        EXPECT_EQ(Teeth_Skin_Animals::GetAnimalsPartStr(ANIMAL::COUNT, r.part), "");
    }
    EXPECT_EQ(Teeth_Skin_Animals::GetAnimalsBoneStr(PART::COUNT), "");
    EXPECT_EQ(Teeth_Skin_Animals::GetAnimalsBoneStr(Out<PART>(-1)), "");

    using P = PART;
    // A region lists its parts without knowing the animal. Top therefore includes horns and eyes
    // for a pig as well, and whoever walks the list will meet parts whose suffix is empty.
    EXPECT_EQ(Teeth_Skin_Animals::GetAnimalsPartByRegion(REGION::top),
              (std::vector<P>{P::horn_left, P::horn_right, P::ear_left, P::ear_right, P::eye_left, P::eye_right, P::nose}));
    EXPECT_EQ(Teeth_Skin_Animals::GetAnimalsPartByRegion(REGION::bottom),
              (std::vector<P>{P::hand_left, P::hand_right, P::leg_left, P::leg_right, P::tail}));
    // Legs and tail belong to both bottom and accessories, so the regions overlap and a part
    // cannot be traced back to a single region.
    EXPECT_EQ(Teeth_Skin_Animals::GetAnimalsPartByRegion(REGION::accessories),
              (std::vector<P>{P::hand_item_left, P::hand_item_right, P::leg_left, P::leg_right, P::tail}));
    EXPECT_TRUE(Teeth_Skin_Animals::GetAnimalsPartByRegion(REGION::none).empty());
    EXPECT_TRUE(Teeth_Skin_Animals::GetAnimalsPartByRegion(REGION::COUNT).empty());
}

// A full picture name is the suit's name followed by the suffix of the bone part. When a suit has
// no suffix for a bone the bare name is left, so "king" on Suits_Item3 does not mean that a
// picture exists there. Without a suit the whole result is empty, suffix included.
TEST(SkinCatalogue, SuitBonesAndPictures) {
    // The position in this array is the bone part's number. Bone parts start at 0 with top, unlike
    // the look types, where 0 is none.
    const char* bones[] = {"Suits_Top", "Suits_Bottom", "Suits_Item1", "Suits_Item2", "Suits_Item3", "Suits_Item4"};
    for (int b = 0; b < 6; ++b) EXPECT_EQ(Teeth_Skin_Suits::GetSuitsBoneStr(Out<SUIT_BONE>(b)), bones[b]);
    EXPECT_EQ(Teeth_Skin_Suits::GetSuitsBoneStr(SUIT_BONE::COUNT), "");

    struct Row {
        SUIT suit;
        // Indexed by bone part number, in the same order as the bone names above.
        const char* full[6];
    };
    // The number in the picture name need not match the bone's number. Cowboy and injun use item_1
    // on both Suits_Item1 and Suits_Item2, so their third item bone shows item_2, while gnome and
    // pirat have a separate picture for each of the first three.
    const Row rows[] = {
        {SUIT::cowboy, {"cowboy_top", "cowboy_bottom", "cowboy_item_1", "cowboy_item_1", "cowboy_item_2", "cowboy"}},
        {SUIT::injun, {"injun_top", "injun_bottom", "injun_item_1", "injun_item_1", "injun_item_2", "injun"}},
        {SUIT::gnome, {"gnome_top", "gnome_bottom", "gnome_item_1", "gnome_item_2", "gnome_item_3", "gnome"}},
        {SUIT::pirat, {"pirat_top", "pirat_bottom", "pirat_item_1", "pirat_item_2", "pirat_item_3", "pirat_item_4"}},
        {SUIT::king, {"king_top", "king_bottom", "king_item_1", "king_item_2", "king", "king"}},
        {SUIT::mage, {"mage_top", "mage_bottom", "mage_item_1", "mage_item_2", "mage", "mage"}},
        {SUIT::mexican, {"mexican_top", "mexican_bottom", "mexican_item_1", "mexican_item_2", "mexican", "mexican"}},
        {SUIT::sailor, {"sailor_top", "sailor_bottom", "sailor_item_1", "sailor_item_2", "sailor", "sailor"}},
        {SUIT::none, {"", "", "", "", "", ""}},
        {SUIT::COUNT, {"", "", "", "", "", ""}},
    };
    for (const Row& r : rows) {
        for (int b = 0; b < 6; ++b) {
            EXPECT_EQ(Teeth_Skin_Suits::GetFullSuitsStr(r.suit, Out<SUIT_BONE>(b)), r.full[b])
                << static_cast<int>(r.suit) << " bone part " << b;
        }
    }
    EXPECT_EQ(Teeth_Skin_Suits::GetSuitsPartStr(SUIT::pirat, SUIT_BONE::COUNT), "");
}

// The picker works with coarser parts than the rig, so one choice can stand for several bones, and
// which ones depends on the suit: Suits_Item3 goes with the accessories for injun but with the
// bottom for gnome. Top gives its bone even without a suit, whereas accessories without a suit
// give nothing.
TEST(SkinCatalogue, SuitPickerPartsNameTheirBones) {
    using B = SUIT_BONE;
    struct Case {
        SUIT suit;
        SUIT_PART part;
        std::vector<std::string> bones;
        // The same bones as enum values, in the same order as the names, so that entry n of one
        // list describes entry n of the other.
        std::vector<B> boneParts;
    };
    const Case cases[] = {
        {SUIT::injun, SUIT_PART::accesory, {"Suits_Item1", "Suits_Item2", "Suits_Item3"}, {B::item1, B::item2, B::item3}},
        {SUIT::gnome, SUIT_PART::bottom, {"Suits_Bottom", "Suits_Item3"}, {B::bottom, B::item3}},
        {SUIT::gnome, SUIT_PART::accesory, {"Suits_Item1", "Suits_Item2"}, {B::item1, B::item2}},
        {SUIT::gnome, SUIT_PART::top, {"Suits_Top"}, {B::top}},
        {SUIT::king, SUIT_PART::top, {"Suits_Top"}, {B::top}},
        {SUIT::pirat, SUIT_PART::accesory, {"Suits_Item1", "Suits_Item2"}, {B::item1, B::item2}},
        {SUIT::injun, SUIT_PART::bottom, {"Suits_Bottom"}, {B::bottom}},
        {SUIT::none, SUIT_PART::accesory, {}, {}},
        {SUIT::none, SUIT_PART::top, {"Suits_Top"}, {B::top}},
        {SUIT::COUNT, SUIT_PART::accesory, {}, {}},
        {SUIT::king, SUIT_PART::none, {}, {}},
        {SUIT::king, SUIT_PART::COUNT, {}, {}},
    };
    for (const Case& c : cases) {
        std::vector<B> parts = {B::item4};  // replaced, not appended to
        EXPECT_EQ(Teeth_Skin_Suits::GetSuitPartBoneStr(c.suit, c.part, &parts), c.bones)
            << static_cast<int>(c.suit) << "/" << static_cast<int>(c.part);
        // In the cases that expect no bones this also shows that the caller's list is emptied, not
        // left as it was.
        EXPECT_EQ(parts, c.boneParts);
        // The output list is optional; leaving it out must not change the names returned.
        EXPECT_EQ(Teeth_Skin_Suits::GetSuitPartBoneStr(c.suit, c.part), c.bones);
    }
}

// The count of parts appears in names as an index and not as the number itself: four is "1", six
// is "2", eight is "3", and anything else is "0". A part name joins body, index and id, so molar
// with six parts and id 5 is "molar_2_5".
TEST(SkinCatalogue, BeachCountWordsAndPlaces) {
    EXPECT_EQ(Teeth_Skin_BeachSkin::GetPartTypeStr(BEACH::four), "1");
    EXPECT_EQ(Teeth_Skin_BeachSkin::GetPartTypeStr(BEACH::six), "2");
    EXPECT_EQ(Teeth_Skin_BeachSkin::GetPartTypeStr(BEACH::eight), "3");
    EXPECT_EQ(Teeth_Skin_BeachSkin::GetPartTypeStr(BEACH::none), "0");
    EXPECT_EQ(Teeth_Skin_BeachSkin::GetPartTypeStr(Out<BEACH>(5)), "0");
    EXPECT_EQ(Teeth_Skin_BeachSkin::GetPartStr(TEETH::molar, BEACH::six, 5), "molar_2_5");

    struct Case {
        TEETH body;
        BEACH count;
        // Ids run from 1 to the number of parts, so id 5 of four and id 9 of eight are the first
        // ones past the end, and id 0 is just before the start.
        int id;
        float x, y;
    };
    const Case cases[] = {
        {TEETH::molar, BEACH::four, 1, -206.0634f, 962.0184f},
        {TEETH::molar, BEACH::six, 6, -406.2218f, 800.8636f},
        {TEETH::molar, BEACH::eight, 8, -428.1152f, 716.4891f},
        {TEETH::incisor, BEACH::four, 4, -336.50946f, 623.97644f},
        {TEETH::incisor, BEACH::six, 2, -60.61857f, 1020.943f},
        {TEETH::incisor, BEACH::eight, 5, 289.3965f, 222.7428f},
        {TEETH::fang, BEACH::four, 3, 309.5627f, 447.2275f},
        {TEETH::fang, BEACH::six, 4, 314.5946f, 248.5182f},
        {TEETH::fang, BEACH::eight, 7, -434.4038f, 383.9514f},
        // Outside the tables: (0, 0).
        {TEETH::molar, BEACH::four, 5, 0, 0},
        {TEETH::molar, BEACH::none, 1, 0, 0},
        {TEETH::molar, BEACH::six, 0, 0, 0},
        {TEETH::fang, BEACH::eight, 9, 0, 0},
        {TEETH::COUNT, BEACH::four, 1, 0, 0},
        {Out<TEETH>(-1), BEACH::four, 1, 0, 0},
        {TEETH::incisor, Out<BEACH>(5), 1, 0, 0},
    };
    for (const Case& c : cases) {
        const engine::Vec2 p = Teeth_Skin_BeachSkin::GetPartTypePos(c.body, c.count, c.id);
        // Plain equality on floats, so a stored place has to be the very same float as the
        // literal; a value rounded differently fails.
        EXPECT_EQ(p.x, c.x) << static_cast<int>(c.body) << "/" << static_cast<int>(c.count) << "/" << c.id;
        EXPECT_EQ(p.y, c.y) << static_cast<int>(c.body) << "/" << static_cast<int>(c.count) << "/" << c.id;
    }
}

// --- The look record ---

TEST(SkinTypeStructTest, AFreshRecordIsAllZero) {
    // Declaring it const without an initialiser compiles only when the type sets its own starting
    // values, and it also requires the getters used below to be callable on a const record.
    const SkinTypeStruct s;
    EXPECT_EQ(s.SkinType(), SKIN_TYPE::NONE);
    EXPECT_EQ(s.FlowerType(), Teeth_Skin_Flowers::FLOWERS_TYPE::none);
    EXPECT_EQ(s.FruitType(), Teeth_Skin_Fruits::FRUITS_TYPE::none);
    EXPECT_EQ(s.VegetabeType(), Teeth_Skin_Vegetables::VEGETABLES_TYPE::none);
    EXPECT_EQ(s.AnimalType(), ANIMAL::none);
    EXPECT_EQ(s.SuitType(), SUIT::none);
    EXPECT_EQ(s.HairstyleType(), HAIR::none);
    EXPECT_EQ(s.AccessoryType(), ACC::none);
    // The two styles are plain numbers, and 0 is the value for which GetHairStr returns an empty
    // name.
    EXPECT_EQ(s.HairstyleTypeHair(), 0);
    EXPECT_EQ(s.HairstyleTypBeard(), 0);
}

// Each family draws only its own member, over its whole range and nothing outside it, and
// leaves every other member at 0 even after a record that held another family.
TEST(SkinTypeStructTest, RandomLooksStayInTheirFamily) {
    // A fixed seed makes the sequence of draws the same on each run with the same generator, so a
    // failure can be repeated.
    engine::Random::Seed(7);
    struct Case {
        SKIN_TYPE family;
        int last;  // members 1 ... last
    };
    // The order matters: a family's position here is also the position of its member in the
    // members array below. Adding or moving a family means changing both lists together.
    const Case cases[] = {{SKIN_TYPE::FRUITS, 4},  {SKIN_TYPE::VEGETABLES, 4}, {SKIN_TYPE::FLOWERS, 4},
                          {SKIN_TYPE::ANIMALS, 4}, {SKIN_TYPE::SUITS, 8},      {SKIN_TYPE::ACCESSORY, 12}};
    // Each record first holds a suit or a fruit, in turn. With two of them, the suit and fruit
    // cases also get draws that start from a different family, so a member left behind would show
    // up.
    const SKIN_TYPE others[] = {SKIN_TYPE::SUITS, SKIN_TYPE::FRUITS};
    for (const Case& c : cases) {
        std::set<int> seen;
        // Enough draws to meet each member: with twelve equally likely accessories, the chance
        // that one stays unseen after 400 draws is far below one in a billion.
        for (int draw = 0; draw < 400; ++draw) {
            SkinTypeStruct s;
            s.GenerateRandomSkinType(others[draw % 2]);
            s.GenerateRandomSkinType(c.family);
            ASSERT_EQ(s.SkinType(), c.family);
            const int members[] = {static_cast<int>(s.FruitType()),  static_cast<int>(s.VegetabeType()),
                                   static_cast<int>(s.FlowerType()), static_cast<int>(s.AnimalType()),
                                   static_cast<int>(s.SuitType()),   static_cast<int>(s.AccessoryType())};
            // The distance from the start of the array gives the case's index. It works because c
            // is a reference into cases; a copy would have an unrelated address.
            const int family = static_cast<int>(&c - cases);
            for (int m = 0; m < 6; ++m) {
                if (m == family) continue;
                ASSERT_EQ(members[m], 0) << "family " << static_cast<int>(c.family) << " member " << m;
            }
            seen.insert(members[family]);
        }
        // A set is sorted, so its first and last entries are the lowest and highest member drawn.
        // Together with the size they prove full coverage: for suits, lowest 1, highest 8 and
        // eight different values can only be 1 to 8.
        EXPECT_EQ(*seen.begin(), 1) << static_cast<int>(c.family);
        EXPECT_EQ(*seen.rbegin(), c.last) << static_cast<int>(c.family);
        EXPECT_EQ(static_cast<int>(seen.size()), c.last) << static_cast<int>(c.family);
    }
}

// For these families the call sets the family and clears the drawn member of the previous look,
// but it leaves the hairstyle type and both style numbers alone. A caller who reuses a record must
// reset those three itself if they should not carry over.
TEST(SkinTypeStructTest, FamiliesWithoutMembersPickNothingAndHairstylesKeepTheirStyles) {
    for (SKIN_TYPE family : {SKIN_TYPE::HAIRSTYLE, SKIN_TYPE::DIRTY, SKIN_TYPE::NONE}) {
        SkinTypeStruct s;
        // Gives the record an animal first, so that finding none afterwards shows it was cleared
        // and not just never set.
        s.GenerateRandomSkinType(SKIN_TYPE::ANIMALS);
        s.hairstyleType = HAIR::beard;
        s.HairstyleTypeHair(3);
        s.HairstyleTypBeard(5);
        s.GenerateRandomSkinType(family);
        EXPECT_EQ(s.SkinType(), family);
        EXPECT_EQ(s.AnimalType(), ANIMAL::none);
        EXPECT_EQ(s.HairstyleType(), HAIR::beard);
        EXPECT_EQ(s.HairstyleTypeHair(), 3);
        EXPECT_EQ(s.HairstyleTypBeard(), 5);
    }
    SkinTypeStruct fresh;
    // Choosing the hairstyle family draws no hairstyle: on a new record the type is still none
    // afterwards, so it has to be set separately.
    fresh.GenerateRandomSkinType(SKIN_TYPE::HAIRSTYLE);
    SkinTypeStruct expected;
    expected.skinType = SKIN_TYPE::HAIRSTYLE;
    EXPECT_TRUE(fresh.IsTheSame(expected));
    EXPECT_EQ(fresh.HairstyleType(), HAIR::none);
}

// Equality covers the family and the seven type members, and leaves out the two style numbers. Two
// bearded looks with styles 2 and 6 therefore count as the same look, which matters to any code
// that uses IsTheSame to avoid repeats.
TEST(SkinTypeStructTest, SameLookComparesFamilyAndMembersButNotStyles) {
    // Returns a new record on each call, so a change made for one case cannot reach the next.
    auto base = [] {
        SkinTypeStruct s;
        s.skinType = SKIN_TYPE::HAIRSTYLE;
        s.hairstyleType = HAIR::beard;
        s.HairstyleTypBeard(2);
        return s;
    };
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*change)(SkinTypeStruct&);
        bool same;
    };
    const Case cases[] = {
        {"nothing", [](SkinTypeStruct&) {}, true},
        {"beard style", [](SkinTypeStruct& s) { s.HairstyleTypBeard(6); }, true},
        {"hair style", [](SkinTypeStruct& s) { s.HairstyleTypeHair(4); }, true},
        {"family", [](SkinTypeStruct& s) { s.skinType = SKIN_TYPE::ACCESSORY; }, false},
        {"flower", [](SkinTypeStruct& s) { s.flowerType = Teeth_Skin_Flowers::FLOWERS_TYPE::rose; }, false},
        {"fruit", [](SkinTypeStruct& s) { s.fruitType = Teeth_Skin_Fruits::FRUITS_TYPE::pear; }, false},
        {"vegetable", [](SkinTypeStruct& s) { s.vegetabeType = Teeth_Skin_Vegetables::VEGETABLES_TYPE::tomato; }, false},
        {"animal", [](SkinTypeStruct& s) { s.animalType = ANIMAL::pig; }, false},
        {"suit", [](SkinTypeStruct& s) { s.suitType = SUIT::mage; }, false},
        {"hairstyle type", [](SkinTypeStruct& s) { s.hairstyleType = HAIR::hair; }, false},
        {"accessory", [](SkinTypeStruct& s) { s.accessoryType = ACC::rim; }, false},
    };
    for (const Case& c : cases) {
        const SkinTypeStruct a = base();
        SkinTypeStruct b = base();
        c.change(b);
        EXPECT_EQ(a.IsTheSame(b), c.same) << c.what;
        // Checked in both directions, because a comparison that looked at just the members set in
        // one record could pass one way and fail the other.
        EXPECT_EQ(b.IsTheSame(a), c.same) << c.what;
    }
}

// The way a game finds a look no tooth has: draw until it differs from every record on screen.
TEST(SkinTypeStructTest, DrawingUntilDifferentFindsTheOneLookLeft) {
    engine::Random::Seed(3);
    // Holds three of the four fruits, which leaves orange as the one look that can end the loop.
    std::vector<SkinTypeStruct> onScreen;
    for (auto fruit : {Teeth_Skin_Fruits::FRUITS_TYPE::apple, Teeth_Skin_Fruits::FRUITS_TYPE::lemon,
                       Teeth_Skin_Fruits::FRUITS_TYPE::pear}) {
        SkinTypeStruct s;
        s.skinType = SKIN_TYPE::FRUITS;
        s.fruitType = fruit;
        onScreen.push_back(s);
    }
    SkinTypeStruct pick;
    int draws = 0;
    // The draw has to come before the first comparison. A new record belongs to no family and so
    // differs from everything on screen, and a loop that tested first would stop at once with no
    // fruit.
    do {
        pick.GenerateRandomSkinType(SKIN_TYPE::FRUITS);
        // Bounds the search, which has no end of its own when every look is already on screen.
        // With one fruit in four left, about four draws are expected, so reaching 1000 means that
        // orange is not being drawn or not being accepted.
        ASSERT_LT(++draws, 1000);
    } while (std::any_of(onScreen.begin(), onScreen.end(), [&](const SkinTypeStruct& s) { return s.IsTheSame(pick); }));
    EXPECT_EQ(pick.FruitType(), Teeth_Skin_Fruits::FRUITS_TYPE::orange);
}

}  // namespace
