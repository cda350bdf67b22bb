#pragma once

#include <vector>

#include "games/Games_General.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/AtlasSprite.h"

class Clean_MicrobeController;
class Clean_ToolsController;
class Clean_ToothBrush;
class FallDownObject;

// Clean the teeth: six molars stand in a mouth, four or five of them dirty, with scraps of food
// stuck between them. The child pulls the food out and taps the microbes that keep jumping out of
// the mouth; once the food is gone and five microbes have come and gone, a toothbrush and a paste
// tube come in, the child puts paste on the brush and brushes every tooth clean. The teeth smile
// and the game completes. One round only: the frame's round counting plays no part.
class Clean_General : public Games_General {
public:
    static constexpr const char* kSceneName = "Clean";
    // Food pulled this far from where it sat comes free.
    static constexpr float kExtractDistance = 100.0f;
    // Microbe ends needed (more than this many) before the tools come.
    static constexpr int kMicrobeEndsBeforeTools = 4;
    // How fast the scrubbing sound comes back when a stroke lands during its fade-out.
    static constexpr float kCleanSoundReturnSeconds = 0.1f;

    // --- Set in the scene ---
    engine::Ref<Clean_ToolsController> script_Clean_ToolsController;
    engine::Ref<Clean_MicrobeController> script_Clean_MicrobeController;
    // The logic never reads it.
    engine::Ref<engine::AtlasSprite> gumSprite;
    // At least six: each gives a tooth its place, turn, scale and parent.
    std::vector<engine::Ref<engine::GameObject>> list_PointTeethPos;
    // At least four; a marker is taken out of the list when food is put on it. A negative y
    // scale holds food hanging from the upper jaw.
    std::vector<engine::Ref<engine::GameObject>> list_PointFoodPos;

    // Where the round is, for the state dump and the player.
    enum class PHASE : int { setup = 0, food = 1, tools = 2, brushing = 3, clean = 4, complete = 5 };
    PHASE Phase() const;
    // How far out the hint pulls a scrap: past the distance that frees it.
    static constexpr float kHintPull = 200.0f;
    // Pull a scrap out (or tap a resting microbe), open the tube and bring its nozzle to the brush,
    // brush a dirty tooth.
    Games_Hint NextUsefulMove() const override;

    // The paste is on the brush and the tube has gone: the brush flies in for brushing.
    void AddToothBrush(Clean_ToothBrush* brush);

    void OnInit() override;
    int GetTeethCount() override;
    std::vector<engine::Vec3> GetTeethStartShowPos() override;
    void GetTeethStartHidePos() override;
    void CreateItems() override;
    void ShowItems() override;
    void OnTouchDown(const TouchEvent& event) override;
    void OnTouchUp(const TouchEvent& event) override;
    void OnMoveObject(const TouchEvent& event) override;
    engine::Vec3 OnMoveObjectToPosition(const TouchEvent& event, engine::Vec3 position) override;

    void DescribeState(State& out) const override;
    void DescribeValues(engine::StateValue& out) const override;

    static void BuildScene();

private:
    void SetDirtyTeeth();
    void SetTeethSize(Teeth_General* teeth);
    void FoodShakeTimer();
    void FoodShake();
    void ShowToothTools();
    void CheckToolsCondition();
    void OnFallDownObjectWithParam(FallDownObject* fall);
    void StopCleanSound();
    void CheckTeeth(Clean_ToothBrush* brush);
    void TeethHappy();
    void OnTeethCleanComplete();
    void OnMicrobeControllerDestroy();
    void OnAddToothBrushComplete();

    bool isShowToothTools = false;
    bool isItemsPlaced_ = false;
    // The brush is flying in (touches wait), then it is the child's.
    bool isBrushFlying_ = false;
    bool isBrushing_ = false;
    bool isClean_ = false;
    // The scrubbing sound has been told to fade out and may still be sounding.
    bool isCleanSoundFading_ = false;
};
