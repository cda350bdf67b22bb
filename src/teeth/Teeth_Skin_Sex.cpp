/*
 * Gives the tooth male or female eyes by restoring both eye bones and, for a female tooth,
 * exchanging three pictures on each.
 */
#include "teeth/Teeth_Skin_Sex.h"

#include "teeth/LimbwiseController.h"
#include "teeth/Teeth_Skin_General.h"
#include "teeth/TeethRigNames.h"

void Teeth_Skin_Sex::SetSex(engine::BoneAnimation* anim, SEX_TYPE sexType) {
    for (const char* eye : {TeethRigNames::kEyeL, TeethRigNames::kEyeR}) {
        // Runs for both sexes, since restoring is all that turns female eyes back into male ones.
        // It also undoes other swaps on the eyes, so those must come after SetSex.
        Teeth_Skin_General::RestoreBoneTexture(anim, eye);
        if (sexType != SEX_TYPE::famale) continue;
        LimbwiseController::ChangeImages(anim, eye, "white_eye_big", "white_eye_big_female");
        LimbwiseController::ChangeImages(anim, eye, "white_eye_small", "white_eye_small_female");
        LimbwiseController::ChangeImages(anim, eye, "eye_close", "eye_close_female");
    }
}
