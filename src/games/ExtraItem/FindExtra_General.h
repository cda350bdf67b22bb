#pragma once

#include <vector>

#include "games/Games_General.h"
#include "teeth/SKIN_TYPE.h"

// Find the extra one: all teeth of the round but one wear different looks of one family; the
// child taps the one whose look belongs to another family. It turns happy, a bell rings, it fades
// away and the others leave. Tapping a tooth that belongs is a wrong answer. No items.
class FindExtra_General : public Games_General {
public:
    static constexpr const char* kSceneName = "ExtraItem";

    SKIN_TYPE rightSkinType = SKIN_TYPE::NONE;
    SKIN_TYPE extraSkinType = SKIN_TYPE::NONE;
    // The families of the latest rounds, newest first, at most countHistoryMemory each.
    std::vector<SKIN_TYPE> list_prevRightSkinType;
    std::vector<SKIN_TYPE> list_prevExtraSkinType;
    int countHistoryMemory = 2;
    // The place in list_Teeths (from 0) of the extra tooth.
    int existTeethNum = 0;

    void SetTeethRndSkin(Teeth_General* tooth) override;
    void GenerateTeeth(int count) override;
    int GetTeethCount() override;
    void GenerateTeethPos() override;
    void TeethStartPosComplete() override;
    void OnTouchDown(const TouchEvent& event) override;
    // A tap on the tooth of the other family.
    Games_Hint NextUsefulMove() const override;

    // The round's two families: neither repeats what it was in the remembered rounds, and they
    // differ from each other.
    void ChooseSkinTypes();

    void DescribeState(State& out) const override;

    static void BuildScene();
};
