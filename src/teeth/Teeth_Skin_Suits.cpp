/*
 * Dresses a tooth in a suit by combining two tables indexed by suit and bone part: one gives the
 * picture suffix, the other the position, depth, scale and turn. SetSuits plans the swaps, has the
 * shared SetBone carry them out and then places the bones, touching only the parts it was given.
 * The picker side groups bones into larger parts, which ShowSuitPart hides or shows without
 * changing pictures. Since dressing a bone makes it visible again, ShowSuitPart has to follow
 * SetSuits to have a lasting effect.
 */
#include "teeth/Teeth_Skin_Suits.h"

#include <algorithm>
#include <array>
#include <optional>

#include "teeth/LimbwiseController.h"
#include "teeth/TeethRigNames.h"

using SUITS_TYPE = Teeth_Skin_Suits::SUITS_TYPE;
using SUITS_PART = Teeth_Skin_Suits::SUITS_PART;
using SUITS_BONE_PART = Teeth_Skin_Suits::SUITS_BONE_PART;
using Placement = Teeth_Skin_Suits::Placement;

namespace {

constexpr int kBones = static_cast<int>(SUITS_BONE_PART::COUNT);
// The suits from `cowboy` to `sailor`, without `none`; both tables below have one row for each, in
// enum order.
constexpr int kSuits = 8;

// The bone of each bone part is TeethRigNames::kSuitsBones at the part's index.
static_assert(TeethRigNames::kSuitsBones.size() == kBones, "one bone per suit bone part");

// Suffixes per suit cowboy ... sailor and bone part top ... item4.
constexpr std::array<std::array<const char*, kBones>, kSuits> kSuffixes{{
    /* cowboy */ {"_top", "_bottom", "_item_1", "_item_1", "_item_2", ""},
    /* gnome */ {"_top", "_bottom", "_item_1", "_item_2", "_item_3", ""},
    /* injun */ {"_top", "_bottom", "_item_1", "_item_1", "_item_2", ""},
    /* king */ {"_top", "_bottom", "_item_1", "_item_2", "", ""},
    /* mage */ {"_top", "_bottom", "_item_1", "_item_2", "", ""},
    /* mexican */ {"_top", "_bottom", "_item_1", "_item_2", "", ""},
    /* pirat */ {"_top", "_bottom", "_item_1", "_item_2", "_item_3", "_item_4"},
    /* sailor */ {"_top", "_bottom", "_item_1", "_item_2", "", ""},
}};

using Slot = std::optional<Placement>;

// Builds an unscaled, unturned slot; depth is given only where it differs from 0.
constexpr Placement At(float x, float y, int depth = 0) { return {{x, y, 0.0f}, depth, {1.0f, 1.0f, 1.0f}, {}}; }
// Where the table gives a scale, its z is 0.
constexpr Placement Scaled(float x, float y, float sx, float sy, float angleZ = 0.0f) {
    // A negative `sx` mirrors the picture, which lets one picture serve both sides: cowboy's item1
    // and item2 share "_item_1", with x scales of 0.7 and -0.7.
    return {{x, y, 0.0f}, 0, {sx, sy, 0.0f}, {0.0f, 0.0f, angleZ}};
}
// For slots that turn at full size; unlike Scaled, it keeps the z scale at 1.
constexpr Placement Turned(float x, float y, float angleZ) { return {{x, y, 0.0f}, 0, {1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, angleZ}}; }

// Rows follow SUITS_TYPE from `cowboy` on and columns follow SUITS_BONE_PART, as in kSuffixes, so
// a change of order in either enum must be made in both tables. An empty slot marks a bone the
// suit does not place.
const std::array<std::array<Slot, kBones>, kSuits>& Placements() {
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    static const std::array<std::array<Slot, kBones>, kSuits> table{{
        /* cowboy */
        {At(6.756623f, 1263.489f), At(9.216287f, 175.1095f, 10), Scaled(-517.0512f, 281.5671f, 0.7f, 0.7f),
         Scaled(535.3815f, 281.5671f, -0.7f, 0.7f), At(32.26517f, 442.4938f, 1), std::nullopt},
        /* gnome */
        {At(50.65769f, 1224.465f), At(4.499525f, 130.3002f, 19), At(-360.9829f, 336.0876f), At(10.48594f, 477.337f),
         At(11.22607f, 357.0352f, 2), std::nullopt},
        /* injun */
        {At(0.1181412f, 1290.855f, 10), At(8.648754f, 275.5233f, 10), Scaled(-650.6751f, 860.588f, -0.8f, 0.8f),
         Scaled(652.4304f, 858.5334f, 0.8f, 0.8f), At(-613.8471f, 383.2802f), std::nullopt},
        /* king */
        {At(12.09565f, 1382.552f), At(-1.503068f, 311.0546f, 10), Scaled(-470.6846f, 346.5912f, 0.7f, 0.7f),
         Scaled(485.0811f, 337.0753f, 0.7f, 0.7f), std::nullopt, std::nullopt},
        /* mage */
        {At(-3.878131f, 1354.038f), At(5.959333f, 292.3986f, 10), Scaled(641.0478f, 377.3544f, 0.8f, 0.8f),
         Scaled(-550.119f, 295.5185f, 0.8f, 0.8f), std::nullopt, std::nullopt},
        /* mexican */
        {At(11.38847f, 1296.788f), At(3.320929f, 355.7203f, 10), Scaled(-595.152f, 460.6046f, 0.8f, 0.8f, -23.1f),
         Scaled(611.772f, 456.9792f, 0.8f, 0.8f, 15.9f), std::nullopt, std::nullopt},
        /* pirat */
        {At(8.640924f, 1217.109f, 1), At(8.512566f, 83.42799f, 1), At(523.6415f, 443.028f),
         Turned(-409.306f, 257.4694f, -9.0f), At(121.6979f, 826.0239f), At(2.610797f, 366.8396f, 10)},
        /* sailor */
        {At(8.640924f, 1135.369f), At(4.464142f, 289.8982f, 1), At(435.7827f, 235.7513f), At(-557.9586f, 265.0206f),
         std::nullopt, std::nullopt},
    }};
    return table;
}

int SuitIndex(SUITS_TYPE type) {
    // Shifts past `none`, which has no row: `cowboy` (1) becomes 0 and `sailor` (8) becomes 7,
    // while `none` gives -1 and COUNT (9) gives 8, which the range test turns into -1.
    const int index = static_cast<int>(type) - 1;
    return index >= 0 && index < kSuits ? index : -1;
}

int BoneIndex(SUITS_BONE_PART part) {
    // Bone parts start at 0, so unlike suits they need no shift.
    const int index = static_cast<int>(part);
    return index >= 0 && index < kBones ? index : -1;
}

}  // namespace

