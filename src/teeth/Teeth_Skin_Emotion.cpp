#include "teeth/Teeth_Skin_Emotion.h"

#include "platform/core/Random.h"
#include "teeth/LimbwiseController.h"
#include "teeth/Teeth_Skin_General.h"

using L = LimbwiseController;

int Teeth_Skin_Emotion::GetEmotionNumber(EMOTION_TYPE emotionType) {
    switch (emotionType) {
        case EMOTION_TYPE::normal: return emotionNormalCount;
        case EMOTION_TYPE::think: return emotionThinkCount;
        case EMOTION_TYPE::happy: return emotionHappyCount;
        case EMOTION_TYPE::sad: return emotionSadCount;
        case EMOTION_TYPE::agly: return emotionAglyCount;
        case EMOTION_TYPE::shy: return emotionShyCount;
        case EMOTION_TYPE::happy_without_jump: return emotionHappyCount;
        case EMOTION_TYPE::laugh: return emotionLaughCount;
        default: return -1;
    }
}

void Teeth_Skin_Emotion::SetEmotion(engine::BoneAnimation* anim, EMOTION_TYPE emotionType,
                                    Teeth_Skin_BeachSkin::NAKED_TYPE nakedType) {
    // An unknown type has no variants; it keeps variant 1 rather than drawing from an empty range.
    const int variants = GetEmotionNumber(emotionType);
    currentEmotionNumber = variants >= 1 ? engine::Random::Range(1, variants + 1) : 1;
    if (!anim) return;

    if (anim->IsPlaying("EyeClip_Big")) {
        anim->Stop("EyeClip_Big");
    } else if (anim->IsPlaying("EyeClip_Small")) {
        anim->Stop("EyeClip_Small");
    }
    for (const char* bone : {"CheekL", "CheekR", "Mouth"}) Teeth_Skin_General::RestoreBoneTexture(anim, bone);

    bool blushDraw = false;
    if (emotionType == EMOTION_TYPE::sad) {
        if (currentEmotionNumber == 2 && engine::Random::Range(0, 100) > 50) {
            L::ChangeImages(anim, "Mouth", "sad_2", "sad_3");
        }
        blushDraw = true;
    } else if (emotionType == EMOTION_TYPE::shy || (emotionType == EMOTION_TYPE::think && currentEmotionNumber == 2)) {
        blushDraw = true;
    }
    bool blushed = false;
    if (blushDraw) {
        const int r = engine::Random::Range(0, 100);
        if (emotionType == EMOTION_TYPE::shy || r > 70) {
            L::ChangeImages(anim, "CheekL", "cheek", "cheek_red");
            L::ChangeImages(anim, "CheekR", "cheek", "cheek_red");
            blushed = true;
        }
    }
    if (!blushed && nakedType == Teeth_Skin_BeachSkin::NAKED_TYPE::naked) {
        const auto beachSkin = Teeth_Skin_General::SkinAtlas(SKIN_INFORMATION_TYPE::beach_skin);
        L::ChangeImages(anim, beachSkin, "CheekL", "cheek", "cheek_naked");
        L::ChangeImages(anim, beachSkin, "CheekR", "cheek", "cheek_naked");
    }

    switch (emotionType) {
        case EMOTION_TYPE::happy: L::PlayAnimation(anim, "Stay_3"); break;
        case EMOTION_TYPE::sad: L::PlayAnimation(anim, "Stay_1"); break;
        case EMOTION_TYPE::happy_without_jump: L::PlayAnimation(anim, "Stay_4"); break;
        case EMOTION_TYPE::shy: L::PlayAnimation(anim, "Sad_4"); break;
        default: break;
    }
}

std::string Teeth_Skin_Emotion::GetCurrentEmotionStr(EMOTION_TYPE emotionType) {
    const std::string variant = std::to_string(currentEmotionNumber);
    switch (emotionType) {
        case EMOTION_TYPE::normal: return "Normal_" + variant;
        case EMOTION_TYPE::think: return "Think_" + variant;
        case EMOTION_TYPE::happy: return "Happy_" + variant;
        case EMOTION_TYPE::sad: return "Sad_" + variant;
        case EMOTION_TYPE::agly: return "Agly_" + variant;
        case EMOTION_TYPE::shy: return "Sad_4";
        case EMOTION_TYPE::happy_without_jump: return "Happy_" + variant;
        case EMOTION_TYPE::laugh: return "Think_3";
        default: return "Normal";
    }
}

void Teeth_Skin_Emotion::SetCunningEyes(engine::BoneAnimation* anim, EMOTION_TYPE emotionType) {
    if (emotionType == EMOTION_TYPE::happy && engine::Random::Range(0, 100) < 30) {
        // A `famale` tooth's eyes already show the female small eye (swaps act in order), so
        // that one is swapped too; otherwise she would lose her pupils and keep blank eyes.
        for (const char* eye : {"EyeL", "EyeR"}) {
            L::ChangeImages(anim, eye, "white_eye_small", "eye_happy");
            L::ChangeImages(anim, eye, "white_eye_small_female", "eye_happy");
        }
        L::SetBoneVisible(anim, "PupilL", false);
        L::SetBoneVisible(anim, "PupilR", false);
        return;
    }
    L::SetBoneVisible(anim, "PupilL", true);
    L::SetBoneVisible(anim, "PupilR", true);
}
