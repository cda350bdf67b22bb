#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "teeth/Teeth_Skin_General.h"

// Hair on "Skin1" and beards on "Skin2", seven styles each, from the `hairstyle` atlas. A
// `famale` tooth has hair styles but no beard.
class Teeth_Skin_Hairstyle : public Teeth_Skin_General {
public:
    enum class HAIRSTYLE_TYPE : std::int32_t { none = 0, hair = 1, beard = 2, COUNT = 3 };

    // 7 for `hair` and `beard`, else 0.
    static int GetStyleCount(HAIRSTYLE_TYPE type);
    // "Skin1" for `hair`, "Skin2" for `beard`, else empty.
    static std::string GetBoneStr(HAIRSTYLE_TYPE type);
    // "man_beard_N", "woman_hair_N" or "man_hair_N"; empty for style 0 and for a `famale` beard.
    static std::string GetHairStr(int style, Teeth_Skin_Sex::SEX_TYPE sexType, HAIRSTYLE_TYPE hairType);
    // Puts the hair or beard bone at the style's height and dresses it; style 0 hides it.
    // Other hairstyle types name no bone and change nothing.
    static void SetHairstyle(Animation* anim, int style, Teeth_Skin_Sex::SEX_TYPE sexType, HAIRSTYLE_TYPE hairType);
    static Rect GetHairstyleRect(Animation* anim, int style, Teeth_Skin_Sex::SEX_TYPE sexType,
                                 HAIRSTYLE_TYPE hairType);
    // The styles a picker offers for group 1 (hair) or 2 (beard): {1, ..., 7}; none for a
    // `famale` beard; empty for any other group.
    static std::optional<std::vector<int>> GetSubItemIdArray(int itemGroupId, Teeth_Skin_Sex::SEX_TYPE sexType);

    // The bone's local height for the style, 0 outside 1 ... 7.
    static float GetHairHeight(int style, Teeth_Skin_Sex::SEX_TYPE sexType, HAIRSTYLE_TYPE hairType);
};
