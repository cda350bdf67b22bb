// The menu as a child meets it: the level cards on their scroll list, the functional buttons, a
// level chosen, the music switch, and the back key that asks a grown-up before the game ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "app/ConfigMain.h"
#include "app/GameLevels.h"
#include "app/Loading_General.h"
#include "app/UsefulFeatures.h"
#include "audio/AudioController.h"
#include "menu/MainMenu_ButtonsController.h"
#include "menu/MainMenu_FunctionalButton.h"
#include "menu/MainMenu_General.h"
#include "menu/MainMenu_LevelButton.h"
#include "menu/MenuBench.h"
#include "menu/UIScrollView.h"
#include "platform/core/Log.h"
#include "platform/render/AtlasSprite.h"
#include "teeth/Teeth_Action.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"

using namespace engine;
using menutest::MenuBench;

namespace {

float ContentX(MenuBench& m) { return m.One<UIScrollView>()->Owner()->Position().x; }

}  // namespace

TEST(MainMenuTest, TenLevelCardsEachWithItsDressedToothAndFourButtonsInFiveEqualGaps) {
    MenuBench m;
    m.OpenMenu();
    const std::vector<MainMenu_LevelButton*> levels = m.All<MainMenu_LevelButton>();
    ASSERT_EQ(levels.size(), 10u);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(levels[i]->selfLevel, static_cast<GAMES_LEVEL>(i)) << "in the order the games follow one another";
        ASSERT_NE(levels[i]->Script_SelfTeeth(), nullptr);
        EXPECT_FALSE(levels[i]->Script_SelfTeeth()->script_Teeth_Action->IsCanJump());
    }
    // Every picture of the menu is in its atlas: nothing draws as a placeholder or not at all.
    for (AtlasSprite* sprite : m.All<AtlasSprite>()) EXPECT_TRUE(sprite->HasTexture()) << sprite->TextureName();

    const std::vector<MainMenu_FunctionalButton*> buttons = m.All<MainMenu_FunctionalButton>();
    ASSERT_EQ(buttons.size(), 4u);
    const float width = UsefulFeatures::CameraSize().x;
    float left = -width / 2.0f;
    std::vector<float> gaps;
    for (MainMenu_FunctionalButton* b : buttons) {
        const float x = b->Owner()->Position().x;
        gaps.push_back(x - b->Width() / 2.0f - left);
        left = x + b->Width() / 2.0f;
    }
    gaps.push_back(width / 2.0f - left);
    for (float g : gaps) EXPECT_NEAR(g, gaps.front(), 0.01f);
    EXPECT_NEAR(gaps.front(), (width - 4 * buttons.front()->Width()) / 5.0f, 0.01f);
}

