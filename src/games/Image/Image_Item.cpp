/*
 * Turns a catalogue entry, held as a skin type plus two numbers, into a picture for the wardrobe
 * list and into a look on a tooth's bones. SetTexture runs first: it draws the item, fills
 * boneStrList and fits the collider under the finger. WearingItem then walks boneStrList to dress
 * the bones and returns the bone item, and UnWearingItem undoes the look. The list item and its
 * bone item hold references to the same bone colliders, so taking off through one also removes
 * them for the other.
 */
#include "games/Image/Image_Item.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "teeth/LimbwiseController.h"
#include "teeth/Teeth_Skin.h"
#include "textures/SpriteTexturesController.h"

using namespace engine;

namespace {

using SEX = Teeth_Skin_Sex::SEX_TYPE;
using SUITS_TYPE = Teeth_Skin_Suits::SUITS_TYPE;
using SUITS_PART = Teeth_Skin_Suits::SUITS_PART;
using SUITS_BONE_PART = Teeth_Skin_Suits::SUITS_BONE_PART;
using HAIRSTYLE_TYPE = Teeth_Skin_Hairstyle::HAIRSTYLE_TYPE;
using ACCESSORY_TYPE = Teeth_Skin_Accessory::ACCESSORY_TYPE;
using ANIMALS_TYPE = Teeth_Skin_Animals::ANIMALS_TYPE;
using ANIMALS_REGION = Teeth_Skin_Animals::ANIMALS_REGION;

const char* TypeName(SKIN_TYPE t) {
    switch (t) {
        case SKIN_TYPE::ANIMALS: return "ANIMALS";
        case SKIN_TYPE::SUITS: return "SUITS";
        case SKIN_TYPE::HAIRSTYLE: return "HAIRSTYLE";
        case SKIN_TYPE::ACCESSORY: return "ACCESSORY";
        default: return "NONE";
    }
}

}  // namespace

// A bone item's owner is the tooth's bone itself, so the texture swap would run over the bone and
// its children. WearingItem sets the flag just after adding the component, which relies on Start
// running later than the add.
void Image_Item::Start() {
    if (!isBoneItem) SpriteTexturesController::ChangeTexturesAllChild(Owner());
}

// A composite template wins over the skin type. Animals have no case in the switch, so an animal
// item gets its picture and bone names through its template.
void Image_Item::SetTexture() {
    AtlasSprite* sprite = selfSprite.Get();
    objectSizeGetter* getter = script_objectSizeGetter.Get();
    if (compositeItem && compositeItem->make) {
        Image_CompositeItems* drawing = compositeItem->make(Owner());
        if (drawing) {
            drawing->Owner()->SetLocalPosition({0, 0, 0});
            // The measurer gets the pieces of the composite, so the collider below spans the whole
            // drawing and not the item's own sprite.
            if (getter) getter->spritesArray = drawing->spritesArr;
        }
        if (sprite) sprite->SetEnabled(false);
        boneStrList = compositeItem->boneStrList;
    } else if (sprite) {
        switch (skinType) {
            case SKIN_TYPE::SUITS: {
                const auto suit = static_cast<SUITS_TYPE>(skinGroupID);
                // The entry number is used twice: as it stands it is the SUITS_PART that gives the
                // bones, and less one it is the SUITS_BONE_PART that gives the picture. Entry 1
                // therefore shows the picture of bone part 0.
                boneStrList = Teeth_Skin_Suits::GetSuitPartBoneStr(suit, static_cast<SUITS_PART>(skinSubGroupID));
                sprite->Set(Teeth_Skin_General::SkinAtlas(SKIN_INFORMATION_TYPE::suits),
                            Teeth_Skin_Suits::GetFullSuitsStr(suit, static_cast<SUITS_BONE_PART>(skinSubGroupID - 1)));
                break;
            }
            case SKIN_TYPE::ACCESSORY: {
                const auto type = static_cast<ACCESSORY_TYPE>(skinGroupID);
                boneStrList = {Teeth_Skin_Accessory::GetAccessoryBoneStr(type)};
                sprite->Set(Teeth_Skin_General::SkinAtlas(SKIN_INFORMATION_TYPE::accessory),
                            Teeth_Skin_Accessory::GetAccessoryStr(type, sexType, skinSubGroupID));
                break;
            }
            case SKIN_TYPE::HAIRSTYLE: {
                const auto type = static_cast<HAIRSTYLE_TYPE>(skinGroupID);
                boneStrList = {Teeth_Skin_Hairstyle::GetBoneStr(type)};
                sprite->Set(Teeth_Skin_General::SkinAtlas(SKIN_INFORMATION_TYPE::hairstyle),
                            Teeth_Skin_Hairstyle::GetHairStr(skinSubGroupID, sexType, type));
                break;
            }
            // The other types have no catalogue picture here, and boneStrList keeps what it held.
            default: sprite->SetTextureName(""); sprite->Rebuild(); break;
        }
    }
    // The finger takes the item anywhere on what is drawn. The item is still at scale 1 here, so the
    // measured world rectangle is its local one too.
    if (getter) {
        // Must follow the choice of sprites above, or the collider would be sized to the previous
        // picture.
        getter->ReInit();
        const objectSizeGetter::Rect& r = getter->ObjectRect();
        const Vec2 offset = getter->Offset();
        BoxCollider* collider = Owner()->GetComponent<BoxCollider>();
        // An existing collider is resized, so calling SetTexture again does not stack a second
        // one.
        if (!collider) collider = Owner()->AddComponent<BoxCollider>();
        collider->SetSize({r.width, r.height, 0.0f});
        collider->SetCenter({offset.x, offset.y, 0.0f});
    }
}

