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
#include "app/RunState.h"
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
#include "platform/render/Bounds.h"
#include "platform/render/Camera.h"
#include "teeth/Teeth_Action.h"
#include "teeth/Teeth_General.h"
#include "teeth/Teeth_Skin.h"

using namespace engine;
using menutest::MenuBench;

namespace {

// One gives null unless the active scene holds exactly one UIScrollView, so call this only while
// the menu is loaded. It looks the view up afresh at each call, so it still works after the menu
// has been left and loaded again.
float ContentX(MenuBench& m) { return m.One<UIScrollView>()->Owner()->Position().x; }

}  // namespace

TEST(MainMenuTest, TenLevelCardsEachWithItsDressedTooth) {
    MenuBench m;
    m.OpenMenu();
    const std::vector<MainMenu_LevelButton*> levels = m.All<MainMenu_LevelButton>();
    // An assertion that stops the test, because each index below is cast straight to a
    // GAMES_LEVEL. The order compared is that of All: root objects in turn, each searched through
    // its children.
    ASSERT_EQ(levels.size(), 10u);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(levels[i]->selfLevel, static_cast<GAMES_LEVEL>(i)) << "in the order the games follow one another";
        ASSERT_NE(levels[i]->Script_SelfTeeth(), nullptr);
        EXPECT_FALSE(levels[i]->Script_SelfTeeth()->script_Teeth_Action->IsCanJump());
    }
    // Every picture of the menu is in its atlas: nothing draws as a placeholder or not at all.
    for (AtlasSprite* sprite : m.All<AtlasSprite>()) EXPECT_TRUE(sprite->HasTexture()) << sprite->TextureName();
}

namespace {
bool Overlap(const Bounds& a, const Bounds& b) {
    // The comparisons are strict, so boxes that merely share an edge do not overlap: spans 0 to 10
    // and 10 to 20 fail on 10 < 10. Depth is left out, since a card and a button may lie at
    // different z.
    return a.Min().x < b.Max().x && b.Min().x < a.Max().x && a.Min().y < b.Max().y && b.Min().y < a.Max().y;
}
}  // namespace

