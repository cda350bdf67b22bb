#include "menu/PopUp_RateApp.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "app/ConfigMain.h"
#include "app/RunState.h"
#include "localization/Localization.h"
#include "menu/MenuText.h"
#include "menu/PopUpTemplate.h"
#include "menu/PopUp_FadeController.h"
#include "platform/core/Guarded.h"
#include "platform/input/Input.h"
#include "platform/render/AtlasSprite.h"

using namespace engine;

namespace {

// What this run read of the stored counters, and whether it has (RunState::popUps).
RunState::PopUps& Run() { return RunState::Current().popUps; }


constexpr Rgba kInk{1.0f, 0.98f, 0.94f, 1.0f};
// Lower than their art by a sixth, so three fit with room between them, and a little less narrowed,
// so a long answer keeps its size.
constexpr Vec2 kPillSize{0.94f, 0.84f};
constexpr Vec2 kDeclineSize{0.82f, 0.74f};
constexpr float kRateY = 62.0f;
constexpr float kRemindY = -56.0f;
constexpr float kDeclineY = -166.0f;
// A caption keeps clear of its pill's round ends: about three quarters of the pill's 530 units.
constexpr float kPillTextWidth = 530.0f * 0.8f * kPillSize.x;
constexpr float kDeclineTextWidth = 530.0f * 0.8f * kDeclineSize.x;
constexpr float kPillTextHeight = 72.0f;

// Shared by the window's texts, so all of them are looked up with the same second argument.
std::string Text(const char* key) { return Localization::getLocalizedString(key, true); }

// The counters come from the settings file, which anyone can edit: a count below zero is none, and
// one at the top of the range stays there rather than wrapping to the bottom.
int StoredCount(const char* key) { return std::max(ConfigMain::GetInt(key, 0), 0); }
int OneMore(int count) { return count < std::numeric_limits<int>::max() ? count + 1 : count; }

}  // namespace

void PopUp_RateApp::Init() {
    if (Run().rateRead) return;
    Run().rateRead = true;
    Run().rateNotShow = ConfigMain::GetInt("RateNotShow", 0) != 0;
    Run().rateEventsUntilPrompt = StoredCount("EventsUntilPrompt");
    Run().rateUsesUntilPrompt = OneMore(StoredCount("UsesUntilPrompt"));
    ConfigMain::SetInt("UsesUntilPrompt", Run().rateUsesUntilPrompt);
}

bool PopUp_RateApp::IsRateNotShow() {
    Init();
    return Run().rateNotShow;
}

void PopUp_RateApp::SetIsRateNotShow(bool value) {
    Init();
    Run().rateNotShow = value;
    ConfigMain::SetInt("RateNotShow", value ? 1 : 0);
}

int PopUp_RateApp::CurEventsUntilPrompt() {
    Init();
    return Run().rateEventsUntilPrompt;
}

void PopUp_RateApp::SetCurEventsUntilPrompt(int value) {
    Init();
    Run().rateEventsUntilPrompt = value;
    ConfigMain::SetInt("EventsUntilPrompt", value);
}

int PopUp_RateApp::CurUsesUntilPrompt() {
    Init();
    return Run().rateUsesUntilPrompt;
}

// Never in the first run; in later runs at the third visit counted since the last reset, visits of
// earlier runs included.
bool PopUp_RateApp::IsRateNow() {
    if (IsRateNotShow()) return false;
    SetCurEventsUntilPrompt(OneMore(CurEventsUntilPrompt()));
    if (Run().rateEventsUntilPrompt < needEventsUntilPrompt) return false;
    return Run().rateUsesUntilPrompt >= needUsesUntilPrompt;
}

PopUp_RateApp* PopUp_RateApp::Create() {
    GameObject* window = PopUpTemplate::Window("PopUpRate");
    // Three answers a grown-up tells apart at a glance: pills a little smaller than their art, with
    // a clear gap of about 25 units between them, the decline smaller still.
    auto* rate = PopUpTemplate::Button(window, "rateBtn", "pill_green", {0, kRateY, -1});
    auto* remind = PopUpTemplate::Button(window, "remindBtn", "pill_blue", {0, kRemindY, -1});
    auto* decline = PopUpTemplate::Button(window, "declideBtn", "pill_grey", {0, kDeclineY, -1});
    for (auto [button, size] : {std::pair{rate, kPillSize}, {remind, kPillSize}, {decline, kDeclineSize}}) {
        button->Owner()->GetComponent<AtlasSprite>()->SetScale(size);
    }
    auto* popup = window->AddComponent<PopUp_RateApp>();
    popup->script_PopUp_FadeController = window->GetComponent<PopUp_FadeController>();
    popup->rateBtn = rate;
    popup->remindBtn = remind;
    popup->declideBtn = decline;
    popup->descriptionTxt = MenuText::Create(window, "descriptionTxt", {0, 192, -0.5f}, 42, {0.45f, 0.2f, 0.38f, 1.0f});
    popup->descriptionTxt->SetOutline({1.0f, 1.0f, 1.0f, 0.0f}, 0.0f);
    popup->rateBtnTxt = MenuText::Create(rate->Owner(), "text", {0, 4, -0.5f}, 52, kInk);
    popup->remindBtnTxt = MenuText::Create(remind->Owner(), "text", {0, 4, -0.5f}, 50, kInk);
    popup->declideBtnTxt = MenuText::Create(decline->Owner(), "text", {0, 4, -0.5f}, 50, kInk);
    for (GameObject* o : {rate->Owner(), remind->Owner(), decline->Owner()}) {
        for (const auto& child : o->Children()) child->SetTag("popup");
    }
    popup->SetTexts();
    return popup;
}