// Calls no ReInit of its own, so SetTexture has to run before the size means anything.
Vec2 Image_Item::MeasuredSize() const {
    objectSizeGetter* getter = script_objectSizeGetter.Get();
    if (!getter) return {};
    const objectSizeGetter::Rect& r = getter->ObjectRect();
    return {r.width, r.height};
}

Vec2 Image_Item::MeasuredOffset() const {
    objectSizeGetter* getter = script_objectSizeGetter.Get();
    return getter ? getter->Offset() : Vec2{};
}

// Works in two passes: the first sets the look and collects rectangles, the second pairs rects[i]
// with boneStrList[i]. A null skin or one without an animation returns null before anything
// changes.
Image_Item* Image_Item::WearingItem(Teeth_Skin* skin) {
    BoneAnimation* anim = skin ? skin->selfAnim.Get() : nullptr;
    if (!anim) return nullptr;
    // 1. The look, and one rectangle per dressed bone, in the order of the bone names.
    std::vector<Teeth_Skin_General::Rect> rects;
    switch (skinType) {
        case SKIN_TYPE::HAIRSTYLE: {
            const auto type = static_cast<HAIRSTYLE_TYPE>(skinGroupID);
            // The number goes in through the setter of its own kind first, then
            // SetCurrentHairstyle names the kind. UnWearingItem keeps the same order.
            if (type == HAIRSTYLE_TYPE::beard) {
                skin->SetCurrentHairstyleBeard(skinSubGroupID);
            } else {
                skin->SetCurrentHairstyleHair(skinSubGroupID);
            }
            skin->SetCurrentHairstyle(type);
            rects.push_back(Teeth_Skin_Hairstyle::GetHairstyleRect(anim, skinSubGroupID, skin->CurrentSex(), type));
            break;
        }
        case SKIN_TYPE::ACCESSORY: {
            const auto type = static_cast<ACCESSORY_TYPE>(skinGroupID);
            skin->SetCurrentAccessoryId(skinSubGroupID);
            skin->SetCurrentAccessory(type);
            rects.push_back(Teeth_Skin_Accessory::GetAccessoryRect(anim, skinSubGroupID, sexType, type));
            break;
        }
        case SKIN_TYPE::SUITS: {
            const auto suit = static_cast<SUITS_TYPE>(skinGroupID);
            std::vector<SUITS_BONE_PART> parts;
            // The returned names are ignored because SetTexture already stored them from the same
            // call. The parts are what is needed here, and their order decides which bone gets
            // which rectangle.
            Teeth_Skin_Suits::GetSuitPartBoneStr(suit, static_cast<SUITS_PART>(skinSubGroupID), &parts);
            Teeth_Skin_Suits::SetSuits(anim, suit, parts);
            skin->UpdateSkin();
            for (SUITS_BONE_PART p : parts) rects.push_back(Teeth_Skin_Suits::GetSuitsRect(anim, suit, p));
            break;
        }
        case SKIN_TYPE::ANIMALS: {
            const auto animal = static_cast<ANIMALS_TYPE>(skinGroupID);
            const auto region = static_cast<ANIMALS_REGION>(skinSubGroupID);
            Teeth_Skin_Animals::SetAnimals(anim, animal, {region});
            skin->UpdateSkin();
            for (auto part : Teeth_Skin_Animals::GetAnimalsPartByRegion(region)) {
                const Teeth_Skin_General::Rect r = Teeth_Skin_Animals::GetAnimalPartRect(anim, animal, part);
                // Empty parts add no rectangle, so later ones move up. With three parts and an
                // empty second, rects[1] belongs to the third part, and the template's bone names
                // must leave out the same part to stay in step.
                if (r.width != 0.0f && r.height != 0.0f) rects.push_back(r);
            }
            break;
        }
        default: break;
    }
    // 2. The bone item on the first bone, and a collider on every bone.
    boneList.clear();
    // This drops the references without destroying the colliders. UnWearingItem does that, so it
    // must run before an item is worn again, or the old colliders stay on the bones.
    itemColliderList.clear();
    Image_Item* boneItem = nullptr;
    for (std::size_t i = 0; i < boneStrList.size(); ++i) {
        Bone* bone = LimbwiseController::GetBone(anim, boneStrList[i]);
        GameObject* boneObject = bone ? bone->Transform() : nullptr;
        // A bone this tooth lacks is skipped, but i still advances, so the following names keep
        // their own rectangles.
        if (!boneObject) continue;
        // The first bone found hosts the bone item, and an Image_Item left there by earlier wear
        // is reused. Its lists are emptied below so that nothing of the former item remains.
        if (!boneItem) {
            boneItem = boneObject->GetComponent<Image_Item>();
            if (!boneItem) boneItem = boneObject->AddComponent<Image_Item>();
            boneItem->isBoneItem = true;
            boneItem->boneStrList.clear();
            boneItem->boneList.clear();
            boneItem->itemColliderList.clear();
            boneItem->skinType = skinType;
            boneItem->skinGroupID = skinGroupID;
            boneItem->skinSubGroupID = skinSubGroupID;
            boneItem->itemIdInTheList = itemIdInTheList;
            boneItem->sexType = sexType;
            boneItem->compositeItem = compositeItem;
        }
        // The bone item lists just the bones that were found, while this item keeps every name.
        boneItem->boneStrList.push_back(boneStrList[i]);
        boneList.emplace_back(boneObject);
        boneItem->boneList.emplace_back(boneObject);
        // A new collider each time, so UnWearingItem can destroy it without touching another
        // collider on the same bone.
        auto* collider = boneObject->AddComponent<BoxCollider>();
        // A bone without a rectangle still gets a collider, of zero size.
        const Teeth_Skin_General::Rect r = i < rects.size() ? rects[i] : Teeth_Skin_General::Rect{};
        collider->SetSize({r.width, r.height, 0.0f});
        collider->SetCenter({r.x, r.y, 0.0f});
        itemColliderList.emplace_back(collider);
        boneItem->itemColliderList.emplace_back(collider);
    }
    return boneItem;
}

