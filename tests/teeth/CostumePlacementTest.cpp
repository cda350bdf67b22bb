// Costumes placed bone by bone: animals, suits and the beach costume, on the fixture rig.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "teeth/SkinFixture.h"
#include "teeth/Teeth_Skin_Animals.h"
#include "teeth/Teeth_Skin_BeachSkin.h"
#include "teeth/Teeth_Skin_Suits.h"
#include "teeth/Teeth_Skin_Teeth.h"

namespace {

using skintest::MakeAtlas;
using skintest::Picture;
using ANIMAL = Teeth_Skin_Animals::ANIMALS_TYPE;
using REGION = Teeth_Skin_Animals::ANIMALS_REGION;
using PART = Teeth_Skin_Animals::ANIMALS_PART;
using SUIT = Teeth_Skin_Suits::SUITS_TYPE;
using SUIT_PART = Teeth_Skin_Suits::SUITS_PART;
using SUIT_BONE = Teeth_Skin_Suits::SUITS_BONE_PART;
using TEETH = Teeth_Skin_Teeth::TEETH_TYPE;
using NAKED = Teeth_Skin_BeachSkin::NAKED_TYPE;
using BEACH = Teeth_Skin_BeachSkin::PART_TYPE;
using INFO = SKIN_INFORMATION_TYPE;

// The order is the contract: entry p is the bone of ANIMALS_PART value p, and row p of
// kAnimalPlaces belongs to the same piece. The tests cast the index straight to PART, so moving an
// entry here would compare one piece's picture with another piece's bone.
const char* const kAnimalBones[] = {"Animals_HornL", "Animals_HornR", "Animals_EarL",      "Animals_EarR",
                                    "Animals_EyeL",  "Animals_EyeR",  "Animals_Nose",      "Animals_HandL",
                                    "Animals_HandR", "Animals_HandItemL", "Animals_HandItemR", "Animals_LegL",
                                    "Animals_LegR",  "Animals_Tail"};

// Each test gets a freshly dressed-down tooth whose costume atlases hold just the pictures listed
// in SetUp. The tests dress the shared `anim` through the static Set functions and then read the
// bones back, so what is checked is the state of the rig and not the arguments passed.
class CostumePlacementTest : public skintest::SkinTest {
protected:
    // Picture names come from the same name functions the dressing code uses, so a renamed suffix
    // changes both sides together. The tests therefore check placement and the choice of picture,
    // not the spelling of names.
    void SetUp() override {
        // Every part picture, and the bare names of pieces without a suffix. The deer's horn has
        // a pivot, for the rectangle.
        std::vector<Picture> animals = {{"deer_horn", {200, 300}, {0, -0.5f}}};
        // Animal values 1 to 4 are deer, panda, pig and rabbit; `none` has no pictures to add.
        for (int a = 1; a <= 4; ++a) {
            const auto animal = static_cast<ANIMAL>(a);
            animals.push_back({Teeth_Skin_Animals::GetAnimalsStr(animal)});
            for (int p = 0; p < 14; ++p) {
                const std::string suffix = Teeth_Skin_Animals::GetAnimalsPartStr(animal, static_cast<PART>(p));
                // An empty suffix would only repeat the bare name added above. The deer's horn is
                // passed over because it already stands first in the list with its own size and
                // pivot, which the rectangle test depends on.
                if (!suffix.empty() && Teeth_Skin_Animals::GetAnimalsStr(animal) + suffix != "deer_horn") {
                    animals.push_back({Teeth_Skin_Animals::GetAnimalsStr(animal) + suffix});
                }
            }
        }
        std::vector<std::string> suits;
        // The list may hold one name several times, since suit bones without a piece of their own
        // give the bare suit name: the king's item3 and item4 are both "king".
        for (int s = 1; s <= 8; ++s) {
            for (int b = 0; b < 6; ++b) {
                const std::string name = Teeth_Skin_Suits::GetFullSuitsStr(static_cast<SUIT>(s), static_cast<SUIT_BONE>(b));
                // With this one gap the tests can see what a suit does when a picture it asks for
                // is not in the atlas: the bone shows the empty texture and the rectangle is a
                // default one.
                if (name != "pirat_item_4") suits.push_back(name);  // left out: a missing picture
            }
        }
        std::vector<std::string> parts;
        // Six pieces for the fang and four for the molar, matching the only two sets the beach
        // test expects to find. No set of eight is made, which that test uses as its case of
        // absent pictures.
        for (int id = 1; id <= 6; ++id) parts.push_back("fang_2_" + std::to_string(id));
        for (int id = 1; id <= 4; ++id) parts.push_back("molar_1_" + std::to_string(id));
        // Each atlas is filed under the information type by which its costume is looked up, so the
        // key and the atlas have to stay paired.
        MakeTooth({
            {INFO::animals, MakeAtlas("animals", animals)},
            {INFO::suits, MakeAtlas("suits", suits)},
            {INFO::beach_parts, MakeAtlas("beach_parts", parts)},
            {INFO::beach_skin, MakeAtlas("beach_skin", std::vector<std::string>{"incisor_naked", "incisor_arm_1",
                                                                                "incisor_arm_2", "cheek_naked"})},
        });
    }