std::string Teeth_Skin_Suits::GetSuitsStr(SUITS_TYPE type) {
    switch (type) {
        case SUITS_TYPE::cowboy: return "cowboy";
        case SUITS_TYPE::gnome: return "gnome";
        case SUITS_TYPE::injun: return "injun";
        case SUITS_TYPE::king: return "king";
        case SUITS_TYPE::mage: return "mage";
        case SUITS_TYPE::mexican: return "mexican";
        case SUITS_TYPE::pirat: return "pirat";
        case SUITS_TYPE::sailor: return "sailor";
        default: return "";
    }
}

std::string Teeth_Skin_Suits::GetSuitsBoneStr(SUITS_BONE_PART part) {
    const int b = BoneIndex(part);
    return b < 0 ? "" : TeethRigNames::kSuitsBones[static_cast<std::size_t>(b)];
}

std::string Teeth_Skin_Suits::GetSuitsPartStr(SUITS_TYPE type, SUITS_BONE_PART part) {
    const int s = SuitIndex(type);
    const int b = BoneIndex(part);
    // Both indexes are checked before the table is read, so a cast from an arbitrary number cannot
    // reach past it.
    if (s < 0 || b < 0) return "";
    return kSuffixes[static_cast<std::size_t>(s)][static_cast<std::size_t>(b)];
}