void PopUp_RateApp::SetTexts() {
    // The table writes line breaks as "\N".
    const std::string raw = MenuText::ToUpper(Text("PopUpRate_Description"));
    std::string description;
    description.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw.compare(i, 2, "\\N") == 0) {
            description += '\n';
            ++i;
        } else {
            description += raw[i];
        }
    }
    if (TextMesh* t = descriptionTxt.Get()) {
        t->SetText(description);
        MenuText::Fit(t, 740.0f, 124.0f);
    }
    if (TextMesh* t = rateBtnTxt.Get()) {
        t->SetText(Text("PopUpRate_ButtonRate"));
        MenuText::Fit(t, kPillTextWidth, kPillTextHeight, false);
    }
    if (TextMesh* t = remindBtnTxt.Get()) {
        t->SetText(Text("PopUpRate_ButtonRemind"));
        const std::string& lang = ConfigMain::CurrentLanguage();
        if (lang == "es" || lang == "fr") {
            t->SetAnchor(TextMesh::Anchor::MiddleCenter);
            t->SetCharacterSize(45.0f);
            t->SetOutline(t->OutlineColor(), 45.0f * 0.09f);
        }
        MenuText::Fit(t, kPillTextWidth, kPillTextHeight, false);
    }
    if (TextMesh* t = declideBtnTxt.Get()) {
        t->SetText(Text("PopUpRate_ButtonDeclie"));
        MenuText::Fit(t, kDeclineTextWidth, kPillTextHeight, false);
    }
}

void PopUp_RateApp::OnStart() {
    if (ButtonsMain* b = rateBtn.Get()) b->OnButtonClick = Guarded(this, [this](ButtonsMain*) { OnRate(); });
    if (ButtonsMain* b = remindBtn.Get()) b->OnButtonClick = Guarded(this, [this](ButtonsMain*) { OnRemind(); });
    if (ButtonsMain* b = declideBtn.Get()) b->OnButtonClick = Guarded(this, [this](ButtonsMain*) { OnDecline(); });
    if (ButtonsMain* b = buttonClose.Get()) b->OnButtonClick = Guarded(this, [this](ButtonsMain*) { OnClose(); });
}

void PopUp_RateApp::Update() {
    // The back key answers like the close button: the counting starts again.
    if (IsShown() && !IsPopUpHide() && (Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::Menu))) {
        OnClose();
        // Leaves out the base update for this frame, so nothing there can react to the same key
        // press.
        return;
    }
    PopUp_Controller::Update();
}

void PopUp_RateApp::OnRate() {
    if (isButtonClick) return;
    // The first of the three answers wins: the window may still take clicks while it closes, and a
    // second one must not change the settings or replace OnPopUpHide.
    isButtonClick = true;
    SetIsRateNotShow(true);
    // Handed over before Hide, so that the rate action runs once the window has closed.
    OnPopUpHide = OnPopUpRateApply;
    Hide();
}

void PopUp_RateApp::OnRemind() {
    if (isButtonClick) return;
    isButtonClick = true;
    // The refusal flag stays untouched, so the question returns when three more visits have been
    // counted.
    SetCurEventsUntilPrompt(0);
    Hide();
}

void PopUp_RateApp::OnDecline() {
    if (isButtonClick) return;
    isButtonClick = true;
    SetIsRateNotShow(true);
    OnPopUpHide = OnPopUpRateDecide;
    Hide();
}

// Not held back by an earlier answer: closing after one still starts the counting again.
void PopUp_RateApp::OnClose() {
    // After rate or decline this only clears the visit count; the refusal flag stays set, so
    // IsRateNow keeps returning false.
    SetCurEventsUntilPrompt(0);
    Hide();
}

void PopUp_RateApp::DescribeState(State& out) const {
    PopUp_Controller::DescribeState(out);
    // Stays "false" when the window was closed without one of the three answers, as OnClose does
    // not set the flag.
    out.emplace_back("answered", isButtonClick ? "true" : "false");
}
