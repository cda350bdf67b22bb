/*
 * Dresses a tooth rig as an animal by turning an animal and a part into a bone, a picture name, a
 * place and a scale. Pictures and places come from two tables with one row per part and one column
 * per animal, and the bone list uses the same part numbers, so the three must keep one order.
 * Out-of-range input gives an empty or default value instead of an index. Dressing goes region by
 * region: plan the swaps, apply them, then place the bones.
 */
#include "teeth/Teeth_Skin_Animals.h"

#include <algorithm>
#include <array>
#include <optional>

#include "teeth/LimbwiseController.h"
#include "teeth/TeethRigNames.h"

using ANIMALS_TYPE = Teeth_Skin_Animals::ANIMALS_TYPE;
using ANIMALS_REGION = Teeth_Skin_Animals::ANIMALS_REGION;
using ANIMALS_PART = Teeth_Skin_Animals::ANIMALS_PART;

namespace {

// COUNT sizes the tables below, so a part added to the enum grows them all and has to be given its
// row in each.
constexpr int kParts = static_cast<int>(ANIMALS_PART::COUNT);
// `none` has no column, so animal values 1 to 4 map to columns 0 to 3.
constexpr int kAnimals = 4;

// The part's bone is TeethRigNames::kAnimalsBones at the part's index.
struct PartRow {
    // Suffix per animal deer, panda, pig, rabbit; "" where the animal has no such piece.
    std::array<const char*, kAnimals> suffix;
};
// GetAnimalsBoneStr indexes the bone list after checking only against kParts, so a shorter list
// would be read past its end.
static_assert(TeethRigNames::kAnimalsBones.size() == kParts, "one bone per animal part");

// Rows follow the order of ANIMALS_PART. For the rabbit's hand_item_right, row 10 and column 3
// give "_carrot". A row left out still compiles but holds null pointers, which cannot be made into
// a std::string, so a part without pieces needs a row of "".
constexpr std::array<PartRow, kParts> kPartRows{{
    /* Animals_HornL */ {{"_horn", "", "", ""}},
    /* Animals_HornR */ {{"_horn", "", "", ""}},
    /* Animals_EarL */ {{"_ear", "_ear", "_ear", "_ear"}},
    /* Animals_EarR */ {{"_ear", "_ear", "_ear", "_ear"}},
    /* Animals_EyeL */ {{"", "_eye", "", ""}},
    /* Animals_EyeR */ {{"", "_eye", "", ""}},
    /* Animals_Nose */ {{"_nose", "_nose", "_nose", "_nose"}},
    /* Animals_HandL */ {{"_hand", "_hand", "_hand", "_hand"}},
    /* Animals_HandR */ {{"_hand", "_hand", "_hand", "_hand"}},
    /* Animals_HandItemL */ {{"", "", "", ""}},
    /* Animals_HandItemR */ {{"", "", "", "_carrot"}},
    /* Animals_LegL */ {{"_leg", "_leg", "_leg", "_leg"}},
    /* Animals_LegR */ {{"_leg", "_leg", "_leg", "_leg"}},
    /* Animals_Tail */ {{"", "", "_tail", ""}},
}};

// Placement per part and animal; an empty slot means (0, 0).
using Place = std::optional<engine::Vec2>;
// The table is built on the first call and kept, so the returned reference stays valid for later
// calls.
const std::array<std::array<Place, kAnimals>, kParts>& Places() {
    using V = engine::Vec2;
    static const std::array<std::array<Place, kAnimals>, kParts> places{{
        /* horn_left */ {V{-424.7027f, 1223.685f}, std::nullopt, std::nullopt, std::nullopt},
        /* horn_right */ {V{427.8157f, 1225.166f}, std::nullopt, std::nullopt, std::nullopt},
        /* ear_left */
        {V{-502.7557f, 1183.709f}, V{-537.2802f, 1219.905f}, V{-535.1063f, 1139.474f}, V{-494.433f, 1194.502f}},
        /* ear_right */
        {V{505.4089f, 1181.656f}, V{538.7876f, 1220.518f}, V{536.6138f, 1142.26f}, V{487.2759f, 1187.113f}},
        /* eye_left */ {std::nullopt, V{-327.7922f, 789.7559f}, std::nullopt, std::nullopt},
        /* eye_right */ {std::nullopt, V{326.5065f, 790.3689f}, std::nullopt, std::nullopt},
        /* nose */
        {V{1.631238f, 706.123f}, V{0.0f, 701.3635f}, V{3.164425f, 725.6655f}, V{0.02976012f, 725.3961f}},
        /* hand_left */
        {V{-458.0237f, 465.0165f}, V{-620.0844f, 564.2209f}, V{-518.8228f, 459.7949f}, V{-543.9001f, 456.6602f}},
        /* hand_right */
        {V{462.8559f, 468.6764f}, V{622.8776f, 572.6005f}, V{512.1227f, 465.01f}, V{562.2773f, 458.7407f}},
        /* hand_item_left */ {std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        /* hand_item_right */ {std::nullopt, std::nullopt, std::nullopt, V{-167.4233f, -6.880413f}},
        /* leg_left */
        {V{-294.8814f, 54.8177f}, V{-288.2145f, 83.9385f}, V{-288.2145f, 83.9385f}, V{-283.3897f, 57.40192f}},
        /* leg_right */
        {V{302.4425f, 54.81771f}, V{287.4632f, 82.90306f}, V{306.4498f, 63.91651f}, V{301.6249f, 59.09168f}},
        /* tail */ {std::nullopt, std::nullopt, V{563.296f, 387.2336f}, std::nullopt},
    }};
    return places;
}

// 0 ... 3 for deer ... rabbit; -1 for `none` and out-of-range animals.
int AnimalIndex(ANIMALS_TYPE type) {
    // The rabbit (4) becomes 3. `none` (0) becomes -1 and COUNT (5) becomes 4, and both fail the
    // range check.
    const int index = static_cast<int>(type) - 1;
    return index >= 0 && index < kAnimals ? index : -1;
}

int PartIndex(ANIMALS_PART part) {
    // Parts start at 0 with horn_left, so no shift is needed here, unlike for animals.
    const int index = static_cast<int>(part);
    return index >= 0 && index < kParts ? index : -1;
}

}  // namespace

std::string Teeth_Skin_Animals::GetAnimalsStr(ANIMALS_TYPE type) {
    switch (type) {
        case ANIMALS_TYPE::deer: return "deer";
        case ANIMALS_TYPE::panda: return "panda";
        case ANIMALS_TYPE::pig: return "pig";
        case ANIMALS_TYPE::rabbit: return "rabbit";
        default: return "";
    }
}

std::string Teeth_Skin_Animals::GetAnimalsBoneStr(ANIMALS_PART part) {
    const int p = PartIndex(part);
    return p < 0 ? "" : TeethRigNames::kAnimalsBones[static_cast<std::size_t>(p)];
}

std::string Teeth_Skin_Animals::GetAnimalsPartStr(ANIMALS_TYPE type, ANIMALS_PART part) {
    const int a = AnimalIndex(type);
    const int p = PartIndex(part);
    // Both indices must pass before the casts: -1 as std::size_t would be a huge index.
    if (a < 0 || p < 0) return "";
    return kPartRows[static_cast<std::size_t>(p)].suffix[static_cast<std::size_t>(a)];
}

std::vector<ANIMALS_PART> Teeth_Skin_Animals::GetAnimalsPartByRegion(ANIMALS_REGION region) {
    using P = ANIMALS_PART;
    switch (region) {
        case ANIMALS_REGION::top:
            return {P::horn_left, P::horn_right, P::ear_left, P::ear_right, P::eye_left, P::eye_right, P::nose};
        case ANIMALS_REGION::bottom: return {P::hand_left, P::hand_right, P::leg_left, P::leg_right, P::tail};
        // Legs and tail are listed here as well as under `bottom`, so either region alone dresses
        // them and both together dress them twice with the same result.
        case ANIMALS_REGION::accessories:
            return {P::hand_item_left, P::hand_item_right, P::leg_left, P::leg_right, P::tail};
        default: return {};
    }
}

engine::Vec3 Teeth_Skin_Animals::GetAnimalsPartPosition(ANIMALS_TYPE type, ANIMALS_PART part) {
    const int a = AnimalIndex(type);
    const int p = PartIndex(part);
    if (a < 0 || p < 0) return {};
    const Place& place = Places()[static_cast<std::size_t>(p)][static_cast<std::size_t>(a)];
    // An empty slot must not be dereferenced. The pig's tail gives (563.296, 387.2336, 0), while
    // the deer's slot is empty and gives the origin.
    return place ? engine::Vec3{place->x, place->y, 0.0f} : engine::Vec3{};
}

engine::Vec3 Teeth_Skin_Animals::GetAnimalsPartScale(ANIMALS_TYPE type, ANIMALS_PART part) {
    // The rabbit's carrot is the one piece drawn smaller than its picture.
    if (type == ANIMALS_TYPE::rabbit && part == ANIMALS_PART::hand_item_right) return {0.6f, 0.6f, 0.6f};
    // Full size is also the answer for `none`, which lets SetAnimals undo the carrot's 0.6 when
    // the costume changes.
    return {1.0f, 1.0f, 1.0f};
}

bool Teeth_Skin_Animals::IsPartExist(const std::vector<ANIMALS_PART>& parts, ANIMALS_PART part) {
    return std::find(parts.begin(), parts.end(), part) != parts.end();
}

engine::Bone* Teeth_Skin_Animals::GetAnimalsBone(Animation* anim, ANIMALS_PART part) {
    return LimbwiseController::GetBone(anim, GetAnimalsBoneStr(part));
}

// Regions are handled in the order given, and repeating one only repeats its work. Bones of parts
// outside the given regions are neither moved nor rescaled here.
void Teeth_Skin_Animals::SetAnimals(Animation* anim, ANIMALS_TYPE type, const std::vector<ANIMALS_REGION>& regionArr) {
    const std::string name = GetAnimalsStr(type);
    const Atlas atlas = SkinAtlas(SKIN_INFORMATION_TYPE::animals);
    // One slot per part, indexed by part number and kept across regions. A slot stays empty until
    // a region names its part, and a part named again overwrites its own slot instead of adding a
    // second swap.
    std::vector<std::optional<BoneImagesStruct>> entries(kParts);
    for (ANIMALS_REGION region : regionArr) {
        const std::vector<ANIMALS_PART> parts = GetAnimalsPartByRegion(region);
        // 1. Plan the region's swaps; pieces start at their picture's own size.
        for (int p = 0; p < kParts; ++p) {
            const auto part = static_cast<ANIMALS_PART>(p);
            if (!IsPartExist(parts, part)) continue;
            const std::string bone = GetAnimalsBoneStr(part);
            // The rabbit's right hand item becomes "rabbit_carrot". With an empty suffix the name
            // is the animal alone, so the deer's left hand item asks for "deer".
            const std::string picture = name + GetAnimalsPartStr(type, part);
            entries[static_cast<std::size_t>(p)] = BoneImagesStruct(bone, "_EmptyTexture", picture, atlas);
            // A missing bone or transform skips only the scaling; the swap stays planned.
            if (engine::Bone* b = GetAnimalsBone(anim, part); b && b->Transform()) {
                b->Transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
            }
        }
        // 2. Apply everything planned so far (earlier regions again too: each swap restores first).
        SetBone(anim, entries);
        // 3. Place the region's pieces.
        for (int p = 0; p < kParts; ++p) {
            const auto part = static_cast<ANIMALS_PART>(p);
            if (!IsPartExist(parts, part)) continue;
            if (engine::Bone* b = GetAnimalsBone(anim, part); b && b->Transform()) {
                // Position and scale are both written every time, so nothing carries over from an
                // earlier costume. The carrot ends at (-167.4233, -6.880413, 0) with scale 0.6,
                // replacing the 1 set before the swap.
                b->Transform()->SetLocalPosition(GetAnimalsPartPosition(type, part));
                b->Transform()->SetLocalScale(GetAnimalsPartScale(type, part));
            }
        }
    }
}

void Teeth_Skin_Animals::SetAnimals(Animation* anim, ANIMALS_TYPE type) {
    SetAnimals(anim, type, {ANIMALS_REGION::top, ANIMALS_REGION::bottom, ANIMALS_REGION::accessories});
}

Teeth_Skin_General::Rect Teeth_Skin_Animals::GetAnimalPartRect(Animation* anim, ANIMALS_TYPE type, ANIMALS_PART part) {
    const std::string suffix = GetAnimalsPartStr(type, part);
    // Without this check the bare animal name would be looked up as if it were a piece.
    if (suffix.empty()) return {};
    return GetBoneTextureRect(anim, GetAnimalsStr(type) + suffix, GetAnimalsBoneStr(part),
                              SkinAtlas(SKIN_INFORMATION_TYPE::animals));
}

std::vector<int> Teeth_Skin_Animals::GetSubItemIdArray([[maybe_unused]] int itemGroupId,
                                                       [[maybe_unused]] Teeth_Skin_Sex::SEX_TYPE sexType) {
    // `accessories` is not offered as a sub-item, although the SetAnimals overload without regions
    // includes it.
    return {static_cast<int>(ANIMALS_REGION::top), static_cast<int>(ANIMALS_REGION::bottom)};
}
