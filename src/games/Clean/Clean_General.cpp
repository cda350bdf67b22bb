/*
 * Runs a tooth-cleaning round from dirt and food scraps, through microbes and toothpaste, to the
 * last stroke of the brush. Flags set along the way move the round forward, and Phase reads them
 * for the hints and the state dump. A fallen scrap and a finished microbe both lead to
 * CheckToolsCondition, so either may come last. The tools controller then hands its brush to
 * AddToothBrush, which puts it under the round's own dispatcher. From there moves clean the teeth,
 * and letting go of the brush is what checks for the end.
 */
#include "games/Clean/Clean_General.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioController.h"
#include "app/Xy.h"
#include "games/Clean/Clean_Food.h"
#include "games/Clean/Clean_Microbe.h"
#include "games/Clean/Clean_MicrobeController.h"
#include "games/Clean/Clean_ToolsController.h"
#include "games/Clean/Clean_ToothBrush.h"
#include "games/Clean/Clean_ToothPaste.h"
#include "games/FallDownObject.h"
#include "input/TouchableObjectController.h"
#include "platform/core/Guarded.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "teeth/Teeth_Action.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"

using namespace engine;

namespace {

// A missing tooth or skin counts as clean, so it can't hold up the end of the round.
int Dirt(const Teeth_General* t) {
    const Teeth_Skin* skin = t ? t->script_Teeth_Skin.Get() : nullptr;
    return skin ? skin->CurrentDirtyDepth() : 0;
}

}  // namespace

// --- Set-up --------------------------------------------------------------------------------------

void Clean_General::OnInit() {
    // The teeth stand on their markers at once: no pause before the layout.
    delayGenerateTeethPos = 0.0f;
    if (Clean_MicrobeController* microbes = script_Clean_MicrobeController.Get()) {
        microbes->OnMicrobeControllerDestroy = Guarded(this, [this] { OnMicrobeControllerDestroy(); });
    }
    // The brush given here is the same object the tools controller used; AddToothBrush makes it
    // draggable in the round.
    if (Clean_ToolsController* tools = script_Clean_ToolsController.Get()) {
        tools->OnToolsComplete = Guarded(this, [this](Clean_ToothBrush* brush) { AddToothBrush(brush); });
    }
}

int Clean_General::GetTeethCount() { return 6; }

std::vector<Vec3> Clean_General::GetTeethStartShowPos() {
    std::vector<Vec3> positions = Games_General::GetTeethStartShowPos();
    // Markers replace the frame's positions index by index; a tooth without a marker keeps the
    // place the frame gave it.
    for (std::size_t i = 0; i < positions.size() && i < list_PointTeethPos.size(); ++i) {
        if (const GameObject* marker = list_PointTeethPos[i].Get()) positions[i] = marker->Position();
    }
    AddTeethToWatch();
    return positions;
}

void Clean_General::GetTeethStartHidePos() {
    // The teeth do not walk in: each waits where it stands, so the frame's way in takes no time.
    for (Teeth_General* t : List_Teeths()) {
        t->SetHidePos(t->ShowPos());
        t->Owner()->SetPosition(t->ShowPos());
        // Comes after SetPosition, because SetTeethSize finds the marker by where the tooth
        // stands.
        SetTeethSize(t);
    }
    SetDirtyTeeth();
}

// Finds the tooth's marker by exact x and y, which works as long as the marker's position reached
// the tooth unchanged; even a slight offset would leave the tooth without its tilt, scale, parent
// and molar shape. Depth isn't compared.
void Clean_General::SetTeethSize(Teeth_General* teeth) {
    const Vec3 p = teeth->Owner()->Position();
    for (const Ref<GameObject>& ref : list_PointTeethPos) {
        const GameObject* marker = ref.Get();
        if (!marker) continue;
        const Vec3 m = marker->Position();
        if (m.x != p.x || m.y != p.y) continue;
        teeth->Owner()->SetLocalEulerAngles(marker->LocalEulerAngles());
        teeth->Owner()->SetLocalScale(marker->LocalScale());
        teeth->SetScaleTeeth(marker->LocalScale());
        // The tooth goes under the marker's parent, the lower gum in this scene, not under the
        // marker itself.
        teeth->Owner()->SetParent(marker->Parent(), true);
        if (Teeth_Action* action = teeth->script_Teeth_Action.Get()) action->SetIsCanJump(false);
        if (Teeth_Skin* skin = teeth->script_Teeth_Skin.Get()) skin->SetCurrentTeeth(Teeth_Skin::TEETH_TYPE::molar);
        return;
    }
}

