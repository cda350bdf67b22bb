#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Vec3.h"
#include "teeth/Teeth_Skin_General.h"

// Animal costumes: up to fourteen pieces (horns, ears, eyes, nose, hands, hand items, legs,
// tail), each on a bone of its own, from the `animals` atlas. A piece's picture is the animal's
// name and the piece's suffix ("deer_horn"); left and right pieces share one picture.
class Teeth_Skin_Animals : public Teeth_Skin_General {
public:
    enum class ANIMALS_TYPE : std::int32_t { none = 0, deer = 1, panda = 2, pig = 3, rabbit = 4, COUNT = 5 };
    enum class ANIMALS_REGION : std::int32_t { none = 0, bottom = 1, top = 2, accessories = 3, COUNT = 4 };
    enum class ANIMALS_PART : std::int32_t {
        horn_left = 0,
        horn_right = 1,
        ear_left = 2,
        ear_right = 3,
        eye_left = 4,
        eye_right = 5,
        nose = 6,
        hand_left = 7,
        hand_right = 8,
        hand_item_left = 9,
        hand_item_right = 10,
        leg_left = 11,
        leg_right = 12,
        tail = 13,
        COUNT = 14,
    };

    // "deer", "panda", "pig", "rabbit"; empty for `none` and out-of-range values.
    static std::string GetAnimalsStr(ANIMALS_TYPE type);
    // The part's bone ("Animals_HornL" ...); empty above `tail`.
    static std::string GetAnimalsBoneStr(ANIMALS_PART part);
    // The part's picture suffix for the animal ("_horn"); empty where the animal has no such
    // piece, and for `none` and out-of-range animals.
    static std::string GetAnimalsPartStr(ANIMALS_TYPE type, ANIMALS_PART part);
    // The parts of a region, in part order; empty for `none` and other values.
    static std::vector<ANIMALS_PART> GetAnimalsPartByRegion(ANIMALS_REGION region);
    // The part's place on the body and its scale; (0, 0, 0) and (1, 1, 1) where the animal's
    // table lists nothing.
    static engine::Vec3 GetAnimalsPartPosition(ANIMALS_TYPE type, ANIMALS_PART part);
    static engine::Vec3 GetAnimalsPartScale(ANIMALS_TYPE type, ANIMALS_PART part);

    // Dresses and places the parts of the given regions, region by region. A part without a
    // suffix shows the bare animal name; every part of `none` is hidden and put back at the
    // origin with scale 1.
    static void SetAnimals(Animation* anim, ANIMALS_TYPE type, const std::vector<ANIMALS_REGION>& regionArr);
    // All regions: top, bottom, accessories.
    static void SetAnimals(Animation* anim, ANIMALS_TYPE type);
    // The zero rectangle for a part without a suffix.
    static Rect GetAnimalPartRect(Animation* anim, ANIMALS_TYPE type, ANIMALS_PART part);
    // {2, 1}: the regions top and bottom, whatever the group and sex.
    static std::vector<int> GetSubItemIdArray(int itemGroupId, Teeth_Skin_Sex::SEX_TYPE sexType);

private:
    static bool IsPartExist(const std::vector<ANIMALS_PART>& parts, ANIMALS_PART part);
    static engine::Bone* GetAnimalsBone(Animation* anim, ANIMALS_PART part);
};