std::string Teeth_Skin_Suits::GetFullSuitsStr(SUITS_TYPE type, SUITS_BONE_PART part) {
    // Where the suffix is empty the bare suit name remains: king with item3 gives "king", and
    // `none` gives an empty string.
    return GetSuitsStr(type) + GetSuitsPartStr(type, part);
}

Placement Teeth_Skin_Suits::GetSuitsPlacement(SUITS_TYPE type, SUITS_BONE_PART part) {
    const int s = SuitIndex(type);
    const int b = BoneIndex(part);
    if (s < 0 || b < 0) return {};
    const Slot& slot = Placements()[static_cast<std::size_t>(s)][static_cast<std::size_t>(b)];
    // An unlisted slot yields scale 1 on all three axes, not the z scale of 0 that Scaled gives.
    return slot ? *slot : Placement{};
}

// Collects bone parts first and derives the names from them at the end, so both results have the
// same length and order. Injun with `accesory` gives item1, item2 and item3; gnome with `bottom`
// gives bottom and item3; king with `accesory` gives item1 and item2.
std::vector<std::string> Teeth_Skin_Suits::GetSuitPartBoneStr(SUITS_TYPE suitType, SUITS_PART suitPart,
                                                              std::vector<SUITS_BONE_PART>* outParts) {
    std::vector<SUITS_BONE_PART> parts;
    // Top and bottom are added even for `none`, so they can be hidden or shown without a suit; the
    // items below need a real suit.
    if (suitPart == SUITS_PART::top) parts.push_back(SUITS_BONE_PART::top);
    if (suitPart == SUITS_PART::bottom) parts.push_back(SUITS_BONE_PART::bottom);
    if (SuitIndex(suitType) >= 0) {
        using B = SUITS_BONE_PART;
        if (suitPart == SUITS_PART::accesory) {
            parts.push_back(B::item1);
            parts.push_back(B::item2);
            if (suitType == SUITS_TYPE::injun) parts.push_back(B::item3);
        } else if (suitPart == SUITS_PART::bottom && suitType == SUITS_TYPE::gnome) {
            parts.push_back(B::item3);
        }
    }
    std::vector<std::string> bones;
    for (SUITS_BONE_PART p : parts) bones.push_back(GetSuitsBoneStr(p));
    // Replaces whatever the caller's list held, even when no part was found.
    if (outParts) *outParts = parts;
    return bones;
}

std::vector<std::string> Teeth_Skin_Suits::GetSuitPartBoneStr(SUITS_TYPE suitType, SUITS_PART suitPart) {
    return GetSuitPartBoneStr(suitType, suitPart, nullptr);
}

void Teeth_Skin_Suits::ShowSuitPart(Animation* anim, SUITS_TYPE suitType, SUITS_PART suitPart, bool isShow) {
    for (const std::string& name : GetSuitPartBoneStr(suitType, suitPart)) {
        // Only the flag changes; picture and placement stay, so showing the part again needs no
        // new SetSuits.
        if (engine::Bone* bone = LimbwiseController::GetBone(anim, name)) bone->SetVisible(isShow);
    }
}

// A plain membership test, so the order of the caller's list and repeated parts in it make no
// difference to SetSuits.
bool Teeth_Skin_Suits::IsPartExist(const std::vector<SUITS_BONE_PART>& parts, SUITS_BONE_PART part) {
    return std::find(parts.begin(), parts.end(), part) != parts.end();
}

