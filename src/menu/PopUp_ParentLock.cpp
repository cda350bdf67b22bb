#include "menu/PopUp_ParentLock.h"

#include <charconv>
#include <cmath>
#include <string>
#include <tuple>

#include "app/ConfigMain.h"
#include "app/RunState.h"
#include "app/SceneArt.h"
#include "audio/AudioController.h"
#include "localization/Localization.h"
#include "menu/MenuText.h"
#include "menu/PopUpTemplate.h"
#include "menu/PopUp_FadeController.h"
#include "platform/core/Guarded.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

using namespace engine;

int& PopUp_ParentLock::RunWrongInARow() { return RunState::Current().popUps.gateWrongInARow; }
double& PopUp_ParentLock::RunLockedUntil() { return RunState::Current().popUps.gateLockedUntil; }

namespace {

// A form's quiet slate for every text, and white on the confirm key.
constexpr Rgba kInk{0.24f, 0.22f, 0.27f, 1.0f};
constexpr Rgba kInkSoft{0.36f, 0.34f, 0.4f, 1.0f};
constexpr Rgba kOnBlue{1.0f, 1.0f, 1.0f, 1.0f};

// Two rows of six keys: the digits 1 to 5 and erase, then 6 to 9, 0 and OK, as a grown-up expects
// of a number pad laid flat.
constexpr float kKeyPitch = 128.0f;
constexpr float kRowY[2] = {-98.0f, -208.0f};
constexpr const char* kKeyNames[2][6] = {{"1", "2", "3", "4", "5", "erase"}, {"6", "7", "8", "9", "0", "ok"}};
constexpr float kSlotX[PopUp_ParentLock::kAnswerDigits] = {-48.0f, 48.0f};
constexpr float kSlotY = 22.0f;

TextMesh* Label(GameObject* parent, const std::string& name, const Vec3& at, float size, const Rgba& colour,
                const std::string& text) {
    TextMesh* label = MenuText::Create(parent, name, at, size, colour);
    label->SetOutline({1, 1, 1, 0}, 0.0f);
    label->SetText(text);
    label->Owner()->SetTag("popup");
    return label;
}

}  // namespace

