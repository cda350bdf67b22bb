/*
 * Knows which accessories each sex can wear, what their pictures are called and where they sit,
 * and puts them on the tooth's bones. One table, kRows, stands behind this: Row finds the entry of
 * a type, and the lookups for name, count, bone and position read it, each with a fallback for a
 * type that has no entry. SetAccessory joins these lookups to swap a bone's picture and move the
 * bone, while ClearAll restores the bones. Several accessories share a bone, so putting one on
 * replaces another worn there.
 */
#include "teeth/Teeth_Skin_Accessory.h"

#include <array>

#include "platform/core/Random.h"
#include "teeth/TeethRigNames.h"

using SEX_TYPE = Teeth_Skin_Sex::SEX_TYPE;
using ACCESSORY_TYPE = Teeth_Skin_Accessory::ACCESSORY_TYPE;

namespace {

struct AccessoryRow {
    const char* infix;
    const char* bone;
    // Local position given to the bone when the accessory is put on.
    engine::Vec2 position;
    // Both counts are one more than the highest id, since ids start at 1; a count of 1 means there
    // is nothing to list for that sex.
    int famaleCount;
    int maleCount;
};

// By ACCESSORY_TYPE 1 ... 12.
constexpr std::array<AccessoryRow, 12> kRows{{
    {"_barrette_", TeethRigNames::kAccessoryItem4, {-393.0f, 1227.0f}, 14, 1},
    {"_bead_", TeethRigNames::kAccessoryItem2, {0.0f, 375.0f}, 4, 6},
    {"_crown_", TeethRigNames::kAccessoryItem1, {0.0f, 1250.0f}, 5, 1},
    {"_diadem_", TeethRigNames::kAccessoryItem1, {0.0f, 1200.0f}, 3, 1},
    {"_glasses_", TeethRigNames::kAccessoryItem3, {0.0f, 720.0f}, 4, 5},
    {"_hat_", TeethRigNames::kAccessoryItem1, {0.0f, 1200.0f}, 4, 7},
    {"_mickey_", TeethRigNames::kAccessoryItem1, {0.0f, 1050.0f}, 5, 1},
    {"_rim_", TeethRigNames::kAccessoryItem1, {0.0f, 1250.0f}, 6, 1},
    {"_scarf_", TeethRigNames::kAccessoryItem2, {0.0f, 375.0f}, 4, 9},
    {"_bow_", TeethRigNames::kAccessoryItem2, {0.0f, 375.0f}, 1, 11},
    {"_buttons_", TeethRigNames::kAccessoryItem2, {0.0f, 350.0f}, 1, 6},
    {"_sigarette_", TeethRigNames::kAccessoryItem4, {-14.0f, 541.0f}, 1, 3},
}};

// The table starts at type 1, so its order has to follow the enum: type 1 reads row 0 and type 12
// reads row 11, while 0 and 13 fall outside and give null.
const AccessoryRow* Row(ACCESSORY_TYPE type) {
    const int index = static_cast<int>(type) - 1;
    if (index < 0 || index >= static_cast<int>(kRows.size())) return nullptr;
    return &kRows[static_cast<std::size_t>(index)];
}

}  // namespace

std::vector<ACCESSORY_TYPE> Teeth_Skin_Accessory::GetAsseptAccessory(SEX_TYPE sexType) {
    using A = ACCESSORY_TYPE;
    // Both lists hold exactly the types whose count for that sex is above 1 in kRows, so a change
    // to the table may need one here too.
    if (sexType == SEX_TYPE::famale) {
        return {A::barrette, A::bead, A::crown, A::diadem, A::glasses, A::hat, A::mickey, A::rim, A::scarf};
    }
    return {A::bead, A::bow, A::buttons, A::glasses, A::hat, A::scarf, A::sigarette};
}

