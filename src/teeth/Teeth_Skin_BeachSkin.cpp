/*
 * Puts the beach costume on a tooth in two independent steps: the swimsuit pieces, and the bare
 * body with its cheeks and arms. Pieces are named and placed from body type, piece count and id,
 * with the places read from a constant table. Both steps return a bone to its rig picture before
 * swapping, because each swap names the picture it expects to replace. Bones of pieces the chosen
 * suit lacks are switched off.
 */
#include "teeth/Teeth_Skin_BeachSkin.h"

#include <array>

#include "teeth/LimbwiseController.h"
#include "teeth/TeethRigNames.h"

using TEETH_TYPE = Teeth_Skin_Teeth::TEETH_TYPE;
using PART_TYPE = Teeth_Skin_BeachSkin::PART_TYPE;

namespace {

// Equals the largest PART_TYPE value. It is both the width of a table row and the number of bones
// SetBeachParts visits, so a bigger suit needs this raised too.
constexpr int kMaxParts = 8;
using V = engine::Vec2;
// Per body (molar, incisor, fang), per count (four, six, eight), the places of ids 1 ... 8;
// ids above the count are never read.
using CountTable = std::array<V, kMaxParts>;
using BodyTable = std::array<CountTable, 3>;

// Indexed by the body's number, then CountIndex, then id - 1. Rows for four and six pieces are
// padded with zero vectors up to eight.
constexpr std::array<BodyTable, 3> kPlaces{{
    /* molar */
    {{{V{-206.0634f, 962.0184f}, V{332.916f, 893.6741f}, V{-327.9583f, 441.3824f}, V{294.3289f, 330.3854f}},
      {V{-285.4843f, 1025.614f}, V{235.6778f, 954.2266f}, V{384.2079f, 704.8488f}, V{262.9454f, 320.9446f},
       V{-240.0361f, 391.7749f}, V{-406.2218f, 800.8636f}},
      {V{-379.5893f, 1014.026f}, V{63.42542f, 971.6986f}, V{355.8307f, 974.1995f}, V{355.003f, 673.5181f},
       V{298.9099f, 340.3488f}, V{-268.3929f, 202.7974f}, V{-254.2085f, 484.1793f}, V{-428.1152f, 716.4891f}}}},
    /* incisor */
    {{{V{-5.430137f, 967.51447f}, V{321.46783f, 684.3276f}, V{40.892174f, 344.56842f}, V{-336.50946f, 623.97644f}},
      {V{-279.5265f, 915.6255f}, V{-60.61857f, 1020.943f}, V{379.5628f, 995.606f}, V{282.1493f, 496.1603f},
       V{36.92282f, 297.4071f}, V{-352.4278f, 387.0149f}},
      {V{-440.7422f, 1043.316f}, V{58.04954f, 1058.65f}, V{455.02f, 992.3853f}, V{319.126f, 600.2867f},
       V{289.3965f, 222.7428f}, V{13.28301f, 640.3354f}, V{-302.9026f, 278.7921f}, V{-327.7071f, 640.0386f}}}},
    /* fang */
    {{{V{-332.4437f, 1005.034f}, V{279.8389f, 1090.969f}, V{309.5627f, 447.2275f}, V{-282.4408f, 367.2558f}},
      {V{-337.0026f, 1174.728f}, V{318.0379f, 1144.532f}, V{321.4094f, 667.8367f}, V{314.5946f, 248.5182f},
       V{-274.7164f, 248.4608f}, V{-313.6403f, 676.923f}},
      {V{-323.3475f, 1080.311f}, V{186.549f, 1219.511f}, V{376.2745f, 960.3303f}, V{345.1423f, 544.8805f},
       V{272.6899f, 282.4996f}, V{-133.9516f, 362.4055f}, V{-434.4038f, 383.9514f}, V{-194.9499f, 913.0225f}}}},
}};

// 0, 1, 2 for four, six, eight; -1 otherwise.
int CountIndex(PART_TYPE partType) {
    switch (partType) {
        case PART_TYPE::four: return 0;
        case PART_TYPE::six: return 1;
        case PART_TYPE::eight: return 2;
        default: return -1;
    }
}

}  // namespace

std::string Teeth_Skin_BeachSkin::GetPartTypeStr(PART_TYPE partType) {
    // The table index plus one is the count word: `six` has index 1 and gives "2", and an unknown
    // count has -1 and gives "0".
    const int count = CountIndex(partType);
    return std::to_string(count + 1);
}

