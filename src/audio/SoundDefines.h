#pragma once

#include <string>
#include <vector>

#include "audio/SoundTypes.h"

// Effect names ("Sounds/Effects/<name>"); effects with variants draw one at random per call.
class SoundDefines {
public:
    static std::string GetSoundStrByType(SOUND_TYPE type);
    // Every file a type may draw, each variant once; empty for NONE, ALL and unknown values.
    static std::vector<std::string> GetAllSoundStrByType(SOUND_TYPE type);
    static float GetVolume(SOUND_TYPE type);
};
