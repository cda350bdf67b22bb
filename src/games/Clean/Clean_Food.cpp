/*
 * Gives the scrap a random picture at the start and works its tilt through tweens. The held and
 * extracted flags are only kept here; the round's code acts on them.
 */
#include "games/Clean/Clean_Food.h"

#include "app/UsefulFeatures.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"
#include "textures/SpriteTexturesController.h"

using namespace engine;

void Clean_Food::Start() {
    SpriteTexturesController::ChangeTextures(Owner());
    // The upper bound is exclusive, so the + 1 is what lets food_6 come up.
    picture_ = "food_" + std::to_string(Random::Range(1, kPictureCount + 1));
    if (AtlasSprite* sprite = selfSprite.Get()) {
        sprite->SetTextureName(picture_);
        sprite->Rebuild();
    }
}

void Clean_Food::SetIsTouch(bool value) {
    isTouch = value;
    if (!value) return;
    Tween::Stop(Owner());
    // A wiggle stopped halfway leaves the scrap tilted, so it is set upright by hand.
    Owner()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
}

void Clean_Food::Shake() {
    Tween::RotateZ(Owner(), 10.0f * static_cast<float>(UsefulFeatures::GetSign()), 0.25f).SetEase(Ease::Linear);
    // The delay equals the length of the tilt, so the swing back starts as the tilt ends.
    Tween::RotateZ(Owner(), 0.0f, 1.0f).SetDelay(0.25f).SetEase(Ease::EaseOutElastic);
}

void Clean_Food::DescribeState(State& out) const {
    out.emplace_back("isExtract", isExtract ? "true" : "false");
    out.emplace_back("isTouch", isTouch ? "true" : "false");
    out.emplace_back("picture", picture_);
    // Which way it comes out: up from the lower teeth, down from the upper jaw.
    out.emplace_back("pull", Owner()->LocalScale().y < 0.0f ? "down" : "up");
}