engine::Bone* Teeth_Skin_Suits::GetSuitsBone(Animation* anim, SUITS_BONE_PART part) {
    return LimbwiseController::GetBone(anim, GetSuitsBoneStr(part));
}

// Works through the bones in enum order in two passes, with the swaps in between. Bones left out
// of `arrPart` keep their picture, place and depth, which allows a top of one suit with a bottom
// of another.
void Teeth_Skin_Suits::SetSuits(Animation* anim, SUITS_TYPE type, const std::vector<SUITS_BONE_PART>& arrPart) {
    const std::string name = GetSuitsStr(type);
    const Atlas atlas = SkinAtlas(SKIN_INFORMATION_TYPE::suits);
    // 1. Plan the swaps and put the bones back to scale 1, no turn and depth 0.
    std::vector<std::optional<BoneImagesStruct>> entries(kBones);
    for (int b = 0; b < kBones; ++b) {
        const auto part = static_cast<SUITS_BONE_PART>(b);
        // Leaves the entry empty, and SetBone skips empty entries.
        if (!IsPartExist(arrPart, part)) continue;
        const std::string bone = GetSuitsBoneStr(part);
        // For pirat and item4 the target is "pirat_item_4". For `none` both halves are empty, so
        // SetBone hides the bone.
        entries[static_cast<std::size_t>(b)] =
            BoneImagesStruct(bone, "_EmptyTexture", name + GetSuitsPartStr(type, part), atlas);
        if (engine::Bone* sb = GetSuitsBone(anim, part); sb && sb->Transform()) {
            sb->Transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
            sb->Transform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        }
        LimbwiseController::UpdateBoneDepth(anim, bone, 0);
    }
    // 2. Dress them.
    SetBone(anim, entries);
    // 3, 4. Place them from the suit's table.
    for (int b = 0; b < kBones; ++b) {
        const auto part = static_cast<SUITS_BONE_PART>(b);
        if (!IsPartExist(arrPart, part)) continue;
        // For `none` this is the default placement, so the hidden bones return to the origin at
        // depth 0.
        const Placement place = GetSuitsPlacement(type, part);
        if (engine::Bone* sb = GetSuitsBone(anim, part); sb && sb->Transform()) {
            sb->Transform()->SetLocalPosition(place.position);
            sb->Transform()->SetLocalEulerAngles(place.eulerAngles);
            sb->Transform()->SetLocalScale(place.scale);
        }
        // Depth is set by bone name, outside the test above, so it does not depend on the bone
        // having a transform.
        LimbwiseController::UpdateBoneDepth(anim, GetSuitsBoneStr(part), place.depth);
    }
}

void Teeth_Skin_Suits::SetSuits(Animation* anim, SUITS_TYPE type) {
    using B = SUITS_BONE_PART;
    // Naming all six bones clears what the former suit left: going from pirat to king also
    // restores item4, which king does not place.
    SetSuits(anim, type, {B::top, B::bottom, B::item1, B::item2, B::item3, B::item4});
}

Teeth_Skin_General::Rect Teeth_Skin_Suits::GetSuitsRect(Animation* anim, SUITS_TYPE type, SUITS_BONE_PART part) {
    // Uses the same full name that SetSuits shows, so the measured picture matches the dressed
    // one; the bone need not be wearing it.
    return GetBoneTextureRect(anim, GetFullSuitsStr(type, part), GetSuitsBoneStr(part),
                              SkinAtlas(SKIN_INFORMATION_TYPE::suits));
}

std::vector<int> Teeth_Skin_Suits::GetSubItemIdArray([[maybe_unused]] int itemGroupId,
                                                     [[maybe_unused]] Teeth_Skin_Sex::SEX_TYPE sexType) {
    // Top comes first, the order in which the choices are returned. `accesory` is not among them,
    // though GetSuitPartBoneStr accepts it.
    return {static_cast<int>(SUITS_PART::top), static_cast<int>(SUITS_PART::bottom)};
}
