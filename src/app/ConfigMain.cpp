/*
 * Keeps three sound flags and the current language in static fields, and its setters mirror each
 * change into the settings store. The flags are read from the store on first use, because the
 * getters go through OnInit, and later reads come from memory. The key helpers further down pass
 * straight through to the store.
 */
#include "app/ConfigMain.h"

#include "platform/storage/SettingsStore.h"

using engine::SettingsStore;

bool ConfigMain::isInit = false;
bool ConfigMain::isPlayMusic = true;
bool ConfigMain::isPlayVoice = true;
bool ConfigMain::isPlaySfx = true;
std::string ConfigMain::currentLanguage;

void ConfigMain::OnInit() {
    if (isInit) return;
    // Any non-zero stored value counts as true.
    isPlayMusic = GetInt("isPlayMusic", 1) != 0;
    isPlayVoice = GetInt("isPlayVoice", 1) != 0;
    isPlaySfx = GetInt("isPlaySfx", 1) != 0;
    isInit = true;
}

bool ConfigMain::IsPlayMusic() {
    OnInit();
    return isPlayMusic;
}

// Needs no OnInit first: the value goes to the store as well, so a first read that comes later
// loads this value instead of bringing back the old one.
void ConfigMain::SetIsPlayMusic(bool value) {
    isPlayMusic = value;
    SetInt("isPlayMusic", value ? 1 : 0);
}

bool ConfigMain::IsPlayVoice() {
    OnInit();
    return isPlayVoice;
}

void ConfigMain::SetIsPlayVoice(bool value) {
    isPlayVoice = value;
    SetInt("isPlayVoice", value ? 1 : 0);
}

bool ConfigMain::IsPlaySfx() {
    OnInit();
    return isPlaySfx;
}

void ConfigMain::SetIsPlaySfx(bool value) {
    isPlaySfx = value;
    SetInt("isPlaySfx", value ? 1 : 0);
}

const std::string& ConfigMain::CurrentLanguage() {
    OnInit();
    return currentLanguage;
}

void ConfigMain::SetCurrentLanguage(const std::string& value) {
    currentLanguage = value;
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

// Resets memory only, not the store: the next getter runs OnInit again and picks up the flags as
// stored, which may be false despite the true set here.
void ConfigMain::ResetForTests() {
    isInit = false;
    isPlayMusic = isPlayVoice = isPlaySfx = true;
    currentLanguage.clear();
}
