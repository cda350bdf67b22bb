#pragma once

#include <cstdint>
#include <string>

#include "teeth/SKIN_TYPE.h"

class Teeth_General;

// The look of one pair of houses: a family and the member of that family's enumeration. Two looks
// are equal when both are.
class Memory_SkinInfo {
public:
    // A random look: one of suits, vegetables, flowers and animals with equal chances, then one of
    // its members (1 to 4, or 1 to 8 for suits).
    Memory_SkinInfo();
    Memory_SkinInfo(SKIN_TYPE skinType, std::int32_t iSubSkin) : skinType(skinType), iSubSkin(iSubSkin) {}

    bool operator==(const Memory_SkinInfo& other) const = default;

    // The look in words for the state dump: "suits/king", "animals/rabbit".
    std::string Words() const;

    SKIN_TYPE skinType = SKIN_TYPE::NONE;
    std::int32_t iSubSkin = 0;
};
