/*
 * Shows a tooth's body with a numbered hole and hands that same number to the loose piece, so hole
 * and piece match. It needs the tooth set beforehand.
 */
#include "games/Pices/Pices_TeethSkinMaker.h"

#include "games/Pices/Pices_Part.h"
#include "platform/core/Random.h"
#include "teeth/LimbwiseController.h"
#include "teeth/TeethRigNames.h"
#include "teeth/Teeth_Skin.h"
#include "teeth/Teeth_Skin_General.h"

using namespace engine;

void Pices_TeethSkinMaker::ChangeSkin(const std::shared_ptr<const TextureAtlas>& atlasTo) { ChangeSkin(atlasTo, Random::Range(1, 5)); }

void Pices_TeethSkinMaker::ChangeSkin(const std::shared_ptr<const TextureAtlas>& atlasTo, int id) {
    // Kept even when the tooth has no skin and nothing is drawn.
    picesId = id;
    Teeth_General* tooth = teethGeneral.Get();
    Teeth_Skin* skin = tooth ? tooth->script_Teeth_Skin.Get() : nullptr;
    if (!skin) return;
    const std::string body = Teeth_Skin_Teeth::GetTeethBodyStr(skin->CurrentTeeth());
    BoneAnimation* anim = skin->selfAnim.Get();
    Teeth_Skin_General::RestoreBoneTexture(anim, TeethRigNames::kBody);
    // The picture name is body name plus number: body "a" with piece 3 asks for "a_3".
    LimbwiseController::ChangeImages(anim, atlasTo, TeethRigNames::kBody, "molar", body + "_" + std::to_string(picesId));
    skin->UpdateSkin();
    if (Pices_Part* piece = script_Pices_Part.Get()) piece->SetPart(tooth, picesId);
}