std::string PopUp_ParentLock::QuestionText(int a, int b) {
    auto word = [](int n) {
        return Localization::getLocalizedString("PopUpParentLock_Number_" + std::to_string(n), true);
    };
    std::string text = Localization::getLocalizedString("PopUpParentLock_Question", true);
    for (const auto& [mark, value] : {std::pair<std::string, std::string>{"{0}", word(a)}, {"{1}", word(b)}}) {
        if (const std::size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
    }
    return text;
}

std::pair<int, int> PopUp_ParentLock::DrawQuestion() {
    int a = 0, b = 0;
    do {
        a = Random::Range(2, 10);
        b = Random::Range(2, 10);
    } while (a * b < 10);
    return {a, b};
}

PopUp_ParentLock* PopUp_ParentLock::Create() {
    GameObject* window = PopUpTemplate::Window("PopUpParentLock", "gate_panel", "gate_close", 1.0f);
    if (GameObject* close = window->Find("buttonClose")) close->SetLocalPosition({392, 234, -1});
    auto* gate = window->AddComponent<PopUp_ParentLock>();

    GameObject* keypad = GameObject::Create("keypad", window);
    keypad->SetTag("popup");
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 6; ++col) {
            const std::string name = kKeyNames[row][col];
            const bool ok = name == "ok", erase = name == "erase";
            const float x = (static_cast<float>(col) - 2.5f) * kKeyPitch;
            const char* texture = ok ? "gate_key_ok" : erase ? "gate_key_erase" : "gate_key";
            ButtonsMain* key = PopUpTemplate::Button(keypad, name, texture, {x, kRowY[row], -1});
            // A keypad does not swell like a toy: a press is a small, quick dip.
            key->scaleTo = 0.94f;
            if (ok) {
                Label(key->Owner(), "label", {0, 2, -0.5f}, 44, kOnBlue, "OK");
                gate->okBtn = key;
            } else if (erase) {
                gate->eraseBtn = key;
            } else {
                Label(key->Owner(), "label", {0, 2, -0.5f}, 52, kInk, name);
                gate->numBtnArr.emplace_back(key);
            }
        }
    }
    for (int i = 0; i < kAnswerDigits; ++i) {
        GameObject* slot = SceneArt::Sprite(PopUpTemplate::kAtlas, "gate_slot", {kSlotX[i], kSlotY, -1}, keypad);
        slot->SetName("slot" + std::to_string(i));
        slot->SetTag("popup");
        gate->digitTxt.emplace_back(Label(slot, "digit", {0, 4, -0.5f}, 64, kInk, ""));
    }
    gate->keypad = keypad;

    // The rest's clock: the menu buttons' clock, larger, with the seconds left beside it.
    GameObject* clock = SceneArt::Sprite(PopUpTemplate::kAtlas, "clock", {-84, -60, -1}, window);
    clock->SetName("restClock");
    clock->GetComponent<AtlasSprite>()->SetScale({1.6f, 1.6f});
    GameObject* hand = SceneArt::Sprite(PopUpTemplate::kAtlas, "clock_hand", {0, 0, -0.1f}, clock);
    hand->SetName("hand");
    hand->GetComponent<AtlasSprite>()->SetScale({1.6f, 1.6f});
    clock->SetTag("popup");
    hand->SetTag("popup");
    gate->waitClock = clock;
    gate->waitTxt = Label(window, "waitTxt", {70, -60, -0.5f}, 72, kInk, "");

    gate->script_PopUp_FadeController = window->GetComponent<PopUp_FadeController>();
    gate->captionTxt = Label(window, "captionTxt", {0, 196, -0.5f}, 42, kInkSoft, "");
    gate->sampleTxt = Label(window, "sampleTxt", {0, 98, -0.5f}, 54, kInk, "");
    std::tie(gate->num1, gate->num2) = DrawQuestion();
    gate->captionTxt->SetText(Localization::getLocalizedString("PopUpParentLock_Caption", true));
    gate->sampleTxt->SetText(QuestionText(gate->num1, gate->num2));
    gate->SetResting(IsLocked());
    return gate;
}

void PopUp_ParentLock::OnStart() {
    if (TextMesh* caption = captionTxt.Get()) {
        if (ConfigMain::CurrentLanguage() == "de") {
            caption->SetCharacterSize(40.0f);
        }
        MenuText::Fit(caption, 740.0f, 96.0f);
    }
    if (TextMesh* question = sampleTxt.Get()) MenuText::Fit(question, 780.0f, 70.0f, false);
    for (const Ref<ButtonsMain>& key : numBtnArr) {
        if (ButtonsMain* b = key.Get()) b->OnButtonClick = Guarded(this, [this](ButtonsMain* pressed) { OnDigit(pressed); });
    }
    if (ButtonsMain* b = eraseBtn.Get()) b->OnButtonClick = Guarded(this, [this](ButtonsMain*) { OnErase(); });
    if (ButtonsMain* b = okBtn.Get()) b->OnButtonClick = Guarded(this, [this](ButtonsMain*) { OnOk(); });
}

void PopUp_ParentLock::Update() {
    PopUp_Controller::Update();
    if (!resting || IsPopUpHide()) return;
    if (IsLocked()) {
        ShowRest();
    } else {
        SetResting(false);
    }
}