void Clean_General::SetDirtyTeeth() {
    // 1.-2. Four or five levels: light (1-2) two times in three, heavy (3-5) otherwise.
    const int n = Random::Range(4, 6);
    std::vector<int> levels;
    // Range leaves out its upper end. A roll of 65 is still light and gives 1 or 2; a roll of 66
    // is heavy and gives 3, 4 or 5.
    for (int i = 0; i < n; ++i) {
        const int r = Random::Range(0, 100);
        levels.push_back(r < 66 ? Random::Range(1, 3) : Random::Range(3, 6));
    }
    // 3. Each to a different tooth, shown at once; the rest stay clean.
    std::vector<Teeth_General*> free = List_Teeths();
    // Stops when either list runs out. With six teeth and four or five levels, one or two teeth
    // stay clean; with fewer teeth the spare levels are dropped.
    while (!levels.empty() && !free.empty()) {
        const std::size_t pick = static_cast<std::size_t>(Random::Range(0, static_cast<int>(free.size())));
        if (Teeth_Skin* skin = free[pick]->script_Teeth_Skin.Get()) skin->DirtySet(levels.front(), false, 99.0f);
        // The tooth leaves the draw, so a second level can't replace its first.
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(pick));
        levels.erase(levels.begin());
    }
}

// --- Food ----------------------------------------------------------------------------------------

void Clean_General::CreateItems() {
    TouchableObjectController* d = Dispatcher();
    // Two, three or four scraps, since the upper end is left out.
    const int n = Random::Range(2, 5);
    for (int i = 0; i < n; ++i) {
        // A missing template or an item of another type is skipped, and the round then has fewer
        // scraps.
        auto* food = dynamic_cast<Clean_Food*>(prefab_Item ? prefab_Item() : nullptr);
        if (!food) continue;
        if (FallDownObject* fall = food->script_FallDownObject.Get()) {
            fall->OnFallDownObjectWithParam = Guarded(this, [this](FallDownObject* f) { OnFallDownObjectWithParam(f); });
        }
        // From here until its fall has ended the scrap counts as food in play and holds back the
        // tools.
        list_Items.emplace_back(food);
        if (d) d->AddWatchObject(food->Owner(), {.part = food, .moving = true});
    }
}

