#include "menu/PopUp_RateApp.h"

#include <algorithm>
#include <limits>

#include "app/ConfigMain.h"
#include "localization/Localization.h"
#include "menu/MenuText.h"
#include "menu/PopUpTemplate.h"
#include "menu/PopUp_FadeController.h"
#include "platform/input/Input.h"

using namespace engine;

bool PopUp_RateApp::isRateInit = false;
bool PopUp_RateApp::isRateNotShow = false;
int PopUp_RateApp::curEventsUntilPrompt = 0;
int PopUp_RateApp::curUsesUntilPrompt = 0;

namespace {

constexpr Rgba kInk{1.0f, 0.98f, 0.94f, 1.0f};
constexpr float kPillTextWidth = 490.0f;
constexpr float kPillTextHeight = 80.0f;

std::string Text(const char* key) { return Localization::getLocalizedString(key, true); }

// The counters come from the settings file, which anyone can edit: a count below zero is none, and
// one at the top of the range stays there rather than wrapping to the bottom.
int StoredCount(const char* key) { return std::max(ConfigMain::GetInt(key, 0), 0); }
int OneMore(int count) { return count < std::numeric_limits<int>::max() ? count + 1 : count; }

}  // namespace

void PopUp_RateApp::Init() {
    if (isRateInit) return;
    isRateInit = true;
    isRateNotShow = ConfigMain::GetInt("RateNotShow", 0) != 0;
    curEventsUntilPrompt = StoredCount("EventsUntilPrompt");
    curUsesUntilPrompt = OneMore(StoredCount("UsesUntilPrompt"));
    ConfigMain::SetInt("UsesUntilPrompt", curUsesUntilPrompt);
}

bool PopUp_RateApp::IsRateNotShow() {
    Init();
    return isRateNotShow;
}

void PopUp_RateApp::SetIsRateNotShow(bool value) {
    Init();
    isRateNotShow = value;
    ConfigMain::SetInt("RateNotShow", value ? 1 : 0);
}

int PopUp_RateApp::CurEventsUntilPrompt() {
    Init();
    return curEventsUntilPrompt;
}

void PopUp_RateApp::SetCurEventsUntilPrompt(int value) {
    Init();
    curEventsUntilPrompt = value;
    ConfigMain::SetInt("EventsUntilPrompt", value);
}

int PopUp_RateApp::CurUsesUntilPrompt() {
    Init();
    return curUsesUntilPrompt;
}

// Never in the first run; in later runs at the third visit counted since the last reset, visits of
// earlier runs included.
bool PopUp_RateApp::IsRateNow() {
    if (IsRateNotShow()) return false;
    SetCurEventsUntilPrompt(OneMore(CurEventsUntilPrompt()));
    if (curEventsUntilPrompt < needEventsUntilPrompt) return false;
    return curUsesUntilPrompt >= needUsesUntilPrompt;
}

PopUp_RateApp* PopUp_RateApp::Create() {
    GameObject* window = PopUpTemplate::Window("PopUpRate");
    auto* rate = PopUpTemplate::Button(window, "rateBtn", "pill_green", {0, 22, -1});
    auto* remind = PopUpTemplate::Button(window, "remindBtn", "pill_blue", {0, -92, -1});
    auto* decline = PopUpTemplate::Button(window, "declideBtn", "pill_grey", {0, -196, -1}, 0.86f);
    auto* popup = window->AddComponent<PopUp_RateApp>();
    popup->script_PopUp_FadeController = window->GetComponent<PopUp_FadeController>();
    popup->rateBtn = rate;
    popup->remindBtn = remind;
    popup->declideBtn = decline;
    popup->descriptionTxt = MenuText::Create(window, "descriptionTxt", {0, 165, -0.5f}, 44, {0.45f, 0.2f, 0.38f, 1.0f});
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
        MenuText::Fit(t, 740.0f, 150.0f);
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
        MenuText::Fit(t, kPillTextWidth, kPillTextHeight, false);
    }
}

void PopUp_RateApp::OnStart() {
    if (ButtonsMain* b = rateBtn.Get()) b->OnButtonClick = [this](ButtonsMain*) { OnRate(); };
    if (ButtonsMain* b = remindBtn.Get()) b->OnButtonClick = [this](ButtonsMain*) { OnRemind(); };
    if (ButtonsMain* b = declideBtn.Get()) b->OnButtonClick = [this](ButtonsMain*) { OnDecline(); };
    if (ButtonsMain* b = buttonClose.Get()) b->OnButtonClick = [this](ButtonsMain*) { OnClose(); };
}

void PopUp_RateApp::Update() {
    // The back key answers like the close button: the counting starts again.
    if (IsShown() && !IsPopUpHide() && (Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::Menu))) {
        OnClose();
        return;
    }
    PopUp_Controller::Update();
}

void PopUp_RateApp::OnRate() {
    if (isButtonClick) return;
    isButtonClick = true;
    SetIsRateNotShow(true);
    OnPopUpHide = OnPopUpRateApply;
    Hide();
}

void PopUp_RateApp::OnRemind() {
    if (isButtonClick) return;
    isButtonClick = true;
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
    SetCurEventsUntilPrompt(0);
    Hide();
}

void PopUp_RateApp::DescribeState(State& out) const {
    PopUp_Controller::DescribeState(out);
    out.emplace_back("answered", isButtonClick ? "true" : "false");
}
