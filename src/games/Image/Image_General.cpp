/*
 * Runs the dressing board in two stages. A tap picks one of two teeth, and when the other has
 * left, OnTeethActionComplete brings in panels, buttons and the wardrobe list for the one that
 * stays. From then on items move between list_Items, which follows the order of the scroll cells,
 * and list_WearingItems, through OnTouchDown, OnItemDropped and WearingItem. The dispatcher's wait
 * flag and the scroll's enable flag are switched off and on in pairs round each animation, so a
 * step that closes them relies on a later one to open them. The photo button renders the scene
 * with the camera moved for a moment, then saves and shows the result.
 */
#include "games/Image/Image_General.h"

#include <algorithm>
#include <cmath>

#include "app/CameraFadeController.h"
#include "app/SceneArt.h"
#include "app/ConfigMain.h"
#include "app/StoreController.h"
#include "app/UsefulFeatures.h"
#include "app/Xy.h"
#include "audio/AudioController.h"
#include "games/Image/Image_ButtonTop.h"
#include "games/Image/Image_Item.h"
#include "games/Image/Image_PhotoSave.h"
#include "games/Image/Image_PanelSide.h"
#include "games/Image/Image_PanelTop.h"
#include "games/Image/Image_Panels.h"
#include "input/PopUp_Buttons.h"
#include "input/TouchableObjectController.h"
#include "menu/UIScrollItem.h"
#include "menu/UIScrollView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/DataFolder.h"
#include "platform/tween/Tween.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"
#include "teeth/Teeth_Skin_General.h"
#include "textures/AtlasNames.h"
#include "textures/SpriteTexturesController.h"

using namespace engine;

namespace {

using SEX = Teeth_Skin_Sex::SEX_TYPE;
using SCROLL_EVENT = UIScrollController::UISCROLL_EVENT;

Camera* MainCamera() { return Camera::Main(); }

// Falls back to the origin when there is no main camera, so the layout code can use the result
// without a check.
Vec3 CameraPosition() {
    const Camera* camera = MainCamera();
    return camera ? camera->Owner()->Position() : Vec3{};
}

// The accessories offered, by the tooth's sex, top to bottom.
const std::vector<int>& AccessoryGroups(SEX sex) {
    // These are accessory group numbers, and their order is the order of the cells in the list.
    static const std::vector<int> girl{1, 6, 7, 4, 3, 2, 9, 5};
    static const std::vector<int> boy{10, 6, 11, 9, 8, 2, 5};
    return sex == SEX::famale ? girl : boy;
}

// The setting that holds the start of a store page's address; the game's identifier follows it.
constexpr const char* kShareLinkPrefixKey = "ShareLinkPrefix";
constexpr const char* kShareLinkPrefixDefault = "https://play.google.com/store/apps/details?id=";

}  // namespace

// --- Start ---------------------------------------------------------------------------------------

void Image_General::OnInit() {
    if (TouchableObjectController* d = Dispatcher()) {
        d->useTouchBy = touchType::touchTestBy_skinnedmesh;
        // The dispatcher waits while the teeth come in; TeethStartPosComplete releases it.
        d->SetIsWait(true);
    }
    if (Image_Panels* panels = script_Image_Panels.Get()) panels->CalculatioPanels();
    for (const auto& ref : buttonsBottomArr) {
        if (Image_ButtonBottom* b = ref.Get()) {
            b->OnButtonBottomTouch = Guarded(this, [this](Image_ButtonBottom* button) { OnButtonBottomTouch(button); });
        }
    }
    if (AtlasSprite* flash = spriteFlash.Get()) flash->Owner()->SetActive(false);
    if (Camera* camera = MainCamera()) {
        const Vec3 p = camera->Owner()->Position();
        // Just the depth is forced; x and y stay as the scene set them.
        camera->Owner()->SetPosition({p.x, p.y, kCameraZ});
    }
}

void Image_General::SetTeethRndSkin(Teeth_General* tooth) {
    Teeth_Skin* skin = tooth ? tooth->script_Teeth_Skin.Get() : nullptr;
    if (!skin) return;
    int girls = 0;
    int boys = 0;
    for (Teeth_General* t : List_Teeths()) {
        if (!t->script_Teeth_Skin) continue;
        (t->script_Teeth_Skin->CurrentSex() == SEX::famale ? girls : boys) += 1;
    }
    // The first is either; the second is always of the other sex.
    const int r = Random::Range(0, 100);
    // With no tooth counted yet r alone decides. With one girl and no boy, boys < girls makes it a
    // boy whatever r is; with one boy and no girl, girls >= boys fails and it is a girl.
    const bool boy = (r < 50 || boys < girls) && girls >= boys;
    skin->SetCurrentSex(boy ? SEX::male : SEX::famale);
    if (boy) {
        skin->SetCurrentTeeth(Random::Range(0, 100) < 50 ? Teeth_Skin::TEETH_TYPE::fang : Teeth_Skin::TEETH_TYPE::molar);
    } else {
        skin->SetCurrentTeeth(Teeth_Skin::TEETH_TYPE::incisor);
    }
    // The tooth itself is registered as the part, which is what the cast in OnTouchDown looks for
    // when the child chooses.
    if (TouchableObjectController* d = Dispatcher()) d->AddWatchObject(tooth->Owner(), {.part = tooth});
}

// Takes the spacing of the base class and changes the height alone, so the feet stand on this
// room's floor.
std::vector<Vec3> Image_General::GetTeethStartShowPos() {
    std::vector<Vec3> positions = Games_General::GetTeethStartShowPos();
    for (Vec3& p : positions) p.y = kTeethY;
    return positions;
}

void Image_General::TeethStartPosComplete() {
    if (TouchableObjectController* d = Dispatcher()) d->SetIsWait(false);
}

// --- Choosing the tooth --------------------------------------------------------------------------

void Image_General::OnTouchDown(const TouchEvent& event) {
    TouchableObjectController* d = Dispatcher();
    if (!d || !event.FirstHit()) return;
    // Held by a handle of its own: the reaction may change what the dispatcher holds.
    const TouchableObjectController::Record touched = event.hits.front();
    Component* component = touched->SelfComponent();

    // Two teeth in the list mean the choice is still open; the branch for worn items is reached
    // once one of them is gone.
    if (List_Teeths().size() == 2) {
        auto* chosen = dynamic_cast<Teeth_General*>(component);
        if (!chosen) return;
        NoteUsefulMove();
        // Nothing stays watched after the choice, so a second tap cannot pick the other tooth
        // while it leaves. NextUsefulMove also reads this as a reason to give no hint.
        d->RemoveAllWatchObject();
        if (chosen->script_Teeth_Skin) chosen->script_Teeth_Skin->SetCurrentEmotion(Teeth_Skin::EMOTION_TYPE::happy);
        // It walks to where its mirror will stand, and grows there once the other has gone.
        const Image_Panels* panels = script_Image_Panels.Get();
        // Without panels there is no mirror to stand before, so the tooth walks to the middle of
        // the view.
        const float x = panels ? panels->MirrorInViewMiddleX() : CameraPosition().x;
        if (Teeth_Action* action = chosen->script_Teeth_Action.Get()) {
            action->MoveAction({x, chosen->Owner()->Position().y}, 200.0f);
        }
        for (Teeth_General* other : List_Teeths()) {
            if (other == chosen) continue;
            if (Teeth_Action* action = other->script_Teeth_Action.Get()) {
                // Set before Hide, so the end of the leaving action cannot be missed. The chosen
                // tooth gets no such callback here, since the next stage waits for the other one
                // to go.
                action->OnTeethActionComplete = Guarded(this, [this](Teeth_General* t, Teeth_Action::ACTION_TYPE a) {
                    OnTeethActionComplete(t, a);
                });
            }
            other->Hide();
        }
        return;
    }

    // A worn item: the finger takes it off the tooth and drags its list item away.
    auto* boneItem = dynamic_cast<Image_Item*>(component);
    // What was touched is a bone of the tooth, watched on behalf of a bone item by WearingItem.
    // The name test makes sure that this bone is one the item dresses.
    GameObject* touchedObject = touched->SelfObj();
    if (!boneItem || !touchedObject || !boneItem->IsBoneStrExist(touchedObject->Name())) return;
    Teeth_General* tooth = DressedTooth();
    Teeth_Skin* skin = tooth ? tooth->script_Teeth_Skin.Get() : nullptr;
    AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::CLOTH);
    boneItem->UnWearingItem(skin);
    // The bone item is not the list item itself, so the worn one is found by the bones they share.
    const auto worn = std::find_if(list_WearingItems.begin(), list_WearingItems.end(), [boneItem](const Ref<Image_Item>& r) {
        return r && r->IsBoneStrExist(boneItem->boneStrList);
    });
    if (worn == list_WearingItems.end()) return;
    Image_Item* item = worn->Get();
    StopWatchingBones(item);
    list_WearingItems.erase(worn);

    // The finger is already down and will send no new press. A record is therefore built by hand
    // with that finger's id, so the drag goes on from the same touch.
    auto record = std::make_shared<WatchTouchableObjects>(item->Owner(), d->useTouchBy, item, true);
    record->SetTouchFingerId(touched->TouchFingerId());
    const Camera* camera = MainCamera();
    const Vec3 screen = touched->PointTouchDown();
    const Vec3 w = camera ? camera->ScreenToWorldPoint(screen) : screen;
    // Previous and start point are both where the finger went down, in world units at the drag
    // depth, so movement is measured from there.
    record->SetPointPrevPosition({w.x, w.y, d->defZorder});
    record->SetPointStartPosition({w.x, w.y, d->defZorder});
    item->Owner()->SetActive(true);
    const Vec2 offset = item->MeasuredOffset();
    // The offset runs from the object's position to the middle of its picture. With the finger at
    // x 100 and an offset of 15 the object goes to 85, and the picture's middle lies under the
    // finger.
    item->Owner()->SetPosition({w.x - offset.x, w.y - offset.y, d->defZorder});
    d->AddWatchObject(record);
    d->AddMovingObjectToList(record);
}

