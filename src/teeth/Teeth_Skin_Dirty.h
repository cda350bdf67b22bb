#pragma once

#include <string>

#include "platform/bones/BoneAnimation.h"
#include "teeth/Teeth_Skin_Teeth.h"

// The dirt on a tooth: the clip "Dirty" carries the passage from the old level (on
// "Dirty_Item1") to the new one (on "Dirty_Item2"). Level 0 is a picture too.
class Teeth_Skin_Dirty {
public:
    // The deepest dirt level.
    static constexpr int DIRTY_STATE_COUNT = 5;

    // Plays the change from `curDepth` (clamped to 0 ... 5) to `needDepth`; true when done.
    // False, and nothing changes, when `needDepth` is outside 0 ... 5 or when `isDirtyIfPlay`
    // is set and "Dirty" is still playing.
    static bool SetDirty(int needDepth, int curDepth, Teeth_Skin_Teeth::TEETH_TYPE teethType,
                         engine::BoneAnimation* teethAnim, bool isDirtyIfPlay, float speedKoef);
    static bool SetDirty(int needDepth, int curDepth, Teeth_Skin_Teeth::TEETH_TYPE teethType,
                         engine::BoneAnimation* teethAnim);

    // "{body}_dirty_{depth}", e.g. "molar_dirty_0".
    static std::string GetDirtyStr(Teeth_Skin_Teeth::TEETH_TYPE teethType, int depth);
};
