#pragma once

#include <cstdint>
#include <string>

#include "teeth/Teeth_Skin_General.h"

// A vegetable pattern on the tooth, shown on "Skin1" from the `vegetables` atlas.
class Teeth_Skin_Vegetables : public Teeth_Skin_General {
public:
    enum class VEGETABLES_TYPE : std::int32_t {
        none = 0,
        broccoli = 1,
        cucumber = 2,
        pumpkin = 3,
        tomato = 4,
        COUNT = 5,
    };

    // The member's name, which is also its picture's name; empty for `none` and out-of-range values.
    static std::string GetVegetableStr(VEGETABLES_TYPE type);
    // Shows the member on "Skin1"; `none` hides "Skin1".
    static void SetVegetable(Animation* anim, VEGETABLES_TYPE type);
};
