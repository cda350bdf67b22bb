#pragma once

#include <cstdint>
#include <string>

#include "platform/bones/BoneAnimation.h"

// The body shape.
class Teeth_Skin_Teeth {
public:
    enum class TEETH_TYPE : std::int32_t { molar = 0, incisor = 1, fang = 2, COUNT = 3 };

    // "molar", "incisor", "fang"; any other value gives "molar".
    static std::string GetTeethBodyStr(TEETH_TYPE teethType);
    // Restores "Body", "PupilL" and "PupilR", swaps the body from "molar" to the type's picture
    // and both pupils from "pupil_1" to one random "pupil_1" ... "pupil_7" (the same for both
    // eyes), all in the bones' own atlas.
    static void SetTeeth(engine::BoneAnimation* anim, TEETH_TYPE teethType);
};
