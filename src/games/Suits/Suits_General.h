#pragma once

#include <functional>
#include <vector>

#include "games/Games_General.h"
#include "teeth/Teeth_Skin_Suits.h"

class Suits_Item;

// Dress-up: teeth in different costumes walk on stage, each having lost the same kind of piece
// (the hats, say); the lost pieces lie in a row below them and the child drags each onto the
// tooth whose costume it belongs to. A piece dropped beside every tooth goes back uncounted; on
// a wrong tooth it goes back and counts.
class Suits_General : public Games_General {
public:
    static constexpr const char* kSceneName = "Suits";
    static constexpr float kToothY = -90.0f;
    static constexpr float kMaxItemHeight = 200.0f;

    using SUITS_PART = Teeth_Skin_Suits::SUITS_PART;
    using ItemTemplate = std::function<Suits_Item*()>;

    // One template per costume and piece kind, with its costume and kind; scene-set.
    struct Template {
        Teeth_Skin_Suits::SUITS_TYPE type;
        SUITS_PART part;
        ItemTemplate make;
    };
    std::vector<Template> prefab_ItemsArr;
    SUITS_PART leftSuitPart = SUITS_PART::none;
    SUITS_PART prevLeftSuitPart = SUITS_PART::none;
    std::vector<const Template*> list_tmpItem;
    int maxItemHideCount = 1;

    void GenerateTeeth(int count) override;
    void SetTeethRndSkin(Teeth_General* tooth) override;
    std::vector<engine::Vec3> GetTeethStartShowPos() override;
    void GenerateTeethPos() override;
    void CreateItems() override;
    void OnTouchDown(const TouchEvent& event) override;
    void OnMoveObject(const TouchEvent& event) override;
    // A piece from the row onto the tooth that lost it.
    Games_Hint NextUsefulMove() const override;
    void OnTouchUp(const TouchEvent& event) override;

    void DescribeState(State& out) const override;

    static void BuildScene();

private:
    static void SetItemSize(Suits_Item* item, engine::Vec2 rectSize);
};
