#include "games/Clean/Clean_ToolsController.h"

#include "games/Clean/Clean_ToothBrush.h"
#include "games/Clean/Clean_ToothPaste.h"
#include "input/TouchableObjectController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Guarded.h"
#include "platform/tween/Tween.h"

using namespace engine;

TouchableObjectController* Clean_ToolsController::Dispatcher() const { return script_TouchableObjectController.Get(); }

void Clean_ToolsController::Start() {
    // The scene has the dispatcher count a release outside as a release: a tube let go where the
    // finger no longer covers it is let go all the same.
    if (TouchableObjectController* d = Dispatcher()) d->SetHandler(this);
    list_ShowFunction = {[this] { HelpPasta(); }, [this] { HelpPasta(); }, [this] { HelpBrush(); }};
    if (Clean_ToothPaste* tube = script_Clean_ToothPaste.Get()) {
        tube->OnToothPastePasteShowComplete = Guarded(this, [this] { OnToothPastePasteShowComplete(); });
        tube->OnToothPastePastFallComplete = Guarded(this, [this] { OnToothPastePastFallComplete(); });
    }
}

void Clean_ToolsController::ShowTools() {
    if (isToolsShown_) return;
    isToolsShown_ = true;
    // 1. The cover fades in.
    Tween::Value(Owner(), 0.0f, 1.0f, 0.5f).SetEase(Ease::Linear).OnUpdate(this, [this](float a) { OnCoverColorUpdate(a); });
    // 2. The tools slide in.
    Clean_ToothBrush* brush = script_Clean_ToothBrush.Get();
    Clean_ToothPaste* tube = script_Clean_ToothPaste.Get();
    if (brush) {
        brush->Owner()->SetActive(true);
        brush->Show();
    }
    if (tube) {
        tube->Owner()->SetActive(true);
        tube->Show();
    }
    // 3. Both can be tapped; neither is dragged yet.
    if (TouchableObjectController* d = Dispatcher()) {
        if (tube) d->AddWatchObject(tube->Owner(), {.part = tube});
        if (brush) d->AddWatchObject(brush->Owner(), {.part = brush});
    }
    // 4.
    HelpTimerReStart();
}

void Clean_ToolsController::OnCoverColorUpdate(float alpha) {
    if (AtlasSprite* cover = spriteCover.Get()) cover->SetColor({1.0f, 1.0f, 1.0f, alpha});
}

// --- Help ----------------------------------------------------------------------------------------

void Clean_ToolsController::HelpTimerReStart() {
    HelpTimerStop();
    Invoke("ShowHelp", kHelpDelay, [this] { ShowHelp(); });
}

void Clean_ToolsController::HelpTimerStop() {
    CancelInvoke("ShowHelp");
    if (Clean_ToothPaste* tube = script_Clean_ToothPaste.Get()) tube->HelpStop();
    if (Clean_ToothBrush* brush = script_Clean_ToothBrush.Get()) brush->HelpStop();
}

void Clean_ToolsController::ShowHelp() {
    // Past the table (the paste is on the brush): no help.
    if (tutorialNum < 0 || tutorialNum >= static_cast<std::int32_t>(list_ShowFunction.size())) return;
    // A copy: the entry may not outlive a change of the table.
    const actionHelpFun help = list_ShowFunction[static_cast<std::size_t>(tutorialNum)];
    if (help) help();
}

void Clean_ToolsController::HelpPasta() {
    if (Clean_ToothPaste* tube = script_Clean_ToothPaste.Get()) tube->HelpStart();
}

void Clean_ToolsController::HelpBrush() {
    if (Clean_ToothBrush* brush = script_Clean_ToothBrush.Get()) brush->HelpStart();
}

// --- Touches on the tools ------------------------------------------------------------------------

void Clean_ToolsController::OnTouch(const TouchEvent& event) {
    switch (event.kind) {
        case TouchEvent::Kind::press: OnTouchDown(event); return;
        case TouchEvent::Kind::release:
        case TouchEvent::Kind::releaseOutside: OnTouchUp(event); return;
        case TouchEvent::Kind::drag:
        case TouchEvent::Kind::nothing: return;
    }
}

