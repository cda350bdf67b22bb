/*
 * Runs a settings store against real files in a temporary folder and checks three things after
 * each step: what the getters return, what lies on disk and what reached the log. Most tests write
 * through one store and then open a second one on the same path, so a value seen there must have
 * come from the file. Getter defaults are chosen to differ from the stored value, which makes a
 * lost key show up as a failure. The log is shared static state, so it is emptied before each test
 * and again wherever a later count must cover just the following steps.
 */
#include "platform/storage/SettingsStore.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class SettingsStoreTest : public ::testing::Test {
protected:
    // Log lines outlive a single test, so without the clear an exact line count would include
    // lines left by whichever test ran before.
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }

    // Adds each comparison as 0 or 1. Lines of other levels do not count, so a test using this
    // still passes if the store logs a mere notice.
    std::size_t ErrorCount() const {
        std::size_t count = 0;
        for (const Log::Line& line : Log::Lines()) count += line.level == Log::Level::Error;
        return count;
    }

    // Returns bare names in a set because directory iteration has no defined order. Comparing the
    // whole set catches a leftover file as well as a missing one.
    std::set<std::string> FilesInFolder() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(temp_.Path())) names.insert(entry.path().filename().string());
        return names;
    }

    // Must stay declared above file_, whose initializer uses it: members are built in declaration
    // order.
    TempFolder temp_;
    std::string file_ = temp_ / "settings.json";
};

TEST_F(SettingsStoreTest, ValuesSurviveARestart) {
    // The edges of the int range, a zero that must not be taken for "not set", and an empty key,
    // which is a key like any other. None of the values is -1, the default used when reading back.
    const std::vector<std::pair<std::string, int>> ints = {
        {"isPlayMusic", 0}, {"EventsUntilPrompt", 7}, {"min", INT_MIN}, {"max", INT_MAX}, {"", 3}};
    // An empty value has to come back as empty and not as the default "absent". The last pair puts
    // quotes, a newline and backslashes in both key and value, so both need JSON escaping.
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"currentLanguage", "ru"},
        {"empty", ""},
        {"unicode", "\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xF0\x9F\xA6\xB7"},
        {"key \"with\"\nodd/chars\\", "value \"with\"\nodd\tchars\\"},
    };
    {
        // The inner block ends this store before the next one opens, as a restart would.
        SettingsStore store(file_);
        for (const auto& [key, value] : ints) store.SetInt(key, value);
        for (const auto& [key, value] : strings) store.SetString(key, value);
    }

    SettingsStore reloaded(file_);
    for (const auto& [key, value] : ints) {
        EXPECT_TRUE(reloaded.HasKey(key)) << key;
        EXPECT_EQ(reloaded.GetInt(key, -1), value) << key;
    }
    for (const auto& [key, value] : strings) EXPECT_EQ(reloaded.GetString(key, "absent"), value) << key;
    EXPECT_FALSE(reloaded.HasKey("neverSet"));
    EXPECT_EQ(reloaded.GetInt("neverSet", 42), 42);
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(SettingsStoreTest, FileHasTheDocumentedShape) {
    SettingsStore store(file_);
    store.SetInt("isPlaySfx", 1);
    store.SetString("currentLanguage", "de");

    // Both sides are compared as parsed JSON, so spacing and member order do not matter. The store
    // is still alive here, so the setters themselves must have written the file; waiting for the
    // destructor would fail.
    nlohmann::json document = nlohmann::json::parse(TempFolder::Read(file_));
    EXPECT_EQ(document, nlohmann::json::parse(R"({"ints": {"isPlaySfx": 1}, "strings": {"currentLanguage": "de"}})"));
}

