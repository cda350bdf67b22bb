#pragma once

#include <string>
#include <utility>
#include <vector>

#include "input/ButtonsMain.h"
#include "menu/PopUp_Controller.h"
#include "platform/core/Ref.h"
#include "platform/render/TextMesh.h"

// The parental gate: a grown-up's task ("What is seven times six?", written in words in the game's
// language) whose two-digit answer is typed on a keypad and confirmed with OK. A right answer closes
// the window and then runs `OnPopUpParentLockApply`; a wrong one only closes it. Only the first
// answer of a window counts.
//
// Why so strict: a child mashing keys must not find the way out. An answer is two digits and OK, and
// anything else decides against it (OK before two digits, a third digit), so a random key a tap
// passes about once in 1,350 windows; the keypad's erase key only takes back a digit. On top of
// that, two wrong answers in a row make the gate rest 30 s (real time) before it asks again; a right
// answer clears the count. The buttons that open the gate show a small clock meanwhile, and a gate
// opened during the rest (the back key, which has no button to carry a clock) shows the clock on its
// own panel and asks its question when the rest is over.
class PopUp_ParentLock : public PopUp_Controller {
public:
    static constexpr int kWrongAnswersBeforeWait = 2;
    static constexpr float kWaitSeconds = 30.0f;
    static constexpr int kAnswerDigits = 2;

    // After the window closed with the right answer.
    actionPopUpEvent OnPopUpParentLockApply;

    // Set by the template: the instruction, the question in words, the typed digits (one text per
    // box) and the rest's clock with its seconds.
    engine::Ref<engine::TextMesh> captionTxt, sampleTxt, waitTxt;
    std::vector<engine::Ref<engine::TextMesh>> digitTxt;
    engine::Ref<engine::GameObject> keypad, waitClock;
    // The digit keys; each key's object is named by its digit.
    std::vector<engine::Ref<ButtonsMain>> numBtnArr;
    engine::Ref<ButtonsMain> eraseBtn, okBtn;

    // The gate from its template, in the scene being shown, with a new question; it shows at once.
    static PopUp_ParentLock* Create();

    // The question's two factors, from 2 to 9 with a product of two digits.
    int Num1() const { return num1; }
    int Num2() const { return num2; }
    int Answer() const { return num1 * num2; }
    // The digits typed so far.
    const std::string& Typed() const { return typed; }
    // Whether this window shows the rest's clock instead of its question.
    bool IsResting() const { return resting; }

    // A new question's two factors: each from 2 to 9, their product two digits (10 to 81).
    static std::pair<int, int> DrawQuestion();
    // The question as the game's language writes it, from the localized tables.
    static std::string QuestionText(int a, int b);

    // Whether the gate waits after wrong answers, and for how many more seconds.
    static bool IsLocked();
    static float LockRemaining();
    // Wrong answers in a row so far.
    static int WrongInARow() { return RunWrongInARow(); }

    void DescribeState(State& out) const override;

protected:
    void OnStart() override;
    void Update() override;

private:
    void OnDigit(ButtonsMain* button);
    void OnErase();
    void OnOk();
    void Decide(bool right);
    void ShowTyped();
    void SetResting(bool rest);
    void ShowRest();
    bool Answering() const { return !IsPopUpHide() && !resting; }
    static void CountAnswer(bool right);

    int num1 = 0;
    int num2 = 0;
    std::string typed;
    bool resting = false;

    // The run's wrong answers in a row, and the real time (seconds since the engine started) until
    // which the gate waits (0: no wait): RunState::popUps.
    static int& RunWrongInARow();
    static double& RunLockedUntil();
};
