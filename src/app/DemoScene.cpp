/*
 * Builds a small scene in one call: a camera, then sprites cut from two atlases, each moved by
 * tweens that run on after Build returns. AtlasImage pairs an atlas with one shared material, and
 * its Sprite method turns a texture name into a placed object. A missing atlas, image or texture
 * name does not stop the build, because Sprite still hands back an object for the tweens to move.
 */
#include "app/DemoScene.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureAtlas.h"
#include "platform/storage/Resources.h"
#include "platform/tween/Tween.h"

namespace app {
namespace {

using namespace engine;

// The atlas image for this screen: the double-density one on screens whose shorter side passes 768 pixels.
std::shared_ptr<Texture> LoadAtlasImage(const TextureAtlas& atlas) {
    // A 1024 by 768 screen has a shorter side of exactly 768 and takes the plain image; 2048 by
    // 1536 tries the @2x one first.
    const bool dense = std::min(Screen::Width(), Screen::Height()) > 768;
    const std::string base = atlas.ImagePath();
    std::vector<std::string> paths;
    if (dense) paths.push_back(base + "@2x");
    paths.push_back(base);
    // An image that is absent or fails to decode falls through to the next path, so a dense screen
    // without a usable @2x image still gets the plain one.
    for (const std::string& path : paths) {
        if (auto bytes = Resources::LoadBytes(path)) {
            if (auto texture = Texture::Decode(*bytes, atlas.Name())) return texture;
        }
    }
    Log::Error(base + " Load Error text");
    return nullptr;
}

struct AtlasImage {
    std::shared_ptr<const TextureAtlas> atlas;
    std::shared_ptr<Material> material;

    static AtlasImage Load(const std::string& name) {
        AtlasImage image;
        image.atlas = TextureAtlas::Load(name);
        if (!image.atlas) return image;
        image.material = std::make_shared<Material>();
        image.material->name = name;
        image.material->mainTexture = LoadAtlasImage(*image.atlas);
        return image;
    }

    GameObject* Sprite(const std::string& texture, const Vec3& position, GameObject* parent = nullptr) const {
        GameObject* o = GameObject::Create(texture, parent);
        o->SetLocalPosition(position);
        if (!atlas) return o;
        const AtlasTexture* t = atlas->Find(texture);
        if (!t) {
            Log::Error("Atlas " + atlas->Name() + " has no texture " + texture);
            return o;
        }
        auto* sprite = o->AddComponent<SpriteRenderer>();
        sprite->SetSharedMaterial(material);
        SpriteRenderer::UvRect uv;
        // The UVs and the size both come from the atlas description, not from the decoded picture,
        // so a sprite is equally large with either image.
        atlas->Uv(*t, uv.u0, uv.v0, uv.u1, uv.v1);
        sprite->SetUv(uv);
        sprite->SetSize(t->size);
        sprite->SetPivotOffset(t->pivotOffset);
        return o;
    }
};

void Breathe(GameObject* o, float delay) {
    Tween::Scale(o, {1.06f, 0.94f, 1.0f}, 1.0f).SetEase(Ease::EaseInOutSine).SetDelay(delay).SetLoopPingPong();
}

}  // namespace

void DemoScene::Build() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetPosition({0, 0, -100});
    auto* camera = cameraObject->AddComponent<Camera>();
    // This is half the view's height: the camera shows 768 units, from y -384 to 384, whatever the
    // screen's resolution.
    camera->SetOrthographicSize(384.0f);
    camera->SetBackgroundColor({0.62f, 0.80f, 0.86f, 1.0f});

    const AtlasImage ui = AtlasImage::Load("ui");
    const AtlasImage effects = AtlasImage::Load("effects");

    // A panel with the three buttons on it, breathing out of step.
    GameObject* panel = ui.Sprite("panel_bg", {0, -20, 10});
    Tween::MoveLocal(panel, {0, 0, 10}, 1.2f).SetEase(Ease::EaseOutBack);
    const char* buttons[] = {"button_home", "button_music_on", "button_close"};
    for (int i = 0; i < 3; ++i) {
        GameObject* b = ui.Sprite(buttons[i], {-220.0f + 220.0f * i, -40, 5});
        b->SetLocalScale({0.2f, 0.2f, 1});
        // Breathing starts only once the button has reached full size, so two scale tweens do not
        // compete for one object. The buttons start growing after 0.3, 0.45 and 0.6 seconds.
        Tween::Scale(b, {1, 1, 1}, 0.6f).SetEase(Ease::EaseOutBack).SetDelay(0.3f + 0.15f * i).OnComplete([b, i] {
            Breathe(b, 0.1f * i);
        });
    }
    GameObject* musicOff = ui.Sprite("button_music_off", {560, 280, 5});
    Breathe(musicOff, 0.4f);

    // Stars spinning over the panel and bubbles floating up the sides.
    for (int i = 0; i < 5; ++i) {
        // Even stars start at y 200 and odd ones at 220; with the shared top of 240 below they
        // travel 40 or 20 units.
        GameObject* star = effects.Sprite("star", {-360.0f + 180.0f * i, 200.0f + 20.0f * (i % 2), 0});
        Tween::RotateZ(star, 360.0f, 4.0f + i * 0.5f).SetEase(Ease::Linear).SetLoopPingPong();
        Tween::MoveLocal(star, {-360.0f + 180.0f * i, 240.0f, 0}, 1.5f).SetEase(Ease::EaseInOutSine).SetLoopPingPong();
    }
    for (int i = 0; i < 8; ++i) {
        // Even bubbles go to the left side and odd ones to the right, four each; their random
        // durations then keep them from moving in step.
        const float x = (i % 2 ? 1.0f : -1.0f) * Random::Range(470.0f, 640.0f);
        const float y = Random::Range(-380.0f, 380.0f);
        GameObject* bubble = effects.Sprite("bubble", {x, y, 2});
        const float s = Random::Range(0.5f, 1.1f);
        bubble->SetLocalScale({s, s, 1});
        Tween::MoveLocal(bubble, {x + Random::Range(-30.0f, 30.0f), y + 120.0f, 2}, Random::Range(2.0f, 3.5f))
            .SetEase(Ease::EaseInOutSine)
            .SetLoopPingPong();
    }
    for (int i = 0; i < 6; ++i) {
        GameObject* glint = effects.Sprite("sparkle", {Random::Range(-400.0f, 400.0f), Random::Range(-300.0f, 300.0f), -1});
        glint->SetLocalScale({0.3f, 0.3f, 1});
        // Delays from 0 to 1.5 seconds, 0.3 apart, make the sparkles swell one after another.
        Tween::Scale(glint, {1.0f, 1.0f, 1}, 0.8f).SetEase(Ease::EaseInOutQuad).SetDelay(0.3f * i).SetLoopPingPong();
    }
}

}  // namespace app