// Works on either form, since both carry the type, the bone names and the colliders. The colliders
// go even when there is no animation to undress. The bone item component itself stays on its bone.
void Image_Item::UnWearingItem(Teeth_Skin* skin) {
    BoneAnimation* anim = skin ? skin->selfAnim.Get() : nullptr;
    if (anim) {
        switch (skinType) {
            case SKIN_TYPE::ANIMALS:
            case SKIN_TYPE::SUITS:
                // Restoring goes by bone name, so it clears whatever texture these bones show now,
                // whichever suit or animal put it there.
                for (const std::string& b : boneStrList) Teeth_Skin_General::RestoreBoneTexture(anim, b);
                skin->UpdateSkin();
                break;
            case SKIN_TYPE::HAIRSTYLE: {
                const auto type = static_cast<HAIRSTYLE_TYPE>(skinGroupID);
                if (type == HAIRSTYLE_TYPE::beard) {
                    // Number 0 takes the beard off. Hair has its own setter below, so each is
                    // removed separately.
                    skin->SetCurrentHairstyleBeard(0);
                } else {
                    skin->SetCurrentHairstyleHair(0);
                }
                skin->SetCurrentHairstyle(type);
                break;
            }
            case SKIN_TYPE::ACCESSORY:
                skin->SetCurrentAccessoryId(0);
                skin->SetCurrentAccessory(static_cast<ACCESSORY_TYPE>(skinGroupID));
                break;
            default: break;
        }
    }
    for (const Ref<BoxCollider>& c : itemColliderList) {
        // The other form of the item may have destroyed the collider already, so an empty
        // reference is skipped.
        if (BoxCollider* collider = c.Get()) GameObject::Destroy(collider);
    }
    itemColliderList.clear();
}

bool Image_Item::IsBoneStrExist(const std::string& boneStr) const {
    return std::find(boneStrList.begin(), boneStrList.end(), boneStr) != boneStrList.end();
}

// One shared bone is enough for a match, and an empty list matches nothing.
bool Image_Item::IsBoneStrExist(const std::vector<std::string>& boneStrs) const {
    return std::any_of(boneStrs.begin(), boneStrs.end(), [this](const std::string& b) { return IsBoneStrExist(b); });
}

void Image_Item::DescribeState(State& out) const {
    out.emplace_back("type", TypeName(skinType));
    out.emplace_back("group", std::to_string(skinGroupID));
    out.emplace_back("entry", std::to_string(skinSubGroupID));
    out.emplace_back("listId", std::to_string(itemIdInTheList));
    std::string bones;
    // Names are joined by single spaces with none in front: "a" and "b" give "a b".
    for (const std::string& b : boneStrList) bones += (bones.empty() ? "" : " ") + b;
    out.emplace_back("bones", bones);
    out.emplace_back("boneItem", isBoneItem ? "true" : "false");
}
