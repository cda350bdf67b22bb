/*
 * Carries out picture swaps on the rig: an entry names a bone, the picture to replace, the new
 * picture and its atlas, and SetBone shows or hides the bone and then exchanges the picture. Bones
 * are found by name through LimbwiseController, and a failed lookup ends in a skipped step, a
 * false or a zero rectangle. The other helpers move single bones, measure pictures and pass picker
 * questions on to the hairstyle and accessory classes.
 */
#include "teeth/Teeth_Skin_General.h"

#include "teeth/LimbwiseController.h"
#include "teeth/TeethSkinInInformation.h"
#include "teeth/Teeth_Skin_Accessory.h"
#include "teeth/Teeth_Skin_Hairstyle.h"

void Teeth_Skin_General::SetBone(Animation* anim, const BoneImagesStruct& boneImages) {
    SetBone(anim, std::vector<std::optional<BoneImagesStruct>>{boneImages});
}

void Teeth_Skin_General::SetBone(Animation* anim, const std::vector<std::optional<BoneImagesStruct>>& boneImages) {
    for (const std::optional<BoneImagesStruct>& entry : boneImages) {
        if (!entry) continue;
        engine::Bone* bone = LimbwiseController::GetBone(anim, entry->strBone);
        if (!bone) continue;
        // An empty target means "hide". The loop then moves on before the restore, so a hidden
        // bone keeps its earlier swap until a later entry shows it again.
        const bool show = !entry->strImgTo.empty();
        bone->SetVisible(show);
        if (!show) continue;
        // Must come before the exchange: after a swap to "rose" the bone would no longer carry the
        // "_EmptyTexture" that the next entry wants to replace. When two shown entries name the
        // same bone, the later one therefore wins.
        anim->RestoreTexture(bone->Index());
        LimbwiseController::ChangeImages(anim, entry->atlasTo, entry->strBone, entry->strImgFrom, entry->strImgTo);
    }
}

Teeth_Skin_General::Rect Teeth_Skin_General::GetBoneTextureRect(Animation* anim, const std::string& textureName,
                                                                 const std::string& boneName, const Atlas& atlas) {
    const engine::Bone* bone = LimbwiseController::GetBone(anim, boneName);
    if (!bone || !atlas) return {};
    const std::string id = atlas->GetTextureId(textureName);
    const int index = atlas->GetTextureIndex(id);
    // A negative index means the atlas lacks the picture; it has to be caught before the cast to
    // an unsigned type below.
    if (index < 0) return {};
    const engine::AtlasTexture& texture = atlas->Textures()[static_cast<std::size_t>(index)];
    const engine::Vec2 p = texture.pivotOffset;
    const engine::Vec2 s = texture.size;
    const engine::Vec2 k = bone->Sprite().scale;
    // The scale moves the corner but leaves the size alone: pivot offset (0.5, 0.5), size 200 x
    // 100 and scale 2 give {-200, -100, 200, 100}.
    return {-p.x * s.x * k.x, -p.y * s.y * k.y, s.x, s.y};
}

std::optional<std::vector<int>> Teeth_Skin_General::GetSubItemIdArray(SKIN_TYPE skinType, int itemGroupId,
                                                                      Teeth_Skin_Sex::SEX_TYPE sexType) {
    switch (skinType) {
        case SKIN_TYPE::ANIMALS: return std::vector<int>{2, 1};  // the regions top, bottom
        // These literals are the values of SUITS_PART::top and SUITS_PART::bottom and must change
        // with them.
        case SKIN_TYPE::SUITS: return std::vector<int>{1, 2};    // the parts top, bottom
        case SKIN_TYPE::HAIRSTYLE: return Teeth_Skin_Hairstyle::GetSubItemIdArray(itemGroupId, sexType);
        case SKIN_TYPE::ACCESSORY: return Teeth_Skin_Accessory::GetSubItemIdArray(itemGroupId, sexType);
        default: return std::nullopt;
    }
}

bool Teeth_Skin_General::RestoreBoneTexture(Animation* anim, const std::string& boneName) {
    const int bone = LimbwiseController::GetBoneSourceID(anim, boneName);
    if (bone < 0) return false;
    anim->RestoreTexture(bone);
    return true;
}

void Teeth_Skin_General::SetBoneLocalPosition(Animation* anim, const std::string& boneName,
                                              const engine::Vec3& position) {
    const engine::Bone* bone = LimbwiseController::GetBone(anim, boneName);
    // A missing bone and a bone without a transform both end up as null here, so one test covers
    // them.
    if (engine::GameObject* t = bone ? bone->Transform() : nullptr) t->SetLocalPosition(position);
}

void Teeth_Skin_General::SetBoneLocalScale(Animation* anim, const std::string& boneName, const engine::Vec3& scale) {
    const engine::Bone* bone = LimbwiseController::GetBone(anim, boneName);
    if (engine::GameObject* t = bone ? bone->Transform() : nullptr) t->SetLocalScale(scale);
}

void Teeth_Skin_General::SetBoneLocalEulerAngles(Animation* anim, const std::string& boneName,
                                                 const engine::Vec3& angles) {
    const engine::Bone* bone = LimbwiseController::GetBone(anim, boneName);
    if (engine::GameObject* t = bone ? bone->Transform() : nullptr) t->SetLocalEulerAngles(angles);
}

Teeth_Skin_General::Atlas Teeth_Skin_General::SkinAtlas(SKIN_INFORMATION_TYPE type) {
    return TeethSkinInInformation::FindSkinAtlas(type);
}
