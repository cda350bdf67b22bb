#include "app/RunState.h"
#include "localization/Localization.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "LocaleEnvironment.h"
#include "platform/core/Log.h"
#include "platform/storage/Resources.h"
#include "platform/storage/SystemLanguage.h"

namespace fs = std::filesystem;
using engine::Log;

namespace {

// A resource folder of its own per test, holding only the tables the test writes.
class LocalizationTest : public ::testing::Test {
protected:
    LocalizationTest() {
        Log::SetEcho(false);
        Log::Clear();
        previousRoot_ = engine::Resources::Root();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::temp_directory_path() / ("grinwick-localization-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(root_);
        RunState::Current().texts = {};
    }
    ~LocalizationTest() override {
        RunState::Current().texts = {};
        engine::Resources::SetRoot(previousRoot_);
        fs::remove_all(root_);
    }

    // Tables are written first, then Use() indexes the folder.
    void Table(const std::string& lang, const std::string& topic, const std::string& text) {
        // Topic "popupsLocalizable" in language "de" becomes
        // Localization/de/popupsLocalizable-de.txt under the root.
        const fs::path file = root_ / "Localization" / lang / (topic + "-" + lang + ".txt");
        fs::create_directories(file.parent_path());
        // The bytes go out unchanged, which the tests on line ends and broken UTF-8 need. The
        // temporary stream closes at the end of the statement, so the file is complete before Use
        // looks at the folder.
        std::ofstream(file, std::ios::binary) << text;
    }
    // The folder is created here too, so the root exists even if no table was written. A failed
    // assertion leaves only this function, not the test that called it.
    void Use() {
        fs::create_directories(root_);
        ASSERT_TRUE(engine::Resources::SetRoot(root_.string()));
    }

    // By default English does not fill in, so a missing key gives "[NULL]".
    static std::string Text(const std::string& key, bool useBaseLang = false) {
        return Localization::getLocalizedString(key, useBaseLang);
    }

    // Saves the variables when it is built and restores them when it is destroyed, so tests may
    // change them freely.
    LocaleEnvironment locale_;
    fs::path root_;
    std::string previousRoot_;
};

}  // namespace

TEST_F(LocalizationTest, ReadsEachLineAsWritten) {
    struct Case {
        const char* line;
        const char* key;
        const char* value;  // null: the key is not there at all
    };
    const Case cases[] = {
        {R"("Plain" = "Hello";)", "Plain", "Hello"},
        {R"("Tight"="Hi")", "Tight", "Hi"},
        {R"("Spaces" = "  two  words  ";)", "Spaces", "  two  words  "},
        {R"("Tail" = "kept"; "ignored" after the closing quote)", "Tail", "kept"},
        {R"("Equals" = "1 + 1 = 2";)", "Equals", "1 + 1 = 2"},
        {R"("Unicode" = "Для взрослых: ¿sí?";)", "Unicode", "Для взрослых: ¿sí?"},
        // No escapes: a backslash and an n stay two characters for the caller.
        {R"("Break" = "one\ntwo";)", "Break", "one\\ntwo"},
        // A comment is cut first, even inside the quotes; the value then lacks its closing quote.
        {R"("Link" = "see https://example";)", "Link", ""},
        {R"("Trailing" = "value"; // a note about "it")", "Trailing", "value"},
        {R"(// "Commented" = "out";)", "Commented", nullptr},
        // A key without "=" gets the empty text; so does "=" without two quotes after it.
        {R"("NoEquals" "lost";)", "NoEquals", ""},
        {R"("Unquoted" = lost;)", "Unquoted", ""},
        {R"("HalfQuoted" = "lost;)", "HalfQuoted", ""},
        // Lines without a key.
        {R"("" = "no key";)", "", nullptr},
        {R"(Bare = "x)", "Bare", nullptr},
        {"", "", nullptr},
    };
    // The samples go into one table, so the test also shows that an odd line does not disturb its
    // neighbours.
    std::string table;
    for (const Case& c : cases) table += std::string(c.line) + "\n";
    Table("xx", "popupsLocalizable", table);
    Use();
    Localization::setLanguageCode("xx");
    for (const Case& c : cases) {
        // An empty text and a missing key are different results: "Unquoted" exists and gives "",
        // while "Commented" was never stored and gives "[NULL]".
        EXPECT_EQ(Text(c.key), c.value ? c.value : "[NULL]") << c.line;
    }
    EXPECT_FALSE(Log::Contains(Log::Level::Error, "Localization")) << "well-formed lines log nothing";
}

TEST_F(LocalizationTest, AnyLineEndWorksAndARepeatedKeyKeepsItsFirstValue) {
    // A byte-order mark comes first, then the lines end in CR LF, a lone CR and a lone LF, and the
    // last line has no end at all. That last line repeats "First": its value is dropped, but the
    // repeat is logged as an error.
    Table("xx", "popupsLocalizable",
          "\xEF\xBB\xBF\"First\" = \"a\"\r\n\"Second\" = \"b\"\r\"Third\" = \"c\"\n\"First\" = \"again\"");
    Use();
    Localization::setLanguageCode("xx");
    EXPECT_EQ(Text("First"), "a") << "after a byte-order mark";
    EXPECT_EQ(Text("Second"), "b");
    EXPECT_EQ(Text("Third"), "c");
    EXPECT_TRUE(Log::Contains(Log::Level::Error, "\"First\" twice"));
}

TEST_F(LocalizationTest, ALineThatIsNotUtf8IsSkippedWithItsTableAndLineNamed) {
    // A cut multi-byte letter, a lone continuation byte, an overlong slash and a surrogate;
    // the good lines around them stay.
    Table("xx", "popupsLocalizable",
          "\"Good\" = \"\xD0\xBF\xF0\x9F\xA6\xB7\"\r\n\"Cut\" = \"\xD0\"\r\n\"Stray\" = \"\x80\"\n"
          "\"Overlong\" = \"\xC0\xAF\"\n\"Surrogate\" = \"\xED\xA0\x80\"\n\"After\" = \"ok\"");
    Use();
    Localization::setLanguageCode("xx");
    // Two-byte and four-byte letters are valid and come through unchanged.
    EXPECT_EQ(Text("Good"), "\xD0\xBF\xF0\x9F\xA6\xB7");
    EXPECT_EQ(Text("After"), "ok");
    for (const char* key : {"Cut", "Stray", "Overlong", "Surrogate"}) EXPECT_EQ(Text(key), "[NULL]") << key;
    EXPECT_TRUE(Log::Contains(Log::Level::Error, "popupsLocalizable-xx line 2 is not valid UTF-8"));
    EXPECT_TRUE(Log::Contains(Log::Level::Error, "popupsLocalizable-xx line 5 is not valid UTF-8"));
}

// Both languages have both topics, with some keys shared and some found in one place only, so each
// result shows which table it came from.
TEST_F(LocalizationTest, EnglishFillsInOnlyWhenAskedAndTheFirstTopicWins) {
    Table("en", "popupsLocalizable", R"("OnlyEnglish" = "en only"
"Both" = "en both"
"InTopics" = "en popups")");
    Table("en", "tutorialLocalizable", R"("InTopics" = "en tutorial"
"TutorialOnly" = "en tutorial only")");
    Table("de", "popupsLocalizable", R"("Both" = "de both"
"InTopics" = "de popups")");
    Table("de", "tutorialLocalizable", R"("InTopics" = "de tutorial"
"DeTutorial" = "de tutorial only")");
    Use();
    Localization::setLanguageCode("de");

    struct Case {
        const char* key;
        bool useBaseLang;
        const char* expected;
    };
    const Case cases[] = {
        {"Both", false, "de both"},
        {"Both", true, "de both"},
        {"OnlyEnglish", true, "en only"},
        {"OnlyEnglish", false, "[NULL]"},
        {"InTopics", true, "de popups"},
        {"DeTutorial", false, "de tutorial only"},
        {"TutorialOnly", true, "en tutorial only"},
        {"Nowhere", true, "[NULL]"},
    };
    // "InTopics" is in all four tables and must come from the German pop-ups. "TutorialOnly" is
    // only in the English tutorial table, so the filling in has to search the second topic as
    // well.
    for (const Case& c : cases) {
        EXPECT_EQ(Text(c.key, c.useBaseLang), c.expected) << c.key << (c.useBaseLang ? " with English" : "");
    }
}

TEST_F(LocalizationTest, ALanguageWithoutTablesGetsEverythingFromEnglish) {
    Table("en", "popupsLocalizable", R"("Key" = "English")");
    Use();
    Localization::setLanguageCode("fi");
    EXPECT_EQ(Text("Key", true), "English");
    EXPECT_EQ(Text("Key", false), "[NULL]");
    // No level is given here, so a message of any level that mentions it would fail the test.
    EXPECT_FALSE(Log::Contains("Localization")) << "a missing table is not reported";
}

TEST_F(LocalizationTest, SwitchingLanguagesDropsTheOldTextsAndKeepsEnglish) {
    Table("en", "popupsLocalizable", R"("Key" = "English")");
    Table("de", "popupsLocalizable", R"("Key" = "Deutsch"
"GermanOnly" = "nur Deutsch")");
    Table("ru", "popupsLocalizable", R"("Key" = "Русский")");
    Use();
    Localization::setLanguageCode("de");
    EXPECT_EQ(Text("GermanOnly"), "nur Deutsch");
    // From here on the German table must be gone, or "GermanOnly" would still be found.
    Localization::setLanguageCode("ru");
    EXPECT_EQ(Text("Key"), "Русский");
    EXPECT_EQ(Text("GermanOnly"), "[NULL]");
    // Allowing English does not put it first: the text of the current language still wins.
    EXPECT_EQ(Text("Key", true), "Русский");
    Localization::setLanguageCode("en");
    EXPECT_EQ(Text("Key"), "English");
}

TEST_F(LocalizationTest, TheFirstLookUpLoadsTheDevicesLanguageForTheRestOfTheRun) {
    Table("en", "popupsLocalizable", R"("Key" = "English"
"EnglishOnly" = "only in English")");
    Table("de", "popupsLocalizable", R"("Key" = "Deutsch")");
    Table("ru", "popupsLocalizable", R"("Key" = "Русский")");
    Use();

    struct Case {
        const char* lang;  // LANG; null: unset
        const char* key;
        const char* alone;        // without English filling in
        const char* withEnglish;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", "Key", "Deutsch", "Deutsch"},
        {"de_DE.UTF-8", "EnglishOnly", "[NULL]", "only in English"},
        {"ru_RU.UTF-8", "Key", "Русский", "Русский"},
        // Chinese of either script reads the English tables as its own.
        {"zh_CN.UTF-8", "Key", "English", "English"},
        {"zh_TW.UTF-8", "EnglishOnly", "only in English", "only in English"},
        // A language the engine does not know looks under an empty code and finds nothing.
        {"C", "Key", "[NULL]", "English"},
        {nullptr, "Key", "[NULL]", "English"},
        // A known language without tables.
        {"fi_FI.UTF-8", "Key", "[NULL]", "English"},
    };
    for (const Case& c : cases) {
        RunState::Current().texts = {};
        LocaleEnvironment::Only(c.lang);
        const std::string where = std::string(c.lang ? c.lang : "(unset)") + " " + c.key;
        EXPECT_EQ(Text(c.key), c.alone) << where;
        EXPECT_EQ(Text(c.key, true), c.withEnglish) << where << " with English";
    }

    RunState::Current().texts = {};
    LocaleEnvironment::Only("de_DE.UTF-8");
    EXPECT_EQ(Text("Key"), "Deutsch");
    LocaleEnvironment::Only("ru_RU.UTF-8");
    EXPECT_EQ(Text("Key"), "Deutsch") << "the language is fixed by the first look-up";
}

TEST_F(LocalizationTest, EveryDeviceLanguageHasItsCode) {
    // By the engine's language numbers 0 to 39.
    const char* codes[] = {"af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi",
                           "fr", "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no", "pl",
                           "pt", "ro", "ru", "hr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};
    // Counts along with the list, so the order of the codes is part of the test: "af" must be 0
    // and "vi" 39. Moving an entry breaks the match with the engine's numbers.
    int number = 0;
    for (const char* code : codes) {
        // XX stands in for a region, so the language part alone has to decide. Neither call below
        // keeps an earlier answer, as the variable changes on each pass without a reset.
        LocaleEnvironment::Only((std::string(code) + "_XX.UTF-8").c_str());
        EXPECT_EQ(static_cast<int>(engine::SystemLanguage::Current()), number) << code;
        EXPECT_EQ(Localization::GetSystemLanguages(), code);
        ++number;
    }
    // Chinese with the region CN or HK is sent to the English tables, while a bare "zh" keeps its
    // own code. Locales that name no known language give an empty code.
    const struct {
        const char* lang;
        const char* code;
    } others[] = {{"zh_CN", "en"}, {"zh_HK", "en"}, {"zh", "zh"}, {"C", ""}, {"POSIX", ""}, {"tlh_QO", ""}};
    for (const auto& o : others) {
        LocaleEnvironment::Only(o.lang);
        EXPECT_EQ(Localization::GetSystemLanguages(), o.code) << o.lang;
    }
}
