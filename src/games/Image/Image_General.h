#pragma once

#include <memory>
#include <string>
#include <vector>

#include "games/Games_General.h"
#include "games/Image/Image_ButtonBottom.h"
#include "games/Image/Image_CompositeItems.h"
#include "menu/UIScrollController.h"
#include "platform/core/Ref.h"
#include "platform/render/AtlasSprite.h"
#include "platform/render/Bounds.h"
#include "teeth/SKIN_TYPE.h"
#include "teeth/Teeth_Action.h"

namespace engine {
class Texture;
}

class Image_ButtonTop;
class Image_Item;
class Image_PhotoSave;
class Image_Panels;
class UIScrollItem;

// The dress-up picture. A boy and a girl walk in; the child taps one and the other leaves. A
// wardrobe list on the left offers every item the chosen tooth's sex can wear, by category; the
// child drags an item onto the tooth to put it on (replacing what it wore on the same bones) and
// drags a worn item off to take it off, switches the bare body on and off, takes photos, and
// finishes when it likes. Nothing is scored.
class Image_General : public Games_General {
public:
    static constexpr const char* kSceneName = "Image";
    // The photo in the data folder, replaced by each new one.
    static constexpr const char* kPhotoName = "screenShot.png";
    // The shared copies' folder under Pictures and the start of their names.
    static constexpr const char* kShareName = "Grinwick";
    // Where the teeth stand, and how far an item may slide sideways before it leaves the list.
    static constexpr float kTeethY = -330.0f;
    static constexpr float kDetachDistance = 50.0f;
    // The camera's z while the photo is taken and after.
    static constexpr float kPhotoCameraZ = -5.0f;
    // An item dropped this near the dressed tooth's picture is put on: a hat let go over the head,
    // where it is worn, counts as much as one let go on the body.
    static constexpr float kDropMargin = 110.0f;
    // With this many items on, the hint shows the finishing button rather than one more item.
    static constexpr int kHintItemsBeforeDone = 3;
    // How long the photo button rests after a photo.
    static constexpr float kPhotoRestSeconds = 1.5f;
    // The photo's small copy starts at this share of the screen, then shrinks to kKeepsakeSmall of
    // that in the corner.
    static constexpr float kKeepsakeShare = 0.5f;
    static constexpr float kKeepsakeSmall = 0.3f;
    static constexpr float kCameraZ = -50.0f;
    // How much larger the chosen tooth grows before its mirror than the two that came in.
    static constexpr float kHeroGrowth = 1.6f;
    // The postcard: how much of the room shows round the mirror and the tooth, and its white border.
    static constexpr float kPostcardMargin = 40.0f;
    static constexpr float kPostcardBorder = 14.0f;

    // Set in the scene.
    std::vector<engine::Ref<Image_ButtonBottom>> buttonsBottomArr;
    engine::Ref<Image_Panels> script_Image_Panels;
    engine::Ref<UIScrollController> script_ScrollController;
    std::vector<Image_CompositeItems::PrefabRef> list_CompositeItemPrefabs;
    // The white cover the camera flash shows (hidden until a photo), may be null.
    engine::Ref<engine::AtlasSprite> spriteFlash;

    // The list items the tooth wears now, in the order they were put on.
    std::vector<engine::Ref<Image_Item>> list_WearingItems;
    float gridW = 300.0f;
    float prevScrollPercent = 0.0f;

    // --- The frame's steps ---
    void OnInit() override;
    int GetTeethCount() override { return 2; }
    std::vector<engine::Vec3> GetTeethStartShowPos() override;
    void SetTeethRndSkin(Teeth_General* tooth) override;
    void TeethStartPosComplete() override;
    void ShowItems() override;
    void OnTouchDown(const TouchEvent& event) override;
    void OnTouchUp(const TouchEvent& event) override;
    engine::Vec3 OnMoveObjectToPosition(const TouchEvent& event, engine::Vec3 position) override;
    // Tap a tooth to choose it; then drag an item from the list onto it, and at last tap "ok".
    Games_Hint NextUsefulMove() const override;

    // --- Callbacks ---
    void OnPanelTopButtonTouch(Image_ButtonTop* tmpButton);
    void OnButtonBottomTouch(Image_ButtonBottom* tmpButton);
    void OnUIScrollEvent(UIScrollController::UISCROLL_EVENT scrollEvent);
    void OnTeethActionComplete(Teeth_General* teeth, Teeth_Action::ACTION_TYPE actionType);
    void SetScrollEnable();
    void OnScrollListComplete();
    void OnScrollingUpdate();

    // Puts `item1` on the tooth; returns the worn item it replaced (null when none).
    Image_Item* WearingItem(Image_Item* item1, Teeth_General* teeth);
    void ShowBottomButtons();

    // The dressed tooth (null before the choice is over).
    Teeth_General* DressedTooth() const;
    // The live list items, in list order.
    std::vector<Image_Item*> ListItems() const;
    std::vector<Image_Item*> WearingItems() const;
    // How many photos were written this run, and the last copy in the Pictures folder (empty when
    // none could be saved there).
    int PhotoCount() const { return photoCount; }
    const std::string& LastSharedCopy() const;
    // The part of the world a photo shows: the mirror and the tooth before it, with a little of the
    // room round them, within the view.
    engine::Bounds PhotoFrame() const;
    // The photo being written on the worker, if any: waits for it and shares it.
    void FinishPhoto();
    // The text that goes with a shared photo: the store page's link, or nothing in the zumbly edition.
    static std::string ShareText();

    void DescribeState(State& out) const override;
    void DescribeValues(engine::StateValue& out) const override;

    static void BuildScene();

private:
    void CreateScroll();
    void SetScrollItems(SKIN_TYPE skinType, const std::vector<int>& itemGroupIdArr);
    void AddItems(SKIN_TYPE skinType, const std::vector<int>& itemGroupIdArr);
    static void SetItemSize(Image_Item* item, engine::Vec2 area);
    void OnItemDropped(Image_Item* item);
    void AddUndressedItemToScroll(Image_Item* item);
    void SetActiveItemGroupe(float p);
    // The cell showing `item`; -1 when none.
    int FindCell(const Image_Item* item) const;
    void StopWatchingBones(const Image_Item* item);
    // Shows only the list items whose cells lie inside the list's frame.
    void ClipListToFrame();
    void GrowInFrontOfTheMirror(Teeth_General* tooth);
    void TakePhoto();
    void ShowFlash();
    void ShowKeepsake(std::shared_ptr<engine::Texture> picture);

    int photoCount = 0;
    engine::Ref<Image_PhotoSave> photoSave_;
    bool listBuilt_ = false;
    engine::Ref<engine::GameObject> keepsake_;
};
