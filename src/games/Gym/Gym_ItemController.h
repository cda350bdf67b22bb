#pragma once

#include <functional>
#include <vector>

#include "games/Gym/Gym_Item.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// Brings the gym's tools in and out: a hammer or a leaf that has slid in may be dragged, and each
// tool that has slid out says so, which moves the treatment on to its next step.
class Gym_ItemController : public engine::Component {
public:
    using actionItemController = std::function<void()>;

    actionItemController OnItemControllerHammerHide;
    actionItemController OnItemControllerBottleHide;
    actionItemController OnItemControllerLeafHide;
    // --- Set in the scene ---
    std::vector<engine::Ref<Gym_Item>> list_Items;
    // The scene's dispatcher: a shown hammer or leaf is watched there.
    engine::Ref<TouchableObjectController> script_TouchableObjectController;

    // Every item of that type slides in.
    void ShowItem(Gym_Item::ITEMS_TYPE type);
    // The first live item of that type; null when there is none (the bottle, once gone).
    Gym_Item* GetItem(Gym_Item::ITEMS_TYPE type) const;

private:
    void OnItemShowComplete(Gym_Item* item);
    void OnItemHideComplete(Gym_Item* item);
};
