/*
 * Gathers clip paths by sweeping raw type values through the effect and music catalogues, then
 * loads each path from the asset folder and checks its length. Paths are kept in a set, so
 * repeated draws count once.
 */
#include <cstdlib>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "audio/MusicDefine.h"
#include "audio/SoundDefines.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Random.h"
#include "platform/storage/Resources.h"

using namespace engine;

// Every clip the catalogues can ask for is in the baked library and reads as a sound.
TEST(SoundLibraryTest, EveryCatalogueNameIsABakedClip) {
    const char* dir = std::getenv("GRINWICK_ASSET_DIR");
    // The environment variable overrides the built-in folder. The test stops here on failure, as
    // the loads below depend on this root.
    ASSERT_TRUE(Resources::SetRoot(dir ? dir : GRINWICK_DEFAULT_ASSET_DIR));
    std::set<std::string> paths;
    for (int value = 0; value < 200; ++value) {
        for (int draw = 0; draw < 60; ++draw) {
            const std::string name = SoundDefines::GetSoundStrByType(static_cast<SOUND_TYPE>(value));
            if (!name.empty()) paths.insert("Sounds/Effects/" + name);
        }
        const std::string music = MusicDefine::GetMusicStrByType(static_cast<MUSIC_TYPE>(value));
        if (!music.empty()) paths.insert("Sounds/Music/" + music);
    }
    // MAIN_MENU and MUSIC_1 both name "1", so six music types add five paths.
    EXPECT_EQ(paths.size(), 60u) << "55 effects and 5 pieces of music";
    for (const std::string& path : paths) {
        auto clip = AudioClip::Load(path);
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_GT(clip->Length(), 0.1f) << path;
    }
    EXPECT_GE(AudioClip::Load("Sounds/Music/1")->Length(), 40.0f);
}