void Image_General::OnTeethActionComplete(Teeth_General* teeth, Teeth_Action::ACTION_TYPE) {
    const auto at = std::find_if(list_Teeths.begin(), list_Teeths.end(), [teeth](const Ref<Teeth_General>& r) { return r.Get() == teeth; });
    // A tooth not in the list, or a call after the wardrobe has been built, is ignored, so the
    // panels and the list are set up once.
    if (at == list_Teeths.end() || listBuilt_) return;
    // Taken out of the list first: DressedTooth returns a tooth when exactly one is left, and
    // everything below depends on it.
    list_Teeths.erase(at);
    if (teeth) GameObject::Destroy(teeth->Owner());
    Teeth_General* tooth = DressedTooth();
    Image_Panels* panels = script_Image_Panels.Get();
    if (Image_PanelTop* top = panels ? panels->script_Image_PanelTop.Get() : nullptr) {
        if (tooth && tooth->script_Teeth_Skin) top->SetSexType(tooth->script_Teeth_Skin->CurrentSex());
        top->OnPanelTopButtonTouch = Guarded(this, [this](Image_ButtonTop* b) { OnPanelTopButtonTouch(b); });
    }
    if (panels) panels->ShowPanels();
    GrowInFrontOfTheMirror(tooth);
    ShowBottomButtons();
    CreateScroll();
}

// Enlarges x and y and leaves the depth scale alone. It multiplies the present scale, so a second
// call would enlarge the tooth again.
void Image_General::GrowInFrontOfTheMirror(Teeth_General* tooth) {
    // The picture the child makes is this tooth: it stands large before the mirror, its feet on the
    // floor and its head in the glass, rather than small in a wide empty room.
    if (!tooth) return;
    const Vec3 s = tooth->Owner()->LocalScale();
    const Vec3 grown{s.x * kHeroGrowth, s.y * kHeroGrowth, s.z};
    tooth->SetScaleTeeth(grown);
    Tween::Scale(tooth->Owner(), grown, 0.8f).SetDelay(0.2f).SetEase(Ease::EaseOutBack);
}

// Gives one hint for the present stage: tap a tooth, drag an item onto it, or tap "ok" when enough
// is worn. An empty hint means that no move is useful now, for example while the dispatcher waits.
Games_Hint Image_General::NextUsefulMove() const {
    TouchableObjectController* d = Dispatcher();
    if (!d || d->IsWait() || IsGameComplete()) return {};
    // 1. The choice: the teeth stand, waiting for a tap.
    if (list_Teeths.size() == 2) {
        // Between the tap and the other tooth's departure there are still two teeth but nothing is
        // watched, so no hint is given.
        if (!d->IsWatching()) return {};
        for (const Ref<Teeth_General>& t : list_Teeths) {
            if (!t || !Standing(t.Get())) return {};
        }
        // Either tooth is a good choice, so the first one serves.
        return Games_Hint::Tap(TeethCentre(list_Teeths.front().Get()));
    }
    if (list_Teeths.size() != 1 || !list_Teeths.front()) return {};
    const Teeth_General* tooth = list_Teeths.front().Get();
    // 3. Dressed enough: "ok" finishes.
    if (static_cast<int>(list_WearingItems.size()) >= kHintItemsBeforeDone) {
        for (const Ref<Image_ButtonBottom>& b : buttonsBottomArr) {
            if (b && b->selfButtonType == Image_ButtonBottom::BUTTON_TYPE::ok && b->Owner()->ActiveInHierarchy()) {
                return Games_Hint::Tap(b->Owner()->Position());
            }
        }
        return {};
    }
    // 2. An item that shows in the list, onto the tooth.
    const float top = CameraPosition().y + UsefulFeatures::CameraSize().y / 2.0f - 120.0f;
    // An item must have its middle at least 120 units inside the view to be pointed at: with the
    // camera at 0 and a view 768 high, between -264 and 264.
    const float bottom = CameraPosition().y - UsefulFeatures::CameraSize().y / 2.0f + 120.0f;
    for (const Ref<Games_GeneralItem>& ref : list_Items) {
        const auto* item = dynamic_cast<const Image_Item*>(ref.Get());
        // Items scrolled out of the frame have been made inactive by ClipListToFrame and so are
        // passed over.
        if (!item || item->isBoneItem || !item->Owner()->ActiveInHierarchy()) continue;
        const Vec3 p = item->Owner()->Position();
        const Vec2 o = item->MeasuredOffset();
        const Vec3 c{p.x + o.x, p.y + o.y, p.z};
        if (c.y > top || c.y < bottom) continue;
        return Games_Hint::Drag(c, TeethCentre(tooth));
    }
    return {};
}

// Null while both teeth are there, and null with none. Callers use this as the test for the
// dressing stage, so it must not return one of two.
Teeth_General* Image_General::DressedTooth() const {
    const std::vector<Teeth_General*> teeth = List_Teeths();
    return teeth.size() == 1 ? teeth.front() : nullptr;
}

// --- The wardrobe list ---------------------------------------------------------------------------

