#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Vec3.h"
#include "teeth/Teeth_Skin_General.h"

// Suits: a top, a bottom and up to four items, each on a bone of its own, from the `suits`
// atlas, placed, scaled, turned and put in front of or behind the body by a table per suit.
class Teeth_Skin_Suits : public Teeth_Skin_General {
public:
    enum class SUITS_TYPE : std::int32_t {
        none = 0,
        cowboy = 1,
        gnome = 2,
        injun = 3,
        king = 4,
        mage = 5,
        mexican = 6,
        pirat = 7,
        sailor = 8,
        COUNT = 9,
    };
    // What a picker offers.
    enum class SUITS_PART : std::int32_t { none = 0, top = 1, bottom = 2, accesory = 3, COUNT = 4 };
    // One bone of a suit.
    enum class SUITS_BONE_PART : std::int32_t { top = 0, bottom = 1, item1 = 2, item2 = 3, item3 = 4, item4 = 5, COUNT = 6 };

    // Where a suit bone goes: its local position, keyed depth (in every clip), scale and angles.
    struct Placement {
        engine::Vec3 position;
        int depth = 0;
        engine::Vec3 scale{1.0f, 1.0f, 1.0f};
        engine::Vec3 eulerAngles;
    };

    // "cowboy" ... "sailor"; empty for `none` and out-of-range values.
    static std::string GetSuitsStr(SUITS_TYPE type);
    // "Suits_Top", "Suits_Bottom", "Suits_Item1" ... "Suits_Item4"; empty above `item4`.
    static std::string GetSuitsBoneStr(SUITS_BONE_PART part);
    // The picture suffix of the bone for the suit ("_item_1"); empty where the suit has none
    // and for every bone of `none` and out-of-range suits.
    static std::string GetSuitsPartStr(SUITS_TYPE type, SUITS_BONE_PART part);
    // The suit name and the suffix: "cowboy_top", "pirat_item_4".
    static std::string GetFullSuitsStr(SUITS_TYPE type, SUITS_BONE_PART part);
    // The bone's place for the suit; the defaults (origin, depth 0, scale 1, no turn) where
    // the table lists nothing.
    static Placement GetSuitsPlacement(SUITS_TYPE type, SUITS_BONE_PART part);

    // The bones that make up the picker part of the suit, in order; `outParts`, when given,
    // receives the matching bone parts.
    static std::vector<std::string> GetSuitPartBoneStr(SUITS_TYPE suitType, SUITS_PART suitPart,
                                                       std::vector<SUITS_BONE_PART>* outParts);
    static std::vector<std::string> GetSuitPartBoneStr(SUITS_TYPE suitType, SUITS_PART suitPart);
    // Sets the visible flag of each bone of the picker part.
    static void ShowSuitPart(Animation* anim, SUITS_TYPE suitType, SUITS_PART suitPart, bool isShow);

    // Dresses and places the given bones. A bone without a suffix shows the bare suit name;
    // every bone of `none` is hidden.
    static void SetSuits(Animation* anim, SUITS_TYPE type, const std::vector<SUITS_BONE_PART>& arrPart);
    // All six bones.
    static void SetSuits(Animation* anim, SUITS_TYPE type);
    static Rect GetSuitsRect(Animation* anim, SUITS_TYPE type, SUITS_BONE_PART part);
    // {1, 2}: the parts top and bottom, whatever the group and sex.
    static std::vector<int> GetSubItemIdArray(int itemGroupId, Teeth_Skin_Sex::SEX_TYPE sexType);

private:
    static bool IsPartExist(const std::vector<SUITS_BONE_PART>& parts, SUITS_BONE_PART part);
    static engine::Bone* GetSuitsBone(Animation* anim, SUITS_BONE_PART part);
};
