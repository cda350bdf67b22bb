/*
 * Plays the hands' gun sequence as a chain of tweens, each paired with an Invoke timed to follow
 * it. GetGun moves to the holster, shows the gun, returns to rest and lets the left hand start the
 * microbes; GetGunBack runs the same way in reverse and lets the left hand complete the game. In
 * between, Shot turns the hand at once and flashes the puff.
 */
#include "games/HillsKing/HillsKing_Hands.h"

#include "app/UsefulFeatures.h"
#include "audio/AudioController.h"
#include "games/HillsKing/HillsKing_General.h"
#include "games/HillsKing/HillsKing_MicrobeController.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"

using namespace engine;

// Fades up in 0.1 s and out in 0.15 s, changing only alpha. Stopping the running fade first lets a
// quick second shot flash again from the current alpha.
void HillsKing_Puf::Puf() {
    AtlasSprite* s = spritePuf.Get();
    if (!s) return;
    GameObject* o = s->Owner();
    Tween::Stop(o);
    const Rgba c = s->Color();
    Tween::Color(o, {c.r, c.g, c.b, 1.0f}, 0.1f).OnComplete(this, [this, o] {
        const Rgba now = spritePuf ? spritePuf->Color() : Rgba{1, 1, 1, 1};
        Tween::Color(o, {now.r, now.g, now.b, 0.0f}, 0.15f);
    });
}

const HillsKing_Hands::Pose& HillsKing_Hands::PoseOf(HAND_TYPE type) {
    static const Pose kLeft{{-610.0f, 863.0f, 0.2f}, 62.0f, {-522.0f, 771.0f, 0.2f}, 82.0f};
    static const Pose kRight{{614.0f, 799.0f, 0.2f}, 310.0f, {619.0f, 815.0f, 0.2f}, 265.0f};
    return type == HAND_TYPE::left ? kLeft : kRight;
}

// The right hand is the left one mirrored by an x scale of -1. The resting pose is stored because
// both gun moves end by returning to it.
void HillsKing_Hands::SetHand(HAND_TYPE type, HillsKing_General* board) {
    handType = type;
    script_HillsKingGeneral = board;
    const Pose& pose = PoseOf(type);
    GameObject* o = Owner();
    o->SetLocalScale(type == HAND_TYPE::left ? Vec3{1.0f, 1.0f, 1.0f} : Vec3{-1.0f, 1.0f, 1.0f});
    startPos = pose.rest;
    startAngle = {0.0f, 0.0f, pose.restZ};
    o->SetLocalPosition(startPos);
    o->SetLocalEulerAngles(startAngle);
    if (AtlasSprite* gun = spriteGun.Get()) gun->Owner()->SetActive(false);
}

bool HillsKing_Hands::IsGunShown() const {
    const AtlasSprite* gun = spriteGun.Get();
    return gun && gun->Owner()->ActiveSelf();
}

// Moves and turns together, arriving after delay + time; callers rely on that sum for their
// Invoke. The hand keeps its own local z, so pos.z is not used.
void HillsKing_Hands::MoveTo(const Vec3& pos, float z, float time, float delay, bool back) {
    GameObject* o = Owner();
    const Ease ease = back ? Ease::EaseOutBack : Ease::Linear;
    Tween::MoveLocal(o, {pos.x, pos.y, o->LocalPosition().z}, time).SetDelay(delay).SetEase(ease);
    Tween::RotateZ(o, z, time).SetDelay(delay).SetEase(ease);
}

void HillsKing_Hands::GetGun() {
    const Pose& pose = PoseOf(handType);
    MoveTo(pose.holster, pose.holsterZ, 0.5f, 1.0f, false);
    Invoke("OnGetGunComplete", 1.5f, [this] { OnGetGunComplete(); });
}