void Image_General::CreateScroll() {
    UIScrollController* scroll = script_ScrollController.Get();
    Image_Panels* panels = script_Image_Panels.Get();
    Image_PanelSide* side = panels ? panels->script_Image_PanelSide.Get() : nullptr;
    const Teeth_General* tooth = DressedTooth();
    if (!scroll || !side || !tooth || !tooth->script_Teeth_Skin) return;
    // Set after the checks, so a build that had to give up does not count as done.
    listBuilt_ = true;
    // 1. The cells as wide as the panel's field.
    gridW = std::max(side->GetInnerSize().x - 20.0f, 40.0f);
    // 2. The container 10 units in from the left, bottom and top edges.
    const Vec2 screen = UsefulFeatures::CameraSize();
    const Vec3 cam = CameraPosition();
    float top = cam.y + screen.y / 2.0f - 10.0f;
    // The home button stands in the top-left corner, over the panel: the list starts below it, or
    // the first item would rest under the button.
    if (const PopUp_Buttons* home = btnMainMenu.Get()) {
        if (const auto* r = home->Owner()->GetComponent<Renderer>()) {
            const Bounds b = r->WorldBounds();
            // The top comes down only if the button reaches into the column of cells. With the top
            // at 374 and the button's lower edge at 290, the list starts at 280.
            if (b.Min().x < cam.x - screen.x / 2.0f + gridW) top = std::min(top, b.Min().y - 10.0f);
        }
    }
    const float bottom = cam.y + 10.0f - screen.y / 2.0f;
    // The rectangle is given by its lower left corner, so y is the bottom and the height is what
    // remains up to the top.
    const UIRect container{cam.x + 10.0f - screen.x / 2.0f, bottom, gridW, top - bottom};
    scroll->distanceBetweenItems = {40.0f, 40.0f};
    scroll->SetRectScrollConteiner(container);
    scroll->SetRectScrollTouch(container);
    // 3. The sets, top to bottom.
    SetScrollItems(SKIN_TYPE::HAIRSTYLE, {1, 2});
    // The order of these calls is the order in the list, and also gives each item the number by
    // which it later finds its way back.
    SetScrollItems(SKIN_TYPE::SUITS, {1, 2, 3, 4, 5, 6, 7, 8});
    SetScrollItems(SKIN_TYPE::ANIMALS, {1, 2, 3, 4});
    SetScrollItems(SKIN_TYPE::ACCESSORY, AccessoryGroups(tooth->script_Teeth_Skin->CurrentSex()));
    // 4.
    ShowItems();
    // No scroll event has come yet, so the first clipping is done by hand.
    ClipListToFrame();
    scroll->OnUIScrollEvent = Guarded(this, [this](SCROLL_EVENT e) { OnUIScrollEvent(e); });
}

void Image_General::SetScrollItems(SKIN_TYPE skinType, const std::vector<int>& itemGroupIdArr) {
    if (TouchableObjectController* d = Dispatcher()) {
        // Input stays shut until SetScrollEnable runs, half a second after the items are laid out.
        // Touches are tested against colliders from now on instead of the skinned mesh used for
        // the teeth.
        d->SetIsWait(true);
        d->useTouchBy = touchType::touchTestBy_collider;
    }
    AddItems(skinType, itemGroupIdArr);
}

void Image_General::AddItems(SKIN_TYPE skinType, const std::vector<int>& itemGroupIdArr) {
    const Teeth_General* tooth = DressedTooth();
    if (!tooth || !tooth->script_Teeth_Skin || !prefab_Item) return;
    const SEX sex = tooth->script_Teeth_Skin->CurrentSex();
    TouchableObjectController* d = Dispatcher();
    for (int group : itemGroupIdArr) {
        const std::optional<std::vector<int>> entries = Teeth_Skin_General::GetSubItemIdArray(skinType, group, sex);
        // An empty result means this group offers nothing for this sex, so the group gets no cells
        // at all.
        if (!entries) continue;
        for (int entry : *entries) {
            // An item the tooth already wears is not made a second time; it would otherwise be in
            // the list and on the tooth at once.
            const bool worn = std::any_of(list_WearingItems.begin(), list_WearingItems.end(), [&](const Ref<Image_Item>& w) {
                return w && w->SkinType() == skinType && w->SkinGroupID() == group && w->SkinSubGroupID() == entry;
            });
            if (worn) continue;
            auto* item = dynamic_cast<Image_Item*>(prefab_Item());
            if (!item) continue;
            item->skinType = skinType;
            item->skinGroupID = group;
            item->skinSubGroupID = entry;
            item->sexType = sex;
            // The composite is filled in, like the ids, before SetTexture, which takes no
            // arguments and has just the item's fields to go by.
            for (const Image_CompositeItems::PrefabRef& p : list_CompositeItemPrefabs) {
                if (p && p->skinType == skinType && p->groupId == group && p->subGroupId == entry) {
                    item->compositeItem = p;
                    break;
                }
            }
            // The number is the item's place in creation order. It does not change when the item
            // is worn or moved, and AddUndressedItemToScroll sorts by it.
            item->itemIdInTheList = static_cast<int>(list_Items.size());
            item->SetTexture();
            // Sized after the picture is set, because the size is measured from that picture.
            SetItemSize(item, {gridW, gridW});
            list_Items.emplace_back(item);
            if (d) d->AddWatchObject(item->Owner(), {.part = item, .by = touchType::touchTestBy_collider, .moving = true});
        }
    }
}

// Shrinks an item wider than the cell to the cell's width; never enlarges one, and the height sets
// no limit (a tall item gets a tall cell).
void Image_General::SetItemSize(Image_Item* item, Vec2 area) {
    const Vec2 size = item->MeasuredSize();
    // Without a measured picture the divisions below would have zero under them, so the scale is
    // left as it is.
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    const Vec3 s = item->Owner()->LocalScale();
    float kx = area.x / size.x;
    // Caps the resulting scale at 1. In a cell of 200, an item 400 wide at scale 1 gets kx 0.5,
    // and one 100 wide would get 2 but is held at 1.
    if (kx * s.x > 1.0f) kx = 1.0f / s.x;
    float ky = area.y / size.y;
    // Keeps height from shrinking an item: at scale 1, 600 high in a cell of 200 gives ky 0.33,
    // and 1 / 0.33 is above 1, so ky becomes 1. A 400 by 600 item then takes k = 0.5 and ends 200
    // by 300.
    if (s.y / ky > 1.0f) ky = 1.0f / s.y;
    const float k = std::min(kx, ky);
    item->Owner()->SetLocalScale({s.x * k, s.y * k, s.z * k});
}

void Image_General::ShowItems() {
    UIScrollController* scroll = script_ScrollController.Get();
    if (!scroll) return;
    const std::vector<Image_Item*> items = ListItems();
    // 1.-2. One cell per item, as tall as the item.
    std::vector<Vec2> sizes;
    sizes.reserve(items.size());
    for (const Image_Item* item : items) sizes.push_back({gridW, item->MeasuredSize().y});
    scroll->RemoveItemAll();
    scroll->AddItems(sizes);
    // The list must not scroll while items slide towards places worked out from the cells' present
    // positions; SetScrollEnable allows it again.
    scroll->SetIsScrollEnable(false);
    // 3. Each item slides in from the nearer side edge into the middle of its cell; those below the
    // screen are put there at once.
    const Vec2 screen = UsefulFeatures::CameraSize();
    const Vec3 cam = CameraPosition();
    const std::vector<UIScrollItem*> cells = scroll->GetItemsList();
    // Cells and items were made in the same order, so the index pairs them; the double bound
    // covers a scroll that holds fewer cells than asked for.
    for (std::size_t i = 0; i < cells.size() && i < items.size(); ++i) {
        UIScrollItem* cell = cells[i];
        Image_Item* item = items[i];
        if (!cell) continue;
        // The cell remembers both the object and its component: FindCell compares the object,
        // while the top panel and the reinsertion read the component.
        cell->SetChildObj(item->Owner());
        cell->SetChildComponent(item);
        const Vec2 offset = item->MeasuredOffset();
        const Vec2 size = item->MeasuredSize();
        const Vec3 c = cell->Owner()->Position();
        // Subtracting the offset puts the middle of the picture, not the object's origin, at the
        // middle of the cell.
        const Vec3 show{c.x - offset.x, c.y - offset.y, c.z};
        item->SetShowPos(show);
        // Half the item's width is added so it starts wholly outside: with the camera at 0, a view
        // 1024 wide and an item of 100, at -562 or 562.
        const float edge = show.x < 0.0f ? cam.x - screen.x / 2.0f - size.x / 2.0f : cam.x + screen.x / 2.0f + size.x / 2.0f;
        item->SetHidePosAndMove({edge - offset.x, show.y, show.z});
        // True when even the item's upper edge is under the lower edge of the view, where nobody
        // would see it slide.
        const bool belowScreen = show.y + size.y / 2.0f < cam.y - screen.y / 2.0f;
        item->Show(belowScreen ? 0.0f : 1.0f, 0.0f, false);
    }
    // 4.-5.
    Invoke("SetScrollEnable", 0.5f, [this] { SetScrollEnable(); });
    AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::ARRIVAL);
}

