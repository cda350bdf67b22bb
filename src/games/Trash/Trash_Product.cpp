/*
 * Takes one piece of food from activation to its return to the pool. Enabling it picks kind,
 * picture and size and starts a steady fall. The end of that fall, the end of a drop after release
 * and outside callers such as the bin all finish in HideProduct, which reports the piece and
 * resets it for its next use.
 */
#include "games/Trash/Trash_Product.h"

#include "app/ObjectPoolController.h"
#include "app/UsefulFeatures.h"
#include "games/FallDownObject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Guarded.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"
#include "textures/SpriteTexturesController.h"

using namespace engine;

void Trash_Product::OnEnable() { StartFall(); }

void Trash_Product::StartFall() {
    AtlasSprite* sprite = selfSprite.Get();
    if (!sprite) return;
    // 1. Good or junk, and one picture of that kind.
    isProductUseful = UsefulFeatures::GenerateRndBool();
    picture_ = isProductUseful ? "good_" + std::to_string(Random::Range(1, GOOD_COUNT + 1))
                               : "bad_" + std::to_string(Random::Range(1, BAD_COUNT + 1));
    sprite->SetTextureName(picture_);
    sprite->Rebuild();
    SpriteTexturesController::ChangeTextures(Owner());
    // 2. No piece wider than kMaxWidth.
    const float width = sprite->Size().x * sprite->Scale().x;
    // A picture 600 units wide at scale 0.5 measures 300, so its scale is multiplied by 250/300.
    // HideProduct sets the scale back, or the reduction would carry over to the next picture.
    if (width > kMaxWidth) sprite->SetScale(sprite->Scale() * (kMaxWidth / width));
    // 3.-4. From just above the screen's middle to just below it.
    const float h = sprite->Size().y * sprite->Scale().y;
    const float screenH = UsefulFeatures::CameraSize().y;
    Owner()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    // Half the height beyond each edge keeps the piece out of sight at both ends: screen 1000 and
    // height 100 give 550 down to -550, 4.4 s at kFallSpeed.
    Owner()->SetLocalPosition({0.0f, screenH / 2.0f + h / 2.0f, -4.0f});
    Tween::Move(Owner(), {0.0f, -screenH / 2.0f - h / 2.0f, -4.0f}, 0.0f)
        .SetSpeed(kFallSpeed)
        .SetEase(Ease::Linear)
        .OnComplete(this, [this] { OnMoveComplete(); });
}

void Trash_Product::FallDown() {
    FallDownObject* fall = script_FallDownObject.Get();
    AtlasSprite* sprite = selfSprite.Get();
    if (!fall || !sprite) {
        // With nothing to drop it, the piece still has to leave play, so it goes at once.
        HideProduct();
        return;
    }
    fall->OnFallDownObjectComplete = Guarded(this, [this] { OnMoveComplete(); });
    const Vec3 size = sprite->WorldBounds().Size();
    fall->FallDown(Vec2{size.x, size.y});
}

void Trash_Product::OnMoveComplete() { HideProduct(); }

void Trash_Product::HideProduct() {
    // Cleared before the report, so the listener already sees a piece that cannot be caught.
    isCatchable = false;
    if (OnProductHide) OnProductHide(this);
    if (AtlasSprite* sprite = selfSprite.Get()) sprite->SetScale({kRestScale, kRestScale});
    // Undoes the shrinking done by the bin.
    Owner()->SetLocalScale({1.0f, 1.0f, 1.0f});
    // A fall still running would go on moving the pooled piece and end by hiding it again.
    Tween::Stop(Owner());
    if (ObjectPoolController* pool = ObjectPool()) {
        pool->addObject(this);
    } else {
        Owner()->SetActive(false);
    }
}

void Trash_Product::DescribeState(State& out) const {
    out.emplace_back("good", isProductUseful ? "true" : "false");
    out.emplace_back("catchable", isCatchable ? "true" : "false");
    out.emplace_back("picture", picture_);
}
