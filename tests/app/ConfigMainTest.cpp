/*
 * Checks what ConfigMain answers for the music, voice and sound effect switches and the language,
 * against what SettingsStore::Default() holds. The switches are taken from the store at the first
 * look and then kept in RunState's settings, so a test that writes the store directly must do so
 * before that look. A setter changes both the kept value and the stored key.
 */
#include "app/ConfigMain.h"
#include "app/RunState.h"
#include "platform/storage/SettingsStore.h"
#include "support/AudioFixture.h"

using engine::SettingsStore;

class ConfigMainTest : public enginetest::AudioFixture {};

TEST_F(ConfigMainTest, AFreshInstallAllowsEverything) {
    EXPECT_TRUE(ConfigMain::IsPlayMusic());
    EXPECT_TRUE(ConfigMain::IsPlayVoice());
    EXPECT_TRUE(ConfigMain::IsPlaySfx());
    EXPECT_EQ(ConfigMain::CurrentLanguage(), "");
}

TEST_F(ConfigMainTest, AnyNonZeroStoredFlagReadsTrueAndFlagsAreReadOncePerRun) {
    SettingsStore::Default().SetInt("isPlayMusic", 2);
    SettingsStore::Default().SetInt("isPlaySfx", 0);
    EXPECT_TRUE(ConfigMain::IsPlayMusic());
    EXPECT_FALSE(ConfigMain::IsPlaySfx());
    SettingsStore::Default().SetInt("isPlaySfx", 1);
    EXPECT_FALSE(ConfigMain::IsPlaySfx()) << "read at the first look of the run only";
}

TEST_F(ConfigMainTest, EachSetterStoresItsOwnKeyAndSurvivesARestart) {
    ConfigMain::SetIsPlaySfx(false);
    // The fallback of -1 is neither 0 nor 1, so a key that was never written cannot pass for a
    // stored false.
    EXPECT_EQ(SettingsStore::Default().GetInt("isPlaySfx", -1), 0);
    EXPECT_FALSE(SettingsStore::Default().HasKey("isPlayMusic"));
    ConfigMain::SetIsPlayMusic(false);
    EXPECT_EQ(SettingsStore::Default().GetInt("isPlayMusic", -1), 0);
    EXPECT_FALSE(SettingsStore::Default().HasKey("isPlayVoice"));

    // The next run reads the same file.
    RunState::Current().settings = {};
    SettingsStore::SetDefaultPath((root_ / "settings.json").string());
    // A second store opened on the same path proves that the setter's value reached the file, not
    // just the default store's memory.
    SettingsStore reread((root_ / "settings.json").string());
    EXPECT_EQ(reread.GetInt("isPlayMusic", -1), 0);
    EXPECT_FALSE(ConfigMain::IsPlayMusic());
    EXPECT_FALSE(ConfigMain::IsPlaySfx());
    EXPECT_TRUE(ConfigMain::IsPlayVoice());
}

TEST_F(ConfigMainTest, AWriteBeforeTheFirstReadIsWhatTheReadReturns) {
    ConfigMain::SetIsPlayVoice(false);
    EXPECT_FALSE(ConfigMain::IsPlayVoice());
}

// Only reading back is left out: the setter still writes the key, replacing "ru" with "de".
TEST_F(ConfigMainTest, TheStoredLanguageIsNotReadBack) {
    SettingsStore::Default().SetString("currentLanguage", "ru");
    EXPECT_EQ(ConfigMain::CurrentLanguage(), "");
    ConfigMain::SetCurrentLanguage("de");
    EXPECT_EQ(ConfigMain::CurrentLanguage(), "de");
    EXPECT_EQ(SettingsStore::Default().GetString("currentLanguage", ""), "de");
}