    // Moves, scales, turns and hides the bones, so a test sees what an operation really set.
    void Disturb(const std::vector<std::string>& bones) {
        // None of these values is one the tests expect afterwards. A setter that skipped a bone
        // because its target was zero, unit scale or unturned would leave a 9, a 3 or a 45 behind
        // and be caught. Depth is not touched here, since it comes from clip keys.
        for (const std::string& b : bones) {
            Bone(b)->Transform()->SetLocalPosition({9, 9, 9});
            Bone(b)->Transform()->SetLocalScale({3, 3, 3});
            Bone(b)->Transform()->SetLocalEulerAngles({0, 0, 45});
            Bone(b)->SetVisible(false);
        }
    }
    std::vector<std::string> AnimalBones() const { return {std::begin(kAnimalBones), std::end(kAnimalBones)}; }
    std::vector<std::string> SuitBones() const { return {std::begin(skintest::kSuitBones), std::end(skintest::kSuitBones)}; }
};

// The zero defaults let `{}` in a table stand for a piece at the origin.
struct XY {
    float x = 0, y = 0;
};

// The animal placement, by part (rows) and animal deer, panda, pig, rabbit; (0, 0) where the
// table lists nothing.
const std::array<std::array<XY, 4>, 14> kAnimalPlaces{{
    /* horn_left */ {{{-424.7027f, 1223.685f}, {}, {}, {}}},
    /* horn_right */ {{{427.8157f, 1225.166f}, {}, {}, {}}},
    /* ear_left */ {{{-502.7557f, 1183.709f}, {-537.2802f, 1219.905f}, {-535.1063f, 1139.474f}, {-494.433f, 1194.502f}}},
    /* ear_right */ {{{505.4089f, 1181.656f}, {538.7876f, 1220.518f}, {536.6138f, 1142.26f}, {487.2759f, 1187.113f}}},
    /* eye_left */ {{{}, {-327.7922f, 789.7559f}, {}, {}}},
    /* eye_right */ {{{}, {326.5065f, 790.3689f}, {}, {}}},
    /* nose */ {{{1.631238f, 706.123f}, {0, 701.3635f}, {3.164425f, 725.6655f}, {0.02976012f, 725.3961f}}},
    /* hand_left */ {{{-458.0237f, 465.0165f}, {-620.0844f, 564.2209f}, {-518.8228f, 459.7949f}, {-543.9001f, 456.6602f}}},
    /* hand_right */ {{{462.8559f, 468.6764f}, {622.8776f, 572.6005f}, {512.1227f, 465.01f}, {562.2773f, 458.7407f}}},
    /* hand_item_left */ {{{}, {}, {}, {}}},
    /* hand_item_right */ {{{}, {}, {}, {-167.4233f, -6.880413f}}},
    /* leg_left */ {{{-294.8814f, 54.8177f}, {-288.2145f, 83.9385f}, {-288.2145f, 83.9385f}, {-283.3897f, 57.40192f}}},
    /* leg_right */ {{{302.4425f, 54.81771f}, {287.4632f, 82.90306f}, {306.4498f, 63.91651f}, {301.6249f, 59.09168f}}},
    /* tail */ {{{}, {}, {563.296f, 387.2336f}, {}}},
}};

// Numbers are compared exactly, without tolerance, so the setter has to store its constants
// unchanged: arithmetic on the way that rounds would fail here. The four animals go onto one tooth
// in turn, which also checks that nothing of the previous one stays.
TEST_F(CostumePlacementTest, EveryAnimalPieceIsDressedAndPlacedOnItsBone) {
    for (int a = 1; a <= 4; ++a) {
        const auto animal = static_cast<ANIMAL>(a);
        // Run before every animal and not just once. Otherwise a horn the panda never moved could
        // pass or fail depending on where the deer had left it.
        Disturb(AnimalBones());
        Teeth_Skin_Animals::SetAnimals(anim, animal);
        for (int p = 0; p < 14; ++p) {
            const std::string bone = kAnimalBones[p];
            // Rows start at part 0 but animals start at 1, hence a - 1. For the rabbit's nose, p =
            // 6 and a = 4 give row 6, column 3: (0.02976012, 725.3961).
            const XY want = kAnimalPlaces[static_cast<std::size_t>(p)][static_cast<std::size_t>(a - 1)];
            // The rabbit's right hand item is the single piece with a scale other than 1, and it
            // is uniform on all three axes.
            const float scale = animal == ANIMAL::rabbit && p == static_cast<int>(PART::hand_item_right) ? 0.6f : 1.0f;
            SCOPED_TRACE(Teeth_Skin_Animals::GetAnimalsStr(animal) + " " + bone);
            // This holds for pieces the table leaves empty too: dressing an animal shows all
            // fourteen bones, and those without a suffix carry the bare-name picture at the
            // origin.
            EXPECT_TRUE(Visible(bone));
            // A piece without a suffix shows the bare animal name.
            EXPECT_EQ(Shown(bone), "animals/" + Teeth_Skin_Animals::GetAnimalsStr(animal) +
                                       Teeth_Skin_Animals::GetAnimalsPartStr(animal, static_cast<PART>(p)));
            EXPECT_EQ(Position(bone).x, want.x);
            EXPECT_EQ(Position(bone).y, want.y);
            // Disturb put z at 9, so a zero here means the setter writes the whole vector and not
            // just x and y.
            EXPECT_EQ(Position(bone).z, 0.0f);
            EXPECT_EQ(Scale(bone).x, scale);
            EXPECT_EQ(Scale(bone).y, scale);
            EXPECT_EQ(Scale(bone).z, scale);
        }
    }
}

// Starting from the rabbit matters, since it leaves a piece with both an offset and a 0.6 scale
// that taking the costume off has to reset.
TEST_F(CostumePlacementTest, NoAnimalHidesEveryPieceAtTheOrigin) {
    Teeth_Skin_Animals::SetAnimals(anim, ANIMAL::rabbit);
    Disturb(AnimalBones());
    // Disturb has just hidden the bones. They are shown again so that the check for hidden bones
    // below can fail if `none` does nothing.
    for (const std::string& bone : AnimalBones()) Bone(bone)->SetVisible(true);
    Teeth_Skin_Animals::SetAnimals(anim, ANIMAL::none);
    for (const std::string& bone : AnimalBones()) {
        EXPECT_FALSE(Visible(bone)) << bone;
        // Hiding is not enough: the place and scale are reset as well, so the next costume does
        // not start from old values.
        EXPECT_EQ(Position(bone), (engine::Vec3{0, 0, 0})) << bone;
        EXPECT_EQ(Scale(bone), (engine::Vec3{1, 1, 1})) << bone;
    }
}

// A region list limits the call to its own pieces, and the others keep both picture and place from
// the earlier animal. Deer and rabbit differ in each value compared here, so a piece wrongly
// touched or wrongly skipped shows up.
TEST_F(CostumePlacementTest, OneRegionLeavesTheOtherPiecesAsTheyWere) {
    Teeth_Skin_Animals::SetAnimals(anim, ANIMAL::deer);
    Teeth_Skin_Animals::SetAnimals(anim, ANIMAL::rabbit, {REGION::accessories});
    // The carrot, small, in the right hand.
    EXPECT_EQ(Shown("Animals_HandItemR"), "animals/rabbit_carrot");
    EXPECT_FLOAT_EQ(Position("Animals_HandItemR").x, -167.4233f);
    EXPECT_FLOAT_EQ(Position("Animals_HandItemR").y, -6.880413f);
    EXPECT_EQ(Scale("Animals_HandItemR"), (engine::Vec3{0.6f, 0.6f, 0.6f}));
    EXPECT_EQ(Shown("Animals_LegL"), "animals/rabbit_leg");
    EXPECT_FLOAT_EQ(Position("Animals_LegL").x, -283.3897f);
    // The rabbit has no tail suffix, so the tail bone changes to the bare name instead of keeping
    // the deer's picture.
    EXPECT_EQ(Shown("Animals_Tail"), "animals/rabbit");
    // The top and the hands are still the deer's.
    EXPECT_EQ(Shown("Animals_EarL"), "animals/deer_ear");
    EXPECT_FLOAT_EQ(Position("Animals_EarL").x, -502.7557f);
    EXPECT_EQ(Shown("Animals_HornR"), "animals/deer_horn");
    EXPECT_EQ(Shown("Animals_HandL"), "animals/deer_hand");
    EXPECT_FLOAT_EQ(Position("Animals_HandL").y, 465.0165f);

    // Regions in another order, or twice, dress the same.
    Teeth_Skin_Animals::SetAnimals(anim, ANIMAL::pig, {REGION::bottom, REGION::top, REGION::bottom, REGION::none});
    // Top and bottom between them reach every piece but the two hand items. The legs and the tail,
    // which `accessories` dressed above, change again here, so regions may overlap.
    for (int p = 0; p < 14; ++p) {
        if (p == static_cast<int>(PART::hand_item_left) || p == static_cast<int>(PART::hand_item_right)) continue;
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test: 0 for "animals/pig" or "animals/pig_...", npos for another animal.
        EXPECT_EQ(Shown(kAnimalBones[p]).rfind("animals/pig", 0), 0u) << kAnimalBones[p];
    }
    // Neither region covers the hand items, so the carrot from two calls ago is still there.
    EXPECT_EQ(Shown("Animals_HandItemR"), "animals/rabbit_carrot");
}

TEST_F(CostumePlacementTest, AnimalPartRectangles) {
    // The deer has no left eye in the placement table and `none` has no pieces at all. Both give a
    // default rectangle and not an error.
    EXPECT_EQ(Teeth_Skin_Animals::GetAnimalPartRect(anim, ANIMAL::deer, PART::eye_left), Teeth_Skin_General::Rect{});
    EXPECT_EQ(Teeth_Skin_Animals::GetAnimalPartRect(anim, ANIMAL::none, PART::nose), Teeth_Skin_General::Rect{});
    // The pivot offset counts in fractions of the picture and enters with its sign turned: for a
    // picture of 200 x 300 with pivot (0, -0.5), x is 0 and y is 0.5 * 300 = 150. The size passes
    // through unchanged.
    EXPECT_EQ(Teeth_Skin_Animals::GetAnimalPartRect(anim, ANIMAL::deer, PART::horn_right),
              (Teeth_Skin_General::Rect{0, 150, 200, 300}));
}

// The suit placement: position, keyed depth, scale and Euler angles per bone top ... item4.
struct SuitPlace {
    // Defaults describe a bone without a piece: at the origin, unit scale, unturned, depth 0. A
    // `{}` in the rows below therefore still demands a full reset.
    float x = 0, y = 0;
    int depth = 0;
    // A negative sx mirrors the picture, as for the cowboy's second item.
    float sx = 1, sy = 1, sz = 1;
    float angle = 0;
};
// For pieces at their natural size: scale stays 1 on all axes, including z.
SuitPlace P(float x, float y, int depth = 0) { return {x, y, depth}; }
// For scaled pieces, whose z scale is 0 and not 1. Depth is fixed at 0, so a piece needing both a
// scale and a depth has to be written out in full.
SuitPlace S(float x, float y, float sx, float sy, float angle = 0) { return {x, y, 0, sx, sy, 0, angle}; }

// Position, scale and angle are set on the bone at once, but depth reaches it through clip keys.
// That is why each suit is followed by a clip and a frame before anything is read.
TEST_F(CostumePlacementTest, EverySuitBoneIsDressedPlacedAndLayered) {
    struct Row {
        SUIT suit;
        std::array<SuitPlace, 6> place;
    };
    // The six places follow SUITS_BONE_PART order: top, bottom, item1 to item4. The pirat's second
    // item is written out because it is turned by -9 at unit scale, and S would give it a z scale
    // of 0.
    const Row rows[] = {
        {SUIT::cowboy, {P(6.756623f, 1263.489f), P(9.216287f, 175.1095f, 10), S(-517.0512f, 281.5671f, 0.7f, 0.7f),
                        S(535.3815f, 281.5671f, -0.7f, 0.7f), P(32.26517f, 442.4938f, 1), {}}},
        {SUIT::gnome, {P(50.65769f, 1224.465f), P(4.499525f, 130.3002f, 19), P(-360.9829f, 336.0876f),
                       P(10.48594f, 477.337f), P(11.22607f, 357.0352f, 2), {}}},
        {SUIT::injun, {P(0.1181412f, 1290.855f, 10), P(8.648754f, 275.5233f, 10), S(-650.6751f, 860.588f, -0.8f, 0.8f),
                       S(652.4304f, 858.5334f, 0.8f, 0.8f), P(-613.8471f, 383.2802f), {}}},
        {SUIT::king, {P(12.09565f, 1382.552f), P(-1.503068f, 311.0546f, 10), S(-470.6846f, 346.5912f, 0.7f, 0.7f),
                      S(485.0811f, 337.0753f, 0.7f, 0.7f), {}, {}}},
        {SUIT::mage, {P(-3.878131f, 1354.038f), P(5.959333f, 292.3986f, 10), S(641.0478f, 377.3544f, 0.8f, 0.8f),
                      S(-550.119f, 295.5185f, 0.8f, 0.8f), {}, {}}},
        {SUIT::mexican, {P(11.38847f, 1296.788f), P(3.320929f, 355.7203f, 10),
                         S(-595.152f, 460.6046f, 0.8f, 0.8f, -23.1f), S(611.772f, 456.9792f, 0.8f, 0.8f, 15.9f), {}, {}}},
        {SUIT::pirat, {P(8.640924f, 1217.109f, 1), P(8.512566f, 83.42799f, 1), P(523.6415f, 443.028f),
                       {-409.306f, 257.4694f, 0, 1, 1, 1, -9}, P(121.6979f, 826.0239f), P(2.610797f, 366.8396f, 10)}},
        {SUIT::sailor, {P(8.640924f, 1135.369f), P(4.464142f, 289.8982f, 1), P(435.7827f, 235.7513f),
                        P(-557.9586f, 265.0206f), {}, {}}},
    };
    for (const Row& r : rows) {
        Disturb(SuitBones());
        Teeth_Skin_Suits::SetSuits(anim, r.suit);
        // Without a playing clip the new depth would sit in the keys and Depth() would still
        // report the old one. The clip has to leave position, scale and angle alone, as those are
        // read after it too.
        L::PlayAnimation(anim, "UpdateSkin");
        StepFrames(1);
        for (int b = 0; b < 6; ++b) {
            const std::string bone = skintest::kSuitBones[b];
            const SuitPlace& want = r.place[static_cast<std::size_t>(b)];
            const std::string picture = Teeth_Skin_Suits::GetFullSuitsStr(r.suit, static_cast<SUIT_BONE>(b));
            SCOPED_TRACE(picture + " on " + bone);
            EXPECT_TRUE(Visible(bone));
            // The one picture left out in SetUp falls back to the empty texture. Its bone is still
            // visible, placed and given depth 10, so a missing picture does not stop the rest of
            // the dressing.
            EXPECT_EQ(Shown(bone), picture == "pirat_item_4" ? "Teeth/_EmptyTexture" : "suits/" + picture);
            EXPECT_EQ(Position(bone), (engine::Vec3{want.x, want.y, 0}));
            EXPECT_EQ(Scale(bone), (engine::Vec3{want.sx, want.sy, want.sz}));
            // Disturb turned every bone by 45, so suits without an angle of their own have to
            // write a zero.
            EXPECT_EQ(Angles(bone), (engine::Vec3{0, 0, want.angle}));
            EXPECT_EQ(Bone(bone)->Depth(), want.depth);
        }
    }
}

// The mexican goes on first because its hands are turned by -23.1 and 15.9, which the king, having
// no angles, must undo. A suit bone without its own piece is not hidden: it shows the bare suit
// name.
TEST_F(CostumePlacementTest, AKingsSpareItemsShowTheBareNameAtTheOrigin) {
    Teeth_Skin_Suits::SetSuits(anim, SUIT::mexican);
    Teeth_Skin_Suits::SetSuits(anim, SUIT::king);
    for (const char* bone : {"Suits_Item3", "Suits_Item4"}) {
        EXPECT_TRUE(Visible(bone));
        EXPECT_EQ(Shown(bone), "suits/king");
        EXPECT_EQ(Position(bone), (engine::Vec3{0, 0, 0}));
    }
    // The mexican's turned hands are straight again.
    EXPECT_EQ(Angles("Suits_Item1"), (engine::Vec3{0, 0, 0}));
}

// The pirat has depths 1, 1 and 10 on its top, bottom and item4, so a removal that forgot the
// depth keys would be seen.
TEST_F(CostumePlacementTest, NoSuitHidesAllSixBones) {
    Teeth_Skin_Suits::SetSuits(anim, SUIT::pirat);
    Teeth_Skin_Suits::SetSuits(anim, SUIT::none);
    // Depth returns to 0 only when a clip applies the rewritten keys, so the clip runs for an
    // undressed tooth as well.
    L::PlayAnimation(anim, "UpdateSkin");
    StepFrames(1);
    for (const std::string& bone : SuitBones()) {
        EXPECT_FALSE(Visible(bone)) << bone;
        EXPECT_EQ(Position(bone), (engine::Vec3{0, 0, 0})) << bone;
        EXPECT_EQ(Bone(bone)->Depth(), 0) << bone;
    }
}

// A bone list works like the animals' regions: only item1 and item4 become the cowboy's. The
// remaining bones keep the injun's picture, place, scale and depth.
TEST_F(CostumePlacementTest, SomeSuitBonesLeaveTheOthersAlone) {
    Teeth_Skin_Suits::SetSuits(anim, SUIT::injun);
    Teeth_Skin_Suits::SetSuits(anim, SUIT::cowboy, {SUIT_BONE::item1, SUIT_BONE::item4});
    EXPECT_EQ(Shown("Suits_Item1"), "suits/cowboy_item_1");
    EXPECT_FLOAT_EQ(Position("Suits_Item1").x, -517.0512f);
    // The cowboy has no fourth item, so naming that bone puts the bare suit name on it.
    EXPECT_EQ(Shown("Suits_Item4"), "suits/cowboy");
    EXPECT_EQ(Shown("Suits_Top"), "suits/injun_top");
    EXPECT_FLOAT_EQ(Position("Suits_Top").y, 1290.855f);
    EXPECT_EQ(Scale("Suits_Item2"), (engine::Vec3{0.8f, 0.8f, 0}));
    L::PlayAnimation(anim, "UpdateSkin");
    StepFrames(1);
    // The cowboy's own top has depth 0, so a 10 shows that the keys of bones outside the list were
    // not rewritten.
    EXPECT_EQ(Bone("Suits_Top")->Depth(), 10);
}

// A picker part can cover several bones: the gnome's bottom is both Suits_Bottom and Suits_Item3,
// while the top and the first item stay shown.
TEST_F(CostumePlacementTest, ShowingAPickerPartSetsTheVisibleFlagOfItsBones) {
    Teeth_Skin_Suits::SetSuits(anim, SUIT::gnome);
    Teeth_Skin_Suits::ShowSuitPart(anim, SUIT::gnome, SUIT_PART::bottom, false);
    EXPECT_FALSE(Visible("Suits_Bottom"));
    EXPECT_FALSE(Visible("Suits_Item3"));
    EXPECT_TRUE(Visible("Suits_Top"));
    EXPECT_TRUE(Visible("Suits_Item1"));
    // Hiding a part clears the visible flag and leaves the bone's object active. Code that looks
    // at Active() to see whether a part is shown would get the wrong answer.
    EXPECT_TRUE(Bone("Suits_Bottom")->Active());
    Teeth_Skin_Suits::ShowSuitPart(anim, SUIT::gnome, SUIT_PART::bottom, true);
    EXPECT_TRUE(Visible("Suits_Bottom"));
    EXPECT_TRUE(Visible("Suits_Item3"));
    // Dressing again shows what a picker part hid.
    Teeth_Skin_Suits::ShowSuitPart(anim, SUIT::gnome, SUIT_PART::accesory, false);
    Teeth_Skin_Suits::SetSuits(anim, SUIT::gnome);
    EXPECT_TRUE(Visible("Suits_Item2"));
}

TEST_F(CostumePlacementTest, SuitRectanglesAndFlatScalesStillDraw) {
    EXPECT_EQ(Teeth_Skin_Suits::GetSuitsRect(anim, SUIT::king, SUIT_BONE::top), (Teeth_Skin_General::Rect{0, 0, 100, 100}));
    // Item3 has no king picture of its own, so this is the rectangle of the bare "king" picture.
    // Animals differ here: their missing eye gives an empty rectangle.
    EXPECT_EQ(Teeth_Skin_Suits::GetSuitsRect(anim, SUIT::king, SUIT_BONE::item3), (Teeth_Skin_General::Rect{0, 0, 100, 100}));
    EXPECT_EQ(Teeth_Skin_Suits::GetSuitsRect(anim, SUIT::pirat, SUIT_BONE::item4), Teeth_Skin_General::Rect{});
    // The items' scales have z 0; the drawn box must stay finite and wide.
    Teeth_Skin_Suits::SetSuits(anim, SUIT::cowboy);
    // Builds the drawn shape now, so the bounds include the suit just put on without waiting for a
    // frame.
    anim->RebuildNow();
    const engine::Bounds b = anim->LocalBounds();
    const engine::Vec3 lo = b.Min(), hi = b.Max();
    // A scale of 0 on z has no inverse, so code that divides by the scale would bring infinities
    // or NaNs into the box.
    EXPECT_TRUE(std::isfinite(lo.x) && std::isfinite(hi.x) && std::isfinite(lo.y) && std::isfinite(hi.y));
    // The cowboy's items sit at x = -517.0512 and 535.3815, so the box passes 500 on both sides
    // when they are drawn at their places.
    EXPECT_LT(lo.x, -500.0f);
    EXPECT_GT(hi.x, 500.0f);
}

// --- The beach costume ---

TEST_F(CostumePlacementTest, BeachPartsShowTheFirstNPiecesInTheirPlaces) {
    // The part type fixes how many pieces are used, and the tooth type picks the pictures and the
    // layout. Pieces count from 1, while fangSix counts from 0.
    Teeth_Skin_BeachSkin::SetBeachParts(anim, TEETH::fang, BEACH::six);
    const XY fangSix[] = {{-337.0026f, 1174.728f}, {318.0379f, 1144.532f}, {321.4094f, 667.8367f},
                          {314.5946f, 248.5182f},  {-274.7164f, 248.4608f}, {-313.6403f, 676.923f}};
    for (int id = 1; id <= 8; ++id) {
        const std::string bone = "BeachPart_Item" + std::to_string(id);
        SCOPED_TRACE(bone);
        // Stops the test if the lookup by number and the lookup by name disagree, since the later
        // checks mix the two.
        ASSERT_EQ(Teeth_Skin_BeachSkin::GetBonePart(anim, id), Bone(bone));
        // Unlike a suit's hidden part, a beach piece that is not used has its whole object
        // switched off.
        EXPECT_EQ(Bone(bone)->Active(), id <= 6);
        if (id > 6) continue;
        EXPECT_EQ(Shown(bone), "beach_parts/fang_2_" + std::to_string(id));
        EXPECT_EQ(Position(bone), (engine::Vec3{fangSix[id - 1].x, fangSix[id - 1].y, 0}));
    }
    // Fewer pieces: the rest go, and the shown ones start again from the rig's picture.
    Teeth_Skin_BeachSkin::SetBeachParts(anim, TEETH::molar, BEACH::four);
    for (int id = 1; id <= 8; ++id) {
        const std::string bone = "BeachPart_Item" + std::to_string(id);
        // Going from six to four turns pieces 5 and 6 off, while 7 and 8 were off already.
        EXPECT_EQ(Bone(bone)->Active(), id <= 4) << bone;
        if (id <= 4) {
            EXPECT_EQ(Shown(bone), "beach_parts/molar_1_" + std::to_string(id));
        }
    }
    // The fang's fourth piece was at x = 314.5946, so this value shows that the places change
    // along with the pictures.
    EXPECT_FLOAT_EQ(Position("BeachPart_Item4").x, 294.3289f);
    Teeth_Skin_BeachSkin::SetBeachParts(anim, TEETH::molar, BEACH::eight);  // no pictures in the fixture
    // The piece showed molar_1_1 a moment ago. With no picture for the new set it goes blank
    // instead of keeping the old one.
    EXPECT_EQ(Shown("BeachPart_Item1"), "Teeth/_EmptyTexture");
    // The number of active pieces follows the part type alone, even when no picture was found.
    EXPECT_TRUE(Bone("BeachPart_Item8")->Active());
    Teeth_Skin_BeachSkin::SetBeachParts(anim, TEETH::molar, BEACH::none);
    for (int id = 1; id <= 8; ++id) EXPECT_FALSE(Teeth_Skin_BeachSkin::GetBonePart(anim, id)->Active()) << id;
    // Numbers run from 1 to 8; one past the end gives null, so callers looping over ids have to
    // check or stay in range.
    EXPECT_EQ(Teeth_Skin_BeachSkin::GetBonePart(anim, 9), nullptr);
}

// The bare body swaps five bones: the body and both arms take pictures named after the tooth,
// while both cheeks share one picture.
TEST_F(CostumePlacementTest, TheBareBodyGoesOnAndComesOff) {
    Teeth_Skin_Teeth::SetTeeth(anim, TEETH::incisor);
    Teeth_Skin_BeachSkin::SetBeachSkin(anim, TEETH::incisor, NAKED::naked);
    EXPECT_EQ(Shown("Body"), "beach_skin/incisor_naked");
    EXPECT_EQ(Shown("CheekL"), "beach_skin/cheek_naked");
    EXPECT_EQ(Shown("CheekR"), "beach_skin/cheek_naked");
    EXPECT_EQ(Shown("Beach_HandL"), "beach_skin/incisor_arm_1");
    EXPECT_EQ(Shown("Beach_HandR"), "beach_skin/incisor_arm_2");
    // Taking it off brings back the tooth's own body, whichever it is, never the rig's molar.
    for (TEETH body : {TEETH::incisor, TEETH::fang, TEETH::molar}) {
        // The tooth is set first because taking the costume off has to return to this body. The
        // atlas holds a bare body for the incisor only, so the fang and molar rounds also cover
        // going on and off without such a picture.
        Teeth_Skin_Teeth::SetTeeth(anim, body);
        Teeth_Skin_BeachSkin::SetBeachSkin(anim, body, NAKED::naked);
        Teeth_Skin_BeachSkin::SetBeachSkin(anim, body, NAKED::none);
        const std::string name = Teeth_Skin_Teeth::GetTeethBodyStr(body);
        EXPECT_EQ(Shown("Body"), "Teeth/" + name) << name;
        EXPECT_EQ(Shown("CheekL"), "Teeth/cheek") << name;
        // The arms belong to the beach costume alone, so they go back to the empty texture and not
        // to a tooth picture.
        EXPECT_EQ(Shown("Beach_HandL"), "Teeth/_EmptyTexture") << name;
        EXPECT_EQ(Shown("Beach_HandR"), "Teeth/_EmptyTexture") << name;
    }
}

}  // namespace
