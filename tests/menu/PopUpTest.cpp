// The windows over the menu: the parental gate in front of every address, the rate prompt and its
// counters across runs, one window at a time, closing once.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/RunState.h"
#include "localization/Localization.h"
#include "menu/MainMenu_ButtonsController.h"
#include "menu/MainMenu_FunctionalButton.h"
#include "menu/MenuBench.h"
#include "menu/PopUp_FadeController.h"
#include "platform/core/Log.h"
#include "platform/render/AtlasSprite.h"
#include "platform/render/TextMesh.h"

using namespace engine;
using menutest::MenuBench;

namespace {

const char* const kLinkButtons[] = {"button_mail", "button_page_vk", "button_page_fb"};

}  // namespace

TEST(PopUpTest, NoAddressOpensOnAnyPathWithoutARightAnswerAtTheGate) {
    MenuBench m;
    m.OpenMenu();
    for (const char* link : kLinkButtons) {
        SCOPED_TRACE(link);
        // A wrong answer, the close button, the back key: each closes the gate and opens nothing.
        m.Press(link);
        m.AnswerGate(false);
        EXPECT_FALSE(m.AnyWindow());
        m.Press(link);
        m.Press("buttonClose");
        m.Press(link);
        m.Key(Key::Escape);
        EXPECT_FALSE(m.AnyWindow());
        EXPECT_TRUE(m.opened.empty());
        // A right answer typed while a wrong one closes the gate changes nothing.
        m.Press(link);
        PopUp_ParentLock* gate = m.One<PopUp_ParentLock>();
        ASSERT_NE(gate, nullptr);
        const std::string answer = std::to_string(gate->Answer());
        m.TypeOnGate(std::to_string(gate->Answer() + 1) + "k" + answer + "k");
        EXPECT_TRUE(m.opened.empty());
        // The wait after two wrong answers in a row is not what this test is about.
        RunState::Current().popUps.gateWrongInARow = 0, RunState::Current().popUps.gateLockedUntil = 0.0;
    }
    ASSERT_TRUE(m.opened.empty());

    // Only a right answer opens, and then exactly the address of the button.
    for (const char* link : kLinkButtons) {
        m.Press(link);
        m.AnswerGate(true);
    }
    ASSERT_EQ(m.opened.size(), 3u);
    EXPECT_EQ(m.opened[0], "mailto:support@quillmere.com?subject=Grinwick&body=") << "the mail names this game";
    EXPECT_EQ(m.opened[1], "https://vk.com/quillmeregames");
    EXPECT_EQ(m.opened[2], "https://www.facebook.com/quillmeregames");
}

TEST(PopUpTest, TheRatePromptsRateAnswerOpensTheStoreOnlyThroughTheGate) {
    for (const bool right : {false, true}) {
        SCOPED_TRACE(right);
        MenuBench m;
        m.OpenMenu();
        MainMenu_ButtonsController* buttons = m.One<MainMenu_ButtonsController>();
        ASSERT_NE(buttons, nullptr);
        buttons->Rate();
        m.bench.Seconds(0.7f);
        m.Press("rateBtn");
        EXPECT_TRUE(PopUp_RateApp::IsRateNotShow()) << "rating once is enough";
        ASSERT_NE(m.One<PopUp_ParentLock>(), nullptr) << "the gate follows the closed prompt";
        m.AnswerGate(right);
        if (right) {
            ASSERT_EQ(m.opened.size(), 1u);
            EXPECT_EQ(m.opened[0], "market://details?id=com.quillmere.grinwick");
        } else {
            EXPECT_TRUE(m.opened.empty());
        }
    }
}

TEST(PopUpTest, TwoWrongAnswersInARowMakeTheGateWaitHalfAMinuteWithAClockOnItsButtons) {
    MenuBench m;
    m.OpenMenu();
    m.Press("button_mail");
    m.AnswerGate(false);
    m.Press("button_page_fb");
    m.AnswerGate(false);
    EXPECT_TRUE(PopUp_ParentLock::IsLocked());
    m.bench.Frames(1);
    for (MainMenu_FunctionalButton* b : m.All<MainMenu_FunctionalButton>()) {
        SCOPED_TRACE(b->Owner()->Name());
        const bool opensGate = b->OpensGate();
        EXPECT_EQ(b->IsDisable(), opensGate) << "the gate's buttons rest, the music switch does not";
        EXPECT_EQ(b->waitClock && b->waitClock->ActiveSelf(), opensGate);
    }
    // Mashing the buttons meanwhile opens nothing at all.
    for (int i = 0; i < 5; ++i) {
        for (const char* link : kLinkButtons) m.Press(link, 0.1f);
    }
    EXPECT_FALSE(m.AnyWindow());
    m.bench.Seconds(26.0f);
    EXPECT_TRUE(PopUp_ParentLock::IsLocked()) << "still within the 30 s";
    m.bench.Seconds(2.0f);
    EXPECT_FALSE(PopUp_ParentLock::IsLocked());
    m.bench.Frames(1);
    EXPECT_FALSE(m.Named("clock")->ActiveSelf());
    m.Press("button_mail");
    m.AnswerGate(true);
    EXPECT_EQ(m.opened.size(), 1u) << "and after the wait a right answer opens";
    EXPECT_TRUE(m.opened.size() == 1 && m.opened[0].starts_with("mailto:"));
}