// Ends both holds set up while the list was built, the scroll's and the dispatcher's. Leaving out
// either would keep the list still or the items untouchable.
void Image_General::SetScrollEnable() {
    if (UIScrollController* scroll = script_ScrollController.Get()) scroll->SetIsScrollEnable(true);
    if (TouchableObjectController* d = Dispatcher()) d->SetIsWait(false);
}

std::vector<Image_Item*> Image_General::ListItems() const {
    std::vector<Image_Item*> out;
    out.reserve(list_Items.size());
    for (const auto& ref : list_Items) {
        if (auto* item = dynamic_cast<Image_Item*>(ref.Get())) out.push_back(item);
    }
    return out;
}

std::vector<Image_Item*> Image_General::WearingItems() const {
    std::vector<Image_Item*> out;
    for (const auto& ref : list_WearingItems) {
        if (Image_Item* item = ref.Get()) out.push_back(item);
    }
    return out;
}

// Gives the index of the cell that holds the item, or -1. An item just pulled off the tooth has no
// cell, and OnItemDropped treats it differently for that reason.
int Image_General::FindCell(const Image_Item* item) const {
    const UIScrollController* scroll = script_ScrollController.Get();
    if (!scroll || !item) return -1;
    const std::vector<UIScrollItem*> cells = scroll->GetItemsList();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i] && cells[i]->ChildObj() == item->Owner()) return static_cast<int>(i);
    }
    return -1;
}

// --- Dragging and dropping ---------------------------------------------------------------------

Vec3 Image_General::OnMoveObjectToPosition(const TouchEvent& event, Vec3 position) {
    UIScrollController* scroll = script_ScrollController.Get();
    // A scroll switched off during a drag means the item has already left the list, so it follows
    // the finger freely and does not catch on the column again when it passes near.
    if (!scroll || !scroll->IsScrollEnable() || !event.FirstHeld()) return position;
    auto* item = event.Held<Image_Item>();
    GameObject* o = event.FirstHeld()->SelfObj();
    if (!item || !o) return position;
    // Near its cell the item only slides sideways and a vertical finger scrolls the list; farther
    // out it leaves the list, which stops, and follows the finger.
    if (std::fabs(position.x - item->ShowPos().x) < kDetachDistance) {
        // The present height is kept, so just the sideways part of the finger's movement reaches
        // the item.
        position.y = o->Position().y;
    } else {
        // Stays off until the item is let go; OnItemDropped switches it on again.
        scroll->SetIsScrollEnable(false);
    }
    return position;
}

void Image_General::OnTouchUp(const TouchEvent& event) {
    if (auto* item = event.Released<Image_Item>()) OnItemDropped(item);
}

void Image_General::OnItemDropped(Image_Item* item) {
    // A bone item belongs to the tooth and is dealt with when the finger goes down, so there is
    // nothing to drop.
    if (item->isBoneItem) return;
    TouchableObjectController* d = Dispatcher();
    UIScrollController* scroll = script_ScrollController.Get();
    const Vec2 offset = item->MeasuredOffset();
    const Vec3 p = item->Owner()->Position();
    Teeth_General* tooth = CheckTeethPosition({p.x + offset.x, p.y + offset.y, p.z});
    // A second, wider test for the case that the exact one found no tooth. An item whose middle is
    // within the tooth's half size plus kDropMargin, on both axes, still counts as put on it.
    if (Teeth_General* dressed = DressedTooth(); !tooth && dressed) {
        const Bounds b = dressed->script_Teeth_Skin && dressed->script_Teeth_Skin->selfAnim ? dressed->script_Teeth_Skin->selfAnim->WorldBounds()
                                                                                            : Bounds{};
        const Vec3 c{p.x + offset.x, p.y + offset.y, 0.0f};
        if (std::fabs(c.x - b.center.x) <= b.extents.x + kDropMargin && std::fabs(c.y - b.center.y) <= b.extents.y + kDropMargin) tooth = dressed;
    }
    // Done before the branches part, because the drag may have stopped the list and both outcomes
    // need it running.
    if (scroll) scroll->SetIsScrollEnable(true);
    // Looked up while the item is still the cell's child. The index decides below between reusing
    // a cell, removing it and having none.
    const int cell = FindCell(item);

    // 1. Beside the tooth: back into the list.
    if (!tooth) {
        // An item that came from the tooth gets a new cell; one that was dragged out of the list
        // falls back to the middle of its own.
        if (!item->Owner()->Parent() || cell < 0) {
            AddUndressedItemToScroll(item);
        } else {
            item->Owner()->SetLocalPosition({-offset.x, -offset.y, 0.0f});
        }
        return;
    }

    // 2. On the tooth: it is put on, and what it replaced takes its cell.
    NoteUsefulMove();
    AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::CLOTH);
    if (Teeth_Skin* skin = tooth->script_Teeth_Skin.Get()) {
        skin->SetCurrentEmotion(Random::Range(0, 100) <= 50 ? Teeth_Skin::EMOTION_TYPE::think : Teeth_Skin::EMOTION_TYPE::happy);
    }
    // Has to come before the cell is touched, since its result says whether the cell is refilled
    // or removed.
    Image_Item* replaced = WearingItem(item, tooth);
    // Freed from the cell, which is about to take another child or be removed.
    item->Owner()->SetParent(nullptr);
    if (scroll && cell >= 0) {
        UIScrollItem* cellItem = scroll->GetItemsList()[static_cast<std::size_t>(cell)];
        if (replaced && cellItem) {
            cellItem->SetChildObj(replaced->Owner());
            cellItem->SetChildComponent(replaced);
            replaced->Owner()->SetActive(true);
            const Vec2 off = replaced->MeasuredOffset();
            replaced->Owner()->SetLocalPosition({-off.x, -off.y, 0.0f});
            // The cell takes on the height of its new item over half a second, so the neighbours
            // close up or make room smoothly.
            scroll->ChangeItemSize(cell, {gridW, replaced->MeasuredSize().y}, 0.5f);
            if (d) d->AddWatchObject(replaced->Owner(), {.part = replaced, .by = touchType::touchTestBy_collider, .moving = true});
            const auto at = std::find_if(list_Items.begin(), list_Items.end(), [item](const Ref<Games_GeneralItem>& r) { return r.Get() == item; });
            const auto index = std::min<std::ptrdiff_t>(cell, static_cast<std::ptrdiff_t>(list_Items.size()));
            if (at != list_Items.end()) list_Items.erase(at);
            // Keeps list_Items in step with the cells. With 10 items and cell 9, the erase leaves
            // 9 and the replaced item goes in at index 9, the end; the limit is taken again
            // because the erase shortened the list.
            list_Items.insert(list_Items.begin() + std::min<std::ptrdiff_t>(index, static_cast<std::ptrdiff_t>(list_Items.size())), replaced);
            // Marks the replaced item as housed, so the fallback below does not give it a second
            // cell.
            replaced = nullptr;
        } else {
            scroll->RemoveItem(cell, 0.5f);
        }
    }
    // An item put on again straight from the tooth has no cell for what it replaced: that one goes
    // back to its place in the list rather than being lost.
    if (replaced) AddUndressedItemToScroll(replaced);
    // Finds nothing if the swap above already took the item out; it matters when the cell was
    // removed or there was none.
    const auto at = std::find_if(list_Items.begin(), list_Items.end(), [item](const Ref<Games_GeneralItem>& r) { return r.Get() == item; });
    if (at != list_Items.end()) list_Items.erase(at);
    item->Owner()->SetPosition({1000.0f, 1000.0f, -10.0f});
    // The object is put aside, not destroyed, because OnTouchDown brings the same one back when
    // the child pulls the item off.
    item->Owner()->SetActive(false);
    if (d) d->RemoveWatchObject(item->Owner());
}

