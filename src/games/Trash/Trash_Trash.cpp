/*
 * Swings the bin's lid and carries a thrown piece out of play in a chain of tweens. ThrowOut flies
 * it to the mouth, OnThrowOutStart shrinks and drops it, and OnThrowOutComplete hands it back
 * through HideProduct and closes the lid. isOpen records the last lid order, so repeated calls
 * during a drag don't restart the swing.
 */
#include "games/Trash/Trash_Trash.h"

#include "audio/AudioController.h"
#include "games/Trash/TrashBinRigNames.h"
#include "games/Trash/Trash_Product.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "textures/SpriteTexturesController.h"

using namespace engine;

namespace {
constexpr float kLidFade = 0.1f;
constexpr float kShrinkTime = 1.0f;
constexpr float kDropTime = 0.5f;
constexpr float kDropDepth = 400.0f;
}  // namespace

void Trash_Trash::Start() {
    if (BoneAnimation* lid = coverAnim.Get()) SpriteTexturesController::ChangeMaterials(lid->Owner());
}

void Trash_Trash::Open() {
    if (isOpen) return;
    isOpen = true;
    if (BoneAnimation* lid = coverAnim.Get()) lid->CrossFade(TrashBinRigNames::kOpen, kLidFade);
}

void Trash_Trash::Close() {
    if (!isOpen) return;
    isOpen = false;
    if (BoneAnimation* lid = coverAnim.Get()) lid->CrossFade(TrashBinRigNames::kClose, kLidFade);
}

bool Trash_Trash::Contains(const Vec3& point) const {
    const BoxCollider2D* box = boxCollider.Get();
    if (!box) return false;
    // The edges count as inside, and z is ignored.
    const Bounds b = box->WorldBounds();
    const Vec3 lo = b.Min(), hi = b.Max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y;
}

void Trash_Trash::ThrowOut(Trash_Product* product) {
    if (!product) return;
    GameObject* mouth = objectThrowOutProduct.Get();
    const Vec3 to = mouth ? mouth->Position() : Owner()->Position();
    // The callbacks hold a Ref, not the bare pointer, so a piece destroyed in flight is skipped.
    Ref<Trash_Product> piece = product;
    Tween::Stop(product->Owner());
    // SetSpeed governs the time, hence the zero: at 500 units per second, 250 units take 0.5 s.
    Tween::Move(product->Owner(), to, 0.0f)
        .SetSpeed(kThrowSpeed)
        .SetEase(Ease::Linear)
        .OnComplete(this, [this, piece] {
            if (Trash_Product* p = piece.Get()) OnThrowOutStart(p);
        });
}

void Trash_Trash::OnThrowOutStart(Trash_Product* product) {
    AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::BUCKET);
    GameObject* o = product->Owner();
    Ref<Trash_Product> piece = product;
    Tween::Scale(o, {0.0f, 0.0f, o->LocalScale().z}, kShrinkTime).SetEase(Ease::Linear);
    Tween::Move(o, o->Position() - Vec3{0.0f, kDropDepth, 0.0f}, kDropTime)
        .SetEase(Ease::Linear)
        .OnComplete(this, [this, piece] {
            if (Trash_Product* p = piece.Get()) OnThrowOutComplete(p);
        });
}

void Trash_Trash::OnThrowOutComplete(Trash_Product* product) {
    // The drop ends after 0.5 s, halfway through the 1 s shrink. Unless stopped here, the shrink
    // would go on working on a piece already back in the pool.
    Tween::Stop(product->Owner());
    product->HideProduct();
    Close();
}
