/*
 * Looks up bones, atlases and clips of an Animation by name, then swaps pictures on bones, sets
 * keyed depths and plays clips. Swaps given as picture names pass through ChangeByNames, which
 * turns them into ids; swaps given as ids skip that step, and both end in the ChangeImages
 * overload that takes a clip index. Nothing is cached here: each call resolves its names again and
 * the results live in the Animation. Missing bones, clips or atlases end a call early, with a
 * null, negative, zero or empty result where one is returned.
 */
#include "teeth/LimbwiseController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/Log.h"

using engine::Bone;
using engine::ClipData;

int LimbwiseController::GetBoneSourceID(Animation* anim, const std::string& boneName) {
    return anim ? anim->FindBone(boneName) : -1;
}

// A name that was not found reaches Animation::GetBone as a negative index, without a check in
// between; callers here test the result for null.
Bone* LimbwiseController::GetBone(Animation* anim, const std::string& boneName) {
    return anim ? anim->GetBone(GetBoneSourceID(anim, boneName)) : nullptr;
}

// The result tells whether the bone was found, not whether its visibility changed.
bool LimbwiseController::SetBoneVisible(Animation* anim, const std::string& boneName, bool isVisible) {
    Bone* bone = GetBone(anim, boneName);
    if (!bone) return false;
    bone->SetActive(isVisible);
    return true;
}

// There is no direct link from a bone to its atlas, so the way leads from the bone's material
// index to the material, to its main texture, and from that texture's name to the atlas of the
// same name.
LimbwiseController::Atlas LimbwiseController::GetBoneAtlas(Animation* anim, const std::string& boneName) {
    const Bone* bone = GetBone(anim, boneName);
    if (!bone) return nullptr;
    const auto& materials = anim->MaterialSlots();
    if (materials.empty()) return nullptr;
    const int index = bone->MaterialIndex();
    if (index < 0 || index >= static_cast<int>(materials.size())) return nullptr;
    const auto& material = materials[static_cast<std::size_t>(index)];
    if (!material || !material->mainTexture) return nullptr;
    const std::string& name = material->mainTexture->Name();
    // The match is by name alone and the first one wins, so an atlas has to carry the same name as
    // its texture to be found.
    for (const auto& atlas : anim->Atlases()) {
        if (atlas && atlas->Name() == name) return atlas;
    }
    return nullptr;
}

// Reads the first keyed picture of clip 0, whatever clip is playing, so a swap made only in
// another clip does not show here.
std::optional<std::string> LimbwiseController::GetBoneTexture(Animation* anim, const std::string& boneName) {
    const int bone = GetBoneSourceID(anim, boneName);
    if (bone < 0) return std::nullopt;
    const Atlas atlas = GetBoneAtlas(anim, boneName);
    if (!atlas || anim->ClipCount() == 0) return std::nullopt;
    const engine::TextureRef shown = anim->FirstKeyedTexture(0, bone);
    // A texture index means something only within its own atlas. If the first key points into an
    // atlas other than the bone's own, searching this one would yield an unrelated name.
    if (!shown.Valid() || anim->Atlases()[static_cast<std::size_t>(shown.atlas)]->Name() != atlas->Name()) {
        return std::nullopt;
    }
    const auto& textures = atlas->Textures();
    for (const auto& t : textures) {
        // The key holds an index while the atlas entries carry ids, so each id is converted to its
        // index for the comparison.
        if (atlas->GetTextureIndex(t.id) == shown.texture) return t.name;
    }
    return std::nullopt;
}

// --- Swaps ---

void LimbwiseController::ChangeImages(Animation* anim, const std::string& boneName, const std::string& strImgFrom,
                                      const std::string& strImgTo) {
    const Atlas atlas = GetBoneAtlas(anim, boneName);
    if (!atlas) return;
    ChangeByNames(anim, -1, atlas, atlas, boneName, strImgFrom, strImgTo);
}

// Only the source atlas comes from the bone; the target may be one the animation does not have
// yet, since the final swap adds it.
void LimbwiseController::ChangeImages(Animation* anim, const Atlas& atlasTo, const std::string& boneName,
                                      const std::string& strImgFrom, const std::string& strImgTo) {
    const Atlas atlas = GetBoneAtlas(anim, boneName);
    if (!atlas) return;
    ChangeByNames(anim, -1, atlas, atlasTo, boneName, strImgFrom, strImgTo);
}

void LimbwiseController::ChangeImages(Animation* anim, const Atlas& atlasFrom, const Atlas& atlasTo,
                                      const std::string& boneName, const std::string& strImgFrom,
                                      const std::string& strImgTo) {
    ChangeByNames(anim, -1, atlasFrom, atlasTo, boneName, strImgFrom, strImgTo);
}

