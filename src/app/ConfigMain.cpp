/*
 * Keeps the sound switches and the language in the run's state and writes each change to the
 * settings store too. The getters call OnInit first, so the first one asked in a run loads the
 * three flags. The language is not loaded here: CurrentLanguage returns what the run's state
 * holds, which SetCurrentLanguage fills.
 */
#include "app/ConfigMain.h"

#include "app/RunState.h"
#include "platform/storage/SettingsStore.h"

using engine::SettingsStore;

namespace {

RunState::Settings& Run() { return RunState::Current().settings; }

}  // namespace

void ConfigMain::OnInit() {
    if (Run().read) return;
    // Any non-zero stored value counts as true.
    Run().playMusic = GetInt("isPlayMusic", 1) != 0;
    Run().playVoice = GetInt("isPlayVoice", 1) != 0;
    Run().playSfx = GetInt("isPlaySfx", 1) != 0;
    Run().read = true;
}

bool ConfigMain::IsPlayMusic() {
    OnInit();
    return Run().playMusic;
}

// Sets both copies, so a call before OnInit is not lost: the later first read takes the stored
// value.
void ConfigMain::SetIsPlayMusic(bool value) {
    Run().playMusic = value;
    SetInt("isPlayMusic", value ? 1 : 0);
}

bool ConfigMain::IsPlayVoice() {
    OnInit();
    return Run().playVoice;
}

void ConfigMain::SetIsPlayVoice(bool value) {
    Run().playVoice = value;
    SetInt("isPlayVoice", value ? 1 : 0);
}

bool ConfigMain::IsPlaySfx() {
    OnInit();
    return Run().playSfx;
}

void ConfigMain::SetIsPlaySfx(bool value) {
    Run().playSfx = value;
    SetInt("isPlaySfx", value ? 1 : 0);
}

// The reference is to the run's own string, so a later SetCurrentLanguage changes it; copy it to
// keep the old value.
const std::string& ConfigMain::CurrentLanguage() {
    OnInit();
    return Run().language;
}

void ConfigMain::SetCurrentLanguage(const std::string& value) {
    Run().language = value;
    SetString("currentLanguage", value);
}

void ConfigMain::SetInt(const std::string& key, int val) { SettingsStore::Default().SetInt(key, val); }

int ConfigMain::GetInt(const std::string& key, int defVal) { return SettingsStore::Default().GetInt(key, defVal); }

void ConfigMain::SetString(const std::string& key, const std::string& val) {
    SettingsStore::Default().SetString(key, val);
}

std::string ConfigMain::GetString(const std::string& key, const std::string& defVal) {
    return SettingsStore::Default().GetString(key, defVal);
}

void ConfigMain::SaveSettings() { SettingsStore::Default().Save(); }