engine::Vec2 Teeth_Skin_BeachSkin::GetPartTypePos(TEETH_TYPE teethType, PART_TYPE partType, int partId) {
    const int body = static_cast<int>(teethType);
    const int count = CountIndex(partType);
    // The enum value doubles as the highest valid id, which keeps the padding out of reach. Molar,
    // `six`, id 5 reads kPlaces[0][1][4], (-240.0361, 391.7749), while id 7 gives (0, 0).
    if (body < 0 || body > 2 || count < 0 || partId < 1 || partId > static_cast<int>(partType)) return {};
    return kPlaces[static_cast<std::size_t>(body)][static_cast<std::size_t>(count)][static_cast<std::size_t>(partId - 1)];
}

engine::Bone* Teeth_Skin_BeachSkin::GetBonePart(Animation* anim, int partId) {
    return LimbwiseController::GetBone(anim, TeethRigNames::kBeachPartItem + std::to_string(partId));
}

std::string Teeth_Skin_BeachSkin::GetPartStr(TEETH_TYPE teethType, PART_TYPE partType, int partId) {
    return Teeth_Skin_Teeth::GetTeethBodyStr(teethType) + "_" + GetPartTypeStr(partType) + "_" + std::to_string(partId);
}

void Teeth_Skin_BeachSkin::SetBeachParts(Animation* anim, TEETH_TYPE teethType, PART_TYPE partType) {
    const Atlas atlas = SkinAtlas(SKIN_INFORMATION_TYPE::beach_parts);
    // All eight bones are visited, not just the first N, so that changing from eight pieces to
    // four switches off 5 to 8.
    for (int id = 1; id <= kMaxParts; ++id) {
        engine::Bone* bone = GetBonePart(anim, id);
        if (!bone) continue;
        // With `six`, ids 1 to 6 are active; `none` is 0, so no id passes.
        const bool active = static_cast<int>(partType) >= id;
        bone->SetActive(active);
        if (!active) continue;
        // The bone may still wear a piece of an earlier suit. Restoring it first brings back the
        // "_EmptyTexture" that the swap below looks for.
        anim->RestoreTexture(bone->Index());
        LimbwiseController::ChangeImages(anim, atlas, bone->Name(), "_EmptyTexture", GetPartStr(teethType, partType, id));
        const engine::Vec2 p = GetPartTypePos(teethType, partType, id);
        if (engine::GameObject* t = bone->Transform()) t->SetLocalPosition({p.x, p.y, 0.0f});
    }
}

void Teeth_Skin_BeachSkin::SetBeachSkin(Animation* anim, TEETH_TYPE teethType, NAKED_TYPE nakedType) {
    // Every swap below names a rig picture as the old one, so all five bones must be restored
    // first, or a second call would search for pictures already replaced.
    for (const char* bone : {TeethRigNames::kBody, TeethRigNames::kCheekL, TeethRigNames::kCheekR, TeethRigNames::kBeachHandL, TeethRigNames::kBeachHandR}) RestoreBoneTexture(anim, bone);
    const std::string body = Teeth_Skin_Teeth::GetTeethBodyStr(teethType);
    if (nakedType == NAKED_TYPE::none) {
        // The restore brought back the rig's own body, a molar: a fang or an incisor gets its own
        // back (the pupils stay as they are).
        LimbwiseController::ChangeImages(anim, TeethRigNames::kBody, "molar", body);
        // Cheeks and beach hands need nothing more here, as the restore already took off their
        // costume pictures.
        return;
    }
    const Atlas atlas = SkinAtlas(SKIN_INFORMATION_TYPE::beach_skin);
    // The old name is "molar" for every body type, because the restored rig wears a molar; only
    // the new name depends on the type.
    LimbwiseController::ChangeImages(anim, atlas, TeethRigNames::kBody, "molar", body + "_naked");
    LimbwiseController::ChangeImages(anim, atlas, TeethRigNames::kCheekL, "cheek", "cheek_naked");
    LimbwiseController::ChangeImages(anim, atlas, TeethRigNames::kCheekR, "cheek", "cheek_naked");
    LimbwiseController::ChangeImages(anim, atlas, TeethRigNames::kBeachHandL, "_EmptyTexture", body + "_arm_1");
    LimbwiseController::ChangeImages(anim, atlas, TeethRigNames::kBeachHandR, "_EmptyTexture", body + "_arm_2");
}