TEST_F(SettingsStoreTest, IntAndStringUnderOneKeyAreSeparate) {
    {
        SettingsStore store(file_);
        store.SetInt("shared", 5);
        store.SetString("shared", "five");
        store.SetString("onlyString", "text");
        store.SetInt("onlyInt", 9);
    }
    // The checks run on a reopened store, so the two kinds must be separate in the file and not
    // just in memory.
    SettingsStore store(file_);
    EXPECT_EQ(store.GetInt("shared", 0), 5);
    EXPECT_EQ(store.GetString("shared", ""), "five");
    // A key of the other kind is as good as absent.
    EXPECT_EQ(store.GetInt("onlyString", -1), -1);
    EXPECT_EQ(store.GetString("onlyInt", "default"), "default");
    EXPECT_TRUE(store.HasKey("onlyString"));
    EXPECT_TRUE(store.HasKey("onlyInt"));

    // One call removes both kinds: "shared" held the int 5 and the string "five", and afterwards
    // neither is found. Keys beside it stay.
    store.DeleteKey("shared");
    EXPECT_FALSE(store.HasKey("shared"));
    EXPECT_EQ(store.GetString("shared", "gone"), "gone");
    EXPECT_TRUE(store.HasKey("onlyInt"));

    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("onlyInt"));
    EXPECT_FALSE(store.HasKey("onlyString"));

    // Deletions are on disk too.
    SettingsStore reloaded(file_);
    EXPECT_FALSE(reloaded.HasKey("onlyInt"));
    EXPECT_FALSE(reloaded.HasKey("onlyString"));
}