TEST(PopUpTest, ARightAnswerBetweenTwoWrongOnesMeansNoWait) {
    MenuBench m;
    m.OpenMenu();
    for (const bool right : {false, true, false}) {
        m.Press("button_mail");
        m.AnswerGate(right);
    }
    EXPECT_FALSE(PopUp_ParentLock::IsLocked());
    EXPECT_EQ(PopUp_ParentLock::WrongInARow(), 1);
}

TEST(PopUpTest, TheBackKeyInTheRestShowsTheClockAndAsksOnceTheRestIsOver) {
    MenuBench m;
    m.OpenMenu();
    for (int i = 0; i < 2; ++i) {
        m.Press("button_mail");
        m.AnswerGate(false);
    }
    ASSERT_TRUE(PopUp_ParentLock::IsLocked());
    m.Key(Key::Escape);
    PopUp_ParentLock* gate = m.One<PopUp_ParentLock>();
    ASSERT_NE(gate, nullptr) << "the back key opens the gate in the rest too";
    EXPECT_TRUE(gate->IsResting());
    EXPECT_TRUE(gate->waitClock->ActiveInHierarchy());
    EXPECT_FALSE(gate->keypad->ActiveInHierarchy()) << "no key to press while it rests";
    EXPECT_EQ(gate->waitTxt->Text(), "0:29") << "the clock shows the seconds left";
    // A tap where the keys were does nothing.
    m.bench.Click(m.Px(gate->okBtn->Owner()));
    m.bench.Seconds(0.3f);
    ASSERT_EQ(m.One<PopUp_ParentLock>(), gate);
    EXPECT_FALSE(gate->IsPopUpHide());

    // The rest runs out with the window open: it asks its question, and a right answer leaves.
    m.bench.Seconds(29.0f);
    EXPECT_FALSE(gate->IsResting());
    EXPECT_TRUE(gate->keypad->ActiveInHierarchy());
    EXPECT_FALSE(gate->waitClock->ActiveInHierarchy());
    m.AnswerGate(true);
    EXPECT_TRUE(m.bench.Eng().QuitRequested());
    EXPECT_TRUE(m.opened.empty());
}

TEST(PopUpTest, TheRestingGateClosesLikeAnyWindowAndTheBackKeyStillLeavesAfterTheRest) {
    MenuBench m;
    m.OpenMenu();
    for (int i = 0; i < 2; ++i) {
        m.Press("button_page_vk");
        m.AnswerGate(false);
    }
    m.Key(Key::Escape);
    ASSERT_NE(m.One<PopUp_ParentLock>(), nullptr);
    m.Key(Key::Escape);
    EXPECT_FALSE(m.AnyWindow()) << "the back key closes the resting gate";
    m.bench.Seconds(30.0f);
    m.Key(Key::Escape);
    PopUp_ParentLock* gate = m.One<PopUp_ParentLock>();
    ASSERT_NE(gate, nullptr);
    EXPECT_FALSE(gate->IsResting());
    m.AnswerGate(true);
    EXPECT_TRUE(m.bench.Eng().QuitRequested());
}

