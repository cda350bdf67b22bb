#include "games/Clean/Clean_Microbe.h"

#include <vector>

#include "app/UsefulFeatures.h"
#include "audio/AudioController.h"
#include "app/Xy.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"
#include "teeth/LimbwiseController.h"
#include "textures/SpriteTexturesController.h"

using namespace engine;

void Clean_Microbe::Start() {
    if (BoneAnimation* anim = selffAnim.Get()) SpriteTexturesController::ChangeMaterials(*anim);
}

bool Clean_Microbe::PlayJump() {
    BoneAnimation* anim = selffAnim.Get();
    if (anim) anim->StopAll();
    const float t = anim ? LimbwiseController::PlayAnimation(anim, kJumpClip, 1.0f, false) : -1.0f;
    // A rig without the clip still moves at the pace of a jump.
    animTime = t > 0.0f ? t : 1.0f;
    return t > 0.0f;
}

void Clean_Microbe::Show(Vec3 _startPos, Vec3 _endPos) {
    startPos = _startPos;
    endPos = _endPos;
    isJumpUp = true;
    state_ = STATE::jumpOut;
    Owner()->SetPosition(startPos);
    if (BoneAnimation* anim = selffAnim.Get()) {
        if (listener_) anim->RemoveEventListener(listener_);
        listener_ = anim->AddEventListener([this](const BoneEvent& e) { OnMicrobeAction(e); }, this);
    }
    // Without the clip no trigger would ever come: it sets off at once.
    if (!PlayJump()) OnMicrobeAction(BoneEvent{nullptr, kJumpUpTag, kJumpClip, -1, 0.0f});
}

void Clean_Microbe::OnMicrobeAction(const BoneEvent& e) {
    if (state_ == STATE::ended) return;
    if (e.tag == kJumpUpTag && isJumpUp) {
        isJumpUp = false;
        Tween::Move(Owner(), {endPos.x, endPos.y, Owner()->Position().z}, animTime * 0.3f)
            .SetEase(Ease::Linear)
            .OnComplete(this, [this] { OnJumpUpComplete(); });
    } else if (e.tag == kJumpDownTag && isJumpDown) {
        isJumpDown = false;
        // Behind the teeth again, back down into the mouth.
        const Vec3 p = Owner()->Position();
        Owner()->SetPosition({p.x, p.y, startPos.z});
        Tween::Move(Owner(), {startPos.x, startPos.y, startPos.z}, animTime * 0.3f)
            .SetEase(Ease::Linear)
            .OnComplete(this, [this] { OnMoveAwayComplete(); });
    }
}

void Clean_Microbe::OnJumpUpComplete() {
    Owner()->SetPosition(endPos);
    state_ = STATE::rest;
    Invoke("OnShowComplete", animTime * 0.3f, [this] { OnShowComplete(); });
}

void Clean_Microbe::OnShowComplete() {
    // Landed: once the landing squash is over it breathes and blinks instead of standing frozen.
    Invoke("PlayIdle", animTime * 0.2f, [this] { PlayIdle(); });
    const float wait = Random::Range(1.0f, 1.5f);
    if (Random::Range(0, 100) < 34) {
        Invoke("JumpAway", wait, [this] { JumpAway(); });
    } else {
        Invoke("MoveAway", wait, [this] { MoveAway(); });
    }
}

void Clean_Microbe::PlayIdle() {
    BoneAnimation* anim = selffAnim.Get();
    if (state_ != STATE::rest || !anim || anim->FindClip(kIdleClip) < 0) return;
    anim->StopAll();
    LimbwiseController::PlayAnimation(anim, kIdleClip);
}

void Clean_Microbe::JumpAway() {
    isJumpDown = true;
    state_ = STATE::jumpBack;
    if (!PlayJump()) OnMicrobeAction(BoneEvent{nullptr, kJumpDownTag, kJumpClip, -1, 0.0f});
}

void Clean_Microbe::MoveAway() {
    state_ = STATE::runAway;
    const float w = UsefulFeatures::CameraSize().x;
    const BoneAnimation* anim = selffAnim.Get();
    const float b = anim ? anim->WorldBounds().Size().x : 0.0f;
    const float s = static_cast<float>(UsefulFeatures::GetSign());
    // It runs off downwards across the row of teeth: behind them, as it came, so that it never
    // crosses a face on its way out.
    const Vec3 p = Owner()->Position();
    Owner()->SetPosition({p.x, p.y, startPos.z});
    const Vec3 to{-(w + b) * s, Random::Range(-w, p.y), startPos.z};
    Tween::Move(Owner(), to, 1.0f)
        .SetSpeed(static_cast<float>(Random::Range(225, 275)))
        .SetEase(Ease::Linear)
        .OnStart(this, [this] { OnMoveBegin(); })
        .OnComplete(this, [this] { OnMoveAwayComplete(); });
}

void Clean_Microbe::OnMoveBegin() {
    if (BoneAnimation* anim = selffAnim.Get()) {
        anim->StopAll();
        LimbwiseController::PlayAnimation(anim, kMoveClip);
    }
}

void Clean_Microbe::OnMoveAwayComplete() {
    // Once: a tap and the end of a run may fall in the same frame.
    if (state_ == STATE::ended) return;
    state_ = STATE::ended;
    if (OnMikrobeDestroy) OnMikrobeDestroy();
    GameObject::Destroy(Owner());
}

void Clean_Microbe::touchDown() {
    if (state_ == STATE::ended || state_ == STATE::none) return;
    AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::MICROB);
    if (GameObject* container = explosionContainer.Get()) {
        std::vector<GameObject*> bursts;
        for (const auto& child : container->Children()) {
            if (child && !child->IsDestroyed()) bursts.push_back(child.get());
        }
        if (!bursts.empty()) {
            GameObject* burst = bursts[static_cast<std::size_t>(Random::Range(0, static_cast<int>(bursts.size())))];
            // Off the microbe, so it plays on where it was when the microbe is gone.
            burst->SetParent(nullptr, true);
            burst->SetActive(true);
        }
    }
    OnMoveAwayComplete();
}

void Clean_Microbe::DescribeState(State& out) const {
    static const char* const kStates[] = {"none", "jumpOut", "rest", "jumpBack", "runAway", "ended"};
    out.emplace_back("state", kStates[static_cast<int>(state_)]);
}

void Clean_Microbe::DescribeValues(StateValue& out) const {
    const BoneAnimation* anim = selffAnim.Get();
    out.Set("center", Xy(anim ? anim->WorldBounds().center : Owner()->Position()));
}