// The flag's value is ignored: its presence selects this overload, whose strings are texture ids
// and so bypass the name lookup.
void LimbwiseController::ChangeImages(Animation* anim, const std::string& boneName, const std::string& idFrom,
                                      const std::string& idTo, [[maybe_unused]] bool useGuid) {
    const Atlas atlas = GetBoneAtlas(anim, boneName);
    if (!atlas) return;
    ChangeImages(anim, -1, boneName, atlas, atlas, idFrom, idTo);
}

void LimbwiseController::ChangeAnimationImages(Animation* anim, const std::string& clipName, const std::string& boneName,
                                               const std::string& strImgFrom, const std::string& strImgTo) {
    const Atlas atlas = GetBoneAtlas(anim, boneName);
    if (!atlas) return;
    // An unknown clip must not turn into -1 here, as that would swap the picture in every clip;
    // ClipIndex sees to that.
    ChangeByNames(anim, ClipIndex(anim, clipName), atlas, atlas, boneName, strImgFrom, strImgTo);
}

void LimbwiseController::ChangeAnimationImages(Animation* anim, const std::string& clipName, const Atlas& atlasTo,
                                               const std::string& boneName, const std::string& strImgFrom,
                                               const std::string& strImgTo) {
    const Atlas atlas = GetBoneAtlas(anim, boneName);
    if (!atlas) return;
    ChangeByNames(anim, ClipIndex(anim, clipName), atlas, atlasTo, boneName, strImgFrom, strImgTo);
}

void LimbwiseController::ChangeAnimationImages(Animation* anim, const std::string& clipName, const Atlas& atlasFrom,
                                               const Atlas& atlasTo, const std::string& boneName,
                                               const std::string& strImgFrom, const std::string& strImgTo) {
    ChangeByNames(anim, ClipIndex(anim, clipName), atlasFrom, atlasTo, boneName, strImgFrom, strImgTo);
}

void LimbwiseController::ChangeAnimationImages(Animation* anim, const std::string& clipName, const std::string& boneName,
                                               const std::string& idFrom, const std::string& idTo, [[maybe_unused]] bool useGuid) {
    const Atlas atlas = GetBoneAtlas(anim, boneName);
    if (!atlas) return;
    ChangeImages(anim, ClipIndex(anim, clipName), boneName, atlas, atlas, idFrom, idTo);
}

// Names to ids: both must be in their atlases, or nothing changes.
void LimbwiseController::ChangeByNames(Animation* anim, int clip, const Atlas& atlasFrom, const Atlas& atlasTo,
                                       const std::string& boneName, const std::string& strImgFrom,
                                       const std::string& strImgTo) {
    if (!atlasFrom || !atlasTo) return;
    const std::string& idFrom = atlasFrom->GetTextureId(strImgFrom);
    const std::string& idTo = atlasTo->GetTextureId(strImgTo);
    if (idFrom.empty() || idTo.empty()) return;
    ChangeImages(anim, clip, boneName, atlasFrom, atlasTo, idFrom, idTo);
}

// Replaces (atlasFrom, idFrom) by (atlasTo, idTo) on the bone, in every clip (clip -1) or in
// one. A clip name that was not found arrives as -2 and changes nothing.
void LimbwiseController::ChangeImages(Animation* anim, int clip, const std::string& boneName, const Atlas& atlasFrom,
                                      const Atlas& atlasTo, const std::string& idFrom, const std::string& idTo) {
    if (!anim || !atlasFrom || !atlasTo || clip < -1) return;
    const int bone = GetBoneSourceID(anim, boneName);
    if (bone < 0) return;
    // A picture of an atlas the animation does not have cannot be on the bone.
    const int fromSlot = anim->FindAtlas(atlasFrom->Name());
    if (fromSlot < 0) return;
    const int fromIndex = atlasFrom->GetTextureIndex(idFrom);
    const int toIndex = atlasTo->GetTextureIndex(idTo);
    if (fromIndex < 0 || toIndex < 0) return;
    // Adding the atlas comes after all the checks, so a rejected swap leaves the animation's atlas
    // list as it was. `fromSlot` was read before this call and is used after it, so adding must
    // not renumber existing slots.
    const int toSlot = anim->AddAtlas(atlasTo);
    anim->ReplaceTexture(bone, {fromSlot, fromIndex}, {toSlot, toIndex}, clip);
}

// Moves "not found" from -1 to -2, because -1 already means every clip to ChangeImages.
int LimbwiseController::ClipIndex(Animation* anim, const std::string& clipName) {
    const int index = anim ? anim->FindClip(clipName) : -1;
    return index < 0 ? -2 : index;
}

// --- Depth ---