TEST(PopUpTest, AnAnswerIsTwoDigitsAndOkAndAnythingElseIsWrong) {
    struct Case {
        const char* what;
        // 'a' and 'b': the answer's digits; 'x': a digit other than the answer's first; 'e': erase;
        // 'k': OK.
        const char* keys;
        bool opens;
    };
    const Case cases[] = {
        {"the answer and OK", "abk", true},
        {"OK alone", "k", false},
        {"one digit and OK", "ak", false},
        {"a third digit", "abx", false},
        {"a wrong first digit", "xbk", false},
        {"a slip erased", "xeabk", true},
        {"both digits erased and typed again", "abeeabk", true},
        {"erase on empty boxes", "eabk", true},
    };
    MenuBench m;
    m.OpenMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunState::Current().popUps.gateWrongInARow = 0, RunState::Current().popUps.gateLockedUntil = 0.0;
        m.opened.clear();
        m.Press("button_mail");
        PopUp_ParentLock* gate = m.One<PopUp_ParentLock>();
        ASSERT_NE(gate, nullptr);
        const std::string answer = std::to_string(gate->Answer());
        ASSERT_EQ(answer.size(), 2u);
        std::string keys;
        for (const char* k = c.keys; *k; ++k) {
            switch (*k) {
                case 'a': keys += answer[0]; break;
                case 'b': keys += answer[1]; break;
                case 'x': keys += static_cast<char>('0' + (answer[0] - '0' + 1) % 10); break;
                default: keys += *k;
            }
        }
        m.TypeOnGate(keys);
        EXPECT_FALSE(m.AnyWindow()) << keys;
        EXPECT_EQ(m.opened.size(), c.opens ? 1u : 0u) << keys;
        EXPECT_EQ(PopUp_ParentLock::WrongInARow(), c.opens ? 0 : 1) << keys;
    }
}

TEST(PopUpTest, ARandomKeyMashAlmostNeverGetsThroughTheGate) {
    MenuBench m;
    m.OpenMenu();
    // A random button of the window at every tap, the close button among them, until the window
    // has decided. Two digits and OK out of thirteen buttons: about one window in 1,800 lets a mash
    // through (the old sum, one key of ten, let one in ten through).
    std::mt19937 rng(20270104);
    constexpr int kWindows = 600;
    int passes = 0;
    for (int w = 0; w < kWindows; ++w) {
        RunState::Current().popUps.gateWrongInARow = 0, RunState::Current().popUps.gateLockedUntil = 0.0;
        PopUp_ParentLock* gate = PopUp_ParentLock::Create();
        m.bench.Frames(1);
        const std::vector<ButtonsMain*> buttons = gate->Owner()->GetComponentsInChildren<ButtonsMain>();
        ASSERT_EQ(buttons.size(), 13u) << "ten digits, erase, OK and close";
        for (int tap = 0; tap < 100 && !gate->IsPopUpHide(); ++tap) {
            ButtonsMain* b = buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(rng)];
            b->OnButtonClick(b);
        }
        ASSERT_TRUE(gate->IsPopUpHide()) << "a mash always ends the window";
        // A right answer hands the gate's action to the end of the slide out.
        if (gate->OnPopUpHide) ++passes;
        GameObject::Destroy(gate->Owner());
        RunState::Current().popUps.open = false;
    }
    m.bench.Frames(1);
    Time::SetTimeScale(1.0f);
    // At one in 1,800, 600 windows let one through now and then; five or more come by chance about
    // once in 30,000 runs, while the old gate would let about 60 through. (tools/automation/gate-mash
    // measures the rate through the automation channel.)
    EXPECT_LT(passes, 5) << passes << " of " << kWindows << " windows";
}

TEST(PopUpTest, EveryGateAsksAProductWithATwoDigitAnswerInWords) {
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 3000; ++i) {
        const auto [a, b] = PopUp_ParentLock::DrawQuestion();
        ASSERT_GE(a, 2);
        ASSERT_LE(a, 9);
        ASSERT_GE(b, 2);
        ASSERT_LE(b, 9);
        ASSERT_GE(a * b, 10);
        seen.insert({a, b});
    }
    // The 64 pairs of 2 to 9 less the six whose product has one digit.
    EXPECT_EQ(seen.size(), 58u) << "every pair with a two-digit product comes up";

    MenuBench m;
    m.OpenMenu();
    for (int i = 0; i < 20; ++i) {
        PopUp_ParentLock* gate = PopUp_ParentLock::Create();
        EXPECT_GE(gate->Answer(), 10);
        EXPECT_EQ(gate->sampleTxt->Text(), PopUp_ParentLock::QuestionText(gate->Num1(), gate->Num2()));
        GameObject::Destroy(gate->Owner());
    }
    m.bench.Frames(1);

    const std::pair<const char*, const char*> questions[] = {
        {"en", "What is seven times six?"},
        {"ru", "Сколько будет семь умножить на шесть?"},
        {"de", "Wie viel ist sieben mal sechs?"},
        {"es", "¿Cuánto es siete por seis?"},
        {"fr", "Combien font sept fois six ?"},
    };
    for (const auto& [lang, question] : questions) {
        Localization::setLanguageCode(lang);
        EXPECT_EQ(PopUp_ParentLock::QuestionText(7, 6), question) << lang;
    }
    Localization::setLanguageCode("en");
}

