/*
 * Checks that UrlOpener passes on only well-formed addresses of a few schemes, and that each
 * attempt leaves a fitting log line. The fixture installs a handler that records the address
 * instead of opening it, so an empty record proves that a refused address got no further. The
 * handler is static state and must be taken out again after each test. The last test does so
 * early, to run the real system opener against a script of its own.
 */
#include "platform/storage/UrlOpener.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        // The lambda holds a pointer to this fixture, so it must not outlive it; TearDown replaces
        // it with an empty one.
        UrlOpener::SetHandlerForTests([this](const std::string& url) {
            opened_.push_back(url);
            return handlerResult_;
        });
    }
    void TearDown() override { UrlOpener::SetHandlerForTests({}); }

    std::vector<std::string> opened_;
    // Read when the handler is called, so a test may change it after SetUp has installed the
    // handler.
    bool handlerResult_ = true;
};

TEST_F(UrlOpenerTest, PassesTheGamesOwnAddressesUnchanged) {
    for (const std::string url : {
             "market://details?id=com.quillmere.grinwick",
             "market://details?id=com.quillmere.zumbly.grinwick",
             "market://search?q=pub:Quillmere+Games",
             "market://details?id=com.ambertoll.hopmeadow",
             "mailto:help@example.com?subject=Pebble+Parade&body=",
             "https://example.com/privacy?lang=de#top",
             "http://example.com",
         }) {
        SCOPED_TRACE(url);
        opened_.clear();
        Log::Clear();
        EXPECT_TRUE(UrlOpener::Open(url));
        // One entry, equal to the input: the handler was called once and the address was not
        // rewritten on the way.
        EXPECT_EQ(opened_, std::vector<std::string>{url});
        EXPECT_TRUE(Log::Contains(Log::Level::Info, url));
    }
}

TEST_F(UrlOpenerTest, RefusesEverythingElse) {
    // The list covers other schemes, leading dashes that a command would take for options, schemes
    // in the wrong case, schemes with nothing or no host behind them, and blanks, control
    // characters and bytes beyond ASCII. The entry with a length of 38 hides a second address
    // behind a zero byte: 19 characters, the zero, then 18 more. Without the length the string
    // would end at the zero and be a valid address.
    for (const std::string& url : {
             std::string(""),
             std::string("file:///etc/passwd"),
             std::string("javascript:alert(1)"),
             std::string("intent://scan#Intent;end"),
             std::string("ftp://example.com"),
             std::string("--help"),
             std::string("-https://example.com"),
             std::string("example.com"),
             std::string("MARKET://details?id=x"),
             std::string("Https://example.com"),
             std::string("market:"),
             std::string("mailto:"),
             std::string("https:"),
             std::string("https://"),
             std::string("https:///etc/passwd"),
             std::string("http:example.com"),
             std::string(" https://example.com"),
             std::string("https://example.com/a b"),
             std::string("https://example.com\n"),
             std::string("https://example.com\tx"),
             std::string("https://example.com\x7F"),
             std::string("https://example.com/\xC3\xA9"),
             std::string("https://example.com\0file:///etc/passwd", 38),
             std::string("marketing:x"),
         }) {
        // PrintToString escapes control characters, so that a failing case is readable in the
        // output.
        SCOPED_TRACE(testing::PrintToString(url));
        Log::Clear();
        EXPECT_FALSE(UrlOpener::Open(url));
        EXPECT_TRUE(Log::Contains(Log::Level::Error, "refused"));
        EXPECT_FALSE(Log::Contains(Log::Level::Info, "opening"));
    }
    EXPECT_TRUE(opened_.empty());
}

// The line break must appear as the four characters \x0A, or the rest of the address would look
// like a log entry of its own.
TEST_F(UrlOpenerTest, RefusalLogLineStaysOnOneLine) {
    EXPECT_FALSE(UrlOpener::Open("https://x\ninjected"));
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines().front().text.find('\n'), std::string::npos);
    EXPECT_TRUE(Log::Contains(Log::Level::Error, "https://x\\x0Ainjected"));
}

// The address is valid here and the handler fails. It is asked once, without a retry, and its
// result is handed back to the caller.
TEST_F(UrlOpenerTest, FailureToOpenIsLoggedAndReturned) {
    handlerResult_ = false;
    EXPECT_FALSE(UrlOpener::Open("market://details?id=com.quillmere.grinwick"));
    EXPECT_EQ(opened_.size(), 1u);
    EXPECT_TRUE(Log::Contains(Log::Level::Error, "could not open market://details?id=com.quillmere.grinwick"));
}

// The first handler still uses its captured `this` after it has replaced itself, so Open has to
// keep the running function alive until it returns. The replacement takes effect with the next
// call.
TEST_F(UrlOpenerTest, HandlerMayReplaceItselfWhileRunning) {
    UrlOpener::SetHandlerForTests([this](const std::string& url) {
        UrlOpener::SetHandlerForTests([this](const std::string& next) {
            opened_.push_back("second " + next);
            return true;
        });
        opened_.push_back("first " + url);
        return true;
    });
    EXPECT_TRUE(UrlOpener::Open("https://a.example"));
    EXPECT_TRUE(UrlOpener::Open("https://b.example"));
    EXPECT_EQ(opened_, (std::vector<std::string>{"first https://a.example", "second https://b.example"}));
}

#ifdef __linux__
// The system opener, with a stand-in for the desktop's "xdg-open" first on
// PATH that records the arguments it got. The address is full of characters
// a shell would act on: it must still arrive as one untouched argument.
TEST_F(UrlOpenerTest, SystemOpenerGetsTheAddressAsOneArgument) {
    TempFolder temp;
    const std::string record = temp / "record.txt";
    // This file appears only if a shell acts on one of the `touch` commands in the address.
    const std::string pwned = temp / "pwned";
    // Records the number of arguments and then the first one, each on its own line.
    const std::string script = temp.Write("bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$GRINWICK_URL_RECORD\"\n");
    fs::permissions(script, fs::perms::owner_all);

    const char* oldPath = std::getenv("PATH");
    // Copied, because the pointer from getenv may no longer be valid once PATH is set.
    const std::string savedPath = oldPath ? oldPath : "";
    ::setenv("PATH", ((temp / "bin") + ":" + savedPath).c_str(), 1);
    ::setenv("GRINWICK_URL_RECORD", record.c_str(), 1);
    // The opener runs detached from a short-lived child; as the subreaper this
    // process inherits it and can wait for it instead of polling a clock.
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);

    // ${IFS} stands in for a blank, which Open would refuse; a shell would expand it and run the
    // commands.
    const std::string url = "https://example.com/?a=1;touch${IFS}" + pwned + "&b=$(touch${IFS}" + pwned + ")|`id`'\"";
    // An empty handler brings back the system opener in place of the fixture's recorder.
    UrlOpener::SetHandlerForTests({});
    bool opened = UrlOpener::Open(url);
    // Goes on until no child is left, so the script has finished writing its record before it is
    // read.
    while (::waitpid(-1, nullptr, 0) > 0 || errno == EINTR) {
    }

    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
    ::setenv("PATH", savedPath.c_str(), 1);
    ::unsetenv("GRINWICK_URL_RECORD");

    EXPECT_TRUE(opened);
    EXPECT_EQ(TempFolder::Read(record), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(pwned));
}
#endif

}  // namespace
}  // namespace engine
