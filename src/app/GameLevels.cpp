#include "app/GameLevels.h"

#include <array>

#include "games/Beach/Beach_General.h"
#include "games/Clean/Clean_General.h"
#include "games/ExtraItem/FindExtra_General.h"
#include "games/FindItem/FindItem_General.h"
#include "games/Gym/Gym_General.h"
#include "games/HillsKing/HillsKing_General.h"
#include "games/Image/Image_General.h"
#include "games/Memory/Memory_General.h"
#include "games/Pices/Pices_General.h"
#include "games/Suits/Suits_General.h"
#include "games/Trash/Trash_General.h"
#include "menu/MainMenu_General.h"

namespace app {

namespace {

// The one table of levels. A mini-game gets its scene by giving its row a builder (see SceneBuilder
// for the convention every builder keeps); the rows stay in level order, the menu last.
constexpr std::array<GameLevel, 11> kLevels{{
    {GAMES_LEVEL::FindItem, "FindItem", &FindItem_General::BuildScene},
    {GAMES_LEVEL::Clean, "Clean", &Clean_General::BuildScene},
    {GAMES_LEVEL::Trash, "Trash", &Trash_General::BuildScene},
    {GAMES_LEVEL::Beach, "Beach", &Beach_General::BuildScene},
    {GAMES_LEVEL::Suits, "Suits", &Suits_General::BuildScene},
    {GAMES_LEVEL::HillsKing, "HillsKing", &HillsKing_General::BuildScene},
    {GAMES_LEVEL::ExtraItem, "ExtraItem", &FindExtra_General::BuildScene},
    {GAMES_LEVEL::Image, "Image", &Image_General::BuildScene},
    {GAMES_LEVEL::Pices, "Pices", &Pices_General::BuildScene},
    {GAMES_LEVEL::Memory, "Memory", &Memory_General::BuildScene},
    {GAMES_LEVEL::Menu, "Menu", &MainMenu_General::BuildScene},
}};

constexpr std::array<GameScene, 1> kSceneOnly{{{Gym_General::kSceneName, &Gym_General::BuildScene}}};

constexpr std::size_t kMiniGames = static_cast<std::size_t>(GAMES_LEVEL::COUNT);

// A level's row sits at its own value, so the table cannot drift out of order unnoticed.
constexpr bool InLevelOrder() {
    for (std::size_t i = 0; i < kMiniGames; ++i) {
        if (kLevels[i].level != static_cast<GAMES_LEVEL>(i)) return false;
    }
    return kLevels.back().level == GAMES_LEVEL::Menu;
}
static_assert(InLevelOrder(), "the level table lists FindItem to Memory in order, then Menu");

}  // namespace

std::span<const GameLevel> GameLevels() { return kLevels; }

std::span<const GameScene> SceneOnlyGames() { return kSceneOnly; }

std::span<const GameLevel> MiniGameLevels() { return std::span<const GameLevel>(kLevels).first(kMiniGames); }

const GameLevel* FindGameLevel(GAMES_LEVEL level) {
    for (const GameLevel& row : kLevels) {
        if (row.level == level) return &row;
    }
    return nullptr;
}

const char* LevelSceneName(GAMES_LEVEL level) {
    const GameLevel* row = FindGameLevel(level);
    return row ? row->sceneName : kLevels.back().sceneName;
}

}  // namespace app
