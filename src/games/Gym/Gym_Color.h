#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/AtlasSprite.h"
#include "platform/tween/Tween.h"

// A picture of the gym whose alpha fades: the state pictures in the corner, the bottle's lid, the
// leaf's juice and the cream.
class Gym_Color : public engine::Component {
public:
    // --- Set in the scene ---
    engine::Ref<engine::AtlasSprite> selfSprite;

    // Tweens the alpha from `_from` to `_to` in `_time` s, linear; red, green and blue stay. A
    // newer fade replaces one still running, so two never fight over the picture.
    void SetAlphaColor(float _from, float _to, float _time);
    // The sprite's alpha now; 0 without a sprite.
    float Alpha() const;

private:
    void SetAlpha(float alpha);

    engine::Tween::Id fade_ = 0;
};
