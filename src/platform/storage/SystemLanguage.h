#pragma once

#include <string_view>

namespace engine {

// The language the device's user reads, as one of the languages the engine knows.
//
// On Linux it comes from the locale variables, the first one set and not empty
// of LC_ALL, LC_MESSAGES and LANG (the order in which the C library itself picks
// the language of messages). On Android the system's preferred locale is asked
// for through SDL. Nothing is cached: each call reads the device again.
class SystemLanguage {
public:
    // The numbering is fixed: tables elsewhere are indexed by it.
    enum class Language {
        Afrikaans = 0,
        Arabic,
        Basque,
        Belarusian,
        Bulgarian,
        Catalan,
        Chinese,
        Czech,
        Danish,
        Dutch,
        English,  // 10
        Estonian,
        Faroese,
        Finnish,
        French,
        German,
        Greek,
        Hebrew,
        Hungarian,
        Icelandic,
        Indonesian,  // 20
        Italian,
        Japanese,
        Korean,
        Latvian,
        Lithuanian,
        Norwegian,
        Polish,
        Portuguese,
        Romanian,
        Russian,  // 30
        SerboCroatian,
        Slovak,
        Slovenian,
        Spanish,
        Swedish,
        Thai,
        Turkish,
        Ukrainian,
        Vietnamese,
        ChineseSimplified,  // 40
        ChineseTraditional,
        Unknown,
    };

    static Language Current();

    // A locale name as the variables hold it, "language[_TERRITORY][.codeset][@modifier]"
    // ("de_DE.UTF-8", "pt_BR", "sr_RS@latin"), or a tag with '-' ("zh-Hant-TW").
    // Case does not matter. "C", "POSIX", an empty name and a language the engine
    // does not know give Unknown. Chinese is simplified or traditional when the
    // script or the territory says which, plain Chinese otherwise.
    static Language FromLocale(std::string_view locale);
};

}  // namespace engine
