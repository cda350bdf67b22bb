/*
 * Checks how Resources turns a slash-separated path, with or without its extension, into a file
 * under one root folder. Each test runs on a fresh tree that SetUp writes before it hands the root
 * over; a test that adds files of its own sets the root again before it looks for them. Answers
 * are checked from several sides: the path found, the content loaded and the lines left in Log.
 * Root and log are static state that outlives a test, so the fixture resets them.
 */
#include "platform/storage/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
protected:
    // The tree must be complete before SetRoot, and the log is cleared last so that nothing logged
    // while preparing counts against a test that expects an empty log.
    void SetUp() override {
        Log::SetEcho(false);
        // Every file holds its own relative name, so a look-up's answer is easy to read.
        for (const char* name : {
                 "Sounds/Effects/bell_3.ogg",
                 "Sounds/Music/menu.ogg",
                 "Images/Atlas/ui.png",
                 "Images/Atlas/ui@2x.png",
                 "Images/Atlas/ui.json",
                 "Data/table.v2.json",
                 "Data/README",
                 "Fonts/main.ttf",
                 "Mixed/thing.wav",
                 "Mixed/thing.ogg",
                 "Mixed/thing.zzz",
                 "Other/x.zzz",
                 "Other/x.abc",
                 ".hidden/secret.txt",
                 "Sounds/.stamp.txt",
             }) {
            temp_.Write(std::string("root/") + name, name);
        }
        // Lies beside the root, not in it: a real file that "../outside.txt" would reach if such a
        // path were followed.
        temp_.Write("outside.txt", "outside");
        ASSERT_TRUE(Resources::SetRoot(root_));
        Log::Clear();
    }
    // Runs before temp_ is destroyed, so Resources lets go of the folder while it still exists.
    void TearDown() override { Resources::SetRoot(""); }

    TempFolder temp_;
    // Built from temp_, so it must stay declared after it: members are initialised in order of
    // declaration.
    std::string root_ = temp_ / "root";
};

// One look-up and its answer. Since each file of the tree holds its own relative name, `file`
// serves both as the expected path and as the expected text.
struct LookupCase {
    std::string path;
    std::optional<std::string> file;  // relative to the root; nullopt: not there
};

TEST_F(ResourcesTest, FindsByPathWithOrWithoutExtension) {
    const std::vector<LookupCase> cases = {
        {"Sounds/Effects/bell_3", "Sounds/Effects/bell_3.ogg"},
        {"Sounds/Effects/bell_3.ogg", "Sounds/Effects/bell_3.ogg"},
        {"Images/Atlas/ui", "Images/Atlas/ui.png"},
        {"Images/Atlas/ui.json", "Images/Atlas/ui.json"},
        {"Images/Atlas/ui@2x", "Images/Atlas/ui@2x.png"},
        {"Data/table.v2", "Data/table.v2.json"},
        {"Data/README", "Data/README"},
        {"Fonts/main", "Fonts/main.ttf"},
        {"Mixed/thing", "Mixed/thing.ogg"},
        {"Other/x", "Other/x.abc"},
        {"Data/table", std::nullopt},
        {"Images/Atlas/ui.ogg", std::nullopt},
        {"Sounds/effects/bell_3", std::nullopt},
        {"Sounds/Effects/bell_", std::nullopt},
        {"Sounds/Effects", std::nullopt},
        {"Sounds", std::nullopt},
        {"Sounds//Effects/bell_3", std::nullopt},
        {"Sounds/Voice//hello", std::nullopt},
        {"Sounds/Effects/bell_3/", std::nullopt},
        {"./Sounds/Effects/bell_3", std::nullopt},
        {"Sounds/./Effects/bell_3", std::nullopt},
        {".hidden/secret", std::nullopt},
        {"Sounds/.stamp", std::nullopt},
        {"", std::nullopt},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.path);
        std::optional<std::string> file = Resources::FilePath(c.path);
        if (c.file) {
            ASSERT_TRUE(file.has_value());
            // Compared as paths, not strings, so a difference in repeated separators alone does
            // not fail the test.
            EXPECT_EQ(fs::path(*file), fs::path(root_) / *c.file);
            EXPECT_EQ(Resources::LoadText(c.path), *c.file);
        } else {
            EXPECT_EQ(file, std::nullopt);
            EXPECT_EQ(Resources::LoadText(c.path), std::nullopt);
            EXPECT_EQ(Resources::LoadBytes(c.path), std::nullopt);
        }
        EXPECT_EQ(Resources::Exists(c.path), c.file.has_value());
    }
    EXPECT_TRUE(Log::Lines().empty()) << "a missing resource is the caller's to report";
}

// The listed types come first in a fixed order; aaa, mp3 and zip stand for the rest, which follow
// alphabetically. Each file holds its own extension, so the text loaded names the winner.
TEST_F(ResourcesTest, SharedNameFollowsTheFixedExtensionOrder) {
    // Each round removes the winner, so every step of the order is checked.
    const std::vector<std::string> order = {"png", "ogg", "wav", "json", "txt", "ttf", "aaa", "mp3", "zip"};
    // Written last to first, so that the order of creation cannot produce the expected answer by
    // chance.
    for (auto it = order.rbegin(); it != order.rend(); ++it) temp_.Write("root/Tie/name." + *it, *it);
    for (const std::string& expected : order) {
        SCOPED_TRACE(expected);
        // The previous round deleted a file, so the root is set again to have the folder read
        // anew.
        ASSERT_TRUE(Resources::SetRoot(root_));
        EXPECT_EQ(Resources::LoadText("Tie/name"), expected);
        fs::remove(temp_ / ("root/Tie/name." + expected));
    }
}

