#include <unistd.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "TempFolder.h"
#include "platform/core/Log.h"
#include "platform/storage/PicturesFolder.h"
#include "platform/storage/ShareSheet.h"

using engine::PicturesFolder;
using engine::ShareSheet;

namespace {

// Sets environment variables for one test and puts the old values back.
class Env {
public:
    void Set(const char* name, const std::optional<std::string>& value) {
        // Only the first Set of a name saves the old value. A later Set of the same name would
        // otherwise record the test's own value and restore that.
        if (saved_.find(name) == saved_.end()) {
            const char* old = std::getenv(name);
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~Env() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

private:
    // An empty optional means the variable was not set before, so the destructor unsets it rather
    // than leaving an empty string.
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST(PicturesFolderTest, TheFolderComesFromTheEnvironmentTheUserDirsFileOrHome) {
    TempFolder temp;
    struct Case {
        const char* what;
        std::optional<std::string> pictures;  // $XDG_PICTURES_DIR
        std::optional<std::string> userDirs;  // the XDG_PICTURES_DIR line's value in user-dirs.dirs
        std::string expected;
    };
    const std::string home = temp / "home";
    const Case cases[] = {
        {"the variable", "/srv/pictures", std::nullopt, "/srv/pictures/"},
        {"a relative variable is not trusted", "pictures", std::nullopt, home + "/Pictures/"},
        {"the user-dirs file under $HOME", std::nullopt, "$HOME/Bilder", home + "/Bilder/"},
        {"the user-dirs file, absolute", std::nullopt, "/data/photos", "/data/photos/"},
        {"a path that climbs out is not trusted", std::nullopt, "$HOME/../etc", home + "/Pictures/"},
        {"another variable is not expanded", std::nullopt, "$XDG_DATA_HOME/p", home + "/Pictures/"},
        {"nothing set", std::nullopt, std::nullopt, home + "/Pictures/"},
    };
    for (const Case& c : cases) {
        Env env;
        env.Set("HOME", home);
        env.Set("XDG_PICTURES_DIR", c.pictures);
        env.Set("XDG_CONFIG_HOME", temp / "config");
        std::filesystem::remove_all(temp / "config");
        if (c.userDirs) temp.Write("config/user-dirs.dirs", "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"" + *c.userDirs + "\"\n");
        EXPECT_EQ(PicturesFolder::Path(), c.expected) << c.what;
    }
    {
        // A FIFO in the user-dirs file's place is not waited on: home's folder it is.
        Env env;
        env.Set("HOME", home);
        env.Set("XDG_PICTURES_DIR", std::nullopt);
        env.Set("XDG_CONFIG_HOME", temp / "config");
        std::filesystem::remove_all(temp / "config");
        std::filesystem::create_directories(temp / "config");
        ASSERT_EQ(::mkfifo((temp / "config/user-dirs.dirs").c_str(), 0644), 0);
        EXPECT_EQ(PicturesFolder::Path(), home + "/Pictures/");
    }
    PicturesFolder::SetPathForTests(temp / "override");
    EXPECT_EQ(PicturesFolder::Path(), temp / "override/") << "a test's folder wins";
    PicturesFolder::SetPathForTests("");
}

TEST(ShareSheetTest, ACopyGetsAFreshNameEachTimeAndAMissingOrReadOnlyFolderKeepsNone) {
    TempFolder temp;
    const std::string photo = temp.Write("data/screenShot.png", "picture bytes");
    // Only the path is set here. The folder itself is not created, which is what the first step
    // relies on.
    PicturesFolder::SetPathForTests(temp / "Pictures");

    // 1. No Pictures folder: nothing is made, one line says so.
    engine::Log::Clear();
    EXPECT_EQ(ShareSheet::Share(photo, "link", "Grinwick", "Grinwick"), "");
    EXPECT_FALSE(std::filesystem::exists(temp / "Pictures"));

    // 2. Two shares within a second keep two copies.
    std::filesystem::create_directories(temp / "Pictures");
    const std::string first = ShareSheet::Share(photo, "link", "Grinwick", "Grinwick");
    const std::string second = ShareSheet::Share(photo, "link", "Grinwick", "Grinwick");
    // Stops here if a copy failed, since file_size below would throw on an empty path.
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    for (const std::string& copy : {first, second}) {
        // The Grinwick folder did not exist before the first share, so Share makes it inside
        // Pictures.
        EXPECT_EQ(std::filesystem::path(copy).parent_path(), std::filesystem::path(temp / "Pictures/Grinwick"));
        // "picture bytes" is 13 bytes long, so each copy is complete.
        EXPECT_EQ(std::filesystem::file_size(copy), 13u);
    }

    // 3. The game's folder cannot be made (a file stands in its place; unlike a read-only folder this
    // holds for root too): no copy, one line, the file left as it was.
    std::filesystem::remove_all(temp / "Pictures/Grinwick");
    temp.Write("Pictures/Grinwick", "not a folder");
    // Cleared so that the count below covers this share alone.
    engine::Log::Clear();
    EXPECT_EQ(ShareSheet::Share(photo, "link", "Grinwick", "Grinwick"), "");
    std::size_t lines = 0;
    // Adds 1 for each line that mentions "Pictures"; other log lines do not count.
    for (const auto& line : engine::Log::Lines()) lines += line.text.find("Pictures") != std::string::npos;
    EXPECT_EQ(lines, 1u);
    // "not a folder" is 12 bytes, so the file in the way was neither replaced nor written to.
    EXPECT_EQ(std::filesystem::file_size(temp / "Pictures/Grinwick"), 12u);
    // With the file gone, a refusal in the next step can only come from the folder's permissions.
    std::filesystem::remove(temp / "Pictures/Grinwick");

    // 4. A folder the user may not write to (root may write anywhere, so only for others).
    if (::geteuid() != 0) {
        std::filesystem::remove_all(temp / "Pictures/Grinwick");
        ::chmod((temp / "Pictures").c_str(), 0555);
        // Mode 0555 takes write permission from the owner too, so the Grinwick folder cannot be
        // made inside Pictures.
        EXPECT_EQ(ShareSheet::Share(photo, "link", "Grinwick", "Grinwick"), "");
        ::chmod((temp / "Pictures").c_str(), 0755);
    }
    PicturesFolder::SetPathForTests("");
}

// A process id that stood for a process a moment ago and stands for none now.
pid_t GonePid() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

void Age(const std::string& file, int seconds) {
    const std::filesystem::file_time_type now = std::filesystem::file_time_type::clock::now();
    std::filesystem::last_write_time(file, now - std::chrono::seconds(seconds));
}

// Only what a killed copy of ours left goes: our names, a writer that is gone, and older than a
// minute (a copy of another machine sharing the folder may be under way). Time is moved by setting
// the files' times, never waited for.
TEST(ShareSheetTest, TheUnfinishedCopiesOfKilledRunsGoAndNothingElse) {
    TempFolder temp;
    PicturesFolder::SetPathForTests(temp / "Pictures");
    const std::string dead = std::to_string(GonePid());
    const std::string alive = std::to_string(::getpid());
    struct Case {
        std::string name;
        int age;
        bool goes;
    };
    const Case cases[] = {
        {"Grinwick 2027-01-04 10-00-00.png.tmp-" + dead + "-2654435761", 120, true},
        {"Grinwick 2027-01-04 10-00-00 2.png.tmp-" + dead + "-7", 61 + 30, true},
        {"Grinwick 2027-01-04 10-00-01.png.tmp-" + dead + "-7", 10, false},     // young: may be under way
        {"Grinwick 2027-01-04 10-00-02.png.tmp-" + alive + "-7", 120, false},   // its writer runs
        {"Holiday 2027-01-04 10-00-00.png.tmp-" + dead + "-7", 120, false},     // not our name
        {"Grinwick 2027-01-04 10-00-03.jpg.tmp-" + dead + "-7", 120, false},    // not a copy of ours
        {"Grinwick 2027-01-04 10-00-04.png.tmp-" + dead + "-7b", 120, false},   // not our pattern
        {"Grinwick 2027-01-04 10-00-05.png.tmp-" + dead + "-", 120, false},
        {"Grinwick 2027-01-04 10-00-06.png", 120, false},                       // a finished copy
    };
    for (const Case& c : cases) {
        temp.Write("Pictures/Grinwick/" + c.name, "part of a picture");
        Age(temp / ("Pictures/Grinwick/" + c.name), c.age);
    }
    // A link of our pattern is not a file of ours, whatever it points to.
    const std::string link = "Grinwick 2027-01-04 10-00-07.png.tmp-" + dead + "-7";
    std::filesystem::create_symlink(temp / ("Pictures/Grinwick/" + cases[0].name), temp / ("Pictures/Grinwick/" + link));

    EXPECT_EQ(ShareSheet::RemoveStaleCopies("Grinwick", "Grinwick"), 2);
    for (const Case& c : cases) {
        EXPECT_EQ(std::filesystem::exists(temp / ("Pictures/Grinwick/" + c.name)), !c.goes) << c.name;
    }
    EXPECT_TRUE(std::filesystem::is_symlink(temp / ("Pictures/Grinwick/" + link)));
    EXPECT_EQ(ShareSheet::RemoveStaleCopies("Grinwick", "Grinwick"), 0);
    PicturesFolder::SetPathForTests("");
}

}  // namespace
