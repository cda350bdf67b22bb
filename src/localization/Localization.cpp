/*
 * Looks up on-screen texts by key in tables held in the run's state, one list for the current
 * language and one for English. The first look-up loads both lists through setLanguageCode, which
 * reads one table per topic and cuts it into lines, keys and values. Look-ups then search the
 * current list and, if asked, the English one. Loading ahead with setLanguageCode is optional, but
 * a current run state must exist before either.
 */
#include "localization/Localization.h"

#include <cstdint>
#include <string_view>

#include "app/RunState.h"
#include "platform/core/Log.h"
#include "platform/storage/Resources.h"
#include "platform/storage/SystemLanguage.h"

const std::array<std::string, 2> Localization::filesName = {"popupsLocalizable", "tutorialLocalizable"};
const std::string Localization::folderName = "Localization";

// The reference leads into the run's state, so assigning through it changes what later look-ups
// see.
std::optional<std::vector<Localization::Dictionary>>& Localization::list_currentLangDictionary() {
    return RunState::Current().texts.current;
}

std::optional<std::vector<Localization::Dictionary>>& Localization::list_baseLangDictionary() { return RunState::Current().texts.base; }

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

// The language appears twice: "de" and "tutorialLocalizable" give
// "Localization/de/tutorialLocalizable-de".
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

// Whether the bytes are well-formed UTF-8: no stray continuation bytes, no overlong
// forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view text) {
    // Each lead byte gives the sequence length and the top bits of the code point, and each
    // continuation byte adds six more. C3 A9 starts as 3 and becomes (3 << 6) | 0x29 = 0xE9.
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            code = c & 0x1Fu;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            code = c & 0x0Fu;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            code = c & 0x07u;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text fails here, before the loop below could read
        // past it.
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto d = static_cast<unsigned char>(text[i + k]);
            if ((d & 0xC0u) != 0x80u) return false;
            code = (code << 6) | (d & 0x3Fu);
        }
        // Two-byte forms need no check, since a lead of C2 already means at least 0x80. E0 80 80
        // decodes to 0 and fails as overlong; ED A0 80 decodes to 0xD800, a surrogate.
        if ((length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) || (length == 4 && (code < 0x10000 || code > 0x10FFFF))) {
            return false;
        }
        i += length;
    }
    return true;
}

}  // namespace

std::string Localization::getLocalizedString(const std::string& key, bool useBaseLang) {
    if (!list_currentLangDictionary()) setLanguageCode("");
    // A key present with an empty value counts as found, so English does not replace it.
    if (const Dictionary* map = GetDictionaryByKey(key, *list_currentLangDictionary())) return map->at(key);
    if (useBaseLang && list_baseLangDictionary()) {
        if (const Dictionary* map = GetDictionaryByKey(key, *list_baseLangDictionary())) return map->at(key);
    }
    return "[NULL]";
}

void Localization::setLanguageCode(const std::string& lang) {
    const std::string code = lang.empty() ? GetSystemLanguages() : lang;
    if (!list_baseLangDictionary()) {
        list_baseLangDictionary().emplace();
        for (const std::string& topic : filesName) {
            FillDictionary(TablePath("en", topic), list_baseLangDictionary()->emplace_back());
        }
    }
    // A new list each time, so a language switch drops every text of the old one.
    std::vector<Dictionary> current;
    for (const std::string& topic : filesName) FillDictionary(TablePath(code, topic), current.emplace_back());
    // Set even when no table was found, so a look-up does not try to load again each time.
    list_currentLangDictionary() = std::move(current);
}

std::string Localization::GetSystemLanguages() {
    // The cast to an unsigned type makes a negative number huge, so the one bound check below
    // covers both ends.
    const auto value = static_cast<std::size_t>(engine::SystemLanguage::Current());
    if (value >= kLanguageCodes.size()) return "en";
    return std::string(kLanguageCodes[value]);
}

void Localization::FillDictionary(const std::string& path, Dictionary& map) {
    // A missing table (also the empty language code's) just leaves the map empty.
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) return;
    ReadTable(*text, path, map);
}

void Localization::ReadTable(std::string_view text, const std::string& path, Dictionary& map) {
    std::string_view rest = text;
    std::size_t lineNumber = 0;
    while (!rest.empty()) {
        // Lines end at "\n", "\r" or "\r\n".
        const std::size_t end = rest.find_first_of("\r\n");
        const std::string_view raw = rest.substr(0, end);
        // A last line without a line break takes all that is left, which ends the loop.
        std::size_t next = end == std::string_view::npos ? rest.size() : end + 1;
        // Takes "\r\n" as one break; otherwise each such line would count twice and the logged
        // line numbers would be wrong.
        if (end != std::string_view::npos && rest[end] == '\r' && next < rest.size() && rest[next] == '\n') ++next;
        rest.remove_prefix(next);
        ++lineNumber;

        // The comment goes first, so a commented-out entry yields no key, and bad bytes inside a
        // comment do not cost the line its entry.
        const std::string line = RemoveComment(std::string(raw));
        const std::string key = GetKey(line);
        if (key.empty()) continue;
        // The texts go to the screen's font, which reads UTF-8 only.
        if (!IsUtf8(line)) {
            engine::Log::Error("Localization: " + path + " line " + std::to_string(lineNumber) +
                               " is not valid UTF-8; it is skipped");
            continue;
        }
        // emplace leaves an existing entry untouched, which is what keeps the first value.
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

// The pointer leads into `list` and holds only until that list is replaced. Callers may use
// at(key) on the result without a further check.
const Localization::Dictionary* Localization::GetDictionaryByKey(const std::string& key,
                                                                 const std::vector<Dictionary>& list) {
    for (const Dictionary& map : list) {
        if (map.contains(key)) return &map;
    }
    return nullptr;
}