// Puts the item on the tooth, lists it as worn and returns the item it displaced, or null. Finding
// a list place for the displaced one is left to the caller.
Image_Item* Image_General::WearingItem(Image_Item* item1, Teeth_General* teeth) {
    Teeth_Skin* skin = teeth ? teeth->script_Teeth_Skin.Get() : nullptr;
    TouchableObjectController* d = Dispatcher();
    // 1. Only the first worn item on any of the same bones is replaced.
    Image_Item* replaced = nullptr;
    const auto same = std::find_if(list_WearingItems.begin(), list_WearingItems.end(), [item1](const Ref<Image_Item>& w) {
        return w && w->IsBoneStrExist(item1->BoneStrList());
    });
    if (same != list_WearingItems.end()) {
        replaced = same->Get();
        replaced->UnWearingItem(skin);
        // Must happen before the new item's bones are watched. The two share a bone, and stopping
        // afterwards would end the watch just set up for the new item.
        StopWatchingBones(replaced);
        list_WearingItems.erase(same);
    }
    // 2.-3.
    list_WearingItems.emplace_back(item1);
    Image_Item* boneItem = item1->WearingItem(skin);
    if (d && boneItem) {
        // Each bone is watched with the bone item as its part, which is how a later touch on the
        // tooth leads OnTouchDown to this item. Without a bone item no bone is watched and the
        // item cannot be pulled off.
        for (const Ref<GameObject>& bone : item1->BoneList()) {
            if (GameObject* o = bone.Get()) d->AddWatchObject(o, {.part = boneItem, .by = touchType::touchTestBy_collider});
        }
    }
    return replaced;
}

// A bone that no longer exists is skipped, so this may be called for an item whose skin has
// changed.
void Image_General::StopWatchingBones(const Image_Item* item) {
    TouchableObjectController* d = Dispatcher();
    if (!d || !item) return;
    for (const Ref<GameObject>& bone : item->BoneList()) {
        if (GameObject* o = bone.Get()) d->RemoveWatchObject(o);
    }
}

// Back at its place in creation order: before the first cell whose item came later.
void Image_General::AddUndressedItemToScroll(Image_Item* item) {
    UIScrollController* scroll = script_ScrollController.Get();
    if (!scroll) return;
    const std::vector<UIScrollItem*> cells = scroll->GetItemsList();
    int index = static_cast<int>(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto* other = cells[i] ? dynamic_cast<const Image_Item*>(cells[i]->ChildComponent()) : nullptr;
        // With items 0, 1, 3 and 4 in the cells, number 2 goes in at index 2, before 3. If no
        // later item is found it goes to the end.
        if (other && other->ItemIdInTheList() > item->ItemIdInTheList()) {
            index = static_cast<int>(i);
            break;
        }
    }
    scroll->AddItems(1, {gridW, item->MeasuredSize().y}, index, 0.5f);
    const std::vector<UIScrollItem*> now = scroll->GetItemsList();
    // The cells are read again after the insertion, since the earlier copy does not hold the new
    // one, and the index is checked in case no cell was made.
    if (index >= static_cast<int>(now.size()) || !now[static_cast<std::size_t>(index)]) return;
    UIScrollItem* cell = now[static_cast<std::size_t>(index)];
    item->Owner()->SetActive(true);
    cell->SetChildObj(item->Owner());
    cell->SetChildComponent(item);
    const Vec2 off = item->MeasuredOffset();
    item->Owner()->SetLocalPosition({-off.x, -off.y, 0.0f});
    // The item's home position is renewed, because OnMoveObjectToPosition measures from it how far
    // the item has been pulled out of the list.
    item->SetShowPos({cell->Owner()->Position().x - off.x, item->Owner()->Position().y, item->Owner()->Position().z});
    const auto at = std::find_if(list_Items.begin(), list_Items.end(), [item](const Ref<Games_GeneralItem>& r) { return r.Get() == item; });
    // An item dropped beside the tooth may still be listed, so it is taken out first and cannot
    // appear twice.
    if (at != list_Items.end()) list_Items.erase(at);
    list_Items.insert(list_Items.begin() + std::min<std::ptrdiff_t>(index, static_cast<std::ptrdiff_t>(list_Items.size())), item);
    if (TouchableObjectController* d = Dispatcher()) d->AddWatchObject(item->Owner(), {.part = item, .by = touchType::touchTestBy_collider, .moving = true});
}

// --- The top panel and the list's events ---------------------------------------------------------

void Image_General::OnPanelTopButtonTouch(Image_ButtonTop* tmpButton) {
    UIScrollController* scroll = script_ScrollController.Get();
    UIScrollView* view = scroll ? scroll->script_UIScrollView.Get() : nullptr;
    if (!tmpButton || !view) return;
    const std::vector<UIScrollItem*> cells = scroll->GetItemsList();
    const UIScrollItem* target = nullptr;
    for (const UIScrollItem* cell : cells) {
        const auto* item = cell ? dynamic_cast<const Image_Item*>(cell->ChildComponent()) : nullptr;
        // The first match from the top is the start of the category. If all its items are worn
        // there is no match and the list stays where it is.
        if (item && item->SkinType() == tmpButton->SkinType() && item->SkinGroupID() == tmpButton->SkinGroupID()) {
            target = cell;
            break;
        }
    }
    if (!target) return;
    // The cell's top to the container's top, unless that would lift the list's end above the
    // container's bottom: then the end meets the bottom.
    const UIRect& c = scroll->RectScrollConteiner();
    GameObject* content = view->Owner();
    const Vec3 at = content->Position();
    const float height = view->ScrollViewSize().height;
    // A positive value lifts the content. With the container's top at 374 and a cell 80 high
    // centred at 100, whose top is at 140, the content rises by 234.
    float d = c.Top() - (target->Owner()->Position().y + target->ItemSize().y / 2.0f);
    // The content's position is its upper edge. At 374 with a height of 1500 and a container
    // bottom of -374, a lift of 900 would put the end at -226, so it is cut to 752 and the end
    // meets -374.
    if (at.y + d - height > c.y) d = c.y - at.y + height;
    // A list shorter than its container stays at its start.
    if (height <= c.height) d = c.Top() - at.y;
    // Dragging and touching are both shut for the half second of the move; OnScrollListComplete
    // opens them again.
    scroll->SetIsScrollEnable(false);
    if (TouchableObjectController* dispatcher = Dispatcher()) dispatcher->SetIsWait(true);
    // A move still running from an earlier tap would pull the content another way.
    Tween::Stop(content);
    Tween::Value(content, at.y, at.y + d, 0.5f)
        .SetEase(Ease::EaseInOutSine)
        .OnUpdate(this, [this, content = Ref<GameObject>(content)](float y) {
            // The content is held by a reference and looked up at each step, in case it is gone
            // before the move ends.
            if (GameObject* o = content.Get()) {
                const Vec3 p = o->Position();
                o->SetPosition({p.x, y, p.z});
            }
            // This move sets the content's position directly, so the usual update for clipping,
            // side marker and active button is called by hand.
            OnScrollingUpdate();
        })
        .OnComplete(this, [this] { OnScrollListComplete(); });
}

void Image_General::OnScrollListComplete() {
    if (UIScrollController* scroll = script_ScrollController.Get()) scroll->SetIsScrollEnable(true);
    if (TouchableObjectController* d = Dispatcher()) d->SetIsWait(false);
}

void Image_General::OnScrollingUpdate() { OnUIScrollEvent(SCROLL_EVENT::scrollUpdate); }

