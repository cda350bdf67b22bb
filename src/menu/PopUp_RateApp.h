#pragma once

#include "input/ButtonsMain.h"
#include "menu/PopUp_Controller.h"
#include "platform/core/Ref.h"
#include "platform/render/TextMesh.h"

// The prompt that asks now and then for a rating, with three answers: rate (through the parental
// gate), remind me later, no thanks. Its counters live across runs in the stored settings:
// "RateNotShow" (never ask again), "EventsUntilPrompt" (menu visits counted since the last reset)
// and "UsesUntilPrompt" (runs in which the prompt was consulted).
class PopUp_RateApp : public PopUp_Controller {
public:
    static constexpr int needEventsUntilPrompt = 3;
    static constexpr int needUsesUntilPrompt = 2;

    // After the window closed by the rate answer; set by the menu.
    actionPopUpEvent OnPopUpRateApply;
    // After the window closed by the decline answer; none by default.
    actionPopUpEvent OnPopUpRateDecide;

    // Set by the template.
    engine::Ref<engine::TextMesh> descriptionTxt, rateBtnTxt, remindBtnTxt, declideBtnTxt;
    engine::Ref<ButtonsMain> rateBtn, remindBtn, declideBtn;

    // The window from its template, in the scene being shown; it shows at once.
    static PopUp_RateApp* Create();

    // Whether to ask now; counts the asking (one menu visit).
    static bool IsRateNow();
    static bool IsRateNotShow();
    static void SetIsRateNotShow(bool value);
    static int CurEventsUntilPrompt();
    static void SetCurEventsUntilPrompt(int value);
    static int CurUsesUntilPrompt();

    bool IsButtonClick() const { return isButtonClick; }

    void DescribeState(State& out) const override;

protected:
    void OnStart() override;
    void Update() override;

private:
    // Reads the stored counters once per run and counts the run.
    static void Init();
    void SetTexts();
    void OnRate();
    void OnRemind();
    void OnDecline();
    void OnClose();

    bool isButtonClick = false;
};