TEST(MainMenuTest, ALevelCardStartsItsGameThroughTheLoadingSceneAndAnUnbuiltOneComesBack) {
    // A mini-game whose scene is not built yet; its card is "level_" and its scene name with a
    // small first letter.
    const app::GameLevel* unbuilt = nullptr;
    for (const app::GameLevel& row : app::MiniGameLevels()) {
        if (!row.builder) {
            unbuilt = &row;
            break;
        }
    }
    if (!unbuilt) GTEST_SKIP() << "every mini-game has its scene";
    std::string card = std::string("level_") + unbuilt->sceneName;
    card[6] = static_cast<char>(std::tolower(static_cast<unsigned char>(card[6])));
    const std::string quoted = std::string("'") + unbuilt->sceneName + "'";

    MenuBench m;
    m.OpenMenu();
    Log::Clear();
    m.Press(card, 0.0f);
    EXPECT_EQ(Loading_General::loadingLevel(), unbuilt->level);
    // A second card within the 0.25 s changes nothing: every button is disabled.
    m.Press("level_memory", 0.0f);
    for (MainMenu_LevelButton* b : m.All<MainMenu_LevelButton>()) EXPECT_TRUE(b->IsDisable());
    EXPECT_EQ(Loading_General::loadingLevel(), unbuilt->level);
    m.bench.Seconds(0.3f);
    EXPECT_EQ(m.bench.Eng().Scenes().ActiveSceneName(), "Loading");
    m.bench.Seconds(3.0f);
    EXPECT_EQ(m.bench.Eng().Scenes().ActiveSceneName(), "Menu") << "never a black screen";
    int lines = 0;
    for (const Log::Line& line : Log::Lines()) lines += line.text.find(quoted) != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST(MainMenuTest, ADragAlongThePanelThatBeginsOnACardDoesNotStartItsGame) {
    MenuBench m;
    m.OpenMenu();
    GameObject* card = m.Named("level_clean");
    const Vec2 at = m.Px(card);
    m.bench.Drag(at, at + Vec2{-200, 0}, 10);
    m.bench.Drag(at + Vec2{-200, 0}, at, 10);  // and back onto the card
    m.bench.Seconds(1.5f);
    EXPECT_EQ(m.bench.Eng().Scenes().ActiveSceneName(), "Menu");
    EXPECT_FALSE(m.One<MainMenu_General>() == nullptr);
    // A press that moves a few units and lets go on the card does.
    GameObject* again = m.Named("level_clean");
    m.bench.Drag(m.Px(again), m.Px(again) + Vec2{4, 0}, 2);
    EXPECT_EQ(Loading_General::loadingLevel(), GAMES_LEVEL::Clean);
}

TEST(MainMenuTest, ThePanelScrollsEndToEndAndKeepsItsPlaceAcrossAGame) {
    MenuBench m;
    m.OpenMenu();
    const float start = ContentX(m);
    EXPECT_FLOAT_EQ(start, -UsefulFeatures::CameraSize().x / 2.0f);
    for (int i = 0; i < 6; ++i) {
        m.bench.Drag({1100, 360}, {200, 360}, 6);
        m.bench.Seconds(1.0f);
    }
    const UIScrollController* list = m.One<UIScrollController>();
    EXPECT_FLOAT_EQ(list->GetScrolPositionInPercent(), 1.0f) << "the last card reached";
    const float end = ContentX(m);
    m.Press("level_memory", 0.0f);
    m.bench.Seconds(4.0f);
    ASSERT_EQ(m.bench.Eng().Scenes().ActiveSceneName(), "Memory");
    m.Press("btnMainMenu", 4.0f);
    ASSERT_EQ(m.bench.Eng().Scenes().ActiveSceneName(), "Menu");
    m.bench.Seconds(0.5f);
    EXPECT_FLOAT_EQ(ContentX(m), end) << "back where the child left it";
}

TEST(MainMenuTest, TheMusicSwitchShowsAndStoresItsStateAndWaitsForAFadeToEnd) {
    MenuBench m;
    m.OpenMenu();
    auto picture = [&m] { return m.Named("button_music_on")->GetComponent<AtlasSprite>()->TextureName(); };
    EXPECT_EQ(picture(), "music_on");
    m.Press("button_music_on", 0.1f);
    EXPECT_FALSE(ConfigMain::IsPlayMusic());
    EXPECT_EQ(ConfigMain::GetInt("isPlayMusic", 1), 0);
    EXPECT_EQ(picture(), "music_off");
    // Still fading out: the switch waits.
    ASSERT_TRUE(AudioController::Instance()->IsMusicPlayNow(MUSIC_TYPE::MAIN_MENU));
    m.Press("button_music_on", 0.1f);
    EXPECT_FALSE(ConfigMain::IsPlayMusic());
    m.bench.Seconds(3.0f);
    ASSERT_FALSE(AudioController::Instance()->IsMusicPlayNow(MUSIC_TYPE::MAIN_MENU));
    m.Press("button_music_on", 0.1f);
    EXPECT_TRUE(ConfigMain::IsPlayMusic());
    EXPECT_EQ(picture(), "music_on");
    EXPECT_TRUE(AudioController::Instance()->IsMusicPlayNow(MUSIC_TYPE::MAIN_MENU));

    // A menu that comes back with the music off shows it off.
    m.Press("button_music_on", 0.1f);
    m.OpenMenu();
    EXPECT_EQ(picture(), "music_off");
}

TEST(MainMenuTest, TheBackKeyAsksTheGateBeforeTheProgramEnds) {
    MenuBench m;
    m.OpenMenu();
    m.Key(Key::Escape);
    ASSERT_NE(m.One<PopUp_ParentLock>(), nullptr);
    m.AnswerGate(false);
    EXPECT_FALSE(m.bench.Eng().QuitRequested()) << "a wrong answer keeps the game going";
    m.Key(Key::Escape);
    m.AnswerGate(true);
    EXPECT_TRUE(m.bench.Eng().QuitRequested());
    EXPECT_TRUE(m.opened.empty());
}

TEST(MainMenuTest, InAMiniGameTheBackKeyGoesHomeLikeTheHomeButton) {
    MenuBench m;
    m.OpenMenu();
    m.Press("level_findItem", 0.0f);
    m.bench.Seconds(3.5f);
    ASSERT_EQ(m.bench.Eng().Scenes().ActiveSceneName(), "FindItem");
    m.bench.Seconds(1.5f);
    m.Key(Key::Escape, 0.5f);
    EXPECT_EQ(m.bench.Eng().Scenes().ActiveSceneName(), "Loading");
    m.bench.Seconds(3.0f);
    EXPECT_EQ(m.bench.Eng().Scenes().ActiveSceneName(), "Menu");
    EXPECT_FALSE(m.bench.Eng().QuitRequested());
}

TEST(MainMenuTest, TheMailLinksTextsAreEscapedWithASpaceAsPercent20) {
    const std::pair<const char*, const char*> cases[] = {
        {"Grinwick", "Grinwick"},
        {"Grinwick feedback", "Grinwick%20feedback"},
        {"a+b&c=d?", "a%2Bb%26c%3Dd%3F"},
        {"Zähne", "Z%C3%A4hne"},
        {"", ""},
    };
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(MainMenu_ButtonsController::MyEscapeURL(text), escaped) << text;
    }
}

TEST(MainMenuTest, EveryVisitIsGreetedWithAFriendlyHelloNotATaunt) {
    MenuBench m;
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        m.bench.Load("Menu");
        m.bench.Frames(2);
        AudioController* audio = AudioController::Instance();
        EXPECT_TRUE(audio->IsSoundPlayNow(SOUND_TYPE::GREETING));
        EXPECT_FALSE(audio->IsSoundPlayNow(SOUND_TYPE::MOCKING));
    }
}
