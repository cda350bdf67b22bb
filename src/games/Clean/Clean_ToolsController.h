#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "input/TouchHandler.h"
#include "platform/core/Component.h"
#include "platform/core/Inspectable.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/render/AtlasSprite.h"

class Clean_ToothBrush;
class Clean_ToothPaste;
class TouchableObjectController;

// Brings the toothbrush and the paste tube in over a cover and guides the child through putting
// paste on the brush: tap the tube to open it, drag it to the brush, and the tube squeezes by
// itself and drops away; then the cover fades and the brush goes to the round. While the child
// hesitates the tool to use next flashes red. The tools live on a dispatcher of their own.
class Clean_ToolsController : public engine::Component, public engine::Inspectable, public TouchHandler {
public:
    using actionHelpFun = std::function<void()>;

    // The hint waits this long after the tools come in and after each change of step.
    static constexpr float kHelpDelay = 5.0f;

    // Told once the tube has landed, with the brush the child brushes with now (the round takes it).
    std::function<void(Clean_ToothBrush*)> OnToolsComplete;

    // --- Set in the scene ---
    engine::Ref<engine::AtlasSprite> spriteCover;
    engine::Ref<TouchableObjectController> script_TouchableObjectController;
    engine::Ref<Clean_ToothBrush> script_Clean_ToothBrush;
    engine::Ref<Clean_ToothPaste> script_Clean_ToothPaste;

    // The help step table (tube, tube, brush), filled when the component starts.
    std::vector<actionHelpFun> list_ShowFunction;
    std::int32_t tutorialNum = 0;

    // The cover fades in and the tools slide in.
    void ShowTools();
    // Whether ShowTools has run.
    bool IsToolsShown() const { return isToolsShown_; }
    // Whether the brush has been handed to the round.
    bool IsToolsComplete() const { return isToolsComplete_; }

    void DescribeState(State& out) const override;
    void DescribeValues(engine::StateValue& out) const override;

protected:
    void Start() override;

private:
    void OnCoverColorUpdate(float alpha);
    void HelpTimerReStart();
    void HelpTimerStop();
    void ShowHelp();
    void HelpPasta();
    void HelpBrush();

    // The tools' dispatcher's touches: a press, a release; a drag may stop at the brush.
    void OnTouch(const TouchEvent& event) override;
    engine::Vec3 DragTo(const TouchEvent& event, engine::Vec3 pos) override;
    void OnTouchDown(const TouchEvent& event);
    void OnTouchUp(const TouchEvent& event);
    void OnToothPastePasteShowComplete();
    void OnToothPastePastFallComplete();
    void ToolthComplete();

    TouchableObjectController* Dispatcher() const;

    bool isToolsShown_ = false;
    bool isToolsComplete_ = false;
};
