#include "app/GameLevels.h"

#include <array>

#include "app/FirstLoad_General.h"
#include "app/Loading_General.h"
#include "textures/AtlasNames.h"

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
// menu and in every mini-game; the games' shared ending claps and laughs, and a taken thing or a
// tap on nothing pops softly.
#define TEETH_EFFECTS SOUND_TYPE::EAT, SOUND_TYPE::EMOTION_NO, SOUND_TYPE::EMOTION_YES, SOUND_TYPE::STEP
#define GAME_EFFECTS TEETH_EFFECTS, SOUND_TYPE::CLAPPING, SOUND_TYPE::LAUGH, SOUND_TYPE::BUBBLE
constexpr SOUND_TYPE kFindItemEffects[] = {GAME_EFFECTS};
constexpr SOUND_TYPE kCleanEffects[] = {GAME_EFFECTS, SOUND_TYPE::BUCKET, SOUND_TYPE::MICROB, SOUND_TYPE::TOOTH_CLEAN};
constexpr SOUND_TYPE kTrashEffects[] = {GAME_EFFECTS, SOUND_TYPE::BUCKET};
constexpr SOUND_TYPE kBeachEffects[] = {GAME_EFFECTS, SOUND_TYPE::BUCKET, SOUND_TYPE::RIGHT_ANSWER};
constexpr SOUND_TYPE kSuitsEffects[] = {GAME_EFFECTS, SOUND_TYPE::RIGHT_ANSWER};
constexpr SOUND_TYPE kHillsKingEffects[] = {GAME_EFFECTS, SOUND_TYPE::BUCKET, SOUND_TYPE::GUN, SOUND_TYPE::MICROB};
constexpr SOUND_TYPE kExtraItemEffects[] = {GAME_EFFECTS};
constexpr SOUND_TYPE kImageEffects[] = {GAME_EFFECTS, SOUND_TYPE::CLOTH, SOUND_TYPE::SHUTTER, SOUND_TYPE::ARRIVAL};
constexpr SOUND_TYPE kPicesEffects[] = {GAME_EFFECTS, SOUND_TYPE::BUCKET, SOUND_TYPE::RIGHT_ANSWER};
constexpr SOUND_TYPE kMemoryEffects[] = {GAME_EFFECTS, SOUND_TYPE::EMOTION_NEUTRAL, SOUND_TYPE::ARRIVAL, SOUND_TYPE::RIGHT_ANSWER};
constexpr SOUND_TYPE kMenuEffects[] = {TEETH_EFFECTS, SOUND_TYPE::BUTTON, SOUND_TYPE::GREETING};
constexpr SOUND_TYPE kGymEffects[] = {GAME_EFFECTS, SOUND_TYPE::BUCKET, SOUND_TYPE::CLOTH,
                                      SOUND_TYPE::MICROB, SOUND_TYPE::STONE};
#undef GAME_EFFECTS
#undef TEETH_EFFECTS

// What each scene shows, gathered from its builders and from playing it through (a registry-wide
// test builds every scene with these decoded ahead and fails on any picture decoded on the spot).
// Every game shows the teeth, the shared buttons and panels, the effects of its ending, the hints'
// hand and its own background; the look families are the ones its teeth are dressed from.
namespace atlas = AtlasNames;
#define GAME_ATLASES atlas::kTeeth, atlas::kUi, atlas::kEffects, atlas::kGames
constexpr const char* kIntroAtlases[] = {atlas::kIntro};
constexpr const char* kLoadingAtlases[] = {atlas::kEffects, atlas::kTeeth};
constexpr const char* kFindItemAtlases[] = {GAME_ATLASES, "bg_finditem", atlas::kFlowers, atlas::kFruits,
                                            atlas::kVegetables};
constexpr const char* kCleanAtlases[] = {GAME_ATLASES, "bg_clean", atlas::kClean, atlas::kDirty};
constexpr const char* kTrashAtlases[] = {GAME_ATLASES, "bg_trash", atlas::kTrash, atlas::kDirty};
constexpr const char* kBeachAtlases[] = {GAME_ATLASES, "bg_beach", atlas::kBeach, atlas::kBeachParts, atlas::kBeachSkin};
constexpr const char* kSuitsAtlases[] = {GAME_ATLASES, "bg_suits", atlas::kBeach, atlas::kSuits};
constexpr const char* kHillsKingAtlases[] = {GAME_ATLASES, "bg_hillsking", atlas::kHillsKing, atlas::kSuits};
constexpr const char* kExtraItemAtlases[] = {GAME_ATLASES,     "bg_extraitem",  atlas::kAnimals,
                                             atlas::kFlowers, atlas::kFruits, atlas::kVegetables};
constexpr const char* kImageAtlases[] = {GAME_ATLASES,      "bg_image",       atlas::kImage,   atlas::kAccessory,
                                         atlas::kAnimals,   atlas::kBeachSkin, atlas::kHairstyle, atlas::kSuits};
constexpr const char* kPicesAtlases[] = {GAME_ATLASES, "bg_pices", atlas::kPices};
constexpr const char* kMemoryAtlases[] = {GAME_ATLASES,    "bg_memory",  atlas::kMemory,    atlas::kAnimals,
                                          atlas::kFlowers, atlas::kSuits, atlas::kVegetables};
// The menu's level cards show teeth in a look of every family, all packed into the menu's looks.
constexpr const char* kMenuAtlases[] = {atlas::kTeeth, "bg_menu", atlas::kMenu, atlas::kUi, atlas::kMenuLooks};
constexpr const char* kGymAtlases[] = {GAME_ATLASES, "bg_gym", atlas::kGym, atlas::kHillsKing};
#undef GAME_ATLASES