void Image_General::ClipListToFrame() {
    // An item whose cell has scrolled out of the list's frame is neither drawn nor taken: it would
    // show over the panels and be dragged from around the home button.
    const UIScrollController* scroll = script_ScrollController.Get();
    if (!scroll) return;
    const UIRect& frame = scroll->RectScrollConteiner();
    const TouchableObjectController* d = Dispatcher();
    // With no dispatcher nothing counts as held, and the frame alone decides.
    auto held = [d](const GameObject* o) { return d && d->IsHolding(o); };
    for (const UIScrollItem* cell : scroll->GetItemsList()) {
        GameObject* child = cell ? cell->ChildObj() : nullptr;
        // One a finger holds stays, wherever the list has gone.
        if (!child || child->Parent() != cell->Owner() || held(child)) continue;
        // Above, a cell whose middle has left the frame goes; below, one goes only once it is wholly
        // out, since the screen's own edge cuts it there.
        const float y = cell->Owner()->Position().y;
        // For a frame from -374 to 374 and a cell 100 high: a middle at 380 hides it, at -420 its
        // top is at -370 and it stays, at -430 its top is at -380 and it goes.
        const bool inside = y <= frame.Top() && y + cell->ItemSize().y / 2.0f >= frame.y;
        // The switch is made when the answer changes, since this runs for every cell at each
        // scroll step.
        if (child->ActiveSelf() != inside) child->SetActive(inside);
    }
}

void Image_General::OnUIScrollEvent(SCROLL_EVENT scrollEvent) {
    if (scrollEvent != SCROLL_EVENT::scrollUpdate) return;
    const UIScrollController* scroll = script_ScrollController.Get();
    if (!scroll) return;
    ClipListToFrame();
    const float p = scroll->GetScrolPositionInPercent();
    Image_Panels* panels = script_Image_Panels.Get();
    // The marker on the side panel and the lit category both follow the same scroll value, so they
    // cannot drift apart.
    if (Image_PanelSide* side = panels ? panels->script_Image_PanelSide.Get() : nullptr) side->SetScrollPos(p);
    SetActiveItemGroupe(p);
}

void Image_General::SetActiveItemGroupe(float p) {
    // Repeated events at one position are dropped here, before the walk over all the cells.
    if (p == prevScrollPercent) return;
    prevScrollPercent = p;
    const UIScrollController* scroll = script_ScrollController.Get();
    Image_Panels* panels = script_Image_Panels.Get();
    Image_PanelTop* top = panels ? panels->script_Image_PanelTop.Get() : nullptr;
    if (!scroll || !top) return;
    const UIRect& c = scroll->RectScrollConteiner();
    const UIScrollItem* lowest = nullptr;
    const UIScrollItem* topmost = nullptr;
    for (const UIScrollItem* cell : scroll->GetItemsList()) {
        if (!cell) continue;
        const float y = cell->Owner()->Position().y;
        const float h = cell->ItemSize().y;
        // Going from top to bottom, this keeps the last cell whose lower edge is above the
        // container's bottom, while topmost keeps the first whose upper edge is below its top.
        // Both are therefore cells that show fully at their end of the frame.
        if (y - h / 2.0f > c.y) lowest = cell;
        if (!topmost && y + h / 2.0f < c.Top()) topmost = cell;
    }
    const float direction = scroll->Scroll_direction();
    // The direction picks which end of the frame speaks for the list. At 0 the list is not moving
    // and the lit button stays.
    const UIScrollItem* shown = direction < 0.0f ? lowest : direction > 0.0f ? topmost : nullptr;
    if (!shown) return;
    top->SetActiveButton(dynamic_cast<const Image_Item*>(shown->ChildComponent()));
}

// --- The bottom buttons --------------------------------------------------------------------------

void Image_General::ShowBottomButtons() {
    if (buttonsBottomArr.empty() || !buttonsBottomArr.front() || !buttonsBottomArr.front()->selfSprite) return;
    const AtlasSprite* first = buttonsBottomArr.front()->selfSprite.Get();
    // Sizes are in world units, and the absolute value keeps them positive for a mirrored sprite.
    // The first button's size is used for the whole row.
    const float w = first->Size().x * std::abs(first->WorldScale().x);
    const float h = first->Size().y * std::abs(first->WorldScale().y);
    const Vec2 screen = UsefulFeatures::CameraSize();
    const Vec3 cam = CameraPosition();
    const Image_Panels* panels = script_Image_Panels.Get();
    const Image_PanelSide* side = panels ? panels->script_Image_PanelSide.Get() : nullptr;
    const float wide = side ? side->Wide() : 0.0f;
    // Just out of sight below. For a view 768 high and a button 100 high, with the camera at 0, it
    // rises from -434 to -324 and rests 10 units above the edge.
    const float startY = cam.y - screen.y / 2.0f - h / 2.0f;
    const float showY = cam.y - screen.y / 2.0f + h / 2.0f + 10.0f;
    for (std::size_t i = 0; i < buttonsBottomArr.size(); ++i) {
        Image_ButtonBottom* b = buttonsBottomArr[i].Get();
        if (!b) continue;
        float x = 0.0f;
        switch (b->selfButtonType) {
            // Stands to the right of the side panel, so the panel's width is added to the left
            // edge.
            case Image_ButtonBottom::BUTTON_TYPE::nacked: x = cam.x - screen.x / 2.0f + wide + 10.0f + w / 2.0f; break;
            case Image_ButtonBottom::BUTTON_TYPE::ok: x = cam.x + screen.x / 2.0f - 10.0f - w / 2.0f; break;
            // One button width and a gap of 10 to the left of "ok". With a view 1024 wide and
            // buttons of 100, "ok" is at 452 and this one at 342.
            case Image_ButtonBottom::BUTTON_TYPE::photo: x = cam.x + screen.x / 2.0f - 10.0f - w / 2.0f - w - 10.0f; break;
        }
        b->Show({x, startY, -5.0f}, {x, showY, -5.0f}, static_cast<float>(i) * 0.1f);
    }
}

void Image_General::OnButtonBottomTouch(Image_ButtonBottom* tmpButton) {
    // Once the game is complete the row is dead, so "ok" cannot finish it twice and no photo
    // starts during the ending.
    if (!tmpButton || IsGameComplete()) return;
    switch (tmpButton->selfButtonType) {
        case Image_ButtonBottom::BUTTON_TYPE::nacked:
            if (Teeth_General* tooth = DressedTooth(); tooth && tooth->script_Teeth_Skin) {
                // The button's own state decides what the tooth shows; the skin's present state is
                // not consulted.
                tooth->script_Teeth_Skin->SetCurrentBeachNaked(tmpButton->IsNacked() ? Teeth_Skin::NAKED_TYPE::naked
                                                                                      : Teeth_Skin::NAKED_TYPE::none);
            }
            break;
        case Image_ButtonBottom::BUTTON_TYPE::ok: GameComplete(); break;
        case Image_ButtonBottom::BUTTON_TYPE::photo: {
            // The button rests while the photo is made and shown: thirty taps make one photo a
            // moment, not thirty copies.
            tmpButton->SetIsDisable(true);
            // The timer keeps a reference instead of the bare pointer, because the button may be
            // gone before its rest is over.
            Ref<Image_ButtonBottom> button = tmpButton;
            Invoke("PhotoButtonRested", kPhotoRestSeconds, [button] {
                if (Image_ButtonBottom* b = button.Get()) b->SetIsDisable(false);
            });
            TakePhoto();
            break;
        }
    }
}

// --- The photo and the share ---------------------------------------------------------------------

std::string Image_General::ShareText() {
    if (StoreController::StoreType() == StoreController::zumbly) return "";
    // The two parts are joined with nothing between them, so the setting must end exactly where
    // the identifier begins.
    return ConfigMain::GetString(kShareLinkPrefixKey, kShareLinkPrefixDefault) + StoreController::GetAppID();
}

