#pragma once

#include <string>

#include "audio/SoundTypes.h"

// Music names ("Sounds/Music/<name>") and their default volumes.
class MusicDefine {
public:
    static std::string GetMusicStrByType(MUSIC_TYPE type);
    static float GetVolume(MUSIC_TYPE type);
};
