#pragma once

#include <span>
#include <string_view>

#include "app/GAMES_LEVEL.h"
#include "audio/SoundTypes.h"

namespace app {

// Makes a scene's objects in the scene being built. Every scene of the game has one, and every one
// follows the same convention: it is `static void BuildScene()` of the class that controls the scene,
// defined beside that controller, and it only creates objects (camera, controller, templates, art)
// and sets the values the scene sets; the scene's work starts in its controller's Start.
using SceneBuilder = void (*)();

// The most a scene's pictures may take in memory, in MiB of decoded pixels (4 bytes each): on a
// screen that shows the normal atlas images and on one that shows the "@2x" ones. Under Mesa every
// uploaded picture stays in our process, and on a phone or in a browser tab the same bytes sit in a
// graphics budget smaller still.
struct TextureBudget {
    int normalMiB = 0;
    int denseMiB = 0;
};

// One level: the scene it loads and the builder that makes that scene.
struct GameLevel {
    GAMES_LEVEL level;
    const char* sceneName;
    // Null while the level's scene is not built: the scene is then not registered, and loading the
    // level through "Loading" comes back to the menu.
    SceneBuilder builder;
    // The music its scene starts as it begins: read and decoded on the worker while the scene loads,
    // and handed to the game's controller (the menu plays its own).
    MUSIC_TYPE music = MUSIC_TYPE::NONE;
    // The effects the scene plays (besides the common bell): decoded as the scene is built, so a
    // child's first tap does not wait for a decode.
    std::span<const SOUND_TYPE> soundEffects = {};
    // The atlases whose images the scene shows (AtlasNames, and its background "bg_<scene>"): decoded
    // on the worker while the scene loads, so its first frames decode no picture.
    std::span<const char* const> atlases = {};
    // What its pictures may take; a test loads the scene and holds it to this.
    TextureBudget textureBudget = {};
    // The atlas that serves every look family while the scene runs, when it shows only a few
    // looks of many families (ServeLooksFrom); null for the families' own atlases.
    const char* looksAtlas = nullptr;
};

// Every level that has a scene name: the mini-games in the order they follow one another
// (FindItem to Memory), then the menu.
std::span<const GameLevel> GameLevels();
// The mini-games only, FindItem to Memory.
std::span<const GameLevel> MiniGameLevels();
// The row of a level; null for none, COUNT and any value outside the enumeration.
const GameLevel* FindGameLevel(GAMES_LEVEL level);
// The scene name of a level; the menu's for none, COUNT and any value outside the enumeration.
const char* LevelSceneName(GAMES_LEVEL level);
// The music of a level's row; none for none, COUNT and any value outside the enumeration.
MUSIC_TYPE LevelMusic(GAMES_LEVEL level);

// A game scene without a level of its own (the gym): registered like the levels' scenes, but
// nothing in the game's flow loads it; the developer test scene and `--level` start it by name.
struct GameScene {
    const char* sceneName;
    SceneBuilder builder;
    std::span<const SOUND_TYPE> soundEffects = {};
    std::span<const char* const> atlases = {};
    TextureBudget textureBudget = {};
    // The level whose music it plays as it begins, read and decoded on the worker while it loads
    // as a level's is; COUNT for none.
    GAMES_LEVEL musicOf = GAMES_LEVEL::COUNT;
};
std::span<const GameScene> SceneOnlyGames();

// The atlases a scene of the game shows, by scene name: a level's, the gym's, the intro's and the
// loading scene's; empty for any other scene (the developer scenes).
std::span<const char* const> SceneAtlases(std::string_view sceneName);
// The texture budget of a scene of the game by scene name, as SceneAtlases finds its atlases; all
// zero for any other scene.
TextureBudget SceneTextureBudget(std::string_view sceneName);
// The looks atlas of a level's scene by scene name; null for every other scene.
const char* SceneLooksAtlas(std::string_view sceneName);

}  // namespace app
