/*
 * Turns an effect type into file names through one table, EffectOf, which both lookups read.
 * GetSoundStrByType draws a single name for playing, while GetAllSoundStrByType lists the names
 * such a draw can give. Because they share the table, a changed variant count reaches both at
 * once.
 */
#include "audio/SoundDefines.h"

#include "platform/core/Random.h"

namespace {
// An effect's file name, or the prefix of its numbered variants 1..count (count 0: one fixed name).
struct Effect {
    const char* name;
    int count;
};

Effect EffectOf(SOUND_TYPE type) {
    switch (type) {
        case SOUND_TYPE::EMOTION_NEUTRAL: return {"Emotion_neutral_", 4};
        case SOUND_TYPE::EMOTION_NO: return {"Emotion_no_", 5};
        case SOUND_TYPE::EMOTION_YES: return {"Emotion_yes_", 6};
        case SOUND_TYPE::BELL: return {"bell_", 5};
        case SOUND_TYPE::BUCKET: return {"bucket", 0};
        case SOUND_TYPE::CLOTH: return {"cloth", 0};
        case SOUND_TYPE::EAT: return {"eat_", 5};
        case SOUND_TYPE::MICROB: return {"microb_", 3};
        case SOUND_TYPE::STEP: return {"step_", 4};
        case SOUND_TYPE::TOOTH_CLEAN: return {"tooth_clean", 0};
        case SOUND_TYPE::STONE: return {"stone", 0};
        case SOUND_TYPE::BUBBLE: return {"bubble_", 3};
        case SOUND_TYPE::AHH: return {"ahh", 0};
        case SOUND_TYPE::LAUGH: return {"laugh_", 4};
        case SOUND_TYPE::GUN: return {"gun", 0};
        case SOUND_TYPE::MOCKING: return {"mocking", 0};
        case SOUND_TYPE::CLAPPING: return {"clapping", 0};
        case SOUND_TYPE::SHUTTER: return {"shutter", 0};
        case SOUND_TYPE::GREETING: return {"greeting", 0};
        case SOUND_TYPE::RIGHT_ANSWER: return {"right_", 3};
        case SOUND_TYPE::ARRIVAL: return {"arrive_", 2};
        case SOUND_TYPE::BUTTON: return {"tap", 0};
        // An empty name with count 0 marks a type that has no effect of its own.
        default: return {"", 0};
    }
}
}  // namespace

std::string SoundDefines::GetSoundStrByType(SOUND_TYPE type) {
    const Effect e = EffectOf(type);
    if (e.count == 0) return e.name;
    // Both ends possible.
    return e.name + std::to_string(engine::Random::Range(1, e.count + 1));
}

std::vector<std::string> SoundDefines::GetAllSoundStrByType(SOUND_TYPE type) {
    const Effect e = EffectOf(type);
    // Count 0 covers both a fixed name and no effect, so the first character tells them apart:
    // BUCKET gives one entry, NONE an empty list.
    if (e.count == 0) return e.name[0] ? std::vector<std::string>{e.name} : std::vector<std::string>{};
    std::vector<std::string> names;
    for (int i = 1; i <= e.count; ++i) names.push_back(e.name + std::to_string(i));
    return names;
}

float SoundDefines::GetVolume(SOUND_TYPE) { return 1.0f; }
