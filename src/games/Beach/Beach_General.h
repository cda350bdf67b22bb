#pragma once

#include <vector>

#include "games/Beach/Beach_TeethSkin.h"
#include "games/Games_General.h"

class Beach_Parts;
class FallDownObject;

// The beach: one tooth in a swimsuit comes onto the sand; the swimsuit falls apart and drops off
// the screen, and the tooth, left bare, turns shy. The pieces slide in on both sides as cut-outs
// and the child drags each back onto its place on the tooth; a piece dropped within kPlaceDistance of
// its place, or nearer to it than to any other within the frame's snap distance, goes in; one nearer
// to another piece's place or elsewhere on the tooth goes back and counts as wrong, and one dropped
// off the tooth glides back without an answer. When the swimsuit is whole the
// tooth leaves and the next round begins; four pieces at first, six once the child does well.
class Beach_General : public Games_General {
public:
    static constexpr const char* kSceneName = "Beach";
    static constexpr float kPlaceDistance = 40.0f;
    static constexpr float kToothY = -300.0f;
    // One tooth on a wide beach: it stands this much larger than a round's grid would make it, so
    // its face and the places of its pieces are easy to see.
    static constexpr float kToothGrowth = 1.45f;

    // The piece numbers of the swimsuit bones still falling.
    std::vector<int> list_BonePart;

    int GetTeethCount() override;
    void GenerateTeeth(int count) override;
    std::vector<engine::Vec3> GetTeethStartShowPos() override;
    void TeethStartPosComplete() override;
    void OnTouchDown(const TouchEvent& event) override;
    void OnTouchUp(const TouchEvent& event) override;
    // A fallen piece from the row back to its place on the tooth.
    Games_Hint NextUsefulMove() const override;
    // A piece let go this close to where the finger took it was tapped, not dragged: no answer.
    static constexpr float kTapTravel = 20.0f;
    void OnTeethTouchActions(Teeth_General* teeth, engine::TouchStage stage) override;

    // Where the piece belongs on the round's tooth, in the world.
    engine::Vec3 TargetOf(const Beach_Parts* piece) const;

    void DescribeValues(engine::StateValue& out) const override;

    static void BuildScene();

private:
    Teeth_General* Tooth() const;
    void FallPartsItem();
    void GenerateItemPos();
    void OnFallDownObjectWithParam(FallDownObject* obj);
    void OnTeethAction(Beach_TeethSkin::ACTION_TYPE action);
    void ShowParts();

    bool isParadeDone_ = false;
};
