#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Inspectable.h"
#include "platform/core/Ref.h"
#include "platform/render/Texture.h"

// A darkening over the whole view of the clean scene: fades in to a see-through black and out
// again. The overlay is made on the first fade and destroyed at the end of a fade out; it is made
// only once, so a fade after that shows nothing.
class Clean_DarkPlane : public engine::Component, public engine::Inspectable {
public:
    // The overlay texture is textureSize x textureSize pixels.
    static constexpr int textureSize = 4;

    // Seconds of a fade.
    float timeToFullBlack = 0.5f;
    // The alpha of the overlay fully faded in.
    std::uint8_t maxFadeInValue = 200;

    void FadeIn();
    void FadeOut();
    void FadeInWithDelay(float delay);

    // The overlay's current alpha (0 without one).
    std::uint8_t Alpha() const { return alpha_; }
    engine::GameObject* Plane() const { return plane.Get(); }

    void DescribeState(State& out) const override;

protected:
    void Update() override;

private:
    void Init();
    void SetAlpha(std::uint8_t alpha);
    // `fraction` of maxFadeInValue, rounded to the nearest byte, halves to even.
    std::uint8_t AlphaAt(float fraction) const;

    engine::Ref<engine::GameObject> plane;
    std::shared_ptr<engine::Texture> texture_;
    float startTime = 0.0f;
    bool isFadeIn = false;
    bool isFadeOut = false;
    bool isInit = false;
    std::uint8_t alpha_ = 0;
};
