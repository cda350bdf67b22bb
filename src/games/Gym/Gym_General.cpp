/*
 * Runs the gym's treatment as a chain of callbacks. OnInit wires the tools and drops the tooth in,
 * OnStartLevel brings the hammer, and each tool's slide-out report moves step_ on and brings the
 * next tool, until the leaf's report ends the game. Touches are passed to the Gym_Item being held,
 * which does its own work. NextUsefulMove and the two Describe methods only read step_ and the
 * controllers.
 */
#include "games/Gym/Gym_General.h"

#include "app/UsefulFeatures.h"
#include "app/Xy.h"
#include "games/Gym/Gym_ItemBottle.h"
#include "games/Gym/Gym_ItemHammer.h"
#include "games/Gym/Gym_Microbe.h"
#include "games/Gym/Gym_TeethStone.h"
#include "input/TouchableObjectController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Guarded.h"
#include "platform/core/Log.h"
#include "platform/core/StateValue.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"

using namespace engine;
using ITEMS_TYPE = Gym_Item::ITEMS_TYPE;


void Gym_General::OnInit() {
    Teeth_General* tooth = script_Teeth_General.Get();
    // Without a tooth nothing is wired and OnStartLevel is not scheduled, so step_ stays at start.
    if (!tooth) {
        Log::Error("Gym_General: the scene has no tooth");
        return;
    }
    // 1. A random body and sex.
    if (Teeth_Skin* skin = tooth->script_Teeth_Skin.Get()) {
        skin->SetRndSex();
        skin->SetRndTeeth();
    }
    // 2. The tools report their slide-out here, and every useful move of the child with them.
    if (Gym_ItemController* items = script_ItemController.Get()) {
        items->OnItemControllerHammerHide = Guarded(this, [this] { OnItemControllerHammerHide(); });
        items->OnItemControllerBottleHide = Guarded(this, [this] { OnItemControllerBottleHide(); });
        items->OnItemControllerLeafHide = Guarded(this, [this] { OnItemControllerLeafHide(); });
        // BuildScene puts the microbes in this list beside the three tools, so their useful moves
        // are counted here too.
        for (const Ref<Gym_Item>& item : items->list_Items) {
            if (item) item->OnUsefulMove = Guarded(this, [this] { NoteUsefulMove(); });
        }
    }
    // The leaf controller is not a Gym_Item and so is not in the list above; it needs its own
    // hookup.
    if (Gym_LeafController* cream = script_LeafController.Get()) cream->OnUsefulMove = Guarded(this, [this] { NoteUsefulMove(); });
    // 3. It drops in from above the screen onto where the scene stood it. Its hide position stays
    //    at the origin, above the scene's place, so the way in is a fall.
    const Vec3 at = tooth->Owner()->Position();
    // The scene's position must be read and stored as the show position before the next line moves
    // the tooth away from it.
    tooth->SetShowPos(at);
    // Half the camera height plus 150: with a height of 1080 the tooth starts at y 690 and falls
    // 980 to the scene's y of -290. x and z stay, so the fall is straight.
    tooth->Owner()->SetPosition({at.x, UsefulFeatures::CameraSize().y / 2.0f + 150.0f, at.z});
    const float t = tooth->Show();
    // The time returned by Show is the delay, which keeps the hammer back until the tooth has had
    // its way in.
    Invoke("OnStartLevel", t, [this] { OnStartLevel(); });
}

void Gym_General::GenerateTeeth(int count) {
    // The gym's one tooth is the scene's own; the frame makes none.
    (void)count;
}

void Gym_General::OnStartLevel() {
    step_ = STEP::hammer;
    if (Gym_ItemController* items = script_ItemController.Get()) items->ShowItem(ITEMS_TYPE::hammer);
}

// The stones are done with: the badge changes, the microbes are set going and the bottle comes in.
// step_ moves on even if one of these controllers is not set.
void Gym_General::OnItemControllerHammerHide() {
    step_ = STEP::microbes;
    if (Gym_GymController* pictures = script_GymController.Get()) pictures->Scenario1();
    if (Gym_MicrobeController* microbes = script_MicrobeController.Get()) microbes->Init();
    if (Gym_ItemController* items = script_ItemController.Get()) items->ShowItem(ITEMS_TYPE::bottle);
}

