#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Vec2.h"
#include "teeth/Teeth_Skin_General.h"

// Accessories on the four "Accessory_Item" bones, from the `accessory` atlas. Each type has a
// number of variants per sex; a picture is named "famale_crown_2" or "male_bow_10".
class Teeth_Skin_Accessory : public Teeth_Skin_General {
public:
    enum class ACCESSORY_TYPE : std::int32_t {
        none = 0,
        barrette = 1,
        bead = 2,
        crown = 3,
        diadem = 4,
        glasses = 5,
        hat = 6,
        mickey = 7,
        rim = 8,
        scarf = 9,
        bow = 10,
        buttons = 11,
        sigarette = 12,
        COUNT = 13,
    };

    // The types that have variants for the sex, in picker order.
    static std::vector<ACCESSORY_TYPE> GetAsseptAccessory(Teeth_Skin_Sex::SEX_TYPE sexType);
    // "famale" or "male", the type's infix, then the id: "famale_hat_3"; "male0" for `none`.
    static std::string GetAccessoryStr(ACCESSORY_TYPE accessoryType, Teeth_Skin_Sex::SEX_TYPE sexType,
                                       int accessoryId);
    // One more than the number of variants (ids run 1 ... count - 1); 1 for `none` and
    // out-of-range types.
    static int GetAccessoryCount(ACCESSORY_TYPE accessoryType, Teeth_Skin_Sex::SEX_TYPE sexType);
    // The bone of the type; empty for `none` and out-of-range types.
    static std::string GetAccessoryBoneStr(ACCESSORY_TYPE accessoryType);
    // The bone's local position for the type; (0, 0) for `none` and out-of-range types.
    static engine::Vec2 GetAccessoryPosition(ACCESSORY_TYPE accessoryType);
    // Every accessory bone back to its own picture ("_EmptyTexture" in the rig).
    static void ClearAll(Animation* anim);
    // With a random id 1 ... count - 1 (id 1 when the type has no variants for the sex).
    static void SetAccessory(Animation* anim, Teeth_Skin_Sex::SEX_TYPE sexType, ACCESSORY_TYPE accessoryType);
    // Dresses and places the type's bone. An id without a picture (0 in particular) leaves the
    // bone on its own picture, which removes the accessory; `none` changes nothing.
    static void SetAccessory(Animation* anim, Teeth_Skin_Sex::SEX_TYPE sexType, ACCESSORY_TYPE accessoryType,
                             int accessoryId);
    static Rect GetAccessoryRect(Animation* anim, int accessoryId, Teeth_Skin_Sex::SEX_TYPE sexType,
                                 ACCESSORY_TYPE accessoryType);
    // {1, ..., count - 1}; empty when the type has no variants for the sex.
    static std::vector<int> GetSubItemIdArray(int itemGroupId, Teeth_Skin_Sex::SEX_TYPE sexType);
};
