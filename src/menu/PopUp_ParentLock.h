#pragma once

#include <vector>

#include "input/ButtonsMain.h"
#include "menu/PopUp_Controller.h"
#include "platform/core/Ref.h"
#include "platform/render/TextMesh.h"

// The parental gate: a small sum ("3+5=") that a grown-up solves before the game opens anything
// outside itself. A right answer closes the window and then runs `OnPopUpParentLockApply`; a wrong
// one only closes it. Only the first answer of a window counts.
//
// So that a child cannot mash it open (a sum has nine possible answers), two wrong answers in a
// row make the gate wait 30 s (real time) before it can be opened again; a right answer clears the
// count. The buttons that open the gate show a small clock meanwhile.
class PopUp_ParentLock : public PopUp_Controller {
public:
    static constexpr int kWrongAnswersBeforeWait = 2;
    static constexpr float kWaitSeconds = 30.0f;

    // After the window closed with the right answer.
    actionPopUpEvent OnPopUpParentLockApply;

    // Set by the template.
    engine::Ref<engine::TextMesh> captionTxt, sampleTxt;
    // Each button's object is named by its number in decimal digits.
    std::vector<engine::Ref<ButtonsMain>> numBtnArr;

    // The gate from its template, in the scene being shown, with a new sum; it shows at once.
    static PopUp_ParentLock* Create();

    int Num1() const { return num1; }
    int Num2() const { return num2; }

    // Whether the gate waits after wrong answers, and for how many more seconds.
    static bool IsLocked();
    static float LockRemaining();
    // Wrong answers in a row so far.
    static int WrongInARow() { return wrongInARow; }
    // Forgets the answers and the wait (tests).
    static void ResetForTests();

    void DescribeState(State& out) const override;

protected:
    void OnStart() override;

private:
    void OnNumberClick(ButtonsMain* button);
    static void CountAnswer(bool right);

    int num1 = 0;
    int num2 = 0;

    static int wrongInARow;
    // Real time (seconds since the engine started) until which the gate waits; 0: no wait.
    static double lockedUntil;
};
