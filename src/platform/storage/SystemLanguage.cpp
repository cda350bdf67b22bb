#include "platform/storage/SystemLanguage.h"

#include <array>
#include <cstdlib>
#include <string>

#if defined(__ANDROID__)
#include <SDL.h>
#endif

namespace engine {
namespace {

using Language = SystemLanguage::Language;

struct LanguageCode {
    std::string_view code;
    Language language;
};

// ISO 639 codes, plus the older or regional codes that still turn up in locales.
constexpr std::array<LanguageCode, 47> kCodes = {{
    {"af", Language::Afrikaans},  {"ar", Language::Arabic},        {"eu", Language::Basque},
    {"be", Language::Belarusian}, {"bg", Language::Bulgarian},     {"ca", Language::Catalan},
    {"zh", Language::Chinese},    {"cs", Language::Czech},         {"da", Language::Danish},
    {"nl", Language::Dutch},      {"en", Language::English},       {"et", Language::Estonian},
    {"fo", Language::Faroese},    {"fi", Language::Finnish},       {"fr", Language::French},
    {"de", Language::German},     {"el", Language::Greek},         {"he", Language::Hebrew},
    {"iw", Language::Hebrew},     {"hu", Language::Hungarian},     {"is", Language::Icelandic},
    {"id", Language::Indonesian}, {"in", Language::Indonesian},    {"it", Language::Italian},
    {"ja", Language::Japanese},   {"ko", Language::Korean},        {"lv", Language::Latvian},
    {"lt", Language::Lithuanian}, {"no", Language::Norwegian},     {"nb", Language::Norwegian},
    {"nn", Language::Norwegian},  {"pl", Language::Polish},        {"pt", Language::Portuguese},
    {"ro", Language::Romanian},   {"ru", Language::Russian},       {"hr", Language::SerboCroatian},
    {"sr", Language::SerboCroatian}, {"bs", Language::SerboCroatian}, {"sh", Language::SerboCroatian},
    {"sk", Language::Slovak},     {"sl", Language::Slovenian},     {"es", Language::Spanish},
    {"sv", Language::Swedish},    {"th", Language::Thai},          {"tr", Language::Turkish},
    {"uk", Language::Ukrainian},  {"vi", Language::Vietnamese},
}};

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// The subtags after the language, each lower-cased: territory ("tw") or script ("hant").
Language ChineseVariant(std::string_view rest) {
    Language fromTerritory = Language::Chinese;
    while (!rest.empty()) {
        std::size_t end = rest.find_first_of("_-");
        const std::string part = Lower(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        // A script says it outright; a territory only tells the usual script there.
        if (part == "hans") return Language::ChineseSimplified;
        if (part == "hant") return Language::ChineseTraditional;
        if (part == "cn" || part == "sg") fromTerritory = Language::ChineseSimplified;
        if (part == "tw" || part == "hk" || part == "mo") fromTerritory = Language::ChineseTraditional;
    }
    return fromTerritory;
}

// The first locale variable that is set and not empty; an empty one counts as unset.
std::string_view LocaleFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return {};
}

#if defined(__ANDROID__)
std::string LocaleFromSystem() {
    std::string locale;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) {
            locale = locales[0].language;
            if (locales[0].country) locale += std::string("_") + locales[0].country;
        }
        SDL_free(locales);
    }
    return locale;
}
#endif

}  // namespace

Language SystemLanguage::FromLocale(std::string_view locale) {
    // Codeset and modifier say nothing about the language.
    locale = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t split = locale.find_first_of("_-");
    const std::string language = Lower(locale.substr(0, split));
    const std::string_view rest = split == std::string_view::npos ? std::string_view{} : locale.substr(split + 1);
    for (const LanguageCode& entry : kCodes) {
        if (entry.code != language) continue;
        return entry.language == Language::Chinese ? ChineseVariant(rest) : entry.language;
    }
    // "C", "POSIX" and anything else the table does not hold.
    return Language::Unknown;
}

Language SystemLanguage::Current() {
#if defined(__ANDROID__)
    return FromLocale(LocaleFromSystem());
#else
    // Read here, in the C library's order, so the game speaks the language every
    // other program of the session shows its messages in.
    return FromLocale(LocaleFromEnvironment());
#endif
}

}  // namespace engine
