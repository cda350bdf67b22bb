/*
 * Checks how DataFolder::Path picks the game's data folder: a folder set by the test, then the one
 * SDL names, then one under HOME, then one under the temporary folder. The choice is steered
 * through environment variables and the outcome read from the path, the disk and the log. Path
 * keeps its answer between calls, so it is reset around each test, and variables must be set
 * before the first call.
 */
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
        // An empty path drops the test folder, so the next Path call works the folder out from the
        // environment.
        DataFolder::SetPathForTests("");
    }
    // Later tests must not inherit a folder under this test's temporary folder.
    void TearDown() override { DataFolder::SetPathForTests(""); }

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

TEST_F(DataFolderTest, AsksSdlOnceAndKeepsTheAnswer) {
    ScopedEnv xdg("XDG_DATA_HOME", temp_ / "xdg");
    const std::string path = DataFolder::Path();
    EXPECT_EQ(path, temp_ / "xdg/quillmere/grinwick/");
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_FALSE(Log::Contains(Log::Level::Error, "DataFolder"));

    // The second guard saved temp_ / "xdg" as the old value. Guards are destroyed in reverse
    // order, so the variable passes back through that value to the one from before the test.
    ScopedEnv moved("XDG_DATA_HOME", temp_ / "elsewhere");
    EXPECT_EQ(DataFolder::Path(), path);
}

TEST_F(DataFolderTest, FallsBackToHomeWhenSdlFails) {
    // A regular file where the data folder's parent should be: SDL cannot
    // create the folder, nor can the XDG fallback.
    temp_.Write("blocker", "file");
    ScopedEnv xdg("XDG_DATA_HOME", temp_ / "blocker");
    ScopedEnv home("HOME", temp_ / "home");

    EXPECT_EQ(DataFolder::Path(), temp_ / "home/.local/share/quillmere/grinwick/");
    EXPECT_TRUE(fs::is_directory(temp_ / "home/.local/share/quillmere/grinwick"));
    EXPECT_TRUE(Log::Contains(Log::Level::Error, "DataFolder"));
}

TEST_F(DataFolderTest, FallsBackToTemporaryFolderWithoutHome) {
    // With neither variable set there is no home to build on, so the folder lands directly under
    // TMPDIR, and the log warns about it.
    ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
    ScopedEnv home("HOME", std::nullopt);
    ScopedEnv tmp("TMPDIR", temp_.Path().string());

    EXPECT_EQ(DataFolder::Path(), temp_ / "grinwick/");
    EXPECT_TRUE(fs::is_directory(temp_ / "grinwick"));
    EXPECT_TRUE(Log::Contains(Log::Level::Error, "may not be kept"));
}

}  // namespace
}  // namespace engine
