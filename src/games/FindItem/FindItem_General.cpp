/*
 * Gives each tooth of a round its own look, makes a picture to match each one and judges where the
 * pictures are dropped. Games_General drives it: GenerateTeeth has every tooth dressed as it is
 * made, and once they have arrived GenerateItem calls SetItemRndSkin, which needs those looks.
 * Touches then come in through OnTouch. A right drop takes the picture out of list_Items, and the
 * emptied list leads to MoveAway.
 */
#include "games/FindItem/FindItem_General.h"

#include "audio/AudioController.h"
#include "games/FindItem/FindItem_Item.h"
#include "input/TouchableObjectController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "teeth/Teeth_Action.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"

using namespace engine;

namespace {
// The mouth of a tooth in the rig's units, above its feet.
constexpr float kMouthHeight = 560.0f;
}  // namespace

void FindItem_General::SetTeethRndSkin(Teeth_General* tooth) {
    using FLOWERS = Teeth_Skin::FLOWERS_TYPE;
    using FRUITS = Teeth_Skin::FRUITS_TYPE;
    using VEGETABLES = Teeth_Skin::VEGETABLES_TYPE;
    Teeth_Skin* skin = tooth ? tooth->script_Teeth_Skin.Get() : nullptr;
    if (!skin) return;
    // The base appends a tooth to list_Teeths only after this call, so the list holds just the
    // teeth dressed earlier.
    const std::vector<Teeth_General*> others = List_Teeths();
    // Twelve looks for at most six teeth: drawing again until the look is free always ends.
    for (;;) {
        // 1.-2. A family, each a third of the time, and one of its four members.
        const int a = Random::Range(0, 99);
        FLOWERS flower = FLOWERS::none;
        FRUITS fruit = FRUITS::none;
        VEGETABLES vegetable = VEGETABLES::none;
        // Range leaves out its upper bound, so a runs from 0 to 98 and each branch gets 33 values;
        // a = 40 draws a fruit.
        if (a <= 32) {
            flower = static_cast<FLOWERS>(Random::Range(1, 5));
        } else if (a <= 65) {
            fruit = static_cast<FRUITS>(Random::Range(1, 5));
        } else {
            vegetable = static_cast<VEGETABLES>(Random::Range(1, 5));
        }
        // 3. No two teeth of a round wear the same look.
        bool taken = false;
        for (const Teeth_General* other : others) {
            const Teeth_Skin* o = other->script_Teeth_Skin.Get();
            if (!o) continue;
            // The tests against none are needed: an undrawn family would otherwise match a tooth
            // that lacks it too, every look would seem taken and the loop would not end.
            if ((flower != FLOWERS::none && o->CurrentFlowers() == flower) ||
                (fruit != FRUITS::none && o->CurrentFruits() == fruit) ||
                (vegetable != VEGETABLES::none && o->CurrentVegetable() == vegetable)) {
                taken = true;
                break;
            }
        }
        if (taken) continue;
        // 4. Dressed in the drawn look.
        if (flower != FLOWERS::none) skin->SetCurrentFlowers(flower);
        if (fruit != FRUITS::none) skin->SetCurrentFruits(fruit);
        if (vegetable != VEGETABLES::none) skin->SetCurrentVegetable(vegetable);
        return;
    }
}

void FindItem_General::SetItemRndSkin() {
    const std::vector<Teeth_General*> teeth = List_Teeths();
    const std::vector<Games_GeneralItem*> items = List_Items();
    // Picture i copies the look of tooth i, so each has its match in the round; ShowItems then
    // shuffles the row, which hides the pairing.
    for (std::size_t i = 0; i < items.size() && i < teeth.size(); ++i) {
        auto* item = dynamic_cast<FindItem_Item*>(items[i]);
        const Teeth_Skin* skin = teeth[i]->script_Teeth_Skin.Get();
        if (item && skin) item->SetType(skin->CurrentFlowers(), skin->CurrentFruits(), skin->CurrentVegetable());
    }
    // From now on a tooth may be tickled.
    AddTeethToWatch();
}

Games_Hint FindItem_General::NextUsefulMove() const {
    // The leftmost picture at rest in its place, so the hand crosses no other on its way.
    const FindItem_Item* item = nullptr;
    for (const Ref<Games_GeneralItem>& ref : list_Items) {
        const auto* i = dynamic_cast<const FindItem_Item*>(ref.Get());
        // A picture still rising, held away from its place or gliding back differs in x or y and
        // is passed over.
        if (!i || i->Owner()->Position().x != i->ShowPos().x || i->Owner()->Position().y != i->ShowPos().y) continue;
        if (!item || i->ShowPos().x < item->ShowPos().x) item = i;
    }
    if (!item) return {};
    for (const Ref<Teeth_General>& ref : list_Teeths) {
        const Teeth_General* t = ref.Get();
        if (!t || !item->CheckItem(t->script_Teeth_Skin.Get())) continue;
        const Teeth_Action* action = t->script_Teeth_Action.Get();
        if (action && action->CurrentAction() == Teeth_Action::ACTION_TYPE::move) return {};
        // The mouth point goes through the tooth's transform, so it follows the layout's scale: at
        // 0.5 it lies 280 units above the feet.
        return Games_Hint::Drag(item->Owner()->Position(), t->Owner()->TransformPoint({0.0f, kMouthHeight, 0.0f}));
    }
    return {};
}

void FindItem_General::OnTouchDown(const TouchEvent& event) {
    CheckTeathTouchDown(event);
    Games_General::OnTouchDown(event);
}

void FindItem_General::OnMoveObject(const TouchEvent& event) {
    const GameObject* o = event.FirstHeld() ? event.FirstHeld()->SelfObj() : nullptr;
    if (!o) return;
    // Over no tooth the lookup gives null, which closes any open mouth.
    MouthOpenClose(CheckTeethPosition(o->Position()));
}

void FindItem_General::CloseMouthsBut(Teeth_General* keep) {
    for (Teeth_General* t : List_Teeths()) {
        Teeth_Action* action = t->script_Teeth_Action.Get();
        if (t != keep && action && action->CurrentAction() == Teeth_Action::ACTION_TYPE::mouth_open) action->MouthClose();
    }
}

void FindItem_General::OnTouchUp(const TouchEvent& event) {
    auto* item = event.Released<FindItem_Item>();
    if (!item) return;
    Teeth_General* tooth = CheckTeethPosition(item->Owner()->Position());
    if (!tooth) {
        tooth = FittingToothNear(item->Owner()->Position(), [item](const Teeth_General* t) { return item->CheckItem(t->script_Teeth_Skin.Get()); });
    }
    if (!tooth) {
        CloseMouthsBut(nullptr);
        item->GlideBack();
        return;
    }
    if (!item->CheckItem(tooth->script_Teeth_Skin.Get())) {
        // The mouth closes before the sad face, which closing would otherwise replace.
        CloseMouthsBut(nullptr);
        item->ReturnToShowPos();
        OnWrongAnswer(tooth);
        return;
    }
    // The eater's mouth stays open for EatItem. RemoveItem ends the watch on the picture and, when
    // it was the last, schedules MoveAway.
    CloseMouthsBut(tooth);
    OnRightAnswer();
    if (Teeth_Action* action = tooth->script_Teeth_Action.Get()) action->EatItem(item->Owner());
    RemoveItem(item);
}

void FindItem_General::MoveAway() {
    // The watch ends first, so teeth that are leaving, or cheering after the last round, no longer
    // react to a tap.
    RemoveTeethFromWatch();
    Games_General::MoveAway();
}
