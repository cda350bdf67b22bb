#pragma once

#include <cstdint>
#include <string>

#include "teeth/Teeth_Skin_General.h"

// A flower pattern on the tooth, shown on "Skin1" from the `flowers` atlas.
class Teeth_Skin_Flowers : public Teeth_Skin_General {
public:
    enum class FLOWERS_TYPE : std::int32_t {
        none = 0,
        bellflower = 1,
        chrysanthemum = 2,
        rose = 3,
        sunflower = 4,
        COUNT = 5,
    };

    // The member's name, which is also its picture's name; empty for `none` and out-of-range values.
    static std::string GetFlowersStr(FLOWERS_TYPE type);
    // Shows the member on "Skin1"; `none` hides "Skin1".
    static void SetFlowers(Animation* anim, FLOWERS_TYPE type);
};