TEST_F(SettingsStoreTest, MissingFileIsAnEmptyStoreAndTheFirstWriteCreatesFolders) {
    const std::string nested = temp_ / "a/b/c/settings.json";
    SettingsStore store(nested);
    EXPECT_FALSE(store.HasKey("isPlayMusic"));
    EXPECT_EQ(store.GetInt("isPlayMusic", 1), 1);
    // A missing file is the normal first start, so no line of any level may be logged.
    EXPECT_TRUE(Log::Lines().empty());
    EXPECT_FALSE(fs::exists(nested)) << "reading alone must not create the file";

    store.SetInt("isPlayMusic", 0);
    EXPECT_TRUE(fs::is_regular_file(nested));
    // The stored 0 differs from the default 1, so getting 0 proves that the new file was read.
    EXPECT_EQ(SettingsStore(nested).GetInt("isPlayMusic", 1), 0);
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// The content is a std::string because one case holds a NUL byte, where a plain C string would
// end.
struct CorruptCase {
    const char* name;
    std::string content;
    const char* fault;  // a fragment the log line must hold
};

// Keeps the test listing readable: the case's name, not its bytes.
void PrintTo(const CorruptCase& c, std::ostream* out) { *out << c.name; }

class SettingsStoreCorruptTest : public SettingsStoreTest, public ::testing::WithParamInterface<CorruptCase> {};

// One body for every kind of bad content: the store starts empty, the bytes move unchanged to the
// ".corrupt" name, and a single error names both the file and the fault.
TEST_P(SettingsStoreCorruptTest, GivesDefaultsKeepsTheFileAsideAndLogsOnce) {
    const CorruptCase& c = GetParam();
    temp_.Write("settings.json", c.content);

    SettingsStore store(file_);
    // Even the well-formed part of a bad file is not trusted.
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a", -7), -7);
    EXPECT_FALSE(fs::exists(file_));
    EXPECT_EQ(TempFolder::Read(file_ + ".corrupt"), c.content);

    // An assertion that stops the test, since front() on an empty list is undefined.
    ASSERT_EQ(Log::Lines().size(), 1u);
    const Log::Line& line = Log::Lines().front();
    EXPECT_EQ(line.level, Log::Level::Error);
    EXPECT_NE(line.text.find(file_), std::string::npos) << line.text;
    EXPECT_NE(line.text.find(c.fault), std::string::npos) << line.text;

    // The original name is free again, so this write makes a new file there. The log is cleared
    // afterwards so that the last count covers just the reload, which must find nothing wrong.
    store.SetInt("a", 3);
    Log::Clear();
    SettingsStore reloaded(file_);
    EXPECT_EQ(reloaded.GetInt("a", 0), 3);
    EXPECT_TRUE(Log::Lines().empty());
    EXPECT_EQ(TempFolder::Read(file_ + ".corrupt"), c.content) << "the kept copy must not be overwritten";
}

// The integer limits are missed by one on each side: 2147483648 is INT_MAX + 1 and -2147483649 is
// INT_MIN - 1. 1e400 does not fit a double, so the parser itself fails before any check of the
// value's type. The document in the NUL case is 18 characters long, offsets 0 to 17, which puts
// the NUL at byte 18; it is appended as a char because a literal would be cut there. Several cases
// hold a good "a" beside the fault, to show that it is dropped too.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsStoreCorruptTest,
    ::testing::Values(CorruptCase{"Truncated", R"({"ints": {"a": 1)", "parse error"},
                      CorruptCase{"Empty", "", "parse error"},
                      CorruptCase{"NotJson", "isPlayMusic=1\n", "parse error"},
                      CorruptCase{"InvalidUtf8", "{\"strings\": {\"a\": \"\xC3\x28\"}}", "parse error"},
                      CorruptCase{"TopLevelArray", R"([{"ints": {"a": 1}}])", "top level is not an object"},
                      CorruptCase{"FlatMap", R"({"a": 1})", "unexpected member \"a\""},
                      CorruptCase{"IntsNotObject", R"({"ints": [1, 2]})", "\"ints\" is not an object"},
                      CorruptCase{"StringsNotObject", R"({"strings": "a"})", "\"strings\" is not an object"},
                      CorruptCase{"IntIsString", R"({"ints": {"a": "1"}})", "\"a\" is not an integer"},
                      CorruptCase{"IntIsFloat", R"({"ints": {"a": 1.5}})", "\"a\" is not an integer"},
                      CorruptCase{"IntIsBool", R"({"ints": {"a": true}})", "\"a\" is not an integer"},
                      CorruptCase{"IntTooLarge", R"({"ints": {"a": 2147483648}})", "\"a\" is out of range"},
                      CorruptCase{"BeyondADouble", R"({"ints": {"isPlayMusic": 1e400}})", "number overflow"},
                      CorruptCase{"FloatBeyondADoubleInStrings", R"({"strings": {"a": -1e999}})", "number overflow"},
                      CorruptCase{"IntTooSmall", R"({"ints": {"a": -2147483649}})", "\"a\" is out of range"},
                      CorruptCase{"BadValueAfterGoodOne", R"({"ints": {"a": 1, "b": null}})", "\"b\" is not an integer"},
                      CorruptCase{"NestedPastTheLimit",
                                  R"({"ints": {"a": )" + std::string(100000, '[') + std::string(100000, ']') + "}}",
                                  "nested deeper than 64 levels"},
                      CorruptCase{"NulAfterTheDocument", std::string("{\"ints\": {\"a\": 1}}") + '\0' + "{}", "a NUL byte at byte 18"},
                      CorruptCase{"StringIsNumber", R"({"ints": {"a": 1}, "strings": {"s": 5}})",
                                  "\"s\" is not a string"}),
    [](const ::testing::TestParamInfo<CorruptCase>& info) { return std::string(info.param.name); });

// The names ".corrupt" and ".corrupt.1" are taken, so the next free number is 2. Earlier copies
// keep their content, and the log gives the name really used.
TEST_F(SettingsStoreTest, EachCorruptFileGetsItsOwnAsideName) {
    temp_.Write("settings.json.corrupt", "first");
    temp_.Write("settings.json.corrupt.1", "second");
    temp_.Write("settings.json", "third");

    SettingsStore store(file_);
    EXPECT_EQ(TempFolder::Read(file_ + ".corrupt"), "first");
    EXPECT_EQ(TempFolder::Read(file_ + ".corrupt.1"), "second");
    EXPECT_EQ(TempFolder::Read(file_ + ".corrupt.2"), "third");
    EXPECT_TRUE(Log::Contains(Log::Level::Error, file_ + ".corrupt.2"));
}