TEST(PopUpTest, OneWindowAtATimeAndTheGameIsPausedUnderIt) {
    MenuBench m;
    m.OpenMenu();
    m.Press("button_mail");
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    PopUp_FadeController* fade = m.One<PopUp_FadeController>();
    ASSERT_NE(fade, nullptr);
    EXPECT_NEAR(fade->Opacity(), 200.0f / 255.0f, 1e-3f) << "the scene behind is dimmed";
    // The other buttons are not tagged for windows: they do not even hear the press.
    m.Press("button_page_vk");
    m.Press("level_findItem");
    EXPECT_EQ(m.All<PopUp_Controller>().size(), 1u);
    EXPECT_EQ(m.bench.Eng().Scenes().ActiveSceneName(), "Menu");
    // Nor does a second request from code.
    m.One<MainMenu_ButtonsController>()->ShowPopUpParentLock([](PopUp_Controller*) {});
    m.bench.Frames(1);
    EXPECT_EQ(m.All<PopUp_Controller>().size(), 1u);
    m.Key(Key::Escape);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(m.AnyWindow());
}

TEST(PopUpTest, TheCloseButtonAndTheBackKeyTogetherCloseTheWindowOnce) {
    MenuBench m;
    m.OpenMenu();
    // A release on `button` of the prompt and the back key in the same frame.
    auto both = [&m](const char* button) {
        m.One<MainMenu_ButtonsController>()->Rate();
        m.bench.Seconds(0.7f);
        const Vec2 at = m.Px(m.Named(button));
        m.bench.MouseMove(at);
        m.bench.MouseDown(at);
        m.bench.App().QueueInput([at] {
            Input::FeedMouseButton(0, false, at);
            Input::FeedKey(Key::Escape, true);
        });
        m.bench.Frames(1);
        m.bench.App().QueueInput([] { Input::FeedKey(Key::Escape, false); });
        m.bench.Seconds(0.8f);
    };
    both("buttonClose");
    EXPECT_FALSE(m.AnyWindow());
    EXPECT_EQ(PopUp_RateApp::CurEventsUntilPrompt(), 0);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    // The rate answer and the back key: the prompt closes once, so the gate after it comes once.
    both("rateBtn");
    EXPECT_EQ(m.All<PopUp_ParentLock>().size(), 1u);
    EXPECT_EQ(m.All<PopUp_RateApp>().size(), 0u);
}

// The counters are read from a file anyone can edit: at either end of the range they neither wrap
// nor overflow, and one below zero counts as none.
TEST(PopUpTest, TheRatePromptsStoredCountersSaturate) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        const char* key;
        int stored;
        int usesAfter;    // UsesUntilPrompt after a run starts and the menu counts one visit
        int eventsAfter;  // EventsUntilPrompt after the same
        bool asks;
    };
    const Case cases[] = {
        {"UsesUntilPrompt", kMax, kMax, 1, false},
        {"UsesUntilPrompt", kMin, 1, 1, false},
        {"EventsUntilPrompt", kMax, 1, kMax, false},
        {"EventsUntilPrompt", kMin, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
        MenuBench m;
        ConfigMain::SetInt(c.key, c.stored);
        MenuBench::NewRun();
        EXPECT_EQ(PopUp_RateApp::IsRateNow(), c.asks);
        EXPECT_EQ(PopUp_RateApp::CurUsesUntilPrompt(), c.usesAfter);
        EXPECT_EQ(ConfigMain::GetInt("UsesUntilPrompt", -1), c.usesAfter);
        EXPECT_EQ(PopUp_RateApp::CurEventsUntilPrompt(), c.eventsAfter);
        EXPECT_EQ(ConfigMain::GetInt("EventsUntilPrompt", -1), c.eventsAfter);
    }
    // At the top of both, a second run asks, and a visit after keeps both where they are.
    MenuBench m;
    ConfigMain::SetInt("UsesUntilPrompt", kMax);
    ConfigMain::SetInt("EventsUntilPrompt", kMax);
    MenuBench::NewRun();
    EXPECT_TRUE(PopUp_RateApp::IsRateNow());
    EXPECT_TRUE(PopUp_RateApp::IsRateNow());
    EXPECT_EQ(ConfigMain::GetInt("UsesUntilPrompt", -1), kMax);
    EXPECT_EQ(ConfigMain::GetInt("EventsUntilPrompt", -1), kMax);
}