void Clean_ToolsController::OnTouchDown(const TouchEvent& event) {
    TouchableObjectController* d = Dispatcher();
    if (!d) return;
    Clean_ToothPaste* tube = script_Clean_ToothPaste.Get();
    // 1. A tap on a tool that is not dragged: the brush wiggles, the closed tube opens.
    if (event.FirstHit() && !event.FirstHit()->IsMoving()) {
        const TouchableObjectController::Record record = event.hits.front();
        Component* hit = record->SelfComponent();
        if (auto* brush = dynamic_cast<Clean_ToothBrush*>(hit)) {
            brush->Shake();
            return;
        }
        if (tube && hit == tube) {
            // Still sliding in: nothing yet.
            if (!tube->IsShow()) return;
            tube->OpenPaste();
            ++tutorialNum;
            // Dragged from the next press on.
            record->SetIsMoving(true);
            HelpTimerReStart();
        }
        return;
    }
    // 2. A press on the open tube starts a drag, unless it is squeezing.
    if (tube && event.Held<Clean_ToothPaste>() == tube) {
        if (tube->IsSetPaste()) return;
        ++tutorialNum;
        tube->OnTouchDown();
        HelpTimerReStart();
    }
}

Vec3 Clean_ToolsController::DragTo(const TouchEvent& event, Vec3 pos) {
    TouchableObjectController* d = Dispatcher();
    Clean_ToothPaste* tube = script_Clean_ToothPaste.Get();
    if (!d || !tube || event.Held<Clean_ToothPaste>() != tube) return pos;
    // 1. Squeezing: the tube no longer follows the finger.
    if (tube->IsSetPaste()) return tube->Owner()->Position();
    // 2. The paste is on: it follows the finger until let go.
    if (tube->IsPasteShow()) return pos;
    // 3. The nozzle is not over the bristles yet.
    Clean_ToothBrush* brush = script_Clean_ToothBrush.Get();
    const GameObject* nozzle = tube->pointGO.Get();
    if (!brush || !nozzle) return pos;
    const Vec3 n = nozzle->Position();
    if (!brush->CheckPaste({n.x, n.y})) return pos;
    // 4. It is: the squeeze starts, the help is over, and the brush can no longer be tapped.
    tube->SetPaste(brush->spriteAditional.Get(), brush->pastaTraectory.Get());
    HelpTimerStop();
    d->RemoveWatchObject(brush->Owner());
    return tube->Owner()->Position();
}

void Clean_ToolsController::OnTouchUp(const TouchEvent& event) {
    TouchableObjectController* d = Dispatcher();
    if (!d || !event.FirstReleased()) return;
    const TouchableObjectController::Record record = event.released.front();
    Clean_ToothPaste* tube = script_Clean_ToothPaste.Get();
    if (!record->IsMoving() || !tube || record->SelfComponent() != tube) return;
    if (tube->IsSetPaste()) return;
    if (tube->IsPasteShow()) {
        tube->FallDown();
        d->RemoveAllWatchObject();
        return;
    }
    // Let go before it reached the brush: it shrinks where it is, and the tube flashes again.
    --tutorialNum;
    tube->OnTouchUp();
    HelpTimerReStart();
}

// --- The squeeze and the hand-over ---------------------------------------------------------------

void Clean_ToolsController::OnToothPastePasteShowComplete() {
    TouchableObjectController* d = Dispatcher();
    Clean_ToothPaste* tube = script_Clean_ToothPaste.Get();
    // The finger is already off: the tube drops at once; otherwise it drops when let go.
    if (tube && (!d || !d->IsHolding())) tube->FallDown();
}

void Clean_ToolsController::OnToothPastePastFallComplete() { ToolthComplete(); }

void Clean_ToolsController::ToolthComplete() {
    // Once: the tube lands only once, but a second landing must not hand the brush over twice.
    if (isToolsComplete_) return;
    isToolsComplete_ = true;
    Tween::Value(Owner(), 1.0f, 0.0f, 0.5f).SetEase(Ease::Linear).OnUpdate(this, [this](float a) { OnCoverColorUpdate(a); });
    Clean_ToothBrush* brush = script_Clean_ToothBrush.Get();
    if (brush && OnToolsComplete) OnToolsComplete(brush);
}

void Clean_ToolsController::DescribeState(State& out) const {
    out.emplace_back("tutorialNum", std::to_string(tutorialNum));
    out.emplace_back("toolsShown", isToolsShown_ ? "true" : "false");
    out.emplace_back("toolsComplete", isToolsComplete_ ? "true" : "false");
}

void Clean_ToolsController::DescribeValues(StateValue& out) const {
    const AtlasSprite* cover = spriteCover.Get();
    out.Set("coverAlpha", cover ? cover->Color().a : 0.0f);
}
