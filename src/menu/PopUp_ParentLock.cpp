/*
 * Builds a window with a random sum and ten number keys, and judges the first key pressed. Create
 * lays out the keys and draws the sum, OnStart connects the keys, and OnNumberClick compares the
 * pressed key's object name with the sum, passes the result to CountAnswer and closes the window.
 * The count of wrong answers and the end of the wait are static, so they outlast each window and
 * apply to the next one. Create does not look at the wait itself; a caller has to ask IsLocked
 * first.
 */
#include "menu/PopUp_ParentLock.h"

#include <charconv>
#include <string>

#include "app/ConfigMain.h"
#include "localization/Localization.h"
#include "menu/MenuText.h"
#include "menu/PopUpTemplate.h"
#include "menu/PopUp_FadeController.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

using namespace engine;

int PopUp_ParentLock::wrongInARow = 0;
double PopUp_ParentLock::lockedUntil = 0.0;

namespace {

// Two rows of five keys, 1 to 10: every sum of the gate (2 to 10) has its key.
constexpr int kKeys = 10;
constexpr float kKeyPitch = 165.0f;
constexpr float kRowY[2] = {-45.0f, -185.0f};

}  // namespace

PopUp_ParentLock* PopUp_ParentLock::Create() {
    GameObject* window = PopUpTemplate::Window("PopUpParentLock");
    std::vector<Ref<ButtonsMain>> keys;
    for (int i = 0; i < kKeys; ++i) {
        const int number = i + 1;
        // The column i % 5 minus 2 runs from -2 to 2, which centres each row on x = 0. Key 7 has i
        // = 6: column 1 gives x = -165, and row 6 / 5 = 1 gives y = -185.
        const float x = (static_cast<float>(i % 5) - 2.0f) * kKeyPitch;
        // The object name is the key's value: OnNumberClick reads the number back from it, not
        // from the label.
        ButtonsMain* key = PopUpTemplate::Button(window, std::to_string(number), "gate_key", {x, kRowY[i / 5], -1});
        TextMesh* label = MenuText::Create(key->Owner(), "label", {0, 6, -0.5f}, 64, {0.45f, 0.2f, 0.38f, 1.0f});
        label->SetOutline({1, 1, 1, 0}, 0.0f);
        label->SetText(std::to_string(number));
        label->Owner()->SetTag("popup");
        keys.emplace_back(key);
    }
    auto* gate = window->AddComponent<PopUp_ParentLock>();
    gate->script_PopUp_FadeController = window->GetComponent<PopUp_FadeController>();
    gate->numBtnArr = std::move(keys);
    gate->captionTxt = MenuText::Create(window, "captionTxt", {0, 205, -0.5f}, 50, {0.45f, 0.2f, 0.38f, 1.0f});
    gate->captionTxt->SetOutline({1, 1, 1, 0}, 0.0f);
    gate->sampleTxt = MenuText::Create(window, "sampleTxt", {0, 85, -0.5f}, 104, {1.0f, 0.83f, 0.23f, 1.0f});
    // A sum of two numbers from 1 to 8 that is at most 10.
    do {
        // Draws again until the sum has a key: 8 + 5 = 13 is thrown away, 3 + 5 = 8 is kept.
        gate->num1 = Random::Range(1, 9);
        gate->num2 = Random::Range(1, 9);
    } while (gate->num1 + gate->num2 > 10);
    gate->captionTxt->SetText(Localization::getLocalizedString("PopUpParentLock_Caption", true));
    gate->sampleTxt->SetText(std::to_string(gate->num1) + "+" + std::to_string(gate->num2) + "=");
    return gate;
}

void PopUp_ParentLock::OnStart() {
    if (TextMesh* caption = captionTxt.Get()) {
        if (ConfigMain::CurrentLanguage() == "de") {
            // The smaller German size has to be set before Fit, which works on the caption as it
            // then stands.
            caption->SetCharacterSize(45.0f);
        }
        MenuText::Fit(caption, 740.0f, 110.0f);
    }
    for (const Ref<ButtonsMain>& key : numBtnArr) {
        if (ButtonsMain* b = key.Get()) b->OnButtonClick = [this](ButtonsMain* pressed) { OnNumberClick(pressed); };
    }
}

void PopUp_ParentLock::OnNumberClick(ButtonsMain* button) {
    // The first answer decides: a key pressed while the window closes cannot turn a wrong answer
    // into a right one.
    if (IsPopUpHide() || !button) return;
    const std::string& name = button->Owner()->Name();
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // The whole name must be a number: for "8x" the parse stops before the x, so end falls short
    // and the answer counts as wrong.
    const bool right = error == std::errc{} && end == name.data() + name.size() && number == num1 + num2;
    CountAnswer(right);
    // Set before Hide, so the apply action is already in place when the window reports that it has
    // closed. A wrong answer leaves OnPopUpHide as it was.
    if (right) OnPopUpHide = OnPopUpParentLockApply;
    Hide();
}

void PopUp_ParentLock::CountAnswer(bool right) {
    if (right) {
        wrongInARow = 0;
        lockedUntil = 0.0;
        return;
    }
    // The first wrong answer only raises the count to 1. The second reaches 2, starts the wait and
    // sets the count back to 0, so after the wait it again takes two wrong answers to start
    // another.
    if (++wrongInARow >= kWrongAnswersBeforeWait) {
        wrongInARow = 0;
        lockedUntil = Time::RealTimePrecise() + kWaitSeconds;
    }
}

bool PopUp_ParentLock::IsLocked() { return LockRemaining() > 0.0f; }

// Not a plain getter: a remainder above kWaitSeconds, which a wait started on the current clock
// cannot have, also clears the stored wait. With lockedUntil at 50 and the clock back at 5, the
// remainder of 45 exceeds 30 and the gate opens.
float PopUp_ParentLock::LockRemaining() {
    const double remaining = lockedUntil - Time::RealTimePrecise();
    // A clock that went back (a new engine in tests) would otherwise wait far longer than promised.
    if (remaining > kWaitSeconds) {
        lockedUntil = 0.0;
        return 0.0f;
    }
    return remaining > 0.0 ? static_cast<float>(remaining) : 0.0f;
}

void PopUp_ParentLock::ResetForTests() {
    wrongInARow = 0;
    lockedUntil = 0.0;
}

// Reports the sum together with its solution, for instance "3+5" and "8".
void PopUp_ParentLock::DescribeState(State& out) const {
    PopUp_Controller::DescribeState(out);
    out.emplace_back("sum", std::to_string(num1) + "+" + std::to_string(num2));
    out.emplace_back("answer", std::to_string(num1 + num2));
}
