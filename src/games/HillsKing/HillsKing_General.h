#pragma once

#include <functional>
#include <vector>

#include "games/Games_General.h"
#include "games/HillsKing/HillsKing_Hands.h"
#include "games/HillsKing/HillsKing_MicrobeController.h"
#include "platform/core/Ref.h"

class Teeth_General;

// King of the hill: a small cowboy tooth lands on top of the hill and draws two toy water pistols.
// Microbes walk up the paths from both sides, stop below it and jump or throw dirt at it; a tap on
// one makes the hand on that side turn and squirt a splash, and the microbe bursts. When the last of
// the 25 has gone the pistols go back in their holsters and the game is complete. The frame makes
// no teeth and hands out no items here.
class HillsKing_General : public Games_General {
public:
    static constexpr const char* kSceneName = "HillsKing";
    using HandsPrefab = std::function<HillsKing_Hands*()>;
    // Where the tooth appears and where it lands on the hilltop.
    static constexpr engine::Vec3 kTeethStart{-7.0f, 393.0f, -8.0f};
    static constexpr float kTeethLandY = 27.0f;
    static constexpr float kTeethScale = 0.22f;

    engine::Ref<Teeth_General> script_Teeth_General;
    // --- Set in the scene ---
    engine::Ref<HillsKing_MicrobeController> script_HillsKing_MicrobeController;
    HandsPrefab prefab_Hands;
    // The left hand, then the right hand.
    std::vector<engine::Ref<HillsKing_Hands>> list_Hands;

    int GetTeethCount() override;
    void OnInit() override;
    void OnTouchDown(const TouchEvent& event) override;
    // A tap on the microbe nearest the cowboy.
    Games_Hint NextUsefulMove() const override;

    // The hand that shoots at a microbe at world x: left only for a microbe left of the tooth.
    HillsKing_Hands::HAND_TYPE ShootingHand(float microbeX) const;

    void DescribeValues(engine::StateValue& out) const override;

    static void BuildScene();

private:
    void GenerateHands();
    void OnTeethStartPosComplete();
    void OnMicrobeControllerComplete();
};
