// Links on a desktop: "Rate now" past the gate leads to the game's web page where no store app
// takes market: links, and a link that does not open says so in the menu and in the log.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "MenuBench.h"
#include "app/StoreController.h"
#include "app/StoreInterface.h"
#include "menu/LinkNotice.h"
#include "menu/MainMenu_ButtonsController.h"
#include "platform/core/Log.h"
#include "platform/storage/UrlOpener.h"

using menutest::MenuBench;

namespace {

// Rates through the prompt and the gate, as a grown-up does.
void RateThroughTheGate(MenuBench& m) {
    MainMenu_ButtonsController* buttons = m.One<MainMenu_ButtonsController>();
    ASSERT_NE(buttons, nullptr);
    buttons->Rate();
    m.bench.Seconds(0.7f);
    m.Press("rateBtn");
    ASSERT_NE(m.One<PopUp_ParentLock>(), nullptr);
    m.AnswerGate(true);
}

struct SchemeCheck {
    explicit SchemeCheck(bool storeApp) {
        engine::UrlOpener::SetSchemeCheckForTests([storeApp](const std::string& scheme) {
            return scheme != "market" || storeApp;
        });
    }
    ~SchemeCheck() { engine::UrlOpener::SetSchemeCheckForTests({}); }
};

TEST(LinkOnTheDesktopTest, StoreLinksGoToTheWebPageWhereNoStoreAppTakesThem) {
    struct Case {
        bool storeApp;
        std::string expected;
    };
    for (const Case& c : {Case{true, "market://details?id=com.quillmere.grinwick"}, Case{false, StoreInterface::WebPage()}}) {
        SCOPED_TRACE(c.storeApp);
        MenuBench m;
        SchemeCheck check(c.storeApp);
        m.OpenMenu();
        RateThroughTheGate(m);
        ASSERT_EQ(m.opened.size(), 1u);
        EXPECT_EQ(m.opened[0], c.expected);
        EXPECT_EQ(engine::Log::Contains("no store app here takes market://details?id=com.quillmere.grinwick"), !c.storeApp);
        // The makers' other games lead to the same page.
        StoreController::OtherApps();
        ASSERT_EQ(m.opened.size(), 2u);
        EXPECT_EQ(m.opened[1].starts_with("market:"), c.storeApp) << m.opened[1];
    }
    EXPECT_TRUE(StoreInterface::WebPage().starts_with("https://"));
}

TEST(LinkOnTheDesktopTest, ALinkThatDidNotOpenSaysSoPastTheGateAndTheLogSaysWhy) {
    MenuBench m;
    SchemeCheck check(false);
    engine::UrlOpener::SetHandlerForTests([&m](const std::string& url) {
        m.opened.push_back(url);
        return false;  // the desktop's opener failed
    });
    m.OpenMenu();
    LinkNotice* notice = m.One<LinkNotice>();
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->IsShown()) << "nothing to tell before a link";
    RateThroughTheGate(m);
    ASSERT_EQ(m.opened.size(), 1u);
    EXPECT_TRUE(notice->IsShown()) << "the grown-up who asked sees that nothing opened";
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Error, "could not open " + StoreInterface::WebPage()));
    engine::GameObject* text = MenuBench::Find(notice->Owner(), "text");
    ASSERT_NE(text, nullptr);
    const engine::Vec2 at = m.Px(text);
    EXPECT_TRUE(at.x > 0 && at.x < 1280 && at.y > 0 && at.y < 720) << "on the screen";
    m.bench.Seconds(LinkNotice::kShownSeconds + 0.5f);
    EXPECT_FALSE(notice->IsShown()) << "and it goes after a while";
}

// The real opener on a desktop without xdg-open: it fails at once, saying why, instead of
// reporting an address opened that nothing took.
TEST(LinkOnTheDesktopTest, WithoutAnOpenerOnThePathTheLinkFailsWithTheReason) {
    engine::UrlOpener::SetHandlerForTests({});
    const char* old = std::getenv("PATH");
    const std::string saved = old ? old : "";
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / ("grinwick-no-opener-" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    setenv("PATH", empty.c_str(), 1);
    engine::UrlOpener::TakeFailure();
    EXPECT_FALSE(engine::UrlOpener::Open("https://quillmere.com/grinwick"));
    EXPECT_FALSE(engine::UrlOpener::CanOpenScheme("market")) << "no xdg-mime to ask, so no store app";
    const std::string reason = engine::UrlOpener::TakeFailure();
    EXPECT_NE(reason.find("xdg-open is not installed"), std::string::npos) << reason;
    EXPECT_TRUE(engine::UrlOpener::TakeFailure().empty()) << "told once";
    setenv("PATH", saved.c_str(), 1);
    std::filesystem::remove_all(empty);
}

}  // namespace
