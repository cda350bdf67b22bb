#include "platform/storage/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "TempFolder.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the test's lifetime, then puts back what was there.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        // The old value is copied before Set runs, because setenv may invalidate the pointer
        // getenv returned. A variable that was not set leaves old_ empty, and the destructor then
        // unsets it again.
        if (const char* old = std::getenv(name)) old_ = old;
        Set(value);
    }
    ~ScopedEnv() { Set(old_); }
    // A copy would put the old value back a second time, possibly over a newer one.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Set(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name_, value->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    // Only the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        DataFolder::SetPathForTests("");
        // Never the machine's real home: a test that loses HOME gets the account home it sets.
        DataFolder::SetAccountHomeForTests(std::string());
    }
    // Later tests must not inherit a folder under this test's temporary folder.
    void TearDown() override {
        DataFolder::SetPathForTests("");
        DataFolder::SetAccountHomeForTests(std::nullopt);
    }

    TempFolder temp_;
};

TEST_F(DataFolderTest, PathForTestsEndsWithSlashAndExists) {
    DataFolder::SetPathForTests(temp_ / "data");
    EXPECT_EQ(DataFolder::Path(), temp_ / "data/");
    EXPECT_TRUE(fs::is_directory(temp_ / "data"));
    // A path that already ends in a slash does not get a second one.
    DataFolder::SetPathForTests(temp_ / "given/");
    EXPECT_EQ(DataFolder::Path(), temp_ / "given/");
}

TEST_F(DataFolderTest, ChoosesOnceAndKeepsTheAnswer) {
    ScopedEnv xdg("XDG_DATA_HOME", temp_ / "xdg");
    const std::string path = DataFolder::Path();
    EXPECT_EQ(path, temp_ / "xdg/quillmere/grinwick/");
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_FALSE(Log::Contains(Log::Level::Error, "DataFolder"));

    ScopedEnv moved("XDG_DATA_HOME", temp_ / "elsewhere");
    EXPECT_EQ(DataFolder::Path(), path);
}

TEST_F(DataFolderTest, FallsBackToHomeWhenTheXdgFolderCannotBeMade) {
    // A regular file where the data folder's parent should be.
    temp_.Write("blocker", "file");
    ScopedEnv xdg("XDG_DATA_HOME", temp_ / "blocker");
    ScopedEnv home("HOME", temp_ / "home");

    EXPECT_EQ(DataFolder::Path(), temp_ / "home/.local/share/quillmere/grinwick/");
    EXPECT_TRUE(fs::is_directory(temp_ / "home/.local/share/quillmere/grinwick"));
    EXPECT_TRUE(Log::Contains(Log::Level::Error, "DataFolder"));
}

// The XDG rules ignore a relative value; a relative or missing HOME is no home either, and the
// account's own record names the folder then.
TEST_F(DataFolderTest, RelativeValuesAreIgnoredAndTheAccountNamesTheHome) {
    struct Case {
        const char* what;
        std::optional<std::string> xdg, home, account;
        std::string expected;  // under the test's folder
    };
    const Case cases[] = {
        {"relative XDG_DATA_HOME", "xdg", temp_ / "home", std::nullopt, "home/.local/share/quillmere/grinwick/"},
        {"empty XDG_DATA_HOME", "", temp_ / "home", std::nullopt, "home/.local/share/quillmere/grinwick/"},
        {"no HOME", std::nullopt, std::nullopt, temp_ / "account", "account/.local/share/quillmere/grinwick/"},
        {"relative HOME", "data", "home", temp_ / "account", "account/.local/share/quillmere/grinwick/"},
    };
    fs::create_directories(temp_ / "account");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataFolder::SetPathForTests("");
        DataFolder::SetAccountHomeForTests(c.account.value_or(std::string()));
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(DataFolder::Path(), temp_ / c.expected);
        EXPECT_FALSE(fs::exists(fs::current_path() / "xdg")) << "nothing lands where the game was started";
    }
}

// No home at all: a folder of this run, only for this user, under a name no one can guess (a shared,
// predictable /tmp/grinwick/ would let another user read the photo or plant the settings).
TEST_F(DataFolderTest, WithoutAnyHomeAPrivateFolderOfItsOwn) {
    ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
    ScopedEnv home("HOME", std::nullopt);
    ScopedEnv tmp("TMPDIR", temp_.Path().string());

    const std::string first = DataFolder::Path();
    EXPECT_EQ(first.rfind(temp_ / "grinwick-", 0), 0u) << first;
    EXPECT_NE(first, temp_ / "grinwick/");
    ASSERT_TRUE(fs::is_directory(first));
    EXPECT_EQ(fs::status(first).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_TRUE(Log::Contains(Log::Level::Error, "may not be kept"));
    DataFolder::SetPathForTests("");
    EXPECT_NE(DataFolder::Path(), first) << "another run, another name";
}

}  // namespace
}  // namespace engine
