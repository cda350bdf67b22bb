#include "localization/Localization.h"

#include <string_view>

#include "platform/core/Log.h"
#include "platform/storage/Resources.h"
#include "platform/storage/SystemLanguage.h"

const std::array<std::string, 2> Localization::filesName = {"popupsLocalizable", "tutorialLocalizable"};
const std::string Localization::folderName = "Localization";

std::optional<std::vector<Localization::Dictionary>> Localization::list_currentLangDictionary;
std::optional<std::vector<Localization::Dictionary>> Localization::list_baseLangDictionary;

namespace {

// The language codes by the engine's language numbers, 0 to 42.
constexpr std::array<std::string_view, 43> kLanguageCodes = {
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi", "fr",
    "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",
    "ru", "hr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi",
    "en",  // simplified Chinese
    "en",  // traditional Chinese
    "",    // a language the engine does not know
};

std::string TablePath(const std::string& lang, const std::string& topic) {
    return Localization::folderName + "/" + lang + "/" + topic + "-" + lang;
}

// The text between the first two double quotes of `text`; empty without two.
std::string BetweenQuotes(std::string_view text) {
    const std::size_t open = text.find('"');
    if (open == std::string_view::npos) return {};
    const std::size_t close = text.find('"', open + 1);
    if (close == std::string_view::npos) return {};
    return std::string(text.substr(open + 1, close - open - 1));
}

}  // namespace

std::string Localization::getLocalizedString(const std::string& key, bool useBaseLang) {
    if (!list_currentLangDictionary) setLanguageCode("");
    if (const Dictionary* map = GetDictionaryByKey(key, *list_currentLangDictionary)) return map->at(key);
    if (useBaseLang && list_baseLangDictionary) {
        if (const Dictionary* map = GetDictionaryByKey(key, *list_baseLangDictionary)) return map->at(key);
    }
    return "[NULL]";
}

void Localization::setLanguageCode(const std::string& lang) {
    const std::string code = lang.empty() ? GetSystemLanguages() : lang;
    if (!list_baseLangDictionary) {
        list_baseLangDictionary.emplace();
        for (const std::string& topic : filesName) {
            FillDictionary(TablePath("en", topic), list_baseLangDictionary->emplace_back());
        }
    }
    // A new list each time, so a language switch drops every text of the old one.
    std::vector<Dictionary> current;
    for (const std::string& topic : filesName) FillDictionary(TablePath(code, topic), current.emplace_back());
    list_currentLangDictionary = std::move(current);
}

std::string Localization::GetSystemLanguages() {
    const auto value = static_cast<std::size_t>(engine::SystemLanguage::Current());
    if (value >= kLanguageCodes.size()) return "en";
    return std::string(kLanguageCodes[value]);
}

void Localization::ResetForTests() {
    list_currentLangDictionary.reset();
    list_baseLangDictionary.reset();
}

void Localization::FillDictionary(const std::string& path, Dictionary& map) {
    // A missing table (also the empty language code's) just leaves the map empty.
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) return;
    std::string_view rest = *text;
    while (!rest.empty()) {
        // Lines end at "\n", "\r" or "\r\n"; an empty piece between "\r" and "\n" has no key.
        const std::size_t end = rest.find_first_of("\r\n");
        const std::string line = RemoveComment(std::string(rest.substr(0, end)));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);

        const std::string key = GetKey(line);
        if (key.empty()) continue;
        if (!map.emplace(key, GetValue(line)).second) {
            engine::Log::Error("Localization: " + path + " holds the key \"" + key + "\" twice; the first one is kept");
        }
    }
}

std::string Localization::RemoveComment(const std::string& line) {
    const std::size_t comment = line.find("//");
    return comment == std::string::npos ? line : line.substr(0, comment);
}

std::string Localization::GetKey(const std::string& line) { return BetweenQuotes(line); }

std::string Localization::GetValue(const std::string& line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) return {};
    return BetweenQuotes(std::string_view(line).substr(equals + 1));
}

const Localization::Dictionary* Localization::GetDictionaryByKey(const std::string& key,
                                                                 const std::vector<Dictionary>& list) {
    for (const Dictionary& map : list) {
        if (map.contains(key)) return &map;
    }
    return nullptr;
}
