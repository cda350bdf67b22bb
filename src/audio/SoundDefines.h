#pragma once

#include <string>

#include "audio/SoundTypes.h"

// Effect names ("Sounds/Effects/<name>"); effects with variants draw one at random per call.
class SoundDefines {
public:
    static std::string GetSoundStrByType(SOUND_TYPE type);
    static float GetVolume(SOUND_TYPE type);
};
