#pragma once

#include <string>
#include <vector>

#include "games/Games_GeneralItem.h"
#include "games/Image/Image_CompositeItems.h"
#include "input/objectSizeGetter.h"
#include "platform/core/Inspectable.h"
#include "platform/core/Ref.h"
#include "platform/physics/BoxCollider.h"
#include "teeth/SKIN_TYPE.h"
#include "teeth/Teeth_Skin_Sex.h"

class Teeth_Skin;

// One wearable item of the wardrobe. It lives in two forms: the list item (in a cell of the
// wardrobe list, or under the finger) and the bone item, which sits on the scene object of the
// first tooth bone a worn list item dresses and is what the finger finds on the tooth. Both carry
// the same type, group, entry, list index, sex and composite template.
class Image_Item : public Games_GeneralItem, public engine::Inspectable {
public:
    // Its size is measured in the wardrobe list and on the tooth: it keeps it while dragged.
    bool LiftsWhenTaken() const override { return false; }
    // Set in the template (list items only).
    engine::Ref<objectSizeGetter> script_objectSizeGetter;
    Image_CompositeItems::PrefabRef compositeItem;
    SKIN_TYPE skinType = SKIN_TYPE::NONE;
    // The animal, suit, hairstyle kind (1 hair, 2 beard) or accessory.
    int skinGroupID = 0;
    // The animal region, suit part, hairstyle number or accessory number.
    int skinSubGroupID = 0;
    // Its index in the list when it was made; a returning item goes back to its place by it.
    int itemIdInTheList = 0;
    std::vector<std::string> boneStrList;
    // The dressed bones' scene objects, filled when worn.
    std::vector<engine::Ref<engine::GameObject>> boneList;
    Teeth_Skin_Sex::SEX_TYPE sexType = Teeth_Skin_Sex::SEX_TYPE::male;
    // The colliders it hung on the tooth's bones when worn.
    std::vector<engine::Ref<engine::BoxCollider>> itemColliderList;

    int ItemIdInTheList() const { return itemIdInTheList; }
    int SkinSubGroupID() const { return skinSubGroupID; }
    int SkinGroupID() const { return skinGroupID; }
    SKIN_TYPE SkinType() const { return skinType; }
    const std::vector<std::string>& BoneStrList() const { return boneStrList; }
    const std::vector<engine::Ref<engine::GameObject>>& BoneList() const { return boneList; }

    // Draws the item: its composite under it, or its own sprite with the catalogue's picture; then
    // a collider around what is drawn.
    void SetTexture();
    // Puts the item's look on the tooth and hangs a collider on each dressed bone; returns the bone
    // item (null when the tooth has none of the bones).
    Image_Item* WearingItem(Teeth_Skin* skin);
    // Takes the look off again and removes the bone colliders.
    void UnWearingItem(Teeth_Skin* skin);
    bool IsBoneStrExist(const std::string& boneStr) const;
    bool IsBoneStrExist(const std::vector<std::string>& boneStrs) const;

    // The drawn rectangle's size and the offset of its centre from the item's position; (0, 0)
    // without a measurer.
    engine::Vec2 MeasuredSize() const;
    engine::Vec2 MeasuredOffset() const;

    // A bone item is not a list item: it never swaps textures of its bone.
    bool isBoneItem = false;

    // "type", "group", "entry", "listId", "bones" and whether it is a bone item.
    void DescribeState(State& out) const override;

protected:
    void Start() override;
};
