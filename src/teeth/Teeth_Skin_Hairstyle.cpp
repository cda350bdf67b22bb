/*
 * Dresses a tooth with hair or a beard: the type picks the bone, while style, sex and type
 * together pick the picture name and the bone's height. SetHairstyle joins these, moving the bone
 * first and then handing the swap to the shared mechanism, and GetHairstyleRect measures the same
 * picture without showing it. Styles count from 1, and 0 stands for bare.
 */
#include "teeth/Teeth_Skin_Hairstyle.h"

#include <array>

#include "teeth/TeethRigNames.h"

using SEX_TYPE = Teeth_Skin_Sex::SEX_TYPE;

namespace {
// Sizes the height tables and also sets the styles offered to a picker, so a new style needs a
// height in each row.
constexpr int kStyles = 7;
// Bone heights by style 1 ... 7. A `famale` tooth uses its row for hair and beard alike.
constexpr std::array<float, kStyles> kFemaleHeight{1278.991f, 1272.336f, 1293.101f, 1289.64f,
                                                   1232.571f, 1304.703f, 1304.703f};
constexpr std::array<float, kStyles> kMaleHairHeight{1253.232f, 1290.966f, 1333.647f, 1251.334f,
                                                     1290.243f, 1290.243f, 1285.089f};
constexpr std::array<float, kStyles> kMaleBeardHeight{471.8337f, 739.0658f, 570.9682f, 532.1765f,
                                                      678.7231f, 721.825f,  454.5929f};
}  // namespace

int Teeth_Skin_Hairstyle::GetStyleCount(HAIRSTYLE_TYPE type) {
    return type == HAIRSTYLE_TYPE::hair || type == HAIRSTYLE_TYPE::beard ? kStyles : 0;
}

std::string Teeth_Skin_Hairstyle::GetBoneStr(HAIRSTYLE_TYPE type) {
    switch (type) {
        case HAIRSTYLE_TYPE::hair: return TeethRigNames::kSkin1;
        case HAIRSTYLE_TYPE::beard: return TeethRigNames::kSkin2;
        default: return "";
    }
}

std::string Teeth_Skin_Hairstyle::GetHairStr(int style, SEX_TYPE sexType, HAIRSTYLE_TYPE hairType) {
    // The empty name makes SetBone hide the bone.
    if (style == 0) return "";
    if (hairType == HAIRSTYLE_TYPE::beard) {
        if (sexType == SEX_TYPE::famale) return "";
        return "man_beard_" + std::to_string(style);
    }
    // Any type other than `beard` gets a hair name here; SetHairstyle has already turned away
    // types without a bone.
    return (sexType == SEX_TYPE::famale ? "woman_hair_" : "man_hair_") + std::to_string(style);
}

float Teeth_Skin_Hairstyle::GetHairHeight(int style, SEX_TYPE sexType, HAIRSTYLE_TYPE hairType) {
    if (style < 1 || style > kStyles) return 0.0f;
    // Sex is tested before type, so the beard row serves male teeth only. A male beard of style 2
    // reads index 1, 739.0658; female hair of style 3 reads index 2, 1293.101.
    const auto& row = sexType == SEX_TYPE::famale             ? kFemaleHeight
                      : hairType == HAIRSTYLE_TYPE::beard ? kMaleBeardHeight
                                                          : kMaleHairHeight;
    return row[static_cast<std::size_t>(style - 1)];
}

void Teeth_Skin_Hairstyle::SetHairstyle(Animation* anim, int style, SEX_TYPE sexType, HAIRSTYLE_TYPE hairType) {
    const std::string bone = GetBoneStr(hairType);
    if (bone.empty()) return;
    // Style 0 has height 0, so the bone goes to the origin before it is hidden. The next real
    // style sets the height anew.
    SetBoneLocalPosition(anim, bone, {0.0f, GetHairHeight(style, sexType, hairType), 0.0f});
    SetBone(anim, BoneImagesStruct(bone, "_EmptyTexture", GetHairStr(style, sexType, hairType),
                                   SkinAtlas(SKIN_INFORMATION_TYPE::hairstyle)));
}

Teeth_Skin_General::Rect Teeth_Skin_Hairstyle::GetHairstyleRect(Animation* anim, int style, SEX_TYPE sexType,
                                                                HAIRSTYLE_TYPE hairType) {
    return GetBoneTextureRect(anim, GetHairStr(style, sexType, hairType), GetBoneStr(hairType),
                              SkinAtlas(SKIN_INFORMATION_TYPE::hairstyle));
}

std::optional<std::vector<int>> Teeth_Skin_Hairstyle::GetSubItemIdArray(int itemGroupId, SEX_TYPE sexType) {
    const auto group = static_cast<HAIRSTYLE_TYPE>(itemGroupId);
    // No value says that a female tooth has no beard choice at all, which callers can tell from
    // the empty list an unknown group gets.
    if (group == HAIRSTYLE_TYPE::beard && sexType == SEX_TYPE::famale) return std::nullopt;
    std::vector<int> ids;
    if (group == HAIRSTYLE_TYPE::hair || group == HAIRSTYLE_TYPE::beard) {
        for (int style = 1; style <= kStyles; ++style) ids.push_back(style);
    }
    return ids;
}
