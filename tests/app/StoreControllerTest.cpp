/*
 * Checks which links StoreController hands to the system for the rating page, the publisher's
 * other games and the cross-promoted app, under different store types. The fixture puts a handler
 * into UrlOpener that records a link and returns a settable result, so the tests compare the
 * recorded list and nothing really opens. The chosen store is run-wide state in RunState, so the
 * fixture resets it before and after a test.
 */
#include "app/RunState.h"
#include "app/StoreController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/UrlOpener.h"

using engine::Log;
using engine::UrlOpener;

namespace {

// Records what the store would open instead of opening it.
class StoreControllerTest : public ::testing::Test {
protected:
    StoreControllerTest() {
        Log::SetEcho(false);
        Log::Clear();
        RunState::Current().store = {};
        UrlOpener::SetHandlerForTests([this](const std::string& url) {
            opened.push_back(url);
            return opens;
        });
    }
    ~StoreControllerTest() override {
        // The handler captures this fixture, so it has to go before the members do; a link opened
        // later would otherwise be written to a destroyed vector.
        UrlOpener::SetHandlerForTests(nullptr);
        RunState::Current().store = {};
    }

    std::vector<std::string> opened;
    // What the handler reports back for a link; false stands for a system with nothing to open it.
    bool opens = true;
};

}  // namespace

TEST_F(StoreControllerTest, EachStoreLinksToItsOwnPageThePublisherAndTheOtherApp) {
    struct Case {
        StoreController::STORE_TYPE store;
        const char* appId;
    };
    const Case cases[] = {
        {StoreController::googlePlay, "com.quillmere.grinwick"},
        {StoreController::zumbly, "com.quillmere.zumbly.grinwick"},
    };
    for (const Case& c : cases) {
        RunState::Current().store = {};
        StoreController::SetStoreType(c.store);
        opened.clear();
        EXPECT_EQ(StoreController::GetAppID(), c.appId);
        StoreController::Rate();
        StoreController::OtherApps();
        StoreController::Cross();
        // Compares the whole list, so it also proves that the three calls opened one link apiece,
        // in call order.
        EXPECT_EQ(opened, (std::vector<std::string>{
                              std::string("market://details?id=") + c.appId,
                              "market://search?q=pub:Quillmere+Games",
                              "market://details?id=com.ambertoll.hopmeadow",
                          }))
            << c.appId;
    }
}

TEST_F(StoreControllerTest, ThePublishersSpacesBecomePlusSignsAndTheLinkPassesTheOpener) {
    EXPECT_EQ(StoreController::PublisherName(), "Quillmere Games");
    EXPECT_EQ(StoreController::PublisherQuery(), "Quillmere+Games");
    // Spaces are replaced one for one, neither trimmed nor merged: the third name has one in
    // front, two in the middle and one at the end, and gets four plus signs.
    const std::pair<const char*, const char*> cases[] = {
        {"Quillmere Games", "Quillmere+Games"}, {"Solo", "Solo"}, {" Two  Gaps ", "+Two++Gaps+"}, {"", ""}};
    for (const auto& [name, query] : cases) EXPECT_EQ(StoreController::PublisherQuery(name), query) << name;
    EXPECT_TRUE(UrlOpener::IsAllowed("market://search?q=pub:" + StoreController::PublisherQuery()))
        << "the build's publisher name must be printable";
}

TEST_F(StoreControllerTest, AHuaweiBuildOpensNothing) {
    StoreController::SetStoreType(StoreController::huawei);
    StoreController::Rate();
    StoreController::OtherApps();
    StoreController::Cross();
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(Log::Contains(Log::Level::Info, "no store links"));
    EXPECT_EQ(StoreController::GetAppID(), "com.quillmere.grinwick") << "the share text still names the game";
}

TEST_F(StoreControllerTest, ALinkTheSystemCannotOpenIsLoggedAndNothingElseIsTried) {
    opens = false;  // as on a desktop, where nothing opens market: links
    StoreController::Rate();
    // No store type is set in this test, so the link comes from the reset state, whose app id
    // equals that of the googlePlay case.
    EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=com.quillmere.grinwick"}));
    EXPECT_TRUE(Log::Contains(Log::Level::Error, "market://details?id=com.quillmere.grinwick"));
}
