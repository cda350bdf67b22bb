// The windows over the menu: the parental gate in front of every address, the rate prompt and its
// counters across runs, one window at a time, closing once.
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>

#include "localization/Localization.h"
#include "menu/MainMenu_ButtonsController.h"
#include "menu/MainMenu_FunctionalButton.h"
#include "menu/MenuBench.h"
#include "menu/PopUp_FadeController.h"
#include "platform/core/Log.h"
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
        // A right key pressed while a wrong answer closes the gate changes nothing.
        m.Press(link);
        PopUp_ParentLock* gate = m.One<PopUp_ParentLock>();
        ASSERT_NE(gate, nullptr);
        const int sum = gate->Num1() + gate->Num2();
        m.bench.Click(m.Px(MenuBench::Find(gate->Owner(), std::to_string(sum % 10 + 1))));
        m.bench.Click(m.Px(MenuBench::Find(gate->Owner(), std::to_string(sum))));
        m.bench.Seconds(0.8f);
        EXPECT_TRUE(m.opened.empty());
        // The wait after two wrong answers in a row is not what this test is about.
        PopUp_ParentLock::ResetForTests();
    }
    ASSERT_TRUE(m.opened.empty());

    // Only a right answer opens, and then exactly the address of the button.
    for (const char* link : kLinkButtons) {
        m.Press(link);
        m.AnswerGate(true);
    }
    ASSERT_EQ(m.opened.size(), 3u);
    EXPECT_EQ(m.opened[0], "mailto:support@quillmere.com?subject=Pebble%20Parade&body=");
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
    // Mashing the buttons and the back key meanwhile opens nothing at all.
    for (int i = 0; i < 5; ++i) {
        for (const char* link : kLinkButtons) m.Press(link, 0.1f);
        m.Key(Key::Escape, 0.1f);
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

TEST(PopUpTest, EveryGateAsksASumFrom2To10OfTwoNumbersFrom1To8) {
    MenuBench m;
    m.OpenMenu();
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 400; ++i) {
        PopUp_ParentLock* gate = PopUp_ParentLock::Create();
        ASSERT_GE(gate->Num1(), 1);
        ASSERT_LE(gate->Num1(), 8);
        ASSERT_GE(gate->Num2(), 1);
        ASSERT_LE(gate->Num2(), 8);
        ASSERT_LE(gate->Num1() + gate->Num2(), 10);
        EXPECT_EQ(gate->sampleTxt->Text(), std::to_string(gate->Num1()) + "+" + std::to_string(gate->Num2()) + "=");
        seen.insert({gate->Num1(), gate->Num2()});
        GameObject::Destroy(gate->Owner());
    }
    EXPECT_EQ(seen.size(), 43u) << "every pair with a sum of at most 10 comes up";
    m.bench.Frames(1);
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
        Localization::setLanguageCode("en");
    }
}