std::string Teeth_Skin_Accessory::GetAccessoryStr(ACCESSORY_TYPE accessoryType, SEX_TYPE sexType, int accessoryId) {
    const AccessoryRow* row = Row(accessoryType);
    // A hat with id 3 gives "famale_hat_3" or "male_hat_3". The spelling "famale" is part of the
    // picture's name and has to match the atlas.
    return std::string(sexType == SEX_TYPE::famale ? "famale" : "male") + (row ? row->infix : "") +
           std::to_string(accessoryId);
}

int Teeth_Skin_Accessory::GetAccessoryCount(ACCESSORY_TYPE accessoryType, SEX_TYPE sexType) {
    const AccessoryRow* row = Row(accessoryType);
    // As an exclusive upper end, 1 gives GetSubItemIdArray an empty list.
    if (!row) return 1;
    return sexType == SEX_TYPE::famale ? row->famaleCount : row->maleCount;
}

std::string Teeth_Skin_Accessory::GetAccessoryBoneStr(ACCESSORY_TYPE accessoryType) {
    const AccessoryRow* row = Row(accessoryType);
    return row ? row->bone : "";
}

engine::Vec2 Teeth_Skin_Accessory::GetAccessoryPosition(ACCESSORY_TYPE accessoryType) {
    const AccessoryRow* row = Row(accessoryType);
    return row ? row->position : engine::Vec2{};
}

void Teeth_Skin_Accessory::ClearAll(Animation* anim) {
    // Type 0 has no row, so its empty bone name is skipped. A shared bone is restored once for
    // each type that uses it. The bound has to grow with kRows.
    for (int type = 0; type <= 12; ++type) {
        const std::string bone = GetAccessoryBoneStr(static_cast<ACCESSORY_TYPE>(type));
        if (!bone.empty()) RestoreBoneTexture(anim, bone);
    }
}

void Teeth_Skin_Accessory::SetAccessory(Animation* anim, SEX_TYPE sexType, ACCESSORY_TYPE accessoryType) {
    // Range excludes its upper end; an empty range (a count of 1) gives its lower end, id 1.
    const int id = engine::Random::Range(1, GetAccessoryCount(accessoryType, sexType));
    SetAccessory(anim, sexType, accessoryType, id);
}

void Teeth_Skin_Accessory::SetAccessory(Animation* anim, SEX_TYPE sexType, ACCESSORY_TYPE accessoryType,
                                        int accessoryId) {
    const std::string bone = GetAccessoryBoneStr(accessoryType);
    if (bone.empty()) return;
    SetBone(anim, BoneImagesStruct(bone, "_EmptyTexture", GetAccessoryStr(accessoryType, sexType, accessoryId),
                                   SkinAtlas(SKIN_INFORMATION_TYPE::accessory)));
    const engine::Vec2 p = GetAccessoryPosition(accessoryType);
    // Needed on every change because accessories on one bone sit at different heights: after a
    // `mickey` at y 1050, a crown has to move the same bone up to 1250.
    SetBoneLocalPosition(anim, bone, {p.x, p.y, 0.0f});
}

Teeth_Skin_General::Rect Teeth_Skin_Accessory::GetAccessoryRect(Animation* anim, int accessoryId, SEX_TYPE sexType,
                                                                ACCESSORY_TYPE accessoryType) {
    return GetBoneTextureRect(anim, GetAccessoryStr(accessoryType, sexType, accessoryId),
                              GetAccessoryBoneStr(accessoryType), SkinAtlas(SKIN_INFORMATION_TYPE::accessory));
}

std::vector<int> Teeth_Skin_Accessory::GetSubItemIdArray(int itemGroupId, SEX_TYPE sexType) {
    std::vector<int> ids;
    const int count = GetAccessoryCount(static_cast<ACCESSORY_TYPE>(itemGroupId), sexType);
    // A count of 5 gives ids 1, 2, 3 and 4; a count of 1 gives none.
    for (int id = 1; id < count; ++id) ids.push_back(id);
    return ids;
}