void Gym_General::OnItemControllerBottleHide() {
    step_ = STEP::leaf;
    if (Gym_GymController* pictures = script_GymController.Get()) pictures->Scenario2();
    if (Gym_ItemController* items = script_ItemController.Get()) items->ShowItem(ITEMS_TYPE::leaf);
}

void Gym_General::OnItemControllerLeafHide() {
    step_ = STEP::done;
    // The game ends one second after the leaf's report; step_ already reads done during that
    // second, so no hint is given.
    Invoke("GameComplete", 1.0f, [this] { GameComplete(); });
}

void Gym_General::OnTouchDown(const TouchEvent& event) {
    Games_General::OnTouchDown(event);
    // Held gives null when the finger holds nothing or something other than a Gym_Item, and then
    // only the base class handles the touch.
    if (Gym_Item* item = event.Held<Gym_Item>()) item->OnTouchDown();
}

Vec3 Gym_General::OnMoveObjectToPosition(const TouchEvent& event, Vec3 position) {
    // The item is told the position, which then goes back to the caller unchanged: the gym does
    // not limit or snap a drag here.
    if (Gym_Item* item = event.Held<Gym_Item>()) item->OnTouchMove(position);
    return position;
}

// A finger let go where nothing watched is under it (off the window, or the system took the touch)
// counts as a release (the scene says so to the dispatcher): what it dragged is let go of all the
// same, so a tool always goes back and a microbe never stays where it was dropped without its fidgets.
void Gym_General::OnTouchUp(const TouchEvent& event) {
    if (auto* item = event.Released<Gym_Item>()) item->OnTouchUp();
}

Games_Hint Gym_General::NextUsefulMove() const {
    TouchableObjectController* d = Dispatcher();
    const Gym_ItemController* items = script_ItemController.Get();
    // No hint while something is held, since the child is already making a move.
    if (!d || !items || d->IsHolding()) return {};
    auto watched = [d](const GameObject* o) { return d->IsWatching(o); };
    // A tool counts as ready only when it is shown and the dispatcher watches it, so a hint does
    // not point at one that cannot be taken yet.
    auto ready = [&](ITEMS_TYPE type) -> const Gym_Item* {
        const Gym_Item* item = items->GetItem(type);
        return item && item->IsShown() && watched(item->Owner()) ? item : nullptr;
    };
    switch (step_) {
        case STEP::hammer: {
            // A dynamic_cast of null gives null, so the check below also covers a hammer that is
            // not ready.
            const auto* hammer = dynamic_cast<const Gym_ItemHammer*>(ready(ITEMS_TYPE::hammer));
            const Gym_TeethStoneController* stones = script_TeethStoneController.Get();
            if (!hammer || hammer->isKnockDown || !stones) return {};
            // The first stone in list order that has not fallen is the target: once stone 1 is
            // down, the hint goes to stone 2.
            for (const Ref<Gym_TeethStone>& s : stones->list_Stones) {
                if (s && !s->IsFallDown()) return Games_Hint::Drag(hammer->Owner()->Position(), s->Owner()->Position());
            }
            return {};
        }
        case STEP::microbes: {
            // The bottle is the target and not the thing dragged, so it must be shown but need not
            // be watched, and the ready check is not used.
            const auto* bottle = dynamic_cast<const Gym_ItemBottle*>(items->GetItem(ITEMS_TYPE::bottle));
            const Gym_MicrobeController* microbes = script_MicrobeController.Get();
            if (!bottle || !bottle->IsShown() || !bottle->pointGO || !microbes) return {};
            for (const Ref<Gym_Microbe>& m : microbes->list_Microbes) {
                if (!m || !m->selfAnim || !watched(m->Owner())) continue;
                // Held by its body: its feet, which must reach the mouth, stay as far below the finger.
                const Vec3 grip = m->selfAnim->WorldBounds().center;
                // The target is the mouth plus the grip's offset from the feet. With feet at (190,
                // -345), body centre at (190, -285) and mouth at (-330, -40), the offset is (0,
                // 60) and the finger goes to (-330, 20), which brings the feet to the mouth.
                return Games_Hint::Drag(grip, bottle->pointGO->Position() + (grip - m->Owner()->Position()));
            }
            return {};
        }
        case STEP::leaf: {
            const Gym_Item* leaf = ready(ITEMS_TYPE::leaf);
            const Gym_LeafController* cream = script_LeafController.Get();
            if (!leaf || !cream || cream->IsGrowComplete()) return {};
            return Games_Hint::Drag(leaf->Owner()->Position(), cream->Owner()->Position());
        }
        // In start and done there is nothing for the child to do.
        default: return {};
    }
}


