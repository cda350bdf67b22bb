#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The game's few on-screen texts in the device's language, from small key-value
// tables among the resources: "Localization/<lang>/<topic>-<lang>", one per topic
// and language, with English filling in what a language lacks. The tables are
// read at the first request and kept for the run.
//
// A table line reads  "Key" = "Value";  in detail:
//   1. everything from the first "//" to the end of the line is dropped first,
//      also inside quotes;
//   2. the key lies between the first and second double quote; a line without
//      two quotes, or with an empty key, is skipped;
//   3. the value lies between the first two double quotes after the first "=";
//      without "=" or without two quotes after it the value is empty;
//   4. nothing is unescaped: "\n" stays two characters for the caller.
// A key repeated within one table keeps its first value (and logs an error); a line
// that is not valid UTF-8 is skipped (and logs an error naming the table and line).
class Localization {
public:
    using Dictionary = std::unordered_map<std::string, std::string>;

    // The topic tables, in look-up order: a key in the first wins.
    static const std::array<std::string, 2> filesName;
    static const std::string folderName;

    // The text of `key` in the current language; with `useBaseLang` English fills
    // in. "[NULL]" when the key is found nowhere. The first call loads the
    // device's language.
    static std::string getLocalizedString(const std::string& key, bool useBaseLang);
    // Loads the tables of `lang` (the English ones too, the first time only).
    // The empty string means the device's language.
    static void setLanguageCode(const std::string& lang);
    // The device's language code ("de", "ru", ...); "en" for Chinese of either
    // script, the empty string for a language the engine does not know.
    static std::string GetSystemLanguages();

    // Reads table text into `map` by the rules above; `path` names the table in messages.
    static void ReadTable(std::string_view text, const std::string& path, Dictionary& map);


private:
    static void FillDictionary(const std::string& path, Dictionary& map);
    static std::string RemoveComment(const std::string& line);
    static std::string GetKey(const std::string& line);
    static std::string GetValue(const std::string& line);
    // The first map of `list` that holds `key`, or null.
    static const Dictionary* GetDictionaryByKey(const std::string& key, const std::vector<Dictionary>& list);

    // None until loaded; then one map per topic file, in `filesName` order. Kept in the run's state.
    static std::optional<std::vector<Dictionary>>& list_currentLangDictionary();
    static std::optional<std::vector<Dictionary>>& list_baseLangDictionary();
};
