#pragma once

#include <string>
#include <vector>

#include "games/Games_GeneralItem.h"
#include "input/objectSizeGetter.h"
#include "platform/core/Inspectable.h"
#include "platform/core/Ref.h"
#include "teeth/Teeth_Skin_Suits.h"

// A lost piece of one costume (a cowboy's hat, a king's cloak): the pictures of its bones as the
// tooth wears them, to be dragged back onto the tooth in that costume.
class Suits_Item : public Games_GeneralItem, public engine::Inspectable {
public:
    using SUITS_TYPE = Teeth_Skin_Suits::SUITS_TYPE;
    using SUITS_PART = Teeth_Skin_Suits::SUITS_PART;

    // Template data.
    SUITS_TYPE currentType = SUITS_TYPE::none;
    SUITS_PART currentPart = SUITS_PART::none;
    std::vector<std::string> boneStringArr;
    engine::Ref<objectSizeGetter> script_objectSizeGetter;

    // Whether hiding or showing it takes the costume's whole accessory part along.
    bool TakesWholeAccessory() const;

    // A piece of two pictures (a staff and a book) is taken anywhere over both: its row is laid out
    // by their union, as the finger finds it.
    engine::Vec2 LayoutSize() const override;
    engine::Vec2 LayoutOffset() const override;

    // "suit", "part" (numbers) and "bones".
    void DescribeState(State& out) const override;

protected:
    void Start() override;
};
