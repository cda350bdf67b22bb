#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/bones/BoneAnimation.h"

// Static helpers over the bone animation: bones by name, picture swaps by texture name
// (everywhere or within one clip), keyed depths, and playing clips forwards or backwards
// with their duration in seconds. They keep no state. Every operation takes the animation
// first and treats a null animation like one without the bone or clip asked for.
class LimbwiseController {
public:
    using Animation = engine::BoneAnimation;
    using Atlas = std::shared_ptr<const engine::TextureAtlas>;

    // The index of the first bone with that name; -1 when none.
    static int GetBoneSourceID(Animation* anim, const std::string& boneName);
    // The bone at GetBoneSourceID; null when none.
    static engine::Bone* GetBone(Animation* anim, const std::string& boneName);
    // Sets the bone's active flag; false when the bone does not exist.
    static bool SetBoneVisible(Animation* anim, const std::string& boneName, bool isVisible);
    // The atlas named like the main texture of the bone's material; null when the bone, the
    // materials, a valid material index, the material or a matching atlas is missing.
    static Atlas GetBoneAtlas(Animation* anim, const std::string& boneName);
    // The name (in the bone's atlas) of the picture the bone shows in the first key of clip 0.
    static std::optional<std::string> GetBoneTexture(Animation* anim, const std::string& boneName);

    // Swaps within the bone's own atlas.
    static void ChangeImages(Animation* anim, const std::string& boneName, const std::string& strImgFrom,
                             const std::string& strImgTo);
    // Swaps from the bone's own atlas to `atlasTo`.
    static void ChangeImages(Animation* anim, const Atlas& atlasTo, const std::string& boneName,
                             const std::string& strImgFrom, const std::string& strImgTo);
    // Looks `strImgFrom` up in `atlasFrom` and `strImgTo` in `atlasTo`; when both exist, replaces
    // the one by the other on the bone in every clip.
    static void ChangeImages(Animation* anim, const Atlas& atlasFrom, const Atlas& atlasTo, const std::string& boneName,
                             const std::string& strImgFrom, const std::string& strImgTo);
    // By texture ids, both in the bone's own atlas (`useGuid` is not read).
    static void ChangeImages(Animation* anim, const std::string& boneName, const std::string& idFrom,
                             const std::string& idTo, bool useGuid);

    // The same five forms, the replacement holding only within the named clip.
    static void ChangeAnimationImages(Animation* anim, const std::string& clipName, const std::string& boneName,
                                      const std::string& strImgFrom, const std::string& strImgTo);
    static void ChangeAnimationImages(Animation* anim, const std::string& clipName, const Atlas& atlasTo,
                                      const std::string& boneName, const std::string& strImgFrom,
                                      const std::string& strImgTo);
    static void ChangeAnimationImages(Animation* anim, const std::string& clipName, const Atlas& atlasFrom,
                                      const Atlas& atlasTo, const std::string& boneName, const std::string& strImgFrom,
                                      const std::string& strImgTo);
    static void ChangeAnimationImages(Animation* anim, const std::string& clipName, const std::string& boneName,
                                      const std::string& idFrom, const std::string& idTo, bool useGuid);

    // Rewrites the bone's keyed depth, clamped to 0 ... 32, in the named clips (every clip when
    // none are given). Logs "Could not find bone [name]" when the bone is missing.
    static void UpdateBoneDepth(Animation* anim, const std::string& boneName, int depth,
                                const std::optional<std::vector<std::string>>& animationClipsToUpdate = std::nullopt);

    // The first clip of that name; null when none.
    static const engine::ClipData* GetAnimationClip(Animation* anim, const std::string& clipName);
    static bool CheckAnimationClip(Animation* anim, const std::string& clipName);
    // The clip's length rounded to whole frames (a 16-bit value); 0 when there is no such clip.
    static int GetAnimationFrame(Animation* anim, const std::string& clipName);
    // Seconds of one pass at `speed`: abs(frames / fps / speed); -1 when there is no such clip.
    static float GetAnimationTime(Animation* anim, const std::string& clipName, float speed);
    // The same at the clip's current play speed.
    static float GetAnimationTime(Animation* anim, const std::string& clipName);
    // The normalized speed of the clip's state: the fraction of the clip passed per second.
    static float GetAnimationSpeed(Animation* anim, const std::string& clipName);
    // Sets the clip's play speed, unless `speed` is the lowest float, which leaves it.
    static void SetAnimationSpeed(Animation* anim, const std::string& clipName,
                                  float speed = std::numeric_limits<float>::lowest());

    // Plays the clip from its first frame, or from its last one backwards when `isPlayBack`;
    // returns the seconds of one pass at that speed, or -1 (and plays nothing) when the
    // animation has no such clip.
    static float PlayAnimation(Animation* anim, const std::string& clipName, float speed, bool isPlayBack);
    static float PlayAnimation(Animation* anim, float speedKoef, const std::string& clipName);
    static float PlayAnimation(Animation* anim, const std::string& clipName, bool isPlayBack);
    static float PlayAnimation(Animation* anim, const std::string& clipName);

private:
    static void ChangeImages(Animation* anim, int clip, const std::string& boneName, const Atlas& atlasFrom,
                             const Atlas& atlasTo, const std::string& idFrom, const std::string& idTo);
    static void ChangeByNames(Animation* anim, int clip, const Atlas& atlasFrom, const Atlas& atlasTo,
                              const std::string& boneName, const std::string& strImgFrom, const std::string& strImgTo);
    static int ClipIndex(Animation* anim, const std::string& clipName);
};
