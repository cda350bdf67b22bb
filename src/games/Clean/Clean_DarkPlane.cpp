/*
 * Darkens the view by rewriting the alpha of a tiny black texture stretched across it. A fade call
 * makes sure the overlay was built, notes the start time and raises a flag. Update then turns the
 * elapsed time into an alpha and drops the flag when the time is up.
 */
#include "games/Clean/Clean_DarkPlane.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/UsefulFeatures.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Plane.h"

using namespace engine;

void Clean_DarkPlane::Init() {
    if (isInit) return;
    isInit = true;
    // 1. A tiny texture, every pixel see-through black.
    texture_ = Texture::Solid(textureSize, textureSize, 0x00000000u, "Clean_DarkPlane");
    // 2. A flat plane in front of the scene, on the camera, covering the view exactly.
    Camera* camera = Camera::Main();
    GameObject* o = GameObject::Create("DarkPlane", camera ? camera->Owner() : nullptr);
    const Vec3 cam = camera ? camera->Owner()->Position() : Vec3{};
    o->SetPosition({cam.x, cam.y, -7.0f});
    o->SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    const Vec2 size = UsefulFeatures::CameraSize();
    // After the turn the mesh's z axis runs up the screen, so the height of the view goes into the
    // z scale.
    o->SetLocalScale({size.x * 0.1f, 1.0f, size.y * 0.1f});
    auto* renderer = o->AddComponent<MeshRenderer>();
    renderer->SetMesh(engine::Plane::CreateFlat({engine::Plane::kFlatSide, engine::Plane::kFlatSide}));
    auto material = std::make_shared<Material>();
    material->name = "Clean_DarkPlane";
    material->shader = MeshRenderer::kAlphaBlendedParticleShader;
    material->mainTexture = texture_;
    renderer->SetSharedMaterial(material);
    plane = o;
}

void Clean_DarkPlane::FadeIn() {
    Init();
    // A repeated call during the fade leaves the start time alone; otherwise the fade would jump
    // back to its beginning.
    if (isFadeIn) return;
    startTime = Time::FixedTime();
    isFadeIn = true;
}

void Clean_DarkPlane::FadeOut() {
    Init();
    if (isFadeOut) return;
    startTime = Time::FixedTime();
    isFadeOut = true;
}

void Clean_DarkPlane::FadeInWithDelay(float delay) { Invoke("FadeIn", delay, [this] { FadeIn(); }); }

std::uint8_t Clean_DarkPlane::AlphaAt(float fraction) const {
    // With a maximum of 200, a quarter of the way gives 50. The clamp keeps the product from 0 to
    // the maximum, so it fits the byte.
    const float v = static_cast<float>(maxFadeInValue) * std::clamp(fraction, 0.0f, 1.0f);
    return static_cast<std::uint8_t>(std::nearbyint(v));  // the default rounding: halves to even
}

void Clean_DarkPlane::SetAlpha(std::uint8_t alpha) {
    alpha_ = alpha;
    if (!texture_) return;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(textureSize * textureSize * 4), 0);
    // Four bytes make a pixel and alpha is the last of them, so 4 x 4 pixels give 64 bytes with
    // alphas at 3, 7, 11 and so on. The colour bytes stay 0.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = alpha;
    texture_->SetPixels(textureSize, textureSize, std::move(pixels));
}

void Clean_DarkPlane::Update() {
    if (!plane.Get()) return;
    const float e = Time::FixedTime() - startTime;
    // A zero duration would divide by zero, so it counts as a finished fade.
    const float t = timeToFullBlack > 0.0f ? e / timeToFullBlack : 1.0f;
    if (isFadeIn) {
        if (e < timeToFullBlack) {
            SetAlpha(AlphaAt(t));
        } else {
            SetAlpha(maxFadeInValue);
            isFadeIn = false;
        }
    }
    if (isFadeOut && plane.Get()) {
        if (e < timeToFullBlack) {
            // The same curve backwards: 0.125 seconds into a 0.5 second fade t is 0.25, which
            // gives 150 of 200.
            SetAlpha(AlphaAt(1.0f - std::clamp(t, 0.0f, 1.0f)));
        } else {
            SetAlpha(0);
            isFadeOut = false;
            GameObject::Destroy(plane.Get());
            plane = nullptr;
        }
    }
}

void Clean_DarkPlane::DescribeState(State& out) const {
    out.emplace_back("alpha", std::to_string(alpha_));
    out.emplace_back("isFadeIn", isFadeIn ? "true" : "false");
    out.emplace_back("isFadeOut", isFadeOut ? "true" : "false");
}
