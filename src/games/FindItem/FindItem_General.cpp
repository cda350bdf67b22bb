#include "games/FindItem/FindItem_General.h"

#include "audio/AudioController.h"
#include "games/FindItem/FindItem_Item.h"
#include "games/TutorialObject.h"
#include "input/TouchableObjectController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "teeth/Teeth_Action.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"

using namespace engine;

namespace {
// The mouth of a tooth in the rig's units, above its feet; and the hand in front of everything.
constexpr float kHintMouthHeight = 560.0f;
constexpr float kHintZ = -30.0f;
}  // namespace

void FindItem_General::SetTeethRndSkin(Teeth_General* tooth) {
    using FLOWERS = Teeth_Skin::FLOWERS_TYPE;
    using FRUITS = Teeth_Skin::FRUITS_TYPE;
    using VEGETABLES = Teeth_Skin::VEGETABLES_TYPE;
    Teeth_Skin* skin = tooth ? tooth->script_Teeth_Skin.Get() : nullptr;
    if (!skin) return;
    const std::vector<Teeth_General*> others = List_Teeths();
    // Twelve looks for at most six teeth: drawing again until the look is free always ends.
    for (;;) {
        // 1.-2. A family, each a third of the time, and one of its four members.
        const int a = Random::Range(0, 99);
        FLOWERS flower = FLOWERS::none;
        FRUITS fruit = FRUITS::none;
        VEGETABLES vegetable = VEGETABLES::none;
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
    for (std::size_t i = 0; i < items.size() && i < teeth.size(); ++i) {
        auto* item = dynamic_cast<FindItem_Item*>(items[i]);
        const Teeth_Skin* skin = teeth[i]->script_Teeth_Skin.Get();
        if (item && skin) item->SetType(skin->CurrentFlowers(), skin->CurrentFruits(), skin->CurrentVegetable());
    }
    // From now on a tooth may be tickled.
    AddTeethToWatch();
    // The pictures rise 0.15 s apart in 0.75 s each; the hint waits for the last one, then more.
    if (!isHintDone_ && levelCompleteCount == 0 && script_Tutorial) {
        const float risen = 0.75f + 0.15f * static_cast<float>(items.size());
        Invoke("ShowHint", risen + hintDelay, [this] { ShowHint(); });
    }
}

void FindItem_General::ShowHint() {
    TutorialObject* hand = script_Tutorial.Get();
    const std::vector<Games_GeneralItem*> items = List_Items();
    if (!hand || items.empty()) return;
    // The leftmost picture, so the hand does not cross the others on its way.
    Games_GeneralItem* item = items.front();
    for (Games_GeneralItem* i : items) {
        if (i->ShowPos().x < item->ShowPos().x) item = i;
    }
    Teeth_General* owner = nullptr;
    for (Teeth_General* t : List_Teeths()) {
        if (auto* find = dynamic_cast<FindItem_Item*>(item); find && find->CheckItem(t->script_Teeth_Skin.Get())) owner = t;
    }
    if (!owner) return;
    // The target is the tooth's mouth, a child of the tooth so it goes with it.
    GameObject* mouth = GameObject::Create("HintTarget", owner->Owner());
    mouth->SetLocalPosition({0.0f, kHintMouthHeight, 0.0f});
    const Vec3 from = item->Owner()->Position();
    hand->Owner()->SetPosition({from.x, from.y, kHintZ});
    hand->Show(mouth);
}

void FindItem_General::HideHint() {
    CancelInvoke("ShowHint");
    if (TutorialObject* hand = script_Tutorial.Get(); hand && hand->Owner()->ActiveSelf()) hand->Hide();
}

void FindItem_General::OnTouchDown() {
    CheckTeathTouchDown();
    TouchableObjectController* d = Dispatcher();
    // Any touch ends the hint; a picture taken up means the child knows how.
    HideHint();
    if (d && !d->List_moving_objects().empty()) isHintDone_ = true;
    // A picture taken up pops softly, so the child hears that it is held.
    if (d && !d->List_moving_objects().empty()) AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::BUBBLE);
    Games_General::OnTouchDown();
}

void FindItem_General::OnMoveObject() {
    TouchableObjectController* d = Dispatcher();
    if (!d || d->List_moving_objects().empty()) return;
    const GameObject* o = d->List_moving_objects().front()->SelfObj();
    if (!o) return;
    MouthOpenClose(CheckTeethPosition(o->Position()));
}

void FindItem_General::CloseMouthsBut(Teeth_General* keep) {
    for (Teeth_General* t : List_Teeths()) {
        Teeth_Action* action = t->script_Teeth_Action.Get();
        if (t != keep && action && action->CurrentAction() == Teeth_Action::ACTION_TYPE::mouth_open) action->MouthClose();
    }
}

void FindItem_General::OnTouchUp() {
    TouchableObjectController* d = Dispatcher();
    if (!d || d->List_untouched_objects().empty()) return;
    auto* item = dynamic_cast<FindItem_Item*>(d->List_untouched_objects().front()->SelfComponent());
    if (!item) return;
    Teeth_General* tooth = CheckTeethPosition(item->Owner()->Position());
    if (!tooth) {
        CloseMouthsBut(nullptr);
        item->ReturnToShowPos();
        return;
    }
    if (!item->CheckItem(tooth->script_Teeth_Skin.Get())) {
        // The mouth closes before the sad face, which closing would otherwise replace.
        CloseMouthsBut(nullptr);
        item->ReturnToShowPos();
        OnWrongAnswer(tooth);
        return;
    }
    CloseMouthsBut(tooth);
    OnRightAnswer();
    if (Teeth_Action* action = tooth->script_Teeth_Action.Get()) action->EatItem(item->Owner());
    RemoveItem(item);
}

void FindItem_General::MoveAway() {
    HideHint();
    RemoveTeethFromWatch();
    Games_General::MoveAway();
}