// The suit's part is hidden in the same step that shows the hand's gun. The way back takes 0.25 +
// 1.0 s, hence the 1.25 s timer.
void HillsKing_Hands::OnGetGunComplete() {
    HillsKing_General* board = script_HillsKingGeneral.Get();
    if (board) {
        if (Teeth_General* tooth = board->script_Teeth_General.Get()) {
            if (Teeth_Skin* skin = tooth->script_Teeth_Skin.Get()) skin->ShowSuitPart(Teeth_Skin::SUITS_PART::accesory, false);
        }
    }
    if (AtlasSprite* gun = spriteGun.Get()) gun->Owner()->SetActive(true);
    MoveTo(startPos, startAngle.z, 1.0f, 0.25f, true);
    Invoke("OnSetHandFirstPosComplete", 1.25f, [this] { OnSetHandFirstPosComplete(); });
    RotateGun(0.5f, 0.25f);
}

// Three full turns (3 x 360 = 1080), so the gun ends at the angle it started from. Both hands spin
// their guns, so the sound is started only if it is not already playing.
void HillsKing_Hands::RotateGun(float time, float delay) {
    AudioController* audio = AudioController::Instance();
    if (!audio->IsSoundPlayNow(SOUND_TYPE::BUCKET)) audio->PlaySoundEffect(SOUND_TYPE::BUCKET);
    AtlasSprite* gun = spriteGun.Get();
    if (!gun) return;
    GameObject* g = gun->Owner();
    Tween::RotateZ(g, g->LocalEulerAngles().z - 1080.0f, time).SetDelay(delay).SetEase(Ease::Linear);
}

void HillsKing_Hands::OnSetHandFirstPosComplete() {
    HillsKing_General* board = script_HillsKingGeneral.Get();
    if (!board) return;
    if (HillsKing_MicrobeController* c = board->script_HillsKing_MicrobeController.Get()) c->GenerationMicrobeTimer();
}

// Stops any running move first, since it would overwrite the aim. The offset changes sign for the
// mirrored right hand: an angle of 90 becomes -180 on the left and 360 on the right. The hand
// holds this angle until the next shot or GetGunBack.
void HillsKing_Hands::Shot(const Vec3& pos) {
    const float a = UsefulFeatures::GetAngle({pos.x, pos.y, 0.0f}, Owner()->Position());
    Tween::Stop(Owner());
    const float z = handType == HAND_TYPE::left ? a - 270.0f : a + 270.0f;
    Owner()->SetLocalEulerAngles({0.0f, 0.0f, z});
    if (HillsKing_Puf* puf = script_Puf.Get()) puf->Puf();
}

void HillsKing_Hands::GetGunBack() {
    const Pose& pose = PoseOf(handType);
    // Drops steps still pending from drawing the gun; it must come before the new Invoke below, or
    // it would cancel that too.
    CancelInvoke();
    MoveTo(pose.holster, pose.holsterZ, 1.0f, 0.5f, false);
    RotateGun(0.5f, 0.5f);
    Invoke("OnGetGunBackComplete", 1.5f, [this] { OnGetGunBackComplete(); });
}

void HillsKing_Hands::OnGetGunBackComplete() {
    HillsKing_General* board = script_HillsKingGeneral.Get();
    if (board) {
        if (Teeth_General* tooth = board->script_Teeth_General.Get()) {
            if (Teeth_Skin* skin = tooth->script_Teeth_Skin.Get()) skin->ShowSuitPart(Teeth_Skin::SUITS_PART::accesory, true);
        }
    }
    if (AtlasSprite* gun = spriteGun.Get()) gun->Owner()->SetActive(false);
    MoveTo(startPos, startAngle.z, 1.0f, 0.25f, true);
    if (board) Invoke("CompleteShot", 1.0f, [this] { CompleteShot(); });
}

// The flag is set before the call, so GameComplete is reached at most once per hand.
void HillsKing_Hands::CompleteShot() {
    if (completeCalled_) return;
    completeCalled_ = true;
    if (HillsKing_General* board = script_HillsKingGeneral.Get()) board->GameComplete();
}
