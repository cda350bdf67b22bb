#pragma once

#include "games/Games_GeneralItem.h"
#include "platform/core/Inspectable.h"
#include "teeth/SKIN_INFORMATION_TYPE.h"
#include "teeth/Teeth_Skin_Flowers.h"
#include "teeth/Teeth_Skin_Fruits.h"
#include "teeth/Teeth_Skin_Vegetables.h"

class Teeth_Skin;

// A picture of one flower, fruit or vegetable pattern, to be fed to the tooth that wears it. At
// most one of the three families is set.
class FindItem_Item : public Games_GeneralItem, public engine::Inspectable {
public:
    using FLOWERS_TYPE = Teeth_Skin_Flowers::FLOWERS_TYPE;
    using FRUITS_TYPE = Teeth_Skin_Fruits::FRUITS_TYPE;
    using VEGETABLES_TYPE = Teeth_Skin_Vegetables::VEGETABLES_TYPE;

    FLOWERS_TYPE flowerType = FLOWERS_TYPE::none;
    FRUITS_TYPE fruitType = FRUITS_TYPE::none;
    VEGETABLES_TYPE vegetabeType = VEGETABLES_TYPE::none;

    // The first family given (flower, then fruit, then vegetable); all `none` changes nothing.
    void SetType(FLOWERS_TYPE flower, FRUITS_TYPE fruit, VEGETABLES_TYPE vegetable);
    // Stores the member and shows its pattern picture from the family's atlas.
    void SetType(FLOWERS_TYPE type);
    void SetType(FRUITS_TYPE type);
    void SetType(VEGETABLES_TYPE type);
    // Whether the tooth wears exactly this item's look.
    bool CheckItem(const Teeth_Skin* teeth) const;

    void DescribeState(State& out) const override;

protected:
    void Start() override;

private:
    void ShowPicture(SKIN_INFORMATION_TYPE family, const std::string& name);
};
