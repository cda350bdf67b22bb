#pragma once

#include "games/Games_General.h"
#include "platform/core/Ref.h"

class TutorialObject;

// Find the item: each tooth of the round wears a different flower, fruit or vegetable; the child
// drags each picture of the row below into the mouth of the tooth that wears it. The tooth under
// a dragged picture opens its mouth; the right one eats it, a wrong one turns sad and the picture
// goes back to its place.
class FindItem_General : public Games_General {
public:
    static constexpr const char* kSceneName = "FindItem";

    // Set in the scene: the pointing hand; none for no hint. In the first round, a child who has
    // not taken up a picture hintDelay seconds after the pictures came up is shown how: the hand
    // glides from a picture to the mouth of its tooth until the first touch.
    engine::Ref<TutorialObject> script_Tutorial;
    float hintDelay = 4.0f;

    void SetTeethRndSkin(Teeth_General* tooth) override;
    void SetItemRndSkin() override;
    void OnTouchDown() override;
    void OnTouchUp() override;
    void MoveAway() override;
    void OnMoveObject() override;

    // Makes the scene: camera, background, dispatcher, templates and this controller.
    static void BuildScene();

private:
    void ShowHint();
    void HideHint();
    // Every open mouth of the round closes but the eater's.
    void CloseMouthsBut(Teeth_General* keep);

    bool isHintDone_ = false;
};