// The part of the world the photo shows: the mirror and the tooth together with a margin, never
// more than the screen. Without panels or a mirror it is the whole view.
Bounds Image_General::PhotoFrame() const {
    const Vec2 screen = UsefulFeatures::CameraSize();
    const Vec3 cam = CameraPosition();
    const Bounds view = Bounds::FromMinMax({cam.x - screen.x / 2.0f, cam.y - screen.y / 2.0f, 0.0f},
                                           {cam.x + screen.x / 2.0f, cam.y + screen.y / 2.0f, 0.0f});
    const Image_Panels* panels = script_Image_Panels.Get();
    if (!panels || !panels->spriteMirror) return view;
    // The mirror's resting place is used, so a photo taken while it is still moving is framed the
    // same way.
    const Vec3 m = panels->MirrorRestPos();
    const Vec2 size = panels->MirrorSize();
    Bounds frame = Bounds::FromMinMax({m.x - size.x / 2.0f, m.y - size.y / 2.0f, 0.0f}, {m.x + size.x / 2.0f, m.y + size.y / 2.0f, 0.0f});
    if (const Teeth_General* tooth = DressedTooth(); tooth && tooth->script_Teeth_Skin && tooth->script_Teeth_Skin->selfAnim) {
        const Bounds b = tooth->script_Teeth_Skin->selfAnim->WorldBounds();
        // Adding both corners of the tooth's bounds widens the frame where hat or feet reach
        // beyond the glass.
        frame.Encapsulate(Vec3{b.Min().x, b.Min().y, 0.0f});
        frame.Encapsulate(Vec3{b.Max().x, b.Max().y, 0.0f});
    }
    // The margin is added and then cut at the view, so an edge closer to the screen's edge than
    // kPostcardMargin ends at the screen's edge.
    const Vec3 lo{std::max(frame.Min().x - kPostcardMargin, view.Min().x), std::max(frame.Min().y - kPostcardMargin, view.Min().y), 0.0f};
    const Vec3 hi{std::min(frame.Max().x + kPostcardMargin, view.Max().x), std::min(frame.Max().y + kPostcardMargin, view.Max().y), 0.0f};
    return Bounds::FromMinMax(lo, hi);
}

// The picture as a keepsake: a postcard of the dressed tooth before its mirror, with a white
// border, and nothing of the game round it (buttons, wardrobe, shelf), which are left out.
void Image_General::TakePhoto() {
    Camera* camera = MainCamera();
    if (!camera) return;
    // Worked out first, since it depends on the camera's position and view size, which change
    // next.
    const Bounds frame = PhotoFrame();
    // 1. The camera forward for the photo, over the postcard's middle, as high as the postcard.
    const Vec3 p = camera->Owner()->Position();
    const float size = camera->OrthographicSize();
    camera->Owner()->SetPosition({frame.center.x, frame.center.y, kPhotoCameraZ});
    // The orthographic size is half the visible height, so the postcard fills the picture from top
    // to bottom.
    camera->SetOrthographicSize(frame.Size().y / 2.0f);
    std::vector<GameObject*> hidden;
    auto hide = [&hidden](GameObject* o) {
        // Objects already inactive are not noted, so putting things back does not switch on
        // something that was hidden before the photo.
        if (o && o->ActiveSelf()) {
            o->SetActive(false);
            hidden.push_back(o);
        }
    };
    for (const auto& b : buttonsBottomArr) hide(b ? b->Owner() : nullptr);
    hide(btnMainMenu ? btnMainMenu->Owner() : nullptr);
    if (Image_Panels* panels = script_Image_Panels.Get()) {
        hide(panels->script_Image_PanelSide ? panels->script_Image_PanelSide->Owner() : nullptr);
        hide(panels->script_Image_PanelTop ? panels->script_Image_PanelTop->Owner() : nullptr);
    }
    hide(script_ScrollController ? script_ScrollController->Owner() : nullptr);
    // A small copy still on show from the last photo would otherwise be in the new one.
    if (GameObject* old = keepsake_.Get()) hide(old);
    // The postcard's white border: four strips of the flash's plain square just inside the frame.
    std::vector<GameObject*> border;
    // Sides 0 and 1 are the top and bottom strips across the full width, 2 and 3 the left and
    // right ones over the full height. They overlap in the corners, which does not show as they
    // are the same plain colour.
    for (int side = 0; side < 4; ++side) {
        const bool across = side < 2;
        const float w = across ? frame.Size().x : kPostcardBorder;
        const float h = across ? kPostcardBorder : frame.Size().y;
        const float x = across ? frame.center.x : (side == 2 ? frame.Min().x + w / 2.0f : frame.Max().x - w / 2.0f);
        const float y = across ? (side == 0 ? frame.Max().y - h / 2.0f : frame.Min().y + h / 2.0f) : frame.center.y;
        // One unit in front of the camera, nearer than anything in the room, so the border covers
        // what reaches the edge.
        GameObject* strip = SceneArt::Sprite(AtlasNames::kImage, "flash", {x, y, kPhotoCameraZ + 1.0f}, Owner());
        SpriteTexturesController::ChangeTexturesAllChild(strip);
        if (const auto* sprite = strip->GetComponent<AtlasSprite>(); sprite && sprite->Size().x > 0.0f && sprite->Size().y > 0.0f) {
            // The scale is the wanted length over the sprite's own: a strip 600 long from a sprite
            // 64 wide gets 9.375.
            strip->SetLocalScale({w / sprite->Size().x, h / sprite->Size().y, 1.0f});
        }
        border.push_back(strip);
    }
    // 2.-3. The postcard's size in world units, whole pixels, written over the last photo.
    const int width = static_cast<int>(frame.Size().x);
    // The fraction is cut off, so a frame 612.7 high gives 612 pixels.
    const int height = static_cast<int>(frame.Size().y);
    std::vector<std::uint8_t> rgb;
    const bool rendered = OffscreenRenderer::Render(camera, width, height, rgb);
    // Strips, hidden objects and camera are all put back before the result is looked at, so a
    // failed photo leaves the board as it was.
    for (GameObject* o : border) GameObject::Destroy(o);
    for (GameObject* o : hidden) o->SetActive(true);
    // 5. The camera back.
    camera->SetOrthographicSize(size);
    camera->Owner()->SetPosition({p.x, p.y, kCameraZ});
    const std::string path = DataFolder::Path() + kPhotoName;
    if (!rendered) {
        Log::Error("Image: the photo could not be made for " + path);
        return;
    }
    ++photoCount;
    // The small copy shows the very pixels the file will hold, without waiting for the file.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    // Three bytes become four with full opacity: pixel 2 is read from bytes 6 to 8 and written to
    // 8 to 11.
    for (std::size_t i = 0, n = static_cast<std::size_t>(width) * height; i < n; ++i) {
        rgba[i * 4 + 0] = rgb[i * 3 + 0];
        rgba[i * 4 + 1] = rgb[i * 3 + 1];
        rgba[i * 4 + 2] = rgb[i * 3 + 2];
        rgba[i * 4 + 3] = 255;
    }
    // 4. Written, then shared (a copy in the Pictures folder, the link in the log), off the frame.
    Image_PhotoSave* save = photoSave_.Get();
    // One saving component is made at the first photo and serves all later ones.
    if (!save) {
        save = Owner()->AddComponent<Image_PhotoSave>();
        photoSave_ = save;
    }
    // The pixels are moved away here, so the copy for the small picture has to be made before this
    // call.
    save->Save(path, width, height, std::move(rgb), {ShareText(), kShareName, kShareName});
    // Flash and small copy come after the rendering and so are not in the picture.
    ShowFlash();
    ShowKeepsake(std::make_shared<Texture>(width, height, std::move(rgba), "photo"));
    // 6.
    if (CameraFadeController* fade = CameraFadeController::instance) fade->FadeOut();
}

// The static empty string gives the returned reference something lasting to point to while no
// photo has been made.
const std::string& Image_General::LastSharedCopy() const {
    static const std::string none;
    const Image_PhotoSave* save = photoSave_.Get();
    return save ? save->LastSharedCopy() : none;
}

// Does nothing if no photo was ever taken, since the saving component does not exist until then.
void Image_General::FinishPhoto() {
    if (Image_PhotoSave* save = photoSave_.Get()) save->Finish();
}