void LimbwiseController::UpdateBoneDepth(Animation* anim, const std::string& boneName, int depth,
                                         const std::optional<std::vector<std::string>>& animationClipsToUpdate) {
    // No list means every clip, while an empty list means none. Names that match no clip are
    // skipped silently; only a missing bone is logged.
    std::vector<int> clips;
    if (anim && animationClipsToUpdate) {
        for (const std::string& name : *animationClipsToUpdate) {
            const int index = anim->FindClip(name);
            if (index >= 0) clips.push_back(index);
        }
    } else if (anim) {
        for (int i = 0; i < anim->ClipCount(); ++i) clips.push_back(i);
    }
    const int bone = GetBoneSourceID(anim, boneName);
    if (bone < 0) {
        engine::Log::Error("Could not find bone [" + boneName + "]");
        return;
    }
    // Keyed depths stay within 0 to 32: a depth of 40 is stored as 32, and -3 as 0.
    const int clamped = std::clamp(depth, 0, 32);
    for (int clip : clips) anim->SetKeyedDepth(clip, bone, clamped);
}

// --- Clips ---

const ClipData* LimbwiseController::GetAnimationClip(Animation* anim, const std::string& clipName) {
    if (!anim || !anim->Data()) return nullptr;
    return anim->Clip(anim->FindClip(clipName));
}

bool LimbwiseController::CheckAnimationClip(Animation* anim, const std::string& clipName) {
    return GetAnimationClip(anim, clipName) != nullptr;
}

int LimbwiseController::GetAnimationFrame(Animation* anim, const std::string& clipName) {
    if (!anim) return 0;
    const int clip = anim->FindClip(clipName);
    if (clip < 0) return 0;
    // Rounds to the nearest whole frame, halves away from zero (12.5 gives 13). The result passes
    // through 16 bits, so lengths have to stay within 32767.
    return static_cast<std::int16_t>(std::lround(anim->Length(clip)));
}

float LimbwiseController::GetAnimationTime(Animation* anim, const std::string& clipName, float speed) {
    const ClipData* clip = GetAnimationClip(anim, clipName);
    if (!clip) return -1.0f;
    // Frames over fps over speed gives seconds: 30 frames at 15 fps and speed 2 last 1 second. A
    // clip played backwards has a negative speed, and fabs keeps its duration positive, so -1
    // remains free to mean "no such clip". The speed must not be 0.
    return std::fabs(static_cast<float>(GetAnimationFrame(anim, clipName)) / clip->fps / speed);
}

float LimbwiseController::GetAnimationTime(Animation* anim, const std::string& clipName) {
    if (!GetAnimationClip(anim, clipName)) return -1.0f;
    return GetAnimationTime(anim, clipName, anim->Speed(anim->FindClip(clipName)));
}

float LimbwiseController::GetAnimationSpeed(Animation* anim, const std::string& clipName) {
    if (!GetAnimationClip(anim, clipName)) return 0.0f;
    return anim->NormalizedSpeed(anim->FindClip(clipName));
}

void LimbwiseController::SetAnimationSpeed(Animation* anim, const std::string& clipName, float speed) {
    // The lowest float is a marker for "keep the current speed", so playing forward with it uses
    // the speed the clip already has.
    if (speed == std::numeric_limits<float>::lowest()) return;
    if (!GetAnimationClip(anim, clipName)) return;
    anim->SetSpeed(anim->FindClip(clipName), speed);
}

float LimbwiseController::PlayAnimation(Animation* anim, const std::string& clipName, float speed, bool isPlayBack) {
    const ClipData* clip = GetAnimationClip(anim, clipName);
    if (!clip) return -1.0f;
    const int index = anim->FindClip(clipName);
    // Playing backwards is a negated speed plus a start at the clip's end: 24 frames at speed 1
    // start from 24 with speed -1. The speed has to be set before the return below, which reads it
    // back to work out the duration.
    SetAnimationSpeed(anim, clipName, isPlayBack ? -speed : speed);
    anim->PlayFrom(index, isPlayBack ? static_cast<float>(clip->frames) : 0.0f);
    return GetAnimationTime(anim, clipName);
}

float LimbwiseController::PlayAnimation(Animation* anim, float speedKoef, const std::string& clipName) {
    return PlayAnimation(anim, clipName, speedKoef, false);
}

float LimbwiseController::PlayAnimation(Animation* anim, const std::string& clipName, bool isPlayBack) {
    return PlayAnimation(anim, clipName, 1.0f, isPlayBack);
}

// Sets the clip's speed to 1, replacing one set earlier through SetAnimationSpeed.
float LimbwiseController::PlayAnimation(Animation* anim, const std::string& clipName) {
    return PlayAnimation(anim, clipName, 1.0f, false);
}