void PopUp_ParentLock::ShowRest() {
    const float remaining = LockRemaining();
    // The long hand walks back to twelve as the rest runs out, as on the menu's buttons.
    if (GameObject* clock = waitClock.Get()) {
        if (GameObject* hand = clock->Find("hand")) hand->SetLocalEulerAngles({0.0f, 0.0f, 360.0f * remaining / kWaitSeconds});
    }
    if (TextMesh* text = waitTxt.Get()) {
        const int seconds = static_cast<int>(std::ceil(remaining));
        text->SetText("0:" + std::string(seconds < 10 ? "0" : "") + std::to_string(seconds));
    }
}

// Resting, the window shows the clock in place of the question and the keys; the caption stays, so
// a grown-up knows what the window is for.
void PopUp_ParentLock::SetResting(bool rest) {
    resting = rest;
    if (GameObject* pad = keypad.Get()) pad->SetActive(!rest);
    if (TextMesh* question = sampleTxt.Get()) question->Owner()->SetActive(!rest);
    if (GameObject* clock = waitClock.Get()) clock->SetActive(rest);
    if (TextMesh* text = waitTxt.Get()) text->Owner()->SetActive(rest);
    if (rest) {
        ShowRest();
    } else {
        typed.clear();
        ShowTyped();
    }
}

void PopUp_ParentLock::OnDigit(ButtonsMain* button) {
    if (!Answering() || !button) return;
    const std::string& name = button->Owner()->Name();
    int digit = -1;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), digit);
    if (error != std::errc{} || end != name.data() + name.size() || digit < 0 || digit > 9) return;
    AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::BUTTON);
    // The boxes hold two digits: a third is no answer a grown-up gives, so it counts as wrong.
    if (static_cast<int>(typed.size()) >= kAnswerDigits) {
        Decide(false);
        return;
    }
    typed += static_cast<char>('0' + digit);
    ShowTyped();
}

void PopUp_ParentLock::OnErase() {
    if (!Answering()) return;
    AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::BUTTON);
    if (!typed.empty()) typed.pop_back();
    ShowTyped();
}

void PopUp_ParentLock::OnOk() {
    if (!Answering()) return;
    AudioController::Instance()->PlaySoundEffect(SOUND_TYPE::BUTTON);
    // OK before both boxes are filled is an answer too, and a wrong one.
    Decide(typed == std::to_string(Answer()));
}

// The first answer decides: a key pressed while the window closes cannot turn a wrong answer into a
// right one.
void PopUp_ParentLock::Decide(bool right) {
    CountAnswer(right);
    if (right) OnPopUpHide = OnPopUpParentLockApply;
    Hide();
}

void PopUp_ParentLock::ShowTyped() {
    for (std::size_t i = 0; i < digitTxt.size(); ++i) {
        if (TextMesh* text = digitTxt[i].Get()) text->SetText(i < typed.size() ? std::string(1, typed[i]) : "");
    }
}

void PopUp_ParentLock::CountAnswer(bool right) {
    if (right) {
        RunWrongInARow() = 0;
        RunLockedUntil() = 0.0;
        return;
    }
    if (++RunWrongInARow() >= kWrongAnswersBeforeWait) {
        RunWrongInARow() = 0;
        RunLockedUntil() = Time::RealTimePrecise() + kWaitSeconds;
    }
}

bool PopUp_ParentLock::IsLocked() { return LockRemaining() > 0.0f; }

float PopUp_ParentLock::LockRemaining() {
    const double remaining = RunLockedUntil() - Time::RealTimePrecise();
    // A clock that went back (a new engine in tests) would otherwise wait far longer than promised.
    if (remaining > kWaitSeconds) {
        RunLockedUntil() = 0.0;
        return 0.0f;
    }
    return remaining > 0.0 ? static_cast<float>(remaining) : 0.0f;
}

void PopUp_ParentLock::DescribeState(State& out) const {
    PopUp_Controller::DescribeState(out);
    out.emplace_back("question", std::to_string(num1) + "x" + std::to_string(num2));
    out.emplace_back("answer", std::to_string(Answer()));
    out.emplace_back("typed", typed);
    out.emplace_back("resting", resting ? "true" : "false");
}