TEST_F(SettingsStoreTest, UnreadableFileIsTreatedAsCorrupt) {
    // A folder where the file should be: it opens but cannot be read.
    fs::create_directories(file_);

    SettingsStore store(file_);
    EXPECT_EQ(Log::Lines().size(), 1u);
    EXPECT_TRUE(Log::Contains(Log::Level::Error, file_));
    // The folder itself was moved, which frees the name for the write below.
    EXPECT_TRUE(fs::is_directory(file_ + ".corrupt"));

    store.SetString("currentLanguage", "fr");
    EXPECT_EQ(SettingsStore(file_).GetString("currentLanguage", ""), "fr");
}

// A FIFO nobody writes to would hold the start for ever, a link to /dev/zero would fill memory, a
// file of many megabytes is none the game wrote: each is put aside, unread, and the game starts.
TEST_F(SettingsStoreTest, WhatIsNotASettingsFileIsSetAsideUnreadAndTheStartGoesOn) {
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* fault;
    };
    // 5 << 20 is 5242880 bytes, above the limit of 4194304 (4 << 20). Each fault text also shows
    // that the file was judged by its kind or size and not by a parse error.
    const Case cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file_.c_str(), 0644), 0); }, "it is a FIFO, not a regular file"},
        {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", file_); }, "it is a character device"},
        {"a file of 5 MB", [&] { temp_.Write("settings.json", std::string(5 << 20, ' ')); }, "larger than 4194304 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case in an empty folder; a ".corrupt" left by the previous case would push
        // this one to ".corrupt.1". remove_all deletes a symlink itself and not what it points to.
        fs::remove_all(temp_.Path());
        fs::create_directories(temp_.Path());
        Log::Clear();
        c.make();
        SettingsStore store(file_);
        EXPECT_EQ(store.GetInt("isPlayMusic", 1), 1);
        ASSERT_EQ(Log::Lines().size(), 1u);
        EXPECT_NE(Log::Lines().front().text.find(c.fault), std::string::npos) << Log::Lines().front().text;
        // symlink_status looks at the entry without following it, so for the link case this finds
        // the moved link and not the device behind it.
        EXPECT_TRUE(fs::exists(fs::symlink_status(file_ + ".corrupt")));
        store.SetInt("isPlayMusic", 0);
        // Not following links matters here too: a link still in place would not count as a regular
        // file, so the write must have made a new one.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file_)));
        EXPECT_EQ(SettingsStore(file_).GetInt("isPlayMusic", 1), 0);
    }
    // Setting the link aside must leave its target alone: the device is still a character device.
    struct stat zero {};
    EXPECT_TRUE(::stat("/dev/zero", &zero) == 0 && S_ISCHR(zero.st_mode));
}

// The second game on a folder: it reads what the first one saved and keeps its own changes in
// memory, touching neither the file nor anything beside it.
TEST_F(SettingsStoreTest, AStoreKeptInMemoryReadsTheFileAndNeverTouchesIt) {
    temp_.Write("settings.json", R"({"ints": {"isPlayMusic": 0}})");
    // A store that writes removes such a leftover, as a later test shows; this one has to leave
    // it.
    temp_.Write("settings.json.tmp-999999999-1", "a dead writer's");
    {
        SettingsStore store(file_, true);
        EXPECT_TRUE(store.KeepsInMemory());
        EXPECT_EQ(store.GetInt("isPlayMusic", 1), 0);
        store.SetInt("isPlayMusic", 1);
        EXPECT_EQ(store.GetInt("isPlayMusic", 0), 1);
        // Save reports success although nothing goes to disk, so callers need no special case for
        // this mode.
        EXPECT_TRUE(store.Save());
    }
    EXPECT_EQ(TempFolder::Read(file_), R"({"ints": {"isPlayMusic": 0}})");
    EXPECT_TRUE(fs::exists(file_ + ".tmp-999999999-1")) << "the other game clears its folder";

    temp_.Write("settings.json", "not json");
    SettingsStore damaged(file_, true);
    EXPECT_TRUE(Log::Contains(Log::Level::Error, "not a usable settings file"));
    EXPECT_EQ(TempFolder::Read(file_), "not json") << "the other game puts its file aside, not this one";
    EXPECT_FALSE(fs::exists(file_ + ".corrupt"));
    // The log was last cleared in SetUp, so this count covers the whole test: the first store
    // logged nothing and the damaged file gave one line.
    EXPECT_EQ(Log::Lines().size(), 1u);
}

