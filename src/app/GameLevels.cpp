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

// What each scene plays, gathered from its controllers. The teeth walk, eat and pull faces in the
// menu and in every mini-game; the games' shared ending claps and laughs.
#define TEETH_EFFECTS SOUND_TYPE::EAT, SOUND_TYPE::EMOTION_NO, SOUND_TYPE::EMOTION_YES, SOUND_TYPE::STEP
#define GAME_EFFECTS TEETH_EFFECTS, SOUND_TYPE::CLAPPING, SOUND_TYPE::LAUGH
constexpr SOUND_TYPE kFindItemEffects[] = {GAME_EFFECTS, SOUND_TYPE::BUBBLE};
constexpr SOUND_TYPE kCleanEffects[] = {GAME_EFFECTS, SOUND_TYPE::BUCKET, SOUND_TYPE::MICROB, SOUND_TYPE::TOOTH_CLEAN};
constexpr SOUND_TYPE kTrashEffects[] = {GAME_EFFECTS, SOUND_TYPE::BUCKET};
constexpr SOUND_TYPE kBeachEffects[] = {GAME_EFFECTS, SOUND_TYPE::BUCKET};
constexpr SOUND_TYPE kSuitsEffects[] = {GAME_EFFECTS};
constexpr SOUND_TYPE kHillsKingEffects[] = {GAME_EFFECTS, SOUND_TYPE::BUCKET, SOUND_TYPE::GUN, SOUND_TYPE::MICROB};
constexpr SOUND_TYPE kExtraItemEffects[] = {GAME_EFFECTS};
constexpr SOUND_TYPE kImageEffects[] = {GAME_EFFECTS, SOUND_TYPE::CLOTH, SOUND_TYPE::SHUTTER};
constexpr SOUND_TYPE kPicesEffects[] = {GAME_EFFECTS, SOUND_TYPE::BUCKET, SOUND_TYPE::STONE};
constexpr SOUND_TYPE kMemoryEffects[] = {GAME_EFFECTS, SOUND_TYPE::BUBBLE, SOUND_TYPE::EMOTION_NEUTRAL};
constexpr SOUND_TYPE kMenuEffects[] = {TEETH_EFFECTS, SOUND_TYPE::BUBBLE, SOUND_TYPE::MOCKING};
constexpr SOUND_TYPE kGymEffects[] = {GAME_EFFECTS, SOUND_TYPE::BUBBLE, SOUND_TYPE::BUCKET, SOUND_TYPE::CLOTH,
                                      SOUND_TYPE::MICROB, SOUND_TYPE::STONE};
#undef GAME_EFFECTS
#undef TEETH_EFFECTS

// The one table of levels. A mini-game gets its scene by giving its row a builder (see SceneBuilder
// for the convention every builder keeps); the rows stay in level order, the menu last.
constexpr std::array<GameLevel, 11> kLevels{{
    {GAMES_LEVEL::FindItem, "FindItem", &FindItem_General::BuildScene, kFindItemEffects},
    {GAMES_LEVEL::Clean, "Clean", &Clean_General::BuildScene, kCleanEffects},
    {GAMES_LEVEL::Trash, "Trash", &Trash_General::BuildScene, kTrashEffects},
    {GAMES_LEVEL::Beach, "Beach", &Beach_General::BuildScene, kBeachEffects},
    {GAMES_LEVEL::Suits, "Suits", &Suits_General::BuildScene, kSuitsEffects},
    {GAMES_LEVEL::HillsKing, "HillsKing", &HillsKing_General::BuildScene, kHillsKingEffects},
    {GAMES_LEVEL::ExtraItem, "ExtraItem", &FindExtra_General::BuildScene, kExtraItemEffects},
    {GAMES_LEVEL::Image, "Image", &Image_General::BuildScene, kImageEffects},
    {GAMES_LEVEL::Pices, "Pices", &Pices_General::BuildScene, kPicesEffects},
    {GAMES_LEVEL::Memory, "Memory", &Memory_General::BuildScene, kMemoryEffects},
    {GAMES_LEVEL::Menu, "Menu", &MainMenu_General::BuildScene, kMenuEffects},
}};

constexpr std::array<GameScene, 1> kSceneOnly{{{Gym_General::kSceneName, &Gym_General::BuildScene, kGymEffects}}};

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
