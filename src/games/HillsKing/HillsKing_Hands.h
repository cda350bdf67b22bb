#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/render/AtlasSprite.h"

class HillsKing_General;

// The muzzle puff: a white cloud that flashes up and fades.
class HillsKing_Puf : public engine::Component {
public:
    // --- Set in the template ---
    engine::Ref<engine::AtlasSprite> spritePuf;

    void Puf();
};

// One of the cowboy's hands, child of the tooth's body bone. It draws its toy water pistol from the
// holster when the tooth has landed, turns towards a tapped microbe and squirts a splash, and puts
// the pistol back at the end. Only the left hand knows the board; it starts the microbes and ends
// the game.
class HillsKing_Hands : public engine::Component {
public:
    enum class HAND_TYPE : int { left = 0, right = 1 };

    // --- Set in the template ---
    engine::Ref<engine::AtlasSprite> spriteGun;
    engine::Ref<HillsKing_Puf> script_Puf;

    engine::Vec3 startPos;
    engine::Vec3 startAngle;

    HAND_TYPE HandType() const { return handType; }
    // Puts the hand in its resting pose on its side; `board` only for the left hand.
    void SetHand(HAND_TYPE type, HillsKing_General* board);
    void GetGun();
    void GetGunBack();
    // Turns to the world point and fires.
    void Shot(const engine::Vec3& pos);

    // Whether the revolver is out (drawn and not yet put back).
    bool IsGunShown() const;

    // Resting and holster poses, in the body bone's space.
    struct Pose {
        engine::Vec3 rest;
        float restZ;
        engine::Vec3 holster;
        float holsterZ;
    };
    static const Pose& PoseOf(HAND_TYPE type);

private:
    void OnGetGunComplete();
    void OnGetGunBackComplete();
    void OnSetHandFirstPosComplete();
    void CompleteShot();
    void RotateGun(float time, float delay);
    void MoveTo(const engine::Vec3& pos, float z, float time, float delay, bool back);

    HAND_TYPE handType = HAND_TYPE::left;
    engine::Ref<HillsKing_General> script_HillsKingGeneral;
    bool completeCalled_ = false;
};
