#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "games/Games_General.h"
#include "platform/core/GameObject.h"
#include "platform/render/TextureAtlas.h"

class FallDownObject;
class Pices_Part;
class Pices_Stone;

// Puzzle: a few teeth grow up in a row; toy balls (the stones) fly in from beyond the screen's
// edges, each bumps a piece out of one tooth with a pop, and the pieces fall off the screen and
// come back up in a row, each under its tooth. The child drags each piece onto a tooth with a hole
// of its shape and colour: a piece fits every tooth of its body that misses the piece with its
// number. When all are back the teeth shrink away. The
// frame's rounds stay; its items are the knocked-out pieces, which this controller adds itself.
class Pices_General : public Games_General {
public:
    static constexpr const char* kSceneName = "Pices";

    // --- Set in the scene ---
    std::function<Pices_Part*()> prefab_Pices_Part;
    std::function<Pices_Stone*()> prefab_Pices_Stone;
    std::shared_ptr<const engine::TextureAtlas> atlasPicesPart;
    std::function<engine::GameObject*()> prefab_Explose;

    // How much larger a loose piece is drawn than in its hole.
    static constexpr float kLoosePieceGrowth = 1.35f;
    // The height every tooth stands at, the fewest units between two stones' starting points
    // and the fall speed of a knocked-out piece.
    static constexpr float kTeethY = -250.0f;
    static constexpr float kStoneGap = 400.0f;
    static constexpr float kFallSpeed = 350.0f;

    void OnInit() override;
    int GetTeethCount() override;
    void GenerateTeeth(int count) override;
    std::vector<engine::Vec3> GetTeethStartShowPos() override;
    void GetTeethStartHidePos() override;
    void OnTouchDown(const TouchEvent& event) override;
    void OnMoveObject(const TouchEvent& event) override;
    // The row of pieces: each under the tooth it came out of.
    void ShowItems() override;
    // A piece from the row into the tooth with its hole.
    Games_Hint NextUsefulMove() const override;
    void OnTouchUp(const TouchEvent& event) override;

    // One start point per tooth just beyond an edge of the screen (z -2), at least kStoneGap
    // apart, for stones of `size`.
    std::vector<engine::Vec3> GenerateStoneRndPos(engine::Vec2 size) const;

    // The holes of the round: each tooth's missing piece and whether it is back.
    void DescribeValues(engine::StateValue& out) const override;

    static void BuildScene();

private:
    void OnStoneMoveComplete(Pices_Stone* stone);
    void CreateStone(Teeth_General* tooth, float delay, engine::Vec3 startPos);
    std::vector<float> GenerateStoneDelay() const;
    void StonePush();
    void ChangeSkin();
    void OnFallDownObjectWithParam(FallDownObject* fall);
    void ItemsFallDown(Pices_Part* piece);
    void OnShowComplete();
    void OnHideComplete();
    void ShowTeeth();
    void HideTeeth();
    bool IsLastRound() const { return levelCompleteCount >= MAX_ROUND_COUNT - 1; }
};
