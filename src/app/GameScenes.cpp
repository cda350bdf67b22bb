#include "app/GameScenes.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/ConfigMain.h"
#include "app/FirstLoad_General.h"
#include "app/GameLevels.h"
#include "app/Loading_General.h"
#include "app/ScreenShapeWatcher.h"
#include "app/SkinRegistry.h"
#include "audio/AudioController.h"
#include "games/Games_General.h"
#include "games/Image/Image_General.h"
#include "localization/Localization.h"
#include "platform/core/AsyncOperation.h"
#include "platform/core/BackgroundWorker.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/PictureStore.h"
#include "platform/storage/ShareSheet.h"
#include "textures/SpriteTexturesController.h"

namespace app {

namespace {

// Every game scene carries the run-long atlas registry that the menu and the games dress teeth
// from: the first scene of the run makes it and keeps it across loads (the intro in a normal run,
// any scene a run starts in); in every later scene the run's registry stands and none is made.
// Each also readies the effects it plays for the mixer (and lets the last scene's others go) before
// its objects exist, so a child's first tap does not wait on a decode: handed over from the worker
// that decoded them while the scene loaded, or, without that, decoded in the frame of the switch.
//
// The pictures: the last scene's are gone, so whatever only the texture cache still holds lets go of
// its pixels, except the atlases this scene shows, which stay or were decoded ahead while it loaded.
engine::SceneManager::Builder WithRunObjects(const char* scene, SceneBuilder build, std::span<const SOUND_TYPE> soundEffects,
                                            MUSIC_TYPE music) {
    return [scene, build, soundEffects, music] {
        std::vector<std::string> shown;
        for (const char* atlas : SceneAtlases(scene)) {
            shown.push_back(SpriteTexturesController::ImagePathForScreen(atlas, SpriteTexturesController::kAtlasFolder));
        }
        SpriteTexturesController::ReleaseUnusedTextures(shown);
        engine::Engine::Current().System<engine::PictureStore>().DropOtherScenes(scene);
        AudioController::PreloadSoundEffects(soundEffects, scene, music);
        EnsureSkinRegistry();
        build();
        // The game's controller starts the music its row names; the menu plays its own.
        for (const auto& root : engine::Engine::Current().ActiveScene().RootObjects()) {
            if (auto* game = root->GetComponent<Games_General>()) game->music = music;
        }
        // After the build, which may ask for the registry itself: the teeth dress as they start.
        ServeLooksFrom(SceneLooksAtlas(scene));
    };
}

// Every load of a game scene decodes its atlases on the worker while it holds below 0.9.
void PrefetchSceneAtlases(engine::AsyncOperation& op) {
    const std::span<const char* const> atlases = SceneAtlases(op.SceneName());
    auto& store = engine::Engine::Current().System<engine::PictureStore>();
    if (op.SceneName() == FirstLoad_General::kSceneName) {
        // The intro's picture is what the first frame waits for: its "@2x" copy takes the worker
        // four times as long, so the normal one shows first and the "@2x" one replaces it.
        for (const char* atlas : atlases) {
            const std::string normal = std::string(SpriteTexturesController::kAtlasFolder) + "/" + atlas;
            const std::string shown = SpriteTexturesController::ImagePathForScreen(atlas, SpriteTexturesController::kAtlasFolder);
            if (shown == normal) {  // not a dense screen, or no "@2x" copy
                store.Request(normal, op);
            } else {
                store.RequestWithStandIn(shown, normal, op);
            }
        }
        return;
    }
    SpriteTexturesController::PrefetchAtlases(op, atlases);
}

constexpr SOUND_TYPE kIntroEffects[] = {SOUND_TYPE::AHH, SOUND_TYPE::LAUGH};

struct SceneSounds {
    std::span<const SOUND_TYPE> effects;
    MUSIC_TYPE music = MUSIC_TYPE::NONE;
};

}  // namespace

void RegisterGameScenes(engine::SceneManager& scenes) {
    // Every scene of the game stays whole when the screen changes shape under it.
    engine::Engine::Current().System<ScreenShapeWatcher>();
    auto sounds = std::make_shared<std::map<std::string, SceneSounds>>();
    auto add = [&scenes, &sounds](const char* scene, SceneBuilder build, SceneSounds played) {
        scenes.Register(scene, WithRunObjects(scene, build, played.effects, played.music));
        (*sounds)[scene] = played;
    };
    add(FirstLoad_General::kSceneName, FirstLoad_General::BuildScene, {kIntroEffects});
    add(Loading_General::kSceneName, Loading_General::BuildScene, {});
    for (const GameLevel& row : GameLevels()) {
        if (row.builder) add(row.sceneName, row.builder, {row.soundEffects, row.music});
    }
    for (const GameScene& row : SceneOnlyGames()) add(row.sceneName, row.builder, {row.soundEffects, LevelMusic(row.musicOf)});

    // As one of these scenes starts to load, its atlases are decoded on the worker (first: the
    // intro's picture is what the first frames wait for), and particles and bone animations show
    // their atlas images from the same cache as the sprites.
    scenes.AddLoadListener(PrefetchSceneAtlases);
    engine::Texture::SetSharedLoader([](const std::string& path) { return SpriteTexturesController::LoadTexture(path); });
    // As one of these scenes starts to load, its effects and music are read and decoded on the
    // worker and the load holds until they are; its builder then only hands them to the mixer. The
    // first scene's load starts before SDL does, so the intro's are decoded while the window opens.
    scenes.AddLoadListener([sounds](engine::AsyncOperation& load) {
        const auto it = sounds->find(load.SceneName());
        if (it == sounds->end()) return;
        if (std::function<void()> job = AudioController::PrefetchSoundEffects(it->first, it->second.effects, it->second.music)) {
            load.HoldFor(engine::Engine::Current().Worker().Submit(std::move(job)));
        }
    });
}

void PrepareRun() {
    // The texts come in the device's language; the voice paths and the pop-ups' layouts follow the
    // same language, so they are set together at the start of the run.
    ConfigMain::SetCurrentLanguage(Localization::GetSystemLanguages());
    // A run killed while it copied a photo to the Pictures folder left the unfinished copy there.
    engine::ShareSheet::RemoveStaleCopies(Image_General::kShareName, Image_General::kShareName);
}

const char* FirstSceneName() { return FirstLoad_General::kSceneName; }

}  // namespace app