// "OGG" sorts before "PNG", so a plain alphabetical choice would give "ogg". Getting "png" shows
// that upper-case extensions still take their place in the fixed order.
TEST_F(ResourcesTest, ExtensionOrderIgnoresCase) {
    temp_.Write("root/Case/pic.OGG", "ogg");
    temp_.Write("root/Case/pic.PNG", "png");
    ASSERT_TRUE(Resources::SetRoot(root_));
    EXPECT_EQ(Resources::LoadText("Case/pic"), "png");
}

TEST_F(ResourcesTest, LoadsExactContent) {
    // The length is given because the data holds zero bytes: without it the string would end after
    // the first 8 of its 15 bytes.
    const std::string bytes("\x89PNG\r\n\x1A\n\0\xFF\x00 end", 15);
    temp_.Write("root/Images/raw.png", bytes);
    const std::string table = "\xEF\xBB\xBFkey=Hello\r\nsecond=line\n";
    temp_.Write("root/Localization/en/popupsLocalizable-en.txt", table);
    ASSERT_TRUE(Resources::SetRoot(root_));

    std::optional<std::vector<std::uint8_t>> loaded = Resources::LoadBytes("Images/raw");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(std::string(loaded->begin(), loaded->end()), bytes);

    // Text loses the three-byte UTF-8 mark at its start, while the \r\n line ending is kept as it
    // is.
    EXPECT_EQ(Resources::LoadText("Localization/en/popupsLocalizable-en"), "key=Hello\r\nsecond=line\n");
    // Bytes are the file as it is, mark included.
    std::optional<std::vector<std::uint8_t>> raw = Resources::LoadBytes("Localization/en/popupsLocalizable-en");
    ASSERT_TRUE(raw.has_value());
    EXPECT_EQ(std::string(raw->begin(), raw->end()), table);
}

// A ".." segment or an absolute path is refused with an error, unlike an ordinary miss, which logs
// nothing. This holds even for absoluteInside, which names a file that is really in the root.
TEST_F(ResourcesTest, RefusesPathsThatLeaveTheRoot) {
    const std::string absoluteInside = temp_ / "root/Sounds/Effects/bell_3.ogg";
    for (const std::string& path : {std::string("../outside"), std::string("../outside.txt"),
                                    std::string("Sounds/../../outside"), std::string("Sounds/../Music/menu"),
                                    std::string(".."), absoluteInside, std::string("/etc/passwd")}) {
        SCOPED_TRACE(path);
        // Cleared for each path, so that one path's refusal cannot pass for the next one's.
        Log::Clear();
        EXPECT_EQ(Resources::LoadText(path), std::nullopt);
        EXPECT_FALSE(Resources::Exists(path));
        EXPECT_TRUE(Log::Contains(Log::Level::Error, "refused"));
    }
}

TEST_F(ResourcesTest, NewRootReplacesTheIndex) {
    temp_.Write("other/Sounds/Effects/pop.wav", "pop");
    ASSERT_TRUE(Resources::SetRoot(temp_ / "other"));
    EXPECT_TRUE(Resources::Exists("Sounds/Effects/pop"));
    EXPECT_FALSE(Resources::Exists("Sounds/Effects/bell_3"));

    // A failed SetRoot does not fall back to the previous root: pop, found a moment ago, is gone
    // afterwards.
    EXPECT_FALSE(Resources::SetRoot(temp_ / "no-such-folder"));
    EXPECT_TRUE(Log::Contains(Log::Level::Error, "no-such-folder"));
    EXPECT_FALSE(Resources::Exists("Sounds/Effects/pop"));

    // An empty root counts as success and leaves nothing to find.
    ASSERT_TRUE(Resources::SetRoot(""));
    EXPECT_EQ(Resources::Root(), "");
    EXPECT_FALSE(Resources::Exists("Sounds/Effects/pop"));
}

TEST_F(ResourcesTest, RootMayBeGivenRelative) {
    const fs::path before = fs::current_path();
    fs::current_path(temp_.Path());
    bool indexed = Resources::SetRoot("root");
    // The current folder belongs to the whole process, so it is put back before the first ASSERT,
    // which could leave the test early.
    fs::current_path(before);
    ASSERT_TRUE(indexed);
    EXPECT_EQ(fs::path(Resources::Root()), fs::path(root_));
    ASSERT_TRUE(Resources::FilePath("Fonts/main").has_value());
    EXPECT_TRUE(fs::exists(*Resources::FilePath("Fonts/main"))) << "the file path must not depend on the current folder";
}

// The file was there when the root was set, so the look-up still knows it and only the reading
// fails. That is logged as an error with the resource's path, where an unknown name would be
// silent.
TEST_F(ResourcesTest, FileGoneSinceIndexingIsAnErrorNotACrash) {
    fs::remove(temp_ / "root/Sounds/Music/menu.ogg");
    EXPECT_EQ(Resources::LoadText("Sounds/Music/menu"), std::nullopt);
    EXPECT_EQ(Resources::LoadBytes("Sounds/Music/menu"), std::nullopt);
    EXPECT_TRUE(Log::Contains(Log::Level::Error, "Sounds/Music/menu"));
}

}  // namespace
}  // namespace engine