// The child's music switch stands large in the lower left corner; the grown-ups' mail and pages stand
// apart in the lower right, together on one tray, smaller and still, yet each at least 7 mm across on
// a 6.5-inch phone (the view's 768 units are its 68 mm), none touching another, the switch or a card:
// at 4:3, 16:9 and 20:9.
TEST(MainMenuTest, TheMusicSwitchHasTheChildsCornerAndTheGrownUpsButtonsTheirOwnApart) {
    // Comes to about 79 units: 768 / 68 is 11.29 units to the millimetre, times 7.
    constexpr float kSevenMillimetres = 7.0f / 68.0f * 768.0f;
    const std::pair<int, int> screens[] = {{2048, 1536}, {1920, 1080}, {2400, 1080}};
    for (const auto& [width, height] : screens) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        RunState::Current().layout = {};  // the layouts measure this shape, not the last one's
        MenuBench m(width, height);
        m.OpenMenu();
        const Camera* camera = Camera::Main();
        ASSERT_NE(camera, nullptr);
        // The orthographic size is half the view's height, and the aspect turns it into half the
        // width. With a half height of 384, 4:3 gives a halfW of 512 and 16:9 about 683. The edges
        // checked below are plus and minus these values, which takes the camera to stand at the
        // origin.
        const float halfW = camera->OrthographicSize() * camera->Aspect(), halfH = camera->OrthographicSize();
        const std::vector<MainMenu_FunctionalButton*> buttons = m.All<MainMenu_FunctionalButton>();
        ASSERT_EQ(buttons.size(), 4u);
        const MainMenu_FunctionalButton* music = nullptr;
        std::vector<const MainMenu_FunctionalButton*> grownUps;
        for (const MainMenu_FunctionalButton* b : buttons) {
            // Sorts the buttons by what they do, not by name. A second button without a gate would
            // overwrite music here, but four buttons in all with three behind the gate leave
            // exactly one for the switch.
            if (b->OpensGate()) {
                grownUps.push_back(b);
            } else {
                music = b;
            }
        }
        ASSERT_NE(music, nullptr);
        ASSERT_EQ(grownUps.size(), 3u);
        const Bounds switchBox = music->selfSprite->WorldBounds();
        // Together with the next check this is a band: the left edge lies less than 60 units
        // inside the screen's edge, and not beyond it. The tray is held to the same band on the
        // right.
        EXPECT_LT(switchBox.Min().x, -halfW + 60.0f) << "in the left corner";
        EXPECT_GT(switchBox.Min().x, -halfW);
        EXPECT_LT(switchBox.center.y, -halfH / 2.0f);
        EXPECT_TRUE(music->IsAnimation) << "the child's switch breathes";
        GameObject* tray = m.Named("GrownUps");
        ASSERT_NE(tray, nullptr);
        const Bounds trayBox = tray->GetComponent<AtlasSprite>()->WorldBounds();
        EXPECT_GT(trayBox.Max().x, halfW - 60.0f) << "in the right corner";
        EXPECT_LT(trayBox.Max().x, halfW);
        EXPECT_GT(trayBox.Min().y, -halfH);
        std::vector<const Renderer*> cards;
        for (const MainMenu_LevelButton* card : m.All<MainMenu_LevelButton>()) cards.push_back(card->Owner()->GetComponent<Renderer>());
        for (std::size_t i = 0; i < grownUps.size(); ++i) {
            const MainMenu_FunctionalButton* b = grownUps[i];
            const Bounds box = b->selfSprite->WorldBounds();
            EXPECT_GE(box.Size().x, kSevenMillimetres) << b->Owner()->Name();
            EXPECT_GE(box.Size().y, kSevenMillimetres) << b->Owner()->Name();
            // With the 79-unit minimum above, this also makes the switch more than about 98.8
            // units wide (79.06 / 0.8).
            EXPECT_LT(box.Size().x, switchBox.Size().x * 0.8f) << "smaller than the child's switch";
            EXPECT_FALSE(b->IsAnimation) << "a grown-up's button keeps still";
            // Two opposite corners inside the tray put the whole box inside it. They borrow the
            // tray's own z, so a button drawn at another depth does not fail the check.
            EXPECT_TRUE(trayBox.Contains({box.Min().x, box.Min().y, trayBox.center.z}) &&
                        trayBox.Contains({box.Max().x, box.Max().y, trayBox.center.z}))
                << b->Owner()->Name() << " on the tray";
            EXPECT_FALSE(Overlap(box, switchBox));
            for (const Renderer* card : cards) EXPECT_FALSE(Overlap(box, card->WorldBounds())) << b->Owner()->Name() << " on a card";
            // Relies on All listing the three from left to right. A button out of that order would
            // give a negative gap and fail, even if nothing touched.
            if (i > 0) {
                EXPECT_GT(box.Min().x - grownUps[i - 1]->selfSprite->WorldBounds().Max().x, 8.0f) << "a gap between them";
            }
        }
    }
}

