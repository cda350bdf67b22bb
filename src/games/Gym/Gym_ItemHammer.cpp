#include "games/Gym/Gym_ItemHammer.h"

#include "audio/AudioController.h"
#include "games/Gym/Gym_TeethStone.h"
#include "games/Gym/Gym_TeethStoneController.h"
#include "input/TouchableObjectController.h"
#include "platform/tween/Tween.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"

using namespace engine;

void Gym_ItemHammer::OnTouchDown() {
    isTouchDown = true;
    // A blow under way finishes raised anyway; only a resting hammer is lifted here.
    if (isKnockDown) return;
    Tween::RotateZ(Owner(), kRaisedAngle, 1.0f).SetSpeed(100.0f).SetEase(Ease::EaseInOutSine);
}

void Gym_ItemHammer::OnTouchMove(Vec3 pos) {
    if (isKnockDown) return;
    Gym_TeethStoneController* stones = script_TeethStoneController.Get();
    if (!stones) return;
    if (Gym_TeethStone* stone = stones->Check(pos)) KnockDownStone(stone);
}

// The blow's steps run on the hammer's own delayed calls, not on its tweens: a new press stops the
// hammer's tweens (the frame stops whatever a finger catches), and the blow must still end, or the
// hammer would never strike again.
void Gym_ItemHammer::KnockDownStone(Gym_TeethStone* stone) {
    isKnockDown = true;
    if (OnUsefulMove) OnUsefulMove();
    Tween::Stop(Owner());
    Tween::RotateZ(Owner(), kBlowAngle, kBlowHalfTime).SetEase(Ease::EaseInSine);
    Ref<Gym_TeethStone> target = stone;
    Invoke("OnKnockDownBottom", kBlowHalfTime, [this, target] { OnKnockDownBottom(target.Get()); });
}

void Gym_ItemHammer::OnKnockDownBottom(Gym_TeethStone* stone) {
    Gym_TeethStoneController* stones = script_TeethStoneController.Get();
    if (stone && stones && !stone->IsFallDown()) {
        AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::STONE);
        if (stones->RemoveStone(stone) == 0) {
            isNeedHide = true;
            Teeth_General* tooth = script_Teeth_General.Get();
            if (Teeth_Skin* skin = tooth ? tooth->script_Teeth_Skin.Get() : nullptr) {
                skin->SetCurrentEmotion(Teeth_Skin::EMOTION_TYPE::happy);
            }
        }
    }
    Tween::RotateZ(Owner(), kRaisedAngle, kBlowHalfTime).SetEase(Ease::EaseOutSine);
    Invoke("OnKnockDownComplete", kBlowHalfTime, [this] { OnKnockDownComplete(); });
}

void Gym_ItemHammer::OnKnockDownComplete() {
    isKnockDown = false;
    // Let go of during the blow: the release runs now.
    if (!isTouchDown) OnTouchUp();
}

void Gym_ItemHammer::OnTouchUp() {
    if (isNeedHide) {
        if (TouchableObjectController* d = script_TouchableObjectController.Get()) d->RemoveWatchObject(Owner());
    }
    isTouchDown = false;
    if (isKnockDown) return;
    Tween::RotateZ(Owner(), 0.0f, 1.0f).SetSpeed(100.0f).SetEase(Ease::EaseInOutSine);
    Tween::Move(Owner(), showPos, 1.0f)
        .SetSpeed(800.0f)
        .SetEase(Ease::EaseInOutSine)
        .OnComplete(this, [this] {
            if (isNeedHide) Hide();
        });
}

void Gym_ItemHammer::DescribeState(State& out) const {
    Gym_Item::DescribeState(out);
    out.emplace_back("knocking", isKnockDown ? "true" : "false");
    out.emplace_back("held", isTouchDown ? "true" : "false");
    out.emplace_back("done", isNeedHide ? "true" : "false");
}
