/*
 * Fades one sprite by tweening its alpha alone, and keeps the tween's id so that the next fade can
 * stop it.
 */
#include "games/Gym/Gym_Color.h"

using namespace engine;

void Gym_Color::SetAlphaColor(float _from, float _to, float _time) {
    if (fade_ != 0) Tween::Stop(fade_);
    // The start value shows at once, without waiting for the tween's first update.
    SetAlpha(_from);
    fade_ = Tween::Value(Owner(), _from, _to, _time)
                .SetEase(Ease::Linear)
                .OnUpdate(this, [this](float a) { SetAlpha(a); })
                .GetId();
}

float Gym_Color::Alpha() const {
    const AtlasSprite* s = selfSprite.Get();
    return s ? s->Color().a : 0.0f;
}

void Gym_Color::SetAlpha(float alpha) {
    AtlasSprite* s = selfSprite.Get();
    if (!s) return;
    Rgba c = s->Color();
    c.a = alpha;
    s->SetColor(c);
}
