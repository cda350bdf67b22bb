/*
 * Draws a random face variant for an emotion and dresses the tooth's cheeks, mouth and eyes to
 * match. SetEmotion stores the variant in the run state, and GetCurrentEmotionStr later reads it
 * back to build the face clip's name, so both must agree on one number. SetEmotion starts only the
 * body clip; it does not play the face clip. SetCunningEyes is a separate step that makes its own
 * random draw.
 */
#include "teeth/Teeth_Skin_Emotion.h"

#include "app/RunState.h"
#include "platform/core/Random.h"
#include "teeth/LimbwiseController.h"
#include "teeth/Teeth_Skin_General.h"
#include "teeth/TeethRigNames.h"

// Returns a reference into the current run's state, so SetEmotion can assign through the call.
int& Teeth_Skin_Emotion::currentEmotionNumber() { return RunState::Current().faces.emotionNumber; }

using L = LimbwiseController;

// `happy_without_jump` shares the count of `happy` because both use the same face clips and differ
// only in the body clip.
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
    // The upper bound is one past the last variant: `sad` has 4, so Range(1, 5) gives 1 to 4. The
    // draw comes before the null check, so a call without an animation still replaces the shared
    // number.
    currentEmotionNumber() = variants >= 1 ? engine::Random::Range(1, variants + 1) : 1;
    if (!anim) return;

    if (anim->IsPlaying(TeethRigNames::kEyeClipBig)) {
        anim->Stop(TeethRigNames::kEyeClipBig);
    } else if (anim->IsPlaying(TeethRigNames::kEyeClipSmall)) {
        anim->Stop(TeethRigNames::kEyeClipSmall);
    }
    // Must run before the swaps below, for every emotion; otherwise red cheeks or a swapped mouth
    // from the previous face would stay on.
    for (const char* bone : {TeethRigNames::kCheekL, TeethRigNames::kCheekR, TeethRigNames::kMouth}) Teeth_Skin_General::RestoreBoneTexture(anim, bone);

    bool blushDraw = false;
    if (emotionType == EMOTION_TYPE::sad) {
        // Rolls 51 to 99 pass, so variant 2 gets the other mouth in 49 of 100 cases.
        if (currentEmotionNumber() == 2 && engine::Random::Range(0, 100) > 50) {
            L::ChangeImages(anim, TeethRigNames::kMouth, "sad_2", "sad_3");
        }
        blushDraw = true;
    } else if (emotionType == EMOTION_TYPE::shy || (emotionType == EMOTION_TYPE::think && currentEmotionNumber() == 2)) {
        blushDraw = true;
    }
    bool blushed = false;
    if (blushDraw) {
        const int r = engine::Random::Range(0, 100);
        // `shy` blushes whatever the roll; `sad` and the second `think` variant need 71 to 99,
        // which is 29 in 100.
        if (emotionType == EMOTION_TYPE::shy || r > 70) {
            L::ChangeImages(anim, TeethRigNames::kCheekL, "cheek", "cheek_red");
            L::ChangeImages(anim, TeethRigNames::kCheekR, "cheek", "cheek_red");
            blushed = true;
        }
    }
    // Red cheeks win over naked ones. The atlas is passed here because the naked cheek picture
    // comes from `beach_skin`.
    if (!blushed && nakedType == Teeth_Skin_BeachSkin::NAKED_TYPE::naked) {
        const auto beachSkin = Teeth_Skin_General::SkinAtlas(SKIN_INFORMATION_TYPE::beach_skin);
        L::ChangeImages(anim, beachSkin, TeethRigNames::kCheekL, "cheek", "cheek_naked");
        L::ChangeImages(anim, beachSkin, TeethRigNames::kCheekR, "cheek", "cheek_naked");
    }

    switch (emotionType) {
        case EMOTION_TYPE::happy: L::PlayAnimation(anim, TeethRigNames::kStayHappy); break;
        case EMOTION_TYPE::sad: L::PlayAnimation(anim, TeethRigNames::kStaySad); break;
        case EMOTION_TYPE::happy_without_jump: L::PlayAnimation(anim, TeethRigNames::kStayHappyWithoutJump); break;
        case EMOTION_TYPE::shy: L::PlayAnimation(anim, TeethRigNames::kShyFace); break;
        // `normal`, `think`, `agly` and `laugh` start no body clip here.
        default: break;
    }
}

std::string Teeth_Skin_Emotion::GetCurrentEmotionStr(EMOTION_TYPE emotionType) {
    const std::string variant = std::to_string(currentEmotionNumber());
    switch (emotionType) {
        case EMOTION_TYPE::normal: return TeethRigNames::kNormalPrefix + variant;
        case EMOTION_TYPE::think: return TeethRigNames::kThinkPrefix + variant;
        case EMOTION_TYPE::happy: return TeethRigNames::kHappyPrefix + variant;
        case EMOTION_TYPE::sad: return TeethRigNames::kSadPrefix + variant;
        case EMOTION_TYPE::agly: return TeethRigNames::kAglyPrefix + variant;
        // `shy` and `laugh` have a single face clip with no number in its name, while `agly`, also
        // with one variant, still gets its number appended.
        case EMOTION_TYPE::shy: return TeethRigNames::kShyFace;
        case EMOTION_TYPE::happy_without_jump: return TeethRigNames::kHappyPrefix + variant;
        case EMOTION_TYPE::laugh: return TeethRigNames::kLaughFace;
        default: return TeethRigNames::kNormal;
    }
}

// Call it after Teeth_Skin_Sex::SetSex, which restores the eye bones and would undo the swap. The
// pupils are set on both paths, so those hidden by an earlier happy face come back.
void Teeth_Skin_Emotion::SetCunningEyes(engine::BoneAnimation* anim, EMOTION_TYPE emotionType) {
    if (emotionType == EMOTION_TYPE::happy && engine::Random::Range(0, 100) < 30) {
        // A `famale` tooth's eyes already show the female small eye (swaps act in order), so
        // that one is swapped too; otherwise she would lose her pupils and keep blank eyes.
        for (const char* eye : {TeethRigNames::kEyeL, TeethRigNames::kEyeR}) {
            L::ChangeImages(anim, eye, "white_eye_small", "eye_happy");
            L::ChangeImages(anim, eye, "white_eye_small_female", "eye_happy");
        }
        L::SetBoneVisible(anim, TeethRigNames::kPupilL, false);
        L::SetBoneVisible(anim, TeethRigNames::kPupilR, false);
        return;
    }
    L::SetBoneVisible(anim, TeethRigNames::kPupilL, true);
    L::SetBoneVisible(anim, TeethRigNames::kPupilR, true);
}