namespace {

const char* StepName(Gym_General::STEP step) {
    switch (step) {
        case Gym_General::STEP::start: return "start";
        case Gym_General::STEP::hammer: return "hammer";
        case Gym_General::STEP::microbes: return "microbes";
        case Gym_General::STEP::leaf: return "leaf";
        case Gym_General::STEP::done: return "done";
    }
    // Reached only by a value outside the enum. Leaving out a default case lets a compiler warn
    // when a new step has no name here.
    return "start";
}

}  // namespace


void Gym_General::DescribeState(State& out) const {
    Games_General::DescribeState(out);
    out.emplace_back("step", StepName(step_));
    if (const Gym_TeethStoneController* s = script_TeethStoneController.Get()) {
        out.emplace_back("stonesLeft", std::to_string(s->StonesLeft()));
    }
    if (const Gym_MicrobeController* m = script_MicrobeController.Get()) {
        out.emplace_back("microbesOut", std::to_string(m->List_Microbes().size()));
    }
    if (const Gym_LeafController* l = script_LeafController.Get()) {
        // Complete is tested first, so it wins when both flags are true.
        out.emplace_back("cream", l->IsGrowComplete() ? "gone" : l->IsHideLeafs() ? "on" : "none");
    }
}

void Gym_General::DescribeValues(StateValue& out) const {
    Games_General::DescribeValues(out);
    out.Set("step", StepName(step_));
    // What a player needs for each step: where the tool is and whether it may be taken, and where
    // it must go.
    TouchableObjectController* d = Dispatcher();
    // Unlike in NextUsefulMove, the dispatcher may be null here; everything then reads as not
    // watched.
    auto watched = [d](const GameObject* o) { return d && o && d->IsWatching(o); };
    // The tools, stones and microbes lists are set before their controllers are checked, so a
    // reader finds the keys even when the lists are empty. The cream record is there only with its
    // controller.
    StateValue& tools = out.Set("tools", StateValue::List());
    if (const Gym_ItemController* items = script_ItemController.Get()) {
        for (const Ref<Gym_Item>& r : items->list_Items) {
            const Gym_Item* item = r.Get();
            if (!item) continue;
            StateValue& entry = tools.Append(StateValue::Record());
            State words;
            item->DescribeState(words);
            // The item's state words and its values go into one flat record, together with its
            // position and whether it is watched.
            for (const auto& [k, v] : words) entry.Set(k, v);
            item->DescribeValues(entry);
            entry.Set("position", Xy(item->Owner()->Position()));
            entry.Set("watched", watched(item->Owner()));
        }
    }
    StateValue& stones = out.Set("stones", StateValue::List());
    if (const Gym_TeethStoneController* s = script_TeethStoneController.Get()) {
        for (const Ref<Gym_TeethStone>& r : s->list_Stones) {
            const Gym_TeethStone* stone = r.Get();
            // Fallen stones are left out, so an index in this list is not a stone's number: with
            // the first one down, entry 0 is the second stone.
            if (!stone || stone->IsFallDown()) continue;
            StateValue& entry = stones.Append(StateValue::List());
            const Vec3 p = stone->Owner()->Position();
            entry.Append(p.x);
            entry.Append(p.y);
        }
    }
    StateValue& microbes = out.Set("microbes", StateValue::List());
    if (const Gym_MicrobeController* m = script_MicrobeController.Get()) {
        for (const Gym_Microbe* microbe : m->List_Microbes()) {
            StateValue& entry = microbes.Append(StateValue::Record());
            entry.Set("position", Xy(microbe->Owner()->Position()));
            // The centre is the point NextUsefulMove grips a microbe by; position is its feet.
            // Without an animation the key is missing.
            if (const BoneAnimation* anim = microbe->selfAnim.Get()) entry.Set("center", Xy(anim->WorldBounds().center));
            entry.Set("watched", watched(microbe->Owner()));
        }
    }
    if (const Gym_LeafController* l = script_LeafController.Get()) {
        StateValue& leaf = out.Set("cream", StateValue::Record());
        leaf.Set("position", Xy(l->Owner()->Position()));
        leaf.Set("progress", l->Progress());
        leaf.Set("complete", l->IsGrowComplete());
    }
}