TEST(PopUpTest, TheRatePromptCountsVisitsAcrossRunsAndStopsForGoodAfterAnAnswer) {
    MenuBench m;
    auto visit = [&m] {
        m.OpenMenu();
        return m.One<PopUp_RateApp>() != nullptr;
    };
    // The first run never asks.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(visit()) << "run 1, visit " << i;
    EXPECT_EQ(ConfigMain::GetInt("UsesUntilPrompt", 0), 1);
    EXPECT_EQ(ConfigMain::GetInt("EventsUntilPrompt", 0), 4);

    // The next run asks at once: the visits of the first one count.
    MenuBench::NewRun();
    ASSERT_TRUE(visit());
    EXPECT_EQ(PopUp_RateApp::CurUsesUntilPrompt(), 2);
    m.Press("remindBtn");
    EXPECT_EQ(ConfigMain::GetInt("EventsUntilPrompt", -1), 0);
    EXPECT_FALSE(visit());
    EXPECT_FALSE(visit());
    ASSERT_TRUE(visit()) << "back at the third visit after reminding";

    // The back key starts the counting again, like the close button.
    m.Key(Key::Escape);
    EXPECT_EQ(ConfigMain::GetInt("EventsUntilPrompt", -1), 0);
    EXPECT_FALSE(visit());
    EXPECT_FALSE(visit());
    ASSERT_TRUE(visit());

    m.Press("declideBtn");
    EXPECT_EQ(ConfigMain::GetInt("RateNotShow", 0), 1);
    EXPECT_TRUE(m.opened.empty()) << "declining opens nothing";
    for (int run = 0; run < 2; ++run) {
        MenuBench::NewRun();
        for (int i = 0; i < 4; ++i) EXPECT_FALSE(visit()) << "never again, in no later run";
    }
}

TEST(PopUpTest, TheWindowsTextsComeFromTheTablesAndFitTheirPanelInEveryLanguage) {
    for (const char* lang : {"en", "ru", "de", "es", "fr"}) {
        SCOPED_TRACE(lang);
        MenuBench m;
        m.OpenMenu();
        Localization::setLanguageCode(lang);
        ConfigMain::SetCurrentLanguage(lang);
        PopUp_ParentLock* gate = PopUp_ParentLock::Create();
        PopUp_RateApp* rate = PopUp_RateApp::Create();
        m.bench.Frames(1);
        EXPECT_EQ(gate->captionTxt->Text().find("[NULL]"), std::string::npos);
        EXPECT_EQ(gate->sampleTxt->Text().find("[NULL]"), std::string::npos);
        EXPECT_EQ(gate->sampleTxt->Text().find('{'), std::string::npos) << "both numbers are filled in";
        EXPECT_LE(gate->sampleTxt->Width() * gate->sampleTxt->Owner()->LossyScale().x, 780.0f + 1.0f);
        for (TextMesh* t : {gate->captionTxt.Get(), rate->descriptionTxt.Get()}) {
            EXPECT_LE(t->Width() * t->Owner()->LossyScale().x, 740.0f + 1.0f) << t->Text();
        }
        for (TextMesh* t : {rate->rateBtnTxt.Get(), rate->remindBtnTxt.Get(), rate->declideBtnTxt.Get()}) {
            EXPECT_LE(t->Width(), 490.0f + 1.0f) << t->Text();
            EXPECT_EQ(t->Text().find('\n'), std::string::npos) << "one line on a button";
            EXPECT_FALSE(t->Text().empty());
        }
        if (std::string(lang) == "de") {
            EXPECT_LE(gate->captionTxt->CharacterSize(), 45.0f);
        }
        // The rate prompt's answers stand apart, one under the other, below the question: a pill's
        // body is 110 of its art's 140 units high, centred on its pivot.
        float above = rate->descriptionTxt->WorldBounds().Min().y;
        for (const ButtonsMain* b : {rate->rateBtn.Get(), rate->remindBtn.Get(), rate->declideBtn.Get()}) {
            const float half = 55.0f * b->Owner()->GetComponent<AtlasSprite>()->Scale().y;
            const float y = b->Owner()->Position().y;
            EXPECT_GE(above - (y + half), 20.0f) << b->Owner()->Name() << ": a clear gap above it";
            above = y - half;
        }
        Localization::setLanguageCode("en");
    }
}
