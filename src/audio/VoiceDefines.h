#pragma once

#include <string>

#include "audio/SoundTypes.h"

// Voice phrase names ("Sounds/Voice/<language>/<name>"), suffixed with "-" and the
// language. Only Russian has numbered variants; elsewhere the number is always 1.
class VoiceDefines {
public:
    static std::string GetVoiceStrByType(VOICE_TYPE type);
    static float GetVolume() { return 1.0f; }

    // The number of the last praise phrase, so two in a row differ (the run's state).
    static int& prevTrueId();

};
