/*
 * Checks how a locale name becomes a language, first by handing names straight to FromLocale and
 * then through Current, which takes them from LC_ALL, LC_MESSAGES and LANG. Each test is a table
 * of cases walked by one loop, so a new rule needs just a new row. The second test changes the
 * environment of the running process, so its rows depend on the variables being written before
 * Current is asked.
 */
#include "platform/storage/SystemLanguage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "LocaleEnvironment.h"

using engine::SystemLanguage;
using Language = SystemLanguage::Language;

// Both "_" and "-" may follow the language, and the case of the letters does not matter, as
// "FR_fr" shows. "english" must stay Unknown, so taking the first two letters of a name would be
// wrong.
TEST(SystemLanguageTest, ReadsTheLanguageOutOfALocaleName) {
    struct Case {
        const char* locale;
        Language expected;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", Language::German},
        {"en_US", Language::English},
        {"en", Language::English},
        {"ru_RU.KOI8-R", Language::Russian},
        {"fr_CA.UTF-8@euro", Language::French},
        {"FR_fr", Language::French},
        {"es-419", Language::Spanish},
        {"pt_BR.UTF-8", Language::Portuguese},
        {"nb_NO.UTF-8", Language::Norwegian},
        {"nn_NO", Language::Norwegian},
        {"iw_IL", Language::Hebrew},
        {"sr_RS@latin", Language::SerboCroatian},
        {"uk_UA", Language::Ukrainian},
        {"vi_VN", Language::Vietnamese},
        {"af_ZA", Language::Afrikaans},
        // Chinese: the script decides, else the territory, else plain Chinese.
        {"zh", Language::Chinese},
        {"zh_CN.UTF-8", Language::ChineseSimplified},
        {"zh_SG", Language::ChineseSimplified},
        {"zh_TW.Big5", Language::ChineseTraditional},
        {"zh_HK", Language::ChineseTraditional},
        {"zh-Hant-CN", Language::ChineseTraditional},
        {"zh-Hans-HK", Language::ChineseSimplified},
        // No language at all.
        {"C", Language::Unknown},
        {"POSIX", Language::Unknown},
        {"C.UTF-8", Language::Unknown},
        {"", Language::Unknown},
        {"_DE", Language::Unknown},
        {"xx_YY", Language::Unknown},
        {"english", Language::Unknown},
    };
    for (const Case& c : cases) {
        // The quotes in the message keep the empty name visible when its row fails.
        EXPECT_EQ(SystemLanguage::FromLocale(c.locale), c.expected) << '"' << c.locale << '"';
    }
}

TEST(SystemLanguageTest, TheFirstSetVariableOfLcAllLcMessagesAndLangWins) {
    struct Case {
        // nullopt stands for a variable that is not set and "" for one set to nothing; the two are
        // different inputs even where the same result is expected.
        std::optional<std::string> lcAll, lcMessages, lang;
        Language expected;
    };
    const Case cases[] = {
        {"fr_FR.UTF-8", "de_DE.UTF-8", "ru_RU.UTF-8", Language::French},
        {std::nullopt, "de_DE.UTF-8", "ru_RU.UTF-8", Language::German},
        {std::nullopt, std::nullopt, "ru_RU.UTF-8", Language::Russian},
        // An empty variable counts as unset.
        {"", "", "es_ES.UTF-8", Language::Spanish},
        // The first one set decides, even when it names no language.
        {"C", std::nullopt, "de_DE.UTF-8", Language::Unknown},
        {std::nullopt, std::nullopt, std::nullopt, Language::Unknown},
    };
    // Declared ahead of the loop so that its lifetime spans every change made to the variables.
    LocaleEnvironment restore;
    for (const Case& c : cases) {
        // All three are written for every row, the unset ones too. Otherwise the fr_FR of the
        // first row would still be in LC_ALL at the second, which expects German.
        LocaleEnvironment::Set("LC_ALL", c.lcAll);
        LocaleEnvironment::Set("LC_MESSAGES", c.lcMessages);
        LocaleEnvironment::Set("LANG", c.lang);
        EXPECT_EQ(SystemLanguage::Current(), c.expected)
            << c.lcAll.value_or("(unset)") << " / " << c.lcMessages.value_or("(unset)") << " / "
            << c.lang.value_or("(unset)");
    }
}
