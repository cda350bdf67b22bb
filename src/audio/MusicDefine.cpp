/*
 * Maps each music type to a file name and a volume through fixed choices, keeping no state.
 */
#include "audio/MusicDefine.h"

std::string MusicDefine::GetMusicStrByType(MUSIC_TYPE type) {
    switch (type) {
        case MUSIC_TYPE::MAIN_MENU:  // the menu shares the first piece
        case MUSIC_TYPE::MUSIC_1: return "1";
        case MUSIC_TYPE::MUSIC_2: return "2";
        case MUSIC_TYPE::MUSIC_3: return "3";
        case MUSIC_TYPE::MUSIC_4: return "4";
        case MUSIC_TYPE::MUSIC_5: return "5";
        // NONE and ALL stand for no single piece, so they give an empty name.
        default: return "";
    }
}

float MusicDefine::GetVolume(MUSIC_TYPE type) { return type == MUSIC_TYPE::MUSIC_4 ? 0.5f : 0.3f; }
