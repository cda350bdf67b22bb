#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Vec2.h"
#include "teeth/Teeth_Skin_General.h"
#include "teeth/Teeth_Skin_Teeth.h"

// The beach costume: a bare body with arms (`beach_skin` atlas), and a swimsuit of four, six or
// eight pieces on the bones "BeachPart_Item1" ... "BeachPart_Item8" (`beach_parts` atlas). A
// piece's picture is body, count word and id: "molar_2_5" is piece 5 of a six-piece molar suit.
class Teeth_Skin_BeachSkin : public Teeth_Skin_General {
public:
    enum class NAKED_TYPE : std::int32_t { none = 0, naked = 1, COUNT = 2 };
    // The value is the number of pieces.
    enum class PART_TYPE : std::int32_t { none = 0, four = 4, six = 6, eight = 8 };

    // "1" for `four`, "2" for `six`, "3" for `eight`, "0" for any other value.
    static std::string GetPartTypeStr(PART_TYPE partType);
    // The piece's place; (0, 0) for any other body, count or id.
    static engine::Vec2 GetPartTypePos(Teeth_Skin_Teeth::TEETH_TYPE teethType, PART_TYPE partType, int partId);
    // The bone "BeachPart_Item<id>"; null when the rig has none.
    static engine::Bone* GetBonePart(Animation* anim, int partId);
    // The picture of a piece: "molar_2_5".
    static std::string GetPartStr(Teeth_Skin_Teeth::TEETH_TYPE teethType, PART_TYPE partType, int partId);
    // Activates the first N piece bones (N = the count; `none` shows none), dresses and places
    // them, and deactivates the rest.
    static void SetBeachParts(Animation* anim, Teeth_Skin_Teeth::TEETH_TYPE teethType, PART_TYPE partType);
    // Restores the body, cheeks and beach hands; unless `none`, then puts the bare body, naked
    // cheeks and arms of the body type on.
    static void SetBeachSkin(Animation* anim, Teeth_Skin_Teeth::TEETH_TYPE teethType, NAKED_TYPE nakedType);
};