// What each scene's pictures may take (normal, "@2x"), in MiB: what its atlas images take today,
// rounded up to the next MiB, so that a scene that starts to show one more atlas, or an atlas that
// grows, fails the budget test and is weighed on purpose. The goal for every scene is 64 MiB at
// "@2x" (a phone's or a browser tab's graphics budget); the games above it still hold the whole
// look families their teeth are dressed from, and their own atlases, at full density.
constexpr TextureBudget kIntroBudget{9, 34};
constexpr TextureBudget kLoadingBudget{3, 10};
constexpr TextureBudget kFindItemBudget{22, 58};
constexpr TextureBudget kCleanBudget{29, 93};
constexpr TextureBudget kTrashBudget{20, 58};
constexpr TextureBudget kBeachBudget{21, 57};
constexpr TextureBudget kSuitsBudget{23, 64};
constexpr TextureBudget kHillsKingBudget{17, 49};
constexpr TextureBudget kExtraItemBudget{23, 60};
constexpr TextureBudget kImageBudget{46, 123};
constexpr TextureBudget kPicesBudget{17, 57};
constexpr TextureBudget kMemoryBudget{30, 87};
constexpr TextureBudget kMenuBudget{25, 89};
constexpr TextureBudget kGymBudget{16, 52};

// The one table of levels. A mini-game gets its scene by giving its row a builder (see SceneBuilder
// for the convention every builder keeps); the rows stay in level order, the menu last.
constexpr std::array<GameLevel, 11> kLevels{{
    {GAMES_LEVEL::FindItem, "FindItem", &FindItem_General::BuildScene, MUSIC_TYPE::MUSIC_1, kFindItemEffects, kFindItemAtlases, kFindItemBudget},
    {GAMES_LEVEL::Clean, "Clean", &Clean_General::BuildScene, MUSIC_TYPE::MUSIC_2, kCleanEffects, kCleanAtlases, kCleanBudget},
    {GAMES_LEVEL::Trash, "Trash", &Trash_General::BuildScene, MUSIC_TYPE::MUSIC_3, kTrashEffects, kTrashAtlases, kTrashBudget},
    {GAMES_LEVEL::Beach, "Beach", &Beach_General::BuildScene, MUSIC_TYPE::MUSIC_4, kBeachEffects, kBeachAtlases, kBeachBudget},
    {GAMES_LEVEL::Suits, "Suits", &Suits_General::BuildScene, MUSIC_TYPE::MUSIC_1, kSuitsEffects, kSuitsAtlases, kSuitsBudget},
    {GAMES_LEVEL::HillsKing, "HillsKing", &HillsKing_General::BuildScene, MUSIC_TYPE::MUSIC_3, kHillsKingEffects, kHillsKingAtlases, kHillsKingBudget},
    {GAMES_LEVEL::ExtraItem, "ExtraItem", &FindExtra_General::BuildScene, MUSIC_TYPE::MUSIC_4, kExtraItemEffects, kExtraItemAtlases, kExtraItemBudget},
    {GAMES_LEVEL::Image, "Image", &Image_General::BuildScene, MUSIC_TYPE::MUSIC_1, kImageEffects, kImageAtlases, kImageBudget},
    {GAMES_LEVEL::Pices, "Pices", &Pices_General::BuildScene, MUSIC_TYPE::MUSIC_2, kPicesEffects, kPicesAtlases, kPicesBudget},
    {GAMES_LEVEL::Memory, "Memory", &Memory_General::BuildScene, MUSIC_TYPE::MUSIC_5, kMemoryEffects, kMemoryAtlases, kMemoryBudget},
    {GAMES_LEVEL::Menu, "Menu", &MainMenu_General::BuildScene, MainMenu_General::kMusic, kMenuEffects, kMenuAtlases, kMenuBudget, atlas::kMenuLooks},
}};

constexpr std::array<GameScene, 1> kSceneOnly{{
    {Gym_General::kSceneName, &Gym_General::BuildScene, kGymEffects, kGymAtlases, kGymBudget, GAMES_LEVEL::Clean}}};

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

std::span<const char* const> SceneAtlases(std::string_view sceneName) {
    if (sceneName == FirstLoad_General::kSceneName) return kIntroAtlases;
    if (sceneName == Loading_General::kSceneName) return kLoadingAtlases;
    for (const GameLevel& row : kLevels) {
        if (sceneName == row.sceneName) return row.atlases;
    }
    for (const GameScene& row : kSceneOnly) {
        if (sceneName == row.sceneName) return row.atlases;
    }
    return {};
}

TextureBudget SceneTextureBudget(std::string_view sceneName) {
    if (sceneName == FirstLoad_General::kSceneName) return kIntroBudget;
    if (sceneName == Loading_General::kSceneName) return kLoadingBudget;
    for (const GameLevel& row : kLevels) {
        if (sceneName == row.sceneName) return row.textureBudget;
    }
    for (const GameScene& row : kSceneOnly) {
        if (sceneName == row.sceneName) return row.textureBudget;
    }
    return {};
}

const char* SceneLooksAtlas(std::string_view sceneName) {
    for (const GameLevel& row : kLevels) {
        if (sceneName == row.sceneName) return row.looksAtlas;
    }
    return nullptr;
}

const char* LevelSceneName(GAMES_LEVEL level) {
    const GameLevel* row = FindGameLevel(level);
    return row ? row->sceneName : kLevels.back().sceneName;
}

MUSIC_TYPE LevelMusic(GAMES_LEVEL level) {
    const GameLevel* row = FindGameLevel(level);
    return row ? row->music : MUSIC_TYPE::NONE;
}

}  // namespace app
