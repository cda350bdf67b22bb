#pragma once

#include <cstdint>

#include "platform/bones/BoneAnimation.h"

// The tooth's sex, shown by its eyes: a `famale` tooth gets the "_female" eye pictures.
class Teeth_Skin_Sex {
public:
    enum class SEX_TYPE : std::int32_t { male = 0, famale = 1, COUNT = 2 };

    // Restores "EyeL" and "EyeR", then for `famale` swaps the open, small and closed eye
    // pictures to their female versions in the bone's own atlas.
    static void SetSex(engine::BoneAnimation* anim, SEX_TYPE sexType);
    // Callers pass the tooth's emotion along; it does not change the eyes. Its type is left open
    // so that the eyes need not include the faces (which include the beach costume, which
    // includes the shared mechanism, which includes this).
    template <class EmotionType>
    static void SetSex(engine::BoneAnimation* anim, SEX_TYPE sexType, EmotionType) {
        SetSex(anim, sexType);
    }
};
