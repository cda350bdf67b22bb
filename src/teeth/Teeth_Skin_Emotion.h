#pragma once

#include <cstdint>
#include <string>

#include "platform/bones/BoneAnimation.h"
#include "teeth/Teeth_Skin_BeachSkin.h"

// The face: which variant of an emotion's face clip plays, the cheeks and mouth that go with
// it, and the body clip of the emotion.
class Teeth_Skin_Emotion {
public:
    enum class EMOTION_TYPE : std::int32_t {
        normal = 0,
        think = 1,
        happy = 2,
        sad = 3,
        agly = 4,
        shy = 5,
        happy_without_jump = 6,
        laugh = 7,
        COUNT = 8,
    };

    // The variant of the last face picked by SetEmotion on any tooth (1 at start). Shared by
    // every tooth for the whole run, so a face clip name must be asked for right after the
    // tooth's own SetEmotion.
    static int& currentEmotionNumber();

    static constexpr int emotionNormalCount = 3;
    static constexpr int emotionThinkCount = 3;
    static constexpr int emotionHappyCount = 2;
    static constexpr int emotionSadCount = 4;
    static constexpr int emotionAglyCount = 1;
    static constexpr int emotionShyCount = 1;
    static constexpr int emotionLaughCount = 1;

    // 1. Draws the shared variant; 2. stops a playing eye clip ("EyeClip_Big", else
    // "EyeClip_Small"); 3. restores the cheeks and mouth; 4. a sad mouth, red cheeks or the
    // beach costume's naked cheeks; 5. plays the emotion's body clip.
    static void SetEmotion(engine::BoneAnimation* anim, EMOTION_TYPE emotionType,
                           Teeth_Skin_BeachSkin::NAKED_TYPE nakedType);
    // The face clip of the type with the shared variant ("Sad_3"); "Normal" for unknown types.
    static std::string GetCurrentEmotionStr(EMOTION_TYPE emotionType);
    // A happy tooth sometimes (30 in 100) gets the "eye_happy" eyes without pupils, whatever its
    // sex; every other call shows both pupils.
    static void SetCunningEyes(engine::BoneAnimation* anim, EMOTION_TYPE emotionType);

private:
    // The number of face variants of the type; -1 for unknown types.
    static int GetEmotionNumber(EMOTION_TYPE emotionType);
};
