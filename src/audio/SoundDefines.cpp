#include "audio/SoundDefines.h"

#include "platform/core/Random.h"

namespace {
// The prefix and a number from 1 to `count`, both ends possible.
std::string Variant(const char* prefix, int count) {
    return prefix + std::to_string(engine::Random::Range(1, count + 1));
}
}  // namespace

std::string SoundDefines::GetSoundStrByType(SOUND_TYPE type) {
    switch (type) {
        case SOUND_TYPE::EMOTION_NEUTRAL: return Variant("Emotion_neutral_", 4);
        case SOUND_TYPE::EMOTION_NO: return Variant("Emotion_no_", 5);
        case SOUND_TYPE::EMOTION_YES: return Variant("Emotion_yes_", 6);
        case SOUND_TYPE::BELL: return Variant("bell_", 5);
        case SOUND_TYPE::BUCKET: return "bucket";
        case SOUND_TYPE::CLOTH: return "cloth";
        case SOUND_TYPE::EAT: return Variant("eat_", 5);
        case SOUND_TYPE::MICROB: return Variant("microb_", 3);
        case SOUND_TYPE::STEP: return Variant("step_", 4);
        case SOUND_TYPE::TOOTH_CLEAN: return "tooth_clean";
        case SOUND_TYPE::STONE: return "stone";
        case SOUND_TYPE::BUBBLE: return Variant("bubble_", 3);
        case SOUND_TYPE::AHH: return "ahh";
        case SOUND_TYPE::LAUGH: return Variant("laugh_", 4);
        case SOUND_TYPE::GUN: return "gun";
        case SOUND_TYPE::MOCKING: return "mocking";
        case SOUND_TYPE::CLAPPING: return "clapping";
        case SOUND_TYPE::SHUTTER: return "shutter";
        default: return "";
    }
}

float SoundDefines::GetVolume(SOUND_TYPE) { return 1.0f; }