TEST(MainMenuTest, ALevelCardStartsItsGameThroughTheLoadingSceneAndAnUnbuiltOneComesBack) {
    // A mini-game whose scene is not built yet; its card is "level_" and its scene name with a
    // small first letter.
    const app::GameLevel* unbuilt = nullptr;
    // The row is bound by reference because its address is kept past the loop; a copy would be
    // gone by then.
    for (const app::GameLevel& row : app::MiniGameLevels()) {
        if (!row.builder) {
            unbuilt = &row;
            break;
        }
    }
    if (!unbuilt) GTEST_SKIP() << "every mini-game has its scene";
    std::string card = std::string("level_") + unbuilt->sceneName;
    // "level_" is six characters long, so index 6 is the first letter of the scene's name:
    // "FindItem" becomes "level_findItem". The cast to unsigned char is needed because tolower is
    // undefined for negative values.
    card[6] = static_cast<char>(std::tolower(static_cast<unsigned char>(card[6])));
    // The quotes keep the search below from matching a longer name that merely contains this one.
    const std::string quoted = std::string("'") + unbuilt->sceneName + "'";

    MenuBench m;
    m.OpenMenu();
    // Cleared after the menu has loaded, so that the count at the end covers only what the press
    // sets off.
    Log::Clear();
    // No settling time, so the level can be read and a second card pressed before the scene
    // changes.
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
    // Each match adds one, as true counts as 1. Exactly one line may name the scene: none would
    // hide the failure, more would mean it was tried or told repeatedly.
    for (const Log::Line& line : Log::Lines()) lines += line.text.find(quoted) != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST(MainMenuTest, ADragAlongThePanelThatBeginsOnACardDoesNotStartItsGame) {
    MenuBench m;
    m.OpenMenu();
    GameObject* card = m.Named("level_clean");
    // Taken once, before the list moves, so that the second drag ends on the very pixel where the
    // first began.
    const Vec2 at = m.Px(card);
    m.bench.Drag(at, at + Vec2{-200, 0}, 10);
    m.bench.Drag(at + Vec2{-200, 0}, at, 10);  // and back onto the card
    // Far longer than the 0.25 s between a press and the change of scene, so a game started by
    // mistake would show in the next check.
    m.bench.Seconds(1.5f);
    EXPECT_EQ(m.bench.Eng().Scenes().ActiveSceneName(), "Menu");
    EXPECT_FALSE(m.One<MainMenu_General>() == nullptr);
    // A press that moves a few units and lets go on the card does.
    GameObject* again = m.Named("level_clean");
    // Both ends are worked out from the card's present place, since the drags above may have left
    // the list elsewhere.
    m.bench.Drag(m.Px(again), m.Px(again) + Vec2{4, 0}, 2);
    EXPECT_EQ(Loading_General::loadingLevel(), GAMES_LEVEL::Clean);
}

TEST(MainMenuTest, ThePanelScrollsEndToEndAndKeepsItsPlaceAcrossAGame) {
    MenuBench m;
    m.OpenMenu();
    const float start = ContentX(m);
    // The content starts at the left edge of the view, half the camera's width left of the centre.
    EXPECT_FLOAT_EQ(start, -UsefulFeatures::CameraSize().x / 2.0f);
    for (int i = 0; i < 6; ++i) {
        // Six drags of 900 pixels are 5,400 in all on a screen 1,280 wide, each with a second to
        // come to rest. The check after the loop confirms that the end was reached.
        m.bench.Drag({1100, 360}, {200, 360}, 6);
        m.bench.Seconds(1.0f);
    }
    const UIScrollController* list = m.One<UIScrollController>();
    EXPECT_FLOAT_EQ(list->GetScrolPositionInPercent(), 1.0f) << "the last card reached";
    // Read before leaving, because the game's scene has no menu list to ask. The list pointer
    // above belongs to this visit too and must not be used after the change of scene.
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
    // Finds the object at every call, since reopening the menu builds a new one. The object keeps
    // the name "button_music_on" in both states; only its texture changes.
    auto picture = [&m] { return m.Named("button_music_on")->GetComponent<AtlasSprite>()->TextureName(); };
    EXPECT_EQ(picture(), "music_on");
    m.Press("button_music_on", 0.1f);
    EXPECT_FALSE(ConfigMain::IsPlayMusic());
    // The default is 1, so a setting that was never stored would read as 1 and fail here.
    EXPECT_EQ(ConfigMain::GetInt("isPlayMusic", 1), 0);
    EXPECT_EQ(picture(), "music_off");
    // Still fading out: the switch waits.
    ASSERT_TRUE(AudioController::Instance()->IsMusicPlayNow(MUSIC_TYPE::MAIN_MENU));
    m.Press("button_music_on", 0.1f);
    EXPECT_FALSE(ConfigMain::IsPlayMusic());
    // Time for the fade to end; the next line makes sure of it, or the press after it would be
    // ignored like the one before.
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
    // One wrong answer does not lock the gate; a second in a row would, and the right answer below
    // would then meet a resting gate.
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
    m.Key(Key::Escape, 0.7f);  // the button's press, then the fade to the cover
    EXPECT_EQ(m.bench.Eng().Scenes().ActiveSceneName(), "Loading");
    m.bench.Seconds(3.0f);
    EXPECT_EQ(m.bench.Eng().Scenes().ActiveSceneName(), "Menu");
    EXPECT_FALSE(m.bench.Eng().QuitRequested());
}

TEST(MainMenuTest, TheMailLinksTextsAreEscapedWithASpaceAsPercent20) {
    // The escaping works on UTF-8 bytes, so one letter can give two groups: "ä" is C3 A4. A
    // literal plus must become %2B, and a space must not become a plus, which a mail subject would
    // show as it stands.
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
    // The second round comes back within the same run, so a greeting given only once a run would
    // fail.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        m.bench.Load("Menu");
        // Two frames instead of OpenMenu's half second, so the sounds are checked just as the
        // greeting begins.
        m.bench.Frames(2);
        AudioController* audio = AudioController::Instance();
        EXPECT_TRUE(audio->IsSoundPlayNow(SOUND_TYPE::GREETING));
        EXPECT_FALSE(audio->IsSoundPlayNow(SOUND_TYPE::MOCKING));
    }
}