// The child sees where the photo went: a small copy of it flies from the middle of the screen to
// the corner by the photo button and rests there a moment, then fades.
void Image_General::ShowKeepsake(std::shared_ptr<Texture> picture) {
    // One small copy at a time: a new photo replaces the last one even if it is still flying.
    if (GameObject* old = keepsake_.Get()) GameObject::Destroy(old);
    const Vec2 screen = UsefulFeatures::CameraSize();
    const Vec3 cam = CameraPosition();
    GameObject* o = GameObject::Create("PhotoKeepsake", Owner());
    auto* sprite = o->AddComponent<SpriteRenderer>();
    // The postcard's own shape, as tall as the share of the screen.
    const float h = screen.y * kKeepsakeShare;
    // Keeps the proportions: a picture of 800 by 600 shown 300 high is 400 wide. The sizes must be
    // read before the picture is moved into the sprite.
    const float w = h * static_cast<float>(picture->Width()) / static_cast<float>(std::max(picture->Height(), 1));
    sprite->SetTexture(std::move(picture));
    sprite->SetSize({w, h});
    // In front of everything, the buttons too.
    o->SetPosition({cam.x, cam.y, kPhotoCameraZ - 1.0f});
    keepsake_ = o;
    // Measured with the shrunken size, because the copy arrives small: its right edge ends 20
    // units from the screen's edge and its lower edge 140 above the bottom, which leaves space for
    // the buttons.
    const Vec3 corner{cam.x + screen.x / 2.0f - w * kKeepsakeSmall / 2.0f - 20.0f,
                      cam.y - screen.y / 2.0f + h * kKeepsakeSmall / 2.0f + 140.0f, o->Position().z};
    // Flight and shrinking share delay, length and easing, so they run together from 0.3 to 1.0 s.
    // The copy then rests until 2.5 s, fades until 3.0 s and is destroyed.
    Tween::Move(o, corner, 0.7f).SetDelay(0.3f).SetEase(Ease::EaseInOutSine);
    Tween::Scale(o, {kKeepsakeSmall, kKeepsakeSmall, 1.0f}, 0.7f).SetDelay(0.3f).SetEase(Ease::EaseInOutSine);
    Tween::Color(o, {1.0f, 1.0f, 1.0f, 0.0f}, 0.5f).SetDelay(2.5f).OnComplete([o] { GameObject::Destroy(o); });
}

void Image_General::ShowFlash() {
    AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::SHUTTER);
    AtlasSprite* flash = spriteFlash.Get();
    if (!flash) return;
    GameObject* o = flash->Owner();
    o->SetActive(true);
    flash->SetColor({1.0f, 1.0f, 1.0f, 0.9f});
    // A fade left from the last photo is stopped, or its ending would switch the new flash off
    // early.
    Tween::Stop(o);
    Tween::Value(o, 0.9f, 0.0f, 0.45f)
        .SetEase(Ease::EaseOutQuad)
        .OnUpdate(this, [this](float a) {
            if (AtlasSprite* f = spriteFlash.Get()) f->SetColor({1.0f, 1.0f, 1.0f, a});
        })
        .OnComplete(this, [this] {
            // Switched off when invisible, so a full-screen sprite is not kept active for nothing.
            if (AtlasSprite* f = spriteFlash.Get()) f->Owner()->SetActive(false);
        });
}

// --- State ---------------------------------------------------------------------------------------

void Image_General::DescribeState(State& out) const {
    Games_General::DescribeState(out);
    const UIScrollController* scroll = script_ScrollController.Get();
    out.emplace_back("phase", !listBuilt_ ? (List_Teeths().size() == 2 ? "choosing" : "leaving") : "dressing");
    out.emplace_back("gridW", std::to_string(gridW));
    out.emplace_back("scrollEnable", scroll && scroll->IsScrollEnable() ? "true" : "false");
    out.emplace_back("scrollPercent", std::to_string(scroll ? scroll->GetScrolPositionInPercent() : 0.0f));
    out.emplace_back("wearing", std::to_string(list_WearingItems.size()));
    out.emplace_back("photoCount", std::to_string(photoCount));
    const TouchableObjectController* d = Dispatcher();
    out.emplace_back("waiting", d && d->IsWait() ? "true" : "false");
    const Teeth_General* tooth = DressedTooth();
    const bool naked = tooth && tooth->script_Teeth_Skin && tooth->script_Teeth_Skin->CurrentBeachNaked() != Teeth_Skin::NAKED_TYPE::none;
    // Reported as true only in the dressing stage, so the looks of a tooth still waiting to be
    // chosen do not count.
    out.emplace_back("naked", listBuilt_ && naked ? "true" : "false");
}

// Adds the positions a tester needs to act on the board: items, worn pieces, buttons and the
// list's frame. The lists are written even when they are empty.
void Image_General::DescribeValues(StateValue& out) const {
    Games_General::DescribeValues(out);
    // The list items where the finger finds them (their drawn centres), and the worn ones where
    // they sit on the tooth (the centre of their first bone's collider).
    auto describe = [](StateValue& entry, const Image_Item* item) {
        State own;
        item->DescribeState(own);
        for (const auto& [k, v] : own) entry.Set(k, v);
    };
    StateValue& wardrobe = out.Set("wardrobe", StateValue::List());
    for (const Image_Item* item : ListItems()) {
        // Items clipped out of the frame cannot be touched and are left out, so this list can be
        // shorter than list_Items.
        if (!item->Owner()->ActiveInHierarchy()) continue;
        StateValue& entry = wardrobe.Append(StateValue::Record());
        describe(entry, item);
        const Vec3 p = item->Owner()->Position();
        const Vec2 o = item->MeasuredOffset();
        // Position plus offset gives the middle of the picture, the same point OnItemDropped tests
        // against the tooth.
        entry.Set("center", Xy(Vec3{p.x + o.x, p.y + o.y, 0.0f}));
    }
    StateValue& wearing = out.Set("wearing", StateValue::List());
    for (const Image_Item* item : WearingItems()) {
        StateValue& entry = wearing.Append(StateValue::Record());
        describe(entry, item);
        // The first collider that still exists gives the centre; with none the entry has no centre
        // at all.
        for (const Ref<BoxCollider>& c : item->itemColliderList) {
            if (const BoxCollider* collider = c.Get()) {
                entry.Set("center", Xy(collider->WorldBounds().center));
                break;
            }
        }
    }
    const Image_Panels* panels = script_Image_Panels.Get();
    const Image_PanelTop* top = panels ? panels->script_Image_PanelTop.Get() : nullptr;
    StateValue& buttons = out.Set("categoryButtons", StateValue::List());
    if (top) {
        for (const auto& ref : top->list_Buttons) {
            const Image_ButtonTop* b = ref.Get();
            if (!b) continue;
            StateValue& entry = buttons.Append(StateValue::Record());
            entry.Set("name", Image_ButtonTop::TextureBase(b->ButtonType()));
            entry.Set("active", b->IsActive());
            entry.Set("position", Xy(b->Owner()->Position()));
        }
    }
    StateValue& bottom = out.Set("bottomButtons", StateValue::List());
    for (const auto& ref : buttonsBottomArr) {
        const Image_ButtonBottom* b = ref.Get();
        if (!b) continue;
        StateValue& entry = bottom.Append(StateValue::Record());
        State own;
        b->DescribeState(own);
        for (const auto& [k, v] : own) entry.Set(k, v);
        entry.Set("position", Xy(b->Owner()->Position()));
    }
    if (const UIScrollController* scroll = script_ScrollController.Get()) {
        const UIRect& c = scroll->RectScrollConteiner();
        // Four numbers in a fixed order: left, bottom, width and height.
        StateValue& rect = out.Set("listRect", StateValue::List());
        rect.Append(c.x);
        rect.Append(c.y);
        rect.Append(c.width);
        rect.Append(c.height);
    }
}
