/*
 * Dresses a tooth rig by exchanging bone images by name: the body takes its type's picture and
 * both eyes share one random pupil.
 */
#include "teeth/Teeth_Skin_Teeth.h"

#include "platform/core/Random.h"
#include "teeth/LimbwiseController.h"
#include "teeth/Teeth_Skin_General.h"
#include "teeth/TeethRigNames.h"

std::string Teeth_Skin_Teeth::GetTeethBodyStr(TEETH_TYPE teethType) {
    switch (teethType) {
        case TEETH_TYPE::incisor: return "incisor";
        case TEETH_TYPE::fang: return "fang";
        default: return "molar";
    }
}

void Teeth_Skin_Teeth::SetTeeth(engine::BoneAnimation* anim, TEETH_TYPE teethType) {
    // The upper bound is exclusive, so the draw gives 1 to 7.
    const int pupil = engine::Random::Range(1, 8);
    // Restoring comes first because the swaps below name "molar" and "pupil_1" as the images to
    // replace.
    for (const char* bone : {TeethRigNames::kBody, TeethRigNames::kPupilL, TeethRigNames::kPupilR}) Teeth_Skin_General::RestoreBoneTexture(anim, bone);
    LimbwiseController::ChangeImages(anim, TeethRigNames::kBody, "molar", GetTeethBodyStr(teethType));
    const std::string pupilName = "pupil_" + std::to_string(pupil);
    LimbwiseController::ChangeImages(anim, TeethRigNames::kPupilL, "pupil_1", pupilName);
    LimbwiseController::ChangeImages(anim, TeethRigNames::kPupilR, "pupil_1", pupilName);
}
