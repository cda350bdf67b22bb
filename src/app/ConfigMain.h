#pragma once

#include <string>

// The few settings that outlive a run: whether music, voice phrases and sound effects
// may play, and the current language. Every stored setting of the game goes through here;
// what was read is kept in the run's state (RunState::settings).
class ConfigMain {
public:
    // Reads the three flags once per run (each 1 when absent); later calls do nothing.
    static void OnInit();

    static bool IsPlayMusic();
    static void SetIsPlayMusic(bool value);
    static bool IsPlayVoice();
    static void SetIsPlayVoice(bool value);
    static bool IsPlaySfx();
    static void SetIsPlaySfx(bool value);
    static const std::string& CurrentLanguage();
    static void SetCurrentLanguage(const std::string& value);

    // Stores at once (flushed to disk).
    static void SetInt(const std::string& key, int val);
    static int GetInt(const std::string& key, int defVal);
    static void SetString(const std::string& key, const std::string& val);
    static std::string GetString(const std::string& key, const std::string& defVal);
    static void SaveSettings();
};
