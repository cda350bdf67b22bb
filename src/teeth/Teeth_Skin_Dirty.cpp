/*
 * Shows dirt changing on a tooth by dressing two bones, one with the old level and one with the
 * new, and then playing the clip that passes between them. Both bones are restored before the
 * swaps, since these look for "_EmptyTexture".
 */
#include "teeth/Teeth_Skin_Dirty.h"

#include <algorithm>

#include "teeth/LimbwiseController.h"
#include "teeth/Teeth_Skin_General.h"
#include "teeth/TeethRigNames.h"

std::string Teeth_Skin_Dirty::GetDirtyStr(Teeth_Skin_Teeth::TEETH_TYPE teethType, int depth) {
    return Teeth_Skin_Teeth::GetTeethBodyStr(teethType) + "_dirty_" + std::to_string(depth);
}

bool Teeth_Skin_Dirty::SetDirty(int needDepth, int curDepth, Teeth_Skin_Teeth::TEETH_TYPE teethType,
                                engine::BoneAnimation* teethAnim, bool isDirtyIfPlay, float speedKoef) {
    if (needDepth < 0 || needDepth > DIRTY_STATE_COUNT) return false;
    if (isDirtyIfPlay && teethAnim && teethAnim->IsPlaying(TeethRigNames::kDirty)) return false;
    const std::string newName = GetDirtyStr(teethType, needDepth);
    // The old level is clamped rather than refused, so a `curDepth` of 7 starts from level 5.
    const std::string oldName = GetDirtyStr(teethType, std::clamp(curDepth, 0, DIRTY_STATE_COUNT));

    Teeth_Skin_General::RestoreBoneTexture(teethAnim, TeethRigNames::kDirtyItem1);
    Teeth_Skin_General::RestoreBoneTexture(teethAnim, TeethRigNames::kDirtyItem2);
    const auto dirty = Teeth_Skin_General::SkinAtlas(SKIN_INFORMATION_TYPE::dirty);
    LimbwiseController::ChangeAnimationImages(teethAnim, TeethRigNames::kDirty, dirty, TeethRigNames::kDirtyItem1, "_EmptyTexture", oldName);
    LimbwiseController::ChangeAnimationImages(teethAnim, TeethRigNames::kDirty, dirty, TeethRigNames::kDirtyItem2, "_EmptyTexture", newName);

    // Reached with the clip still running when `isDirtyIfPlay` is false; it is stopped before
    // being played again with the new pictures.
    if (teethAnim) teethAnim->Stop(TeethRigNames::kDirty);
    LimbwiseController::PlayAnimation(teethAnim, TeethRigNames::kDirty, speedKoef, false);
    return true;
}

bool Teeth_Skin_Dirty::SetDirty(int needDepth, int curDepth, Teeth_Skin_Teeth::TEETH_TYPE teethType,
                                engine::BoneAnimation* teethAnim) {
    // This overload interrupts a running change and plays at speed 1.
    return SetDirty(needDepth, curDepth, teethType, teethAnim, false, 1.0f);
}