TEST_F(SettingsStoreTest, WritesLeaveNoTemporaryFileBehindAndClearWhatDeadWritersLeft) {
    // Left by crashes during earlier writes: the old fixed name and a fresh-name file of a
    // process that is gone (beyond any process id the system hands out). A fresh-name file of
    // a writer that is still running (this one) stays: it may be about to be renamed.
    temp_.Write("settings.json.tmp", "half a fi");
    temp_.Write("settings.json.tmp-999999999-5", "half a fi");
    // Carries this process's own id, so the store finds its writer alive.
    const std::string live = "settings.json.tmp-" + std::to_string(::getpid()) + "-77";
    temp_.Write(live, "in flight");
    SettingsStore store(file_);
    for (int i = 0; i < 5; ++i) store.SetInt("UsesUntilPrompt", i);
    store.SetString("s", "x");
    store.DeleteKey("s");
    EXPECT_TRUE(store.Save());

    // Comparing the full set shows that both dead files are gone, the live one stayed and the
    // seven writes left nothing of their own.
    EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"settings.json", live}));
    EXPECT_EQ(SettingsStore(file_).GetInt("UsesUntilPrompt", -1), 4);
}

TEST_F(SettingsStoreTest, AWriteNeverFollowsALinkPlantedBesideTheFile) {
    const std::string victim = temp_.Write("victim.txt", "precious");
    // Where earlier versions wrote through, and a dangling link for good measure.
    fs::create_symlink(victim, file_ + ".tmp");
    // Writing straight into the fixed ".tmp" name would go through the link and replace the
    // victim's text. The write must succeed all the same, so the link may not block it either.
    SettingsStore store(file_);
    store.SetInt("isPlayMusic", 0);
    EXPECT_EQ(TempFolder::Read(victim), "precious");
    EXPECT_EQ(SettingsStore(file_).GetInt("isPlayMusic", -1), 0);
}

// Parent and child write the same file at once, each through its own store under its own key.
// Which keys survive depends on who wrote last, so the test checks no values: every save must
// succeed and the file must stay whole.
TEST_F(SettingsStoreTest, TwoProgramsWritingOneFileNeverClash) {
    constexpr int kWrites = 150;
    // From here each process has its own copy of the log, the failure count and the fixture; just
    // the folder on disk is shared.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    const char* key = child == 0 ? "child" : "parent";
    int failures = 0;
    {
        SettingsStore store(file_);
        for (int i = 0; i < kWrites; ++i) {
            store.SetInt(key, i);
            failures += !store.Save();
        }
    }
    // _exit skips destructors. A normal return would let the child's copy of temp_ delete the
    // folder while the parent still uses it, and would run the rest of the tests twice. The
    // child's failures reach the parent through the exit status.
    if (child == 0) ::_exit(failures == 0 ? 0 : 1);
    int status = 0;
    // Waiting first means no writer is left when the file and the folder are checked.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other program's writes failed";
    EXPECT_EQ(failures, 0) << (Log::Lines().empty() ? std::string() : Log::Lines().front().text);

    Log::Clear();
    SettingsStore reloaded(file_);
    EXPECT_TRUE(Log::Lines().empty()) << "the file is whole";
    EXPECT_EQ(FilesInFolder(), std::set<std::string>{"settings.json"});
}

