/*
 * Builds the name of a voice phrase in two steps: BaseName picks the folder and phrase, drawing a
 * variant number where there are several, and GetVoiceStrByType appends the current language.
 * Praise phrases take their own path, because they also read and update the last number kept in
 * the run's state. Asking for a name can therefore give a different result each time, and asking
 * for praise changes what the next praise may be.
 */
#include "audio/VoiceDefines.h"

#include <cstdio>

#include "app/ConfigMain.h"
#include "app/RunState.h"
#include "platform/core/Random.h"


// Returns a reference into the current run's state, so Praise both reads and writes the number
// through it.
int& VoiceDefines::prevTrueId() { return RunState::Current().sound.lastPraise; }

namespace {

bool IsRussian() { return ConfigMain::CurrentLanguage() == "ru"; }

// A number from 1 to `count` in Russian, 1 in every other language.
int Number(int count) { return IsRussian() ? engine::Random::Range(1, count + 1) : 1; }

// For example, PLAY has four variants: Russian gives play_1 to play_4, any other language play_1.
std::string Numbered(const char* prefix, int count) { return prefix + std::to_string(Number(count)); }

std::string Praise() {
    int n = 1;
    if (IsRussian()) {
        // Draws 1 to 8 until the number differs from the last one. With a single possible number
        // this loop could never end, so the range must keep at least two.
        do {
            n = engine::Random::Range(1, 9);
        } while (n == VoiceDefines::prevTrueId());
    }
    // Stored in every language, so after a praise in another language the next Russian one cannot
    // be number 1.
    VoiceDefines::prevTrueId() = n;
    char name[32];
    // Praise numbers are padded to two digits, unlike those from Numbered: 3 becomes Good/good_03.
    std::snprintf(name, sizeof(name), "Good/good_%02d", n);
    return name;
}

std::string BaseName(VOICE_TYPE type) {
    switch (type) {
        // Shares its files with HELLO, which draws from four of them where the menu uses the first
        // three.
        case VOICE_TYPE::MENU_HI: return Numbered("GeneralPhrases/hi_", 3);
        case VOICE_TYPE::MENU_ABC: return Numbered("GeneralPhrases/abc_", 3);
        case VOICE_TYPE::TRUE: return Praise();
        case VOICE_TYPE::HELLO: return Numbered("GeneralPhrases/hi_", 4);
        case VOICE_TYPE::SOUND: return "GeneralPhrases/sound";
        case VOICE_TYPE::MY_SOUND: return Numbered("GeneralPhrases/my_sound_", 2);
        case VOICE_TYPE::MY_NUMBER: return "GeneralPhrases/my_number";
        case VOICE_TYPE::PAINT: return Numbered("GeneralPhrases/paint_", 2);
        case VOICE_TYPE::PAINT_READY: return Numbered("GeneralPhrases/paint_ready_", 2);
        case VOICE_TYPE::PAINT_LETTER: return "GeneralPhrases/paint_letter";
        case VOICE_TYPE::PAINT_NUMBER: return "GeneralPhrases/paint_number";
        case VOICE_TYPE::REPEAT: return "GeneralPhrases/repeat";
        case VOICE_TYPE::LETTER: return "GeneralPhrases/letter";
        case VOICE_TYPE::NUMBER: return "GeneralPhrases/number";
        case VOICE_TYPE::NEXT_LETTER: return "GeneralPhrases/next_letter";
        case VOICE_TYPE::NEXT_NUMBER: return "GeneralPhrases/next_number";
        case VOICE_TYPE::ITEM_MOVE: return "GeneralPhrases/item_move";
        case VOICE_TYPE::PLAY: return Numbered("GeneralPhrases/play_", 4);
        case VOICE_TYPE::EAT: return Numbered("Food/eat_", 4);
        case VOICE_TYPE::NO_EAT: return Numbered("Food/not_eat_", 4);
        case VOICE_TYPE::NO_EAT_CACTUS: return "Food/not_eat_cactus";
        case VOICE_TYPE::NO_EAT_TRASH: return "Food/not_eat_trash";
        case VOICE_TYPE::CATCH: return Numbered("GeneralPhrases/catch_", 2);
        case VOICE_TYPE::CATCH_HE: return "GeneralPhrases/catch_he";
        case VOICE_TYPE::CATCH_SHE: return "GeneralPhrases/catch_she";
        case VOICE_TYPE::CATCH_HIM: return "GeneralPhrases/catch_him";
        case VOICE_TYPE::CATCH_HER: return "GeneralPhrases/catch_her";
        case VOICE_TYPE::CATCH_BAG: return "GeneralPhrases/catch_bag";
        case VOICE_TYPE::CATCH_BALL: return "GeneralPhrases/catch_ball";
        case VOICE_TYPE::CATCH_BURREL: return "GeneralPhrases/catch_burrel";
        case VOICE_TYPE::CATCH_CHIKEN: return "GeneralPhrases/catch_chiken";
        case VOICE_TYPE::CATCH_CLOUD: return "GeneralPhrases/catch_cloud";
        case VOICE_TYPE::CATCH_LAMP: return "GeneralPhrases/catch_lamp";
        case VOICE_TYPE::CATCH_MONKEY: return "GeneralPhrases/catch_monkey";
        case VOICE_TYPE::CATCH_RABBIT: return "GeneralPhrases/catch_rabbit";
        case VOICE_TYPE::CATCH_TRASH: return "GeneralPhrases/catch_trash";
        case VOICE_TYPE::CATCH_WATER: return "GeneralPhrases/catch_water";
        case VOICE_TYPE::CATCH_WORM: return "GeneralPhrases/catch_worm";
        case VOICE_TYPE::EAT_CATCH: return "GeneralPhrases/eat_catch";
        case VOICE_TYPE::FRUITS: return "GeneralPhrases/fruits";
        case VOICE_TYPE::HONEY: return "GeneralPhrases/honey";
        case VOICE_TYPE::LATE_HEE: return "GeneralPhrases/late_hee";
        case VOICE_TYPE::LATE_SHE: return "GeneralPhrases/late_she";
        case VOICE_TYPE::WHO: return "GeneralPhrases/who";
        case VOICE_TYPE::EAT_RIGHT_LETTER: return "GeneralPhrases/eat_right_letter";
        case VOICE_TYPE::CHOOSE: return "GeneralPhrases/choose";
        default: return "";
    }
}

}  // namespace

std::string VoiceDefines::GetVoiceStrByType(VOICE_TYPE type) {
    std::string name = BaseName(type);
    // An unknown type stays empty instead of becoming a bare language suffix, so a caller can
    // still test for no phrase.
    if (name.empty()) return name;
    // REPEAT in Russian ends up as GeneralPhrases/repeat-ru.
    return name + "-" + ConfigMain::CurrentLanguage();
}
