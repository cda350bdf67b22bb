#pragma once

#include <cstdint>
#include <string>

#include "teeth/Teeth_Skin_General.h"

// A fruit pattern on the tooth, shown on "Skin1" from the `fruits` atlas.
class Teeth_Skin_Fruits : public Teeth_Skin_General {
public:
    enum class FRUITS_TYPE : std::int32_t {
        none = 0,
        apple = 1,
        lemon = 2,
        orange = 3,
        pear = 4,
        COUNT = 5,
    };

    // The member's name, which is also its picture's name; empty for `none` and out-of-range values.
    static std::string GetFruitsStr(FRUITS_TYPE type);
    // Shows the member on "Skin1"; `none` hides "Skin1".
    static void SetFruits(Animation* anim, FRUITS_TYPE type);
};
