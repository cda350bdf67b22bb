/*
 * Runs a microbe's idle fidgets and decides on release whether it flies home or into the bottle.
 * The idle timer rearms itself, stops when the microbe is picked up, and is started again by the
 * flight home here or by the bottle once the microbe has settled.
 */
#include "games/Gym/Gym_Microbe.h"

#include "audio/AudioController.h"
#include "games/Gym/Gym_ItemBottle.h"
#include "games/Gym/Gym_ItemController.h"
#include "input/TouchableObjectController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"

using namespace engine;

void Gym_Microbe::StartIdleTimer() {
    Invoke("IdleAnim", Random::Range(3.0f, 7.0f), [this] { IdleAnim(); });
}

void Gym_Microbe::IdleAnim() {
    BoneAnimation* anim = selfAnim.Get();
    if (anim && !list_IdleAnim.empty()) {
        const std::string& clip = list_IdleAnim[static_cast<std::size_t>(Random::Range(0, static_cast<int>(list_IdleAnim.size())))];
        anim->PlayFrom(anim->FindClip(clip), 0.0f);
    }
    StartIdleTimer();
}

void Gym_Microbe::OnTouchDown() {
    CancelInvoke("IdleAnim");
    AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::MICROB);
}

void Gym_Microbe::OnTouchUp() {
    Gym_ItemController* items = script_ItemController.Get();
    auto* bottle = dynamic_cast<Gym_ItemBottle*>(items ? items->GetItem(ITEMS_TYPE::bottle) : nullptr);
    GameObject* mouth = bottle ? bottle->pointGO.Get() : nullptr;
    const Vec3 at = Owner()->Position();
    // Once the bottle is gone there is no mouth, and every drop ends here. A distance of exactly
    // 200 still goes in.
    if (!mouth || (at.XY() - mouth->Position().XY()).Length() > kBottleReach) {
        // Not over the bottle: back to its place.
        Tween::Move(Owner(), showPos, 1.0f).SetSpeed(1200.0f).SetEase(Ease::Linear).OnComplete(this, [this] {
            Owner()->SetPosition(showPos);
            StartIdleTimer();
        });
        return;
    }
    // Unwatched before the bottle starts its tween, so the child can't pull the microbe back out
    // on its way in.
    if (TouchableObjectController* d = script_TouchableObjectController.Get()) d->RemoveWatchObject(Owner());
    if (OnIntoBottle) OnIntoBottle(this);
    bottle->AddMicrobe(this);
}