void Clean_General::ShowItems() {
    for (Games_GeneralItem* item : List_Items()) {
        // A scene with fewer markers than food leaves the rest where they were made; it never
        // puts two on one marker.
        std::erase_if(list_PointFoodPos, [](const Ref<GameObject>& r) { return !r.Get(); });
        if (list_PointFoodPos.empty()) break;
        const std::size_t pick = static_cast<std::size_t>(Random::Range(0, static_cast<int>(list_PointFoodPos.size())));
        const GameObject* marker = list_PointFoodPos[pick].Get();
        item->Owner()->SetPosition(marker->Position());
        // A marker on the upper gum has a y scale of -1. The scrap takes it over, and that sign
        // later decides which way it is pulled, in the drag, the hint and the state dump.
        item->Owner()->SetLocalScale(marker->LocalScale());
        item->Owner()->SetParent(marker->Parent(), true);
        item->SetShowPos(marker->Position());
        // A used marker leaves the list, so two scraps can't share one.
        list_PointFoodPos.erase(list_PointFoodPos.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    // Until this is set an empty food list means "not laid out yet"; CheckToolsCondition relies on
    // it to tell that from "all cleared".
    isItemsPlaced_ = true;
    FoodShakeTimer();
}

// Fires once after 3 to 6 seconds; FoodShake sets it again, so the pauses vary.
void Clean_General::FoodShakeTimer() { Invoke("FoodShake", Random::Range(3.0f, 6.0f), [this] { FoodShake(); }); }

void Clean_General::FoodShake() {
    const std::vector<Games_GeneralItem*> items = List_Items();
    // With no food left the timer isn't set again, and the wiggling ends here.
    if (items.empty()) return;
    // Set before the check for a held scrap, so a touch skips this one wiggle and not all later
    // ones.
    FoodShakeTimer();
    for (Games_GeneralItem* item : items) {
        if (const auto* food = dynamic_cast<Clean_Food*>(item); food && food->IsTouch()) return;
    }
    if (auto* food = dynamic_cast<Clean_Food*>(items[static_cast<std::size_t>(Random::Range(0, static_cast<int>(items.size())))])) {
        food->Shake();
    }
}

// Called when a scrap's fall has ended. The scrap is found by its game object, since the fall
// component and the list entry are different parts of it.
void Clean_General::OnFallDownObjectWithParam(FallDownObject* fall) {
    const auto at = std::find_if(list_Items.begin(), list_Items.end(), [fall](const Ref<Games_GeneralItem>& r) {
        return r.Get() && fall && r->Owner() == fall->Owner();
    });
    if (at != list_Items.end()) {
        // The object is taken out first because the erase makes the iterator invalid.
        GameObject* o = (*at)->Owner();
        list_Items.erase(at);
        GameObject::Destroy(o);
    }
    // Runs after the erase, so the last scrap already sees an empty list.
    CheckToolsCondition();
}

// --- The tools -----------------------------------------------------------------------------------

void Clean_General::OnMicrobeControllerDestroy() {
    NoteUsefulMove();
    CheckToolsCondition();
}

// Needs the food laid out and gone, and enough microbes finished. It is asked again after each
// scrap and each microbe, so the order in which they go doesn't matter.
void Clean_General::CheckToolsCondition() {
    const Clean_MicrobeController* microbes = script_Clean_MicrobeController.Get();
    if (!isItemsPlaced_ || !List_Items().empty()) return;
    // The count has to pass kMicrobeEndsBeforeTools, not just reach it: at exactly that number one
    // more microbe is needed.
    if (!microbes || microbes->MicrobeDestroyCount() <= kMicrobeEndsBeforeTools) return;
    ShowToothTools();
}

void Clean_General::ShowToothTools() {
    // Microbes that end later can pass the same check again; the flag keeps the tools from being
    // shown twice.
    if (isShowToothTools) return;
    isShowToothTools = true;
    if (Clean_ToolsController* tools = script_Clean_ToolsController.Get()) tools->ShowTools();
    // Lifted again in OnAddToothBrushComplete, once the brush has arrived.
    if (Clean_MicrobeController* microbes = script_Clean_MicrobeController.Get()) microbes->SetIsGenerationPause(true);
}

void Clean_General::AddToothBrush(Clean_ToothBrush* brush) {
    TouchableObjectController* d = Dispatcher();
    // One hand-over per round: isBrushFlying_ isn't cleared on landing, so a repeated call does
    // nothing.
    if (!brush || !d || isBrushFlying_ || isBrushing_) return;
    isBrushFlying_ = true;
    // 1. Every touch is ignored while it flies in.
    d->SetIsWait(true);
    // 2. From now on the child drags it.
    d->AddWatchObject(brush->Owner(), {.part = brush, .by = touchType::touchTestBy_mesh, .moving = true});
    // 3. Over the teeth, at its rest size.
    const Vec3 p = brush->Owner()->Position();
    // The brush keeps its own depth. The end of this move, not of the scaling, opens the brushing.
    Tween::Move(brush->Owner(), {100.0f, -100.0f, p.z}, 0.5f).SetEase(Ease::Linear).OnComplete(this, [this] {
        OnAddToothBrushComplete();
    });
    const float z = brush->Owner()->LocalScale().z;
    // Takes the same half second as the move, so the brush has its rest size as it lands.
    Tween::Scale(brush->Owner(), {Clean_Tools::kRestScale, Clean_Tools::kRestScale, z}, 0.5f).SetEase(Ease::Linear);
}

void Clean_General::OnAddToothBrushComplete() {
    isBrushing_ = true;
    // Undoes the wait set in AddToothBrush; without this the round would go on ignoring touches.
    if (TouchableObjectController* d = Dispatcher()) d->SetIsWait(false);
    // Microbes keep coming while the child brushes.
    if (Clean_MicrobeController* microbes = script_Clean_MicrobeController.Get()) microbes->SetIsGenerationPause(false);
}

// --- Touches on the round ------------------------------------------------------------------------

void Clean_General::OnTouchDown(const TouchEvent& event) {
    // Runs before the return below, so a press that takes hold of nothing still reaches the teeth
    // check.
    CheckTeathTouchDown(event);
    if (event.held.empty()) return;
    // One press may take two scraps lying over each other (one falling past another): each is held.
    for (const TouchableObjectController::Record& r : event.hits) {
        if (!r->IsMoving()) continue;
        if (auto* food = dynamic_cast<Clean_Food*>(r->SelfComponent())) food->SetIsTouch(true);
    }
    if (auto* brush = event.Held<Clean_ToothBrush>()) brush->OnTouchDown();
}

// Turns the position asked for by the finger into the one the object gets. The brush and a freed
// scrap pass unchanged; a stuck scrap is kept on its line. For a lower scrap that started at y
// 100, a wish for 90 gives the start back, 100 plus kExtractDistance still slides, and anything
// beyond frees it. A hanging scrap mirrors this.
Vec3 Clean_General::OnMoveObjectToPosition(const TouchEvent& event, Vec3 pos) {
    TouchableObjectController* d = Dispatcher();
    auto* food = event.Held<Clean_Food>();
    if (!d || !food || food->IsExtract()) return pos;
    // The pull is measured from the start of the drag, not from the last move, so slow small moves
    // add up.
    const Vec3 s = event.FirstHeld()->PointStartPosition();
    // Towards the gum it does not move.
    const bool hanging = food->Owner()->LocalScale().y < 0.0f;
    if ((!hanging && pos.y < s.y) || (hanging && pos.y > s.y)) return s;
    // Far enough out it comes free and follows the finger from now on.
    if (std::fabs(s.y - pos.y) > kExtractDistance) {
        // From the next move on the early return above applies, so a freed scrap may also go back
        // towards the gum.
        food->SetIsExtract(true);
        return pos;
    }
    // Until then it slides along its own line.
    return {s.x, pos.y, d->defZorder};
}

void Clean_General::OnMoveObject(const TouchEvent& event) {
    if (auto* brush = event.Held<Clean_ToothBrush>()) CheckTeeth(brush);
}

void Clean_General::OnTouchUp(const TouchEvent& event) {
    TouchableObjectController* d = Dispatcher();
    // Without a dispatcher or a released object there is nothing to settle.
    if (!d || !event.FirstReleased()) return;
    const TouchableObjectController::Record record = event.released.front();
    Component* released = record->SelfComponent();
    if (auto* food = dynamic_cast<Clean_Food*>(released)) {
        food->SetIsTouch(false);
        if (food->IsExtract()) {
            const Vec3 p = food->Owner()->Position();
            food->Owner()->SetPosition({p.x, p.y, d->defZorder});
            // The scrap stays in list_Items while it falls; OnFallDownObjectWithParam takes it off
            // at the end.
            if (FallDownObject* fall = food->script_FallDownObject.Get()) fall->FallDown(food->Size());
            AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::BUCKET);
            NoteUsefulMove();
        } else {
            // Not pulled far enough: it goes back to where the drag began and can be tried again.
            food->Owner()->SetPosition(record->PointStartPosition());
        }
        return;
    }
    auto* brush = dynamic_cast<Clean_ToothBrush*>(released);
    if (!brush) return;
    brush->OnTouchUp();
    for (const Teeth_General* t : List_Teeths()) {
        // One dirty tooth is enough to go on: the brush stays watched and can be taken up again.
        // As the test sits in the release, cleaning the last tooth doesn't end the round while the
        // brush is still held.
        if (Dirt(t) > 0) return;
    }
    // Every tooth is clean.
    isClean_ = true;
    // The camera goes back to the middle, keeping its depth, before the teeth celebrate. Without a
    // camera that step is skipped, so the round still ends.
    if (Camera* camera = Camera::Main()) {
        const Vec3 c = camera->Owner()->Position();
        Tween::Move(camera->Owner(), {0.0f, 0.0f, c.z}, 1.0f).SetSpeed(100.0f).SetEase(Ease::EaseInOutQuad).OnComplete(this, [this] {
            OnTeethCleanComplete();
        });
    } else {
        OnTeethCleanComplete();
    }
    if (Clean_MicrobeController* microbes = script_Clean_MicrobeController.Get()) microbes->SetIsGenerationPause(true);
    brush->FallDown();
    // With nothing left to watch, no touch can take hold of a tooth or the brush during the
    // ending.
    d->RemoveAllWatchObject();
}

// --- Brushing ------------------------------------------------------------------------------------

void Clean_General::CheckTeeth(Clean_ToothBrush* brush) {
    // 1.-2. The tooth under the head, if any.
    Teeth_General* tooth = CheckTeethPosition(brush->HeadPosition());
    // Off the teeth there is no foam, and a pending StopCleanSound is left to run out.
    if (!tooth) return;
    // 3. Foam.
    brush->GenerateBubble();
    // 4. The scrubbing sound lasts until a moment after the last stroke over a tooth.
    CancelInvoke("StopCleanSound");
    AudioController* audio = AudioController::Instance();
    // Three cases: a silent sound starts as a loop, a fading one is brought back, and one playing
    // normally is left alone, so strokes don't restart it.
    if (!audio->IsSoundPlayNow(SOUND_TYPE::TOOTH_CLEAN)) {
        audio->PlaySoundEffect(SOUND_TYPE::TOOTH_CLEAN, {.loop = true});
    } else if (isCleanSoundFading_) {
        // A stroke during the fade-out: the sound is still there but going quiet, so it comes back
        // up instead of dying under a brushing child.
        audio->FadeAudioByType(SOUND_TYPE::TOOTH_CLEAN, AudioController::FADE_TYPE::fadeIn, kCleanSoundReturnSeconds, 0.0f);
    }
    // Cleared in all three cases. After a fade that ran to its end the flag is still set, and the
    // fresh loop would otherwise be taken for a fading one at the next stroke.
    isCleanSoundFading_ = false;
    // Each stroke over a tooth replaces the last timer: strokes at 0 and 0.2 seconds stop the
    // sound at 0.45, not at 0.25.
    Invoke("StopCleanSound", 0.25f, [this] { StopCleanSound(); });
    // 5. One level cleaner, once the last change has played.
    Teeth_Skin* skin = tooth->script_Teeth_Skin.Get();
    // A clean tooth still foams and sounds, but its level isn't lowered below 0 and no useful move
    // is noted.
    if (skin && skin->CurrentDirtyDepth() != 0) {
        skin->DirtyDecrease(true, 0.4f);
        NoteUsefulMove();
    }
}

void Clean_General::StopCleanSound() {
    // Tells CheckTeeth that a sound still playing is on its way out.
    isCleanSoundFading_ = true;
    AudioController::Instance()->FadeAudioByType(SOUND_TYPE::TOOTH_CLEAN, AudioController::FADE_TYPE::fadeOut, -1.0f, 0.0f);
}

// --- The end -------------------------------------------------------------------------------------

void Clean_General::OnTeethCleanComplete() {
    TeethHappy();
    // The last of six teeth turns happy after 0.5 seconds, which leaves about 1.5 to see it before
    // the round completes.
    Invoke("GameComplete", 2.0f, [this] { GameComplete(); });
}

void Clean_General::TeethHappy() {
    const std::vector<Teeth_General*> teeth = List_Teeths();
    for (std::size_t i = 0; i < teeth.size(); ++i) {
        if (Teeth_Skin* skin = teeth[i]->script_Teeth_Skin.Get()) {
            // The delay grows with the index, 0, 0.1, 0.2 and so on, so the joy runs along the row
            // as a wave.
            skin->SetEmotion(Teeth_Skin::EMOTION_TYPE::happy_without_jump, static_cast<float>(i) * 0.1f);
        }
    }
}

// --- State ---------------------------------------------------------------------------------------

Clean_General::PHASE Clean_General::Phase() const {
    // Earlier flags stay set when later ones join them, so the latest stage is tested first; the
    // other way round the answer would stick at food. While the brush flies in, the phase is still
    // tools.
    if (IsGameComplete()) return PHASE::complete;
    if (isClean_) return PHASE::clean;
    if (isBrushing_) return PHASE::brushing;
    if (isShowToothTools) return PHASE::tools;
    if (isItemsPlaced_) return PHASE::food;
    return PHASE::setup;
}

Games_Hint Clean_General::NextUsefulMove() const {
    TouchableObjectController* d = Dispatcher();
    // No hint while touches are ignored, as the child couldn't follow it.
    if (!d || d->IsWait()) return {};
    switch (Phase()) {
        case PHASE::food: {
            for (const Ref<Games_GeneralItem>& ref : list_Items) {
                const auto* food = dynamic_cast<const Clean_Food*>(ref.Get());
                // A freed scrap needs no more pulling and a held one is already in hand; the
                // search moves on to the next.
                if (!food || food->IsExtract() || food->IsTouch() || !food->selfSprite) continue;
                // Out the way it comes: up from the lower teeth, down from the upper jaw.
                const float out = food->Owner()->LocalScale().y < 0.0f ? -1.0f : 1.0f;
                const Vec3 c = food->selfSprite->WorldBounds().center;
                // Starts at the middle of the picture and leads out of the gum, 40 units to the
                // side. From (0, -100) a lower scrap is drawn to 40 and -100 plus kHintPull.
                return Games_Hint::Drag(c, c + Vec3{40.0f, kHintPull * out, 0.0f});
            }
            if (const Clean_MicrobeController* microbes = script_Clean_MicrobeController.Get()) {
                for (const Ref<Clean_Microbe>& m : microbes->Microbes()) {
                    // Reached when no scrap needs a pull; a microbe is pointed out while it rests,
                    // not in its other states.
                    if (m && m->CurrentState() == Clean_Microbe::STATE::rest && m->selffAnim) {
                        return Games_Hint::Tap(m->selffAnim->WorldBounds().center);
                    }
                }
            }
            return {};
        }
        case PHASE::tools: {
            const Clean_ToolsController* tools = script_Clean_ToolsController.Get();
            const Clean_ToothPaste* tube = tools ? tools->script_Clean_ToothPaste.Get() : nullptr;
            const Clean_ToothBrush* brush = tools ? tools->script_Clean_ToothBrush.Get() : nullptr;
            // Nothing to show until the tube is there, nor once the paste is on its way or in
            // place.
            if (!tube || !brush || !tube->IsShow() || !tube->selfSprite || tube->IsSetPaste() || tube->IsPasteShow()) return {};
            const Vec3 c = tube->selfSprite->WorldBounds().center;
            // The cap comes first: a closed tube asks for a tap, an open one for a drag.
            if (!tube->isOpen) return Games_Hint::Tap(c);
            const GameObject* nozzle = tube->pointGO.Get();
            if (!nozzle || !brush->spriteAditional) return {};
            // The finger holds the tube's middle, but the nozzle has to reach the paste line, so
            // the drag is the nozzle's way there. With the middle at (0, 0), the nozzle at (0, 80)
            // and the line at (100, 50), it ends at (100, -30).
            return Games_Hint::Drag(c, c + (brush->spriteAditional->WorldBounds().center - nozzle->Position()));
        }
        case PHASE::brushing: {
            const Clean_ToolsController* tools = script_Clean_ToolsController.Get();
            const Clean_ToothBrush* brush = tools ? tools->script_Clean_ToothBrush.Get() : nullptr;
            if (!brush || !brush->selfSprite) return {};
            const Vec3 c = brush->selfSprite->WorldBounds().center;
            for (const Ref<Teeth_General>& t : list_Teeths) {
                // The same shift as for the tube: the brush is held by its middle while its head
                // is led to the first dirty tooth in the list.
                if (t && Dirt(t.Get()) > 0) return Games_Hint::Drag(c, c + (TeethCentre(t.Get()) - brush->HeadPosition()));
            }
            // All clean: letting go of the brush ends the game; the brush shows where it is.
            return {};
        }
        default: return {};
    }
}

void Clean_General::DescribeState(State& out) const {
    Games_General::DescribeState(out);
    // Indexed by the value of PHASE, so the words must keep that enum's order, and a new phase
    // needs its word here.
    static const char* const kPhases[] = {"setup", "food", "tools", "brushing", "clean", "complete"};
    out.emplace_back("phase", kPhases[static_cast<int>(Phase())]);
    out.emplace_back("foodLeft", std::to_string(List_Items().size()));
    const Clean_MicrobeController* microbes = script_Clean_MicrobeController.Get();
    out.emplace_back("microbeEnds", std::to_string(microbes ? microbes->MicrobeDestroyCount() : 0));
    out.emplace_back("isShowToothTools", isShowToothTools ? "true" : "false");
}

void Clean_General::DescribeValues(StateValue& out) const {
    Games_General::DescribeValues(out);
    StateValue& dirt = out.Set("dirt", StateValue::List());
    // One level per tooth in list order, 0 for a clean one.
    for (const Teeth_General* t : List_Teeths()) dirt.Append(Dirt(t));
    // The food still in play: where a finger takes it (the middle of its picture) and which way it
    // comes out.
    StateValue& food = out.Set("food", StateValue::List());
    for (const Games_GeneralItem* item : List_Items()) {
        const auto* f = dynamic_cast<const Clean_Food*>(item);
        if (!f) continue;
        StateValue& entry = food.Append(StateValue::Record());
        entry.Set("path", f->Owner()->Path());
        entry.Set("position", Xy(f->Owner()->Position()));
        // A scrap without a picture falls back to its own position, so the entry still has a point
        // to aim at.
        entry.Set("center", Xy(f->selfSprite ? f->selfSprite->WorldBounds().center : f->Owner()->Position()));
        entry.Set("pull", f->Owner()->LocalScale().y < 0.0f ? "down" : "up");
        entry.Set("isExtract", f->IsExtract());
        entry.Set("isTouch", f->IsTouch());
        entry.Set("picture", f->Picture());
    }
    // The microbes, and the tools with the points the player aims at.
    if (const Clean_MicrobeController* microbes = script_Clean_MicrobeController.Get()) microbes->DescribeValues(out);
    if (const Clean_ToolsController* tools = script_Clean_ToolsController.Get()) {
        StateValue& entry = out.Set("tools", StateValue::Record());
        State words;
        tools->DescribeState(words);
        // The controller's own words share the record with the "brush" and "tube" entries added
        // below.
        for (const auto& [k, v] : words) entry.Set(k, v);
        auto describe = [&entry](const char* key, const Clean_Tools* tool) {
            // A missing tool leaves its key out altogether, rather than giving an empty record.
            if (!tool) return;
            StateValue& t = entry.Set(key, StateValue::Record());
            State w;
            tool->DescribeState(w);
            for (const auto& [k, v] : w) t.Set(k, v);
            tool->DescribeValues(t);
        };
        describe("brush", tools->script_Clean_ToothBrush.Get());
        describe("tube", tools->script_Clean_ToothPaste.Get());
    }
}