TEST_F(SettingsStoreTest, FailedWriteLogsKeepsTheOldFileAndRecovers) {
    SettingsStore store(file_);
    store.SetInt("isPlayMusic", 1);
    const std::string before = TempFolder::Read(file_);

    // A disk that takes no more than a few bytes: the next writes fail part way.
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the size limit raises SIGXFSZ, which by default ends the process. Ignored, it
    // lets the write fail with an error that the store can handle.
    auto* previousHandler = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tiny = saved;
    // Lowers the soft limit alone; the hard limit stays, so the process may raise it again
    // afterwards. Even the start of the JSON, {"ints":, is longer than 8 bytes, or just fills
    // them, so no document fits.
    tiny.rlim_cur = 8;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
    Log::Clear();
    store.SetInt("isPlayMusic", 0);
    // The result is kept and checked later: limit and handler are restored first, because test
    // output or logging may itself write to a file.
    const bool saved_ok = store.Save();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved_ok);
    EXPECT_TRUE(Log::Contains(Log::Level::Error, file_ + ".tmp"));
    EXPECT_EQ(TempFolder::Read(file_), before);
    EXPECT_EQ(FilesInFolder(), std::set<std::string>{"settings.json"}) << "a failed write takes its file away";
    EXPECT_EQ(store.GetInt("isPlayMusic", -1), 0) << "the value stays in memory";

    // Sets a different key on purpose. The reload then finds both, so a write carries all values
    // and not just the changed one.
    store.SetInt("isPlaySfx", 0);
    SettingsStore reloaded(file_);
    EXPECT_EQ(reloaded.GetInt("isPlayMusic", -1), 0) << "the next write carries the value that failed";
    EXPECT_EQ(reloaded.GetInt("isPlaySfx", -1), 0);
}

// A regular file stands where a folder is needed, so the parent folder cannot be made. The setter
// swallows the failure, Save reports it, and the value stays readable in memory.
TEST_F(SettingsStoreTest, WriteUnderARegularFileFailsWithoutThrowing) {
    temp_.Write("blocker", "not a folder");
    SettingsStore store(temp_ / "blocker/settings.json");
    EXPECT_NO_THROW(store.SetInt("a", 1));
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(Log::Contains(Log::Level::Error, "blocker"));
    EXPECT_EQ(store.GetInt("a", 0), 1);
}

TEST_F(SettingsStoreTest, StringThatIsNotUtf8IsStoredReplaced) {
    SettingsStore store(file_);
    // The byte FF cannot occur in UTF-8. It is stored as the replacement character U+FFFD, whose
    // three bytes are EF BF BD, and the valid "ok" before it is kept. Neither writing nor reading
    // counts this as an error.
    store.SetString("s", "ok\xFF");
    EXPECT_EQ(ErrorCount(), 0u);
    SettingsStore reloaded(file_);
    EXPECT_EQ(reloaded.GetString("s", ""), "ok\xEF\xBF\xBD");
    EXPECT_EQ(ErrorCount(), 0u);
}

// The default store is one object whose path can change, so references held by callers stay good.
// Changing the path swaps the values too: the second file does not exist, so the key is gone, and
// going back to the first brings its 0 back instead of the default 1.
TEST_F(SettingsStoreTest, DefaultStoreFollowsItsPathAndKeepsItsIdentity) {
    const std::string first = temp_ / "first/settings.json";
    const std::string second = temp_ / "second/settings.json";

    SettingsStore::SetDefaultPath(first);
    SettingsStore& store = SettingsStore::Default();
    store.SetInt("isPlayVoice", 0);
    EXPECT_EQ(store.Path(), first);

    SettingsStore::SetDefaultPath(second);
    EXPECT_EQ(&SettingsStore::Default(), &store);
    EXPECT_EQ(store.Path(), second);
    EXPECT_FALSE(store.HasKey("isPlayVoice"));

    SettingsStore::SetDefaultPath(first);
    EXPECT_EQ(SettingsStore::Default().GetInt("isPlayVoice", 1), 0);
}

}  // namespace
}  // namespace engine
