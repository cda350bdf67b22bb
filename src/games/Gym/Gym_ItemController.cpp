/*
 * Starts the slide in of the tools and turns their end-of-slide calls into the treatment's steps.
 * ShowItem hooks both listeners on every matching item and then shows it. The end of a slide in
 * puts a hammer or leaf under the dispatcher; the end of a slide out, which the tools start
 * themselves, reaches the callback for that type.
 */
#include "games/Gym/Gym_ItemController.h"

#include "audio/AudioController.h"
#include "input/TouchableObjectController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Guarded.h"

using namespace engine;
using ITEMS_TYPE = Gym_Item::ITEMS_TYPE;

void Gym_ItemController::ShowItem(ITEMS_TYPE type) {
    bool any = false;
    for (const Ref<Gym_Item>& r : list_Items) {
        Gym_Item* item = r.Get();
        if (!item || item->selfItemType != type) continue;
        item->OnItemShowComplete = Guarded(this, [this](Gym_Item* i) { OnItemShowComplete(i); });
        item->OnItemHideComplete = Guarded(this, [this](Gym_Item* i) { OnItemHideComplete(i); });
        item->Show();
        any = true;
    }
    // A tool on its way in rings, as the games' items do.
    if (any) AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::BELL);
}

Gym_Item* Gym_ItemController::GetItem(ITEMS_TYPE type) const {
    for (const Ref<Gym_Item>& r : list_Items) {
        Gym_Item* item = r.Get();
        if (item && item->selfItemType == type) return item;
    }
    return nullptr;
}

// Watched only after the slide in, so a finger can't catch a tool while that tween is moving it.
// The bottle is a drop target and is not dragged.
void Gym_ItemController::OnItemShowComplete(Gym_Item* item) {
    if (item->selfItemType != ITEMS_TYPE::hammer && item->selfItemType != ITEMS_TYPE::leaf) return;
    if (TouchableObjectController* d = script_TouchableObjectController.Get()) {
        d->AddWatchObject(item->Owner(), {.part = item, .by = touchType::touchTestBy_mesh, .moving = true});
    }
}

// A bottle reports here before it destroys itself, so the item is still valid.
void Gym_ItemController::OnItemHideComplete(Gym_Item* item) {
    switch (item->selfItemType) {
        case ITEMS_TYPE::hammer:
            if (OnItemControllerHammerHide) OnItemControllerHammerHide();
            break;
        case ITEMS_TYPE::bottle:
            if (OnItemControllerBottleHide) OnItemControllerBottleHide();
            break;
        case ITEMS_TYPE::leaf:
            if (OnItemControllerLeafHide) OnItemControllerLeafHide();
            break;
        case ITEMS_TYPE::microbe:
        case ITEMS_TYPE::waterpan: break;
    }
}
