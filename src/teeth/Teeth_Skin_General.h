#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/bones/BoneAnimation.h"
#include "platform/core/Vec3.h"
#include "platform/render/TextureAtlas.h"
#include "teeth/BoneImagesStruct.h"
#include "teeth/SKIN_INFORMATION_TYPE.h"
#include "teeth/SKIN_TYPE.h"
#include "teeth/Teeth_Skin_Sex.h"

// The swap mechanism every look family shares. Catalogue classes hold no state: their
// operations are static and take the tooth's bone animation first; a null animation, a
// missing bone or a missing atlas makes them do nothing.
class Teeth_Skin_General {
public:
    using Animation = engine::BoneAnimation;
    using Atlas = std::shared_ptr<const engine::TextureAtlas>;

    // Where a picture would lie on a bone, in the bone's units.
    struct Rect {
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
        bool operator==(const Rect&) const = default;
    };

    static void SetBone(Animation* anim, const BoneImagesStruct& boneImages);
    // Applies each swap in order, skipping empty entries. Every swap first restores the bone's
    // own picture, so it acts on the rig's picture ("_EmptyTexture" on costume bones), never on
    // an earlier swap.
    static void SetBone(Animation* anim, const std::vector<std::optional<BoneImagesStruct>>& boneImages);

    // The rectangle (-p.x*s.x*k.x, -p.y*s.y*k.y, s.x, s.y) from the picture's pivot offset p,
    // its size s and the bone's sprite scale k; the zero rectangle when the bone, the atlas or
    // the picture is missing.
    static Rect GetBoneTextureRect(Animation* anim, const std::string& textureName, const std::string& boneName,
                                   const Atlas& atlas);

    // The pieces of a family member a picker offers one by one; none for families without pieces.
    static std::optional<std::vector<int>> GetSubItemIdArray(SKIN_TYPE skinType, int itemGroupId,
                                                             Teeth_Skin_Sex::SEX_TYPE sexType);

    // --- Shared by the catalogue classes ---
    // Undoes every swap on the bone; false when there is no such bone.
    static bool RestoreBoneTexture(Animation* anim, const std::string& boneName);
    // Moves the bone; skipped when there is no such bone.
    static void SetBoneLocalPosition(Animation* anim, const std::string& boneName, const engine::Vec3& position);
    static void SetBoneLocalScale(Animation* anim, const std::string& boneName, const engine::Vec3& scale);
    static void SetBoneLocalEulerAngles(Animation* anim, const std::string& boneName, const engine::Vec3& angles);
    // The registry's atlas of the family; null when there is none.
    static Atlas SkinAtlas(SKIN_INFORMATION_TYPE type);
};
