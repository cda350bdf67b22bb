#pragma once

#include "games/Games_General.h"
#include "platform/core/Ref.h"

// Find the item: each tooth of the round wears a different flower, fruit or vegetable; the child
// drags each picture of the row below into the mouth of the tooth that wears it. The tooth under
// a dragged picture opens its mouth; the right one eats it, a wrong one turns sad and the picture
// goes back to its place.
class FindItem_General : public Games_General {
public:
    static constexpr const char* kSceneName = "FindItem";

    void SetTeethRndSkin(Teeth_General* tooth) override;
    void SetItemRndSkin() override;
    void OnTouchDown(const TouchEvent& event) override;
    void OnTouchUp(const TouchEvent& event) override;
    void MoveAway() override;
    void OnMoveObject(const TouchEvent& event) override;
    // The leftmost picture into the mouth of the tooth that wears it.
    Games_Hint NextUsefulMove() const override;

    // Makes the scene: camera, background, dispatcher, templates and this controller.
    static void BuildScene();

private:
    // Every open mouth of the round closes but the eater's.
    void CloseMouthsBut(Teeth_General* keep);
};
