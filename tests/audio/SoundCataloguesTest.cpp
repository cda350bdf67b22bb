/*
 * Checks the music, effect and voice catalogues, which turn a type into a clip name. Music is
 * compared row by row with a table. Effect names and the Russian voice lines vary from call to
 * call, so those tests ask many times and compare the set of names that came up. The voice test
 * also depends on two pieces of shared state, the last praise given and the current language, and
 * sets each before the checks that rely on it.
 */
#include <set>
#include <vector>
#include <string>

#include "audio/MusicDefine.h"
#include "audio/SoundDefines.h"
#include "audio/VoiceDefines.h"
#include "support/AudioFixture.h"

class SoundCataloguesTest : public enginetest::AudioFixture {};

TEST_F(SoundCataloguesTest, MusicNamesAndVolumes) {
    struct Case {
        MUSIC_TYPE type;
        const char* name;
        float volume;
    };
    // MAIN_MENU and MUSIC_1 share piece "1". NONE, ALL and the cast value 7 have no piece: the
    // name is empty, but the volume is still 0.3. MUSIC_4 alone is louder, at 0.5.
    const Case cases[] = {
        {MUSIC_TYPE::NONE, "", 0.3f},      {MUSIC_TYPE::MAIN_MENU, "1", 0.3f}, {MUSIC_TYPE::MUSIC_1, "1", 0.3f},
        {MUSIC_TYPE::MUSIC_2, "2", 0.3f},  {MUSIC_TYPE::MUSIC_3, "3", 0.3f},   {MUSIC_TYPE::MUSIC_4, "4", 0.5f},
        {MUSIC_TYPE::MUSIC_5, "5", 0.3f},  {MUSIC_TYPE::ALL, "", 0.3f},        {static_cast<MUSIC_TYPE>(7), "", 0.3f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MusicDefine::GetMusicStrByType(c.type), c.name) << static_cast<int>(c.type);
        EXPECT_FLOAT_EQ(MusicDefine::GetVolume(c.type), c.volume) << static_cast<int>(c.type);
    }
}

TEST_F(SoundCataloguesTest, EffectsDrawEveryVariantAndOnlyThose) {
    struct Case {
        SOUND_TYPE type;
        const char* prefix;
        int count;  // 0: a single fixed name
    };
    const Case cases[] = {
        {SOUND_TYPE::EMOTION_NEUTRAL, "Emotion_neutral_", 4}, {SOUND_TYPE::EMOTION_NO, "Emotion_no_", 5},
        {SOUND_TYPE::EMOTION_YES, "Emotion_yes_", 6},         {SOUND_TYPE::BELL, "bell_", 5},
        {SOUND_TYPE::BUCKET, "bucket", 0},                    {SOUND_TYPE::CLOTH, "cloth", 0},
        {SOUND_TYPE::EAT, "eat_", 5},                         {SOUND_TYPE::MICROB, "microb_", 3},
        {SOUND_TYPE::STEP, "step_", 4},                       {SOUND_TYPE::TOOTH_CLEAN, "tooth_clean", 0},
        {SOUND_TYPE::STONE, "stone", 0},                      {SOUND_TYPE::BUBBLE, "bubble_", 3},
        {SOUND_TYPE::AHH, "ahh", 0},                          {SOUND_TYPE::LAUGH, "laugh_", 4},
        {SOUND_TYPE::GUN, "gun", 0},                          {SOUND_TYPE::MOCKING, "mocking", 0},
        {SOUND_TYPE::CLAPPING, "clapping", 0},                {SOUND_TYPE::SHUTTER, "shutter", 0},
        {SOUND_TYPE::GREETING, "greeting", 0},                {SOUND_TYPE::RIGHT_ANSWER, "right_", 3},
        {SOUND_TYPE::ARRIVAL, "arrive_", 2},                  {SOUND_TYPE::BUTTON, "tap", 0},
    };
    for (const Case& c : cases) {
        // A count of 0 leaves the numbered loop empty and expects the bare prefix, so GUN gives
        // {"gun"}. EAT with 5 gives "eat_1" to "eat_5"; numbering starts at 1.
        std::set<std::string> expected;
        if (c.count == 0) expected.insert(c.prefix);
        for (int i = 1; i <= c.count; ++i) expected.insert(c.prefix + std::to_string(i));
        std::set<std::string> seen;
        // Enough draws that an evenly drawn variant is practically sure to appear. Comparing whole
        // sets fails both on a variant never drawn and on a name outside the table.
        for (int i = 0; i < 400; ++i) seen.insert(SoundDefines::GetSoundStrByType(c.type));
        EXPECT_EQ(seen, expected) << c.prefix;
        const std::vector<std::string> all = SoundDefines::GetAllSoundStrByType(c.type);
        EXPECT_EQ(std::set<std::string>(all.begin(), all.end()), expected) << c.prefix;
        // The set above hides repeats, so the size of the list itself shows that no variant is
        // listed twice.
        EXPECT_EQ(all.size(), expected.size()) << c.prefix << ": each variant once";
        EXPECT_EQ(SoundDefines::GetVolume(c.type), 1.0f);
    }
    EXPECT_TRUE(SoundDefines::GetAllSoundStrByType(SOUND_TYPE::NONE).empty());
    EXPECT_TRUE(SoundDefines::GetAllSoundStrByType(SOUND_TYPE::ALL).empty());
    EXPECT_EQ(SoundDefines::GetSoundStrByType(SOUND_TYPE::NONE), "");
    EXPECT_EQ(SoundDefines::GetSoundStrByType(SOUND_TYPE::ALL), "");
    EXPECT_EQ(SoundDefines::GetSoundStrByType(static_cast<SOUND_TYPE>(55)), "");
}

TEST_F(SoundCataloguesTest, VoiceNamesCarryTheLanguageAndOnlyRussianHasVariants) {
    // The previous praise is kept between calls, so it is cleared to make the first one
    // predictable. No language has been set in this test yet, and the expected names end at the
    // dash.
    VoiceDefines::prevTrueId() = -1;
    EXPECT_EQ(VoiceDefines::GetVoiceStrByType(VOICE_TYPE::TRUE), "Good/good_01-");
    EXPECT_EQ(VoiceDefines::GetVoiceStrByType(VOICE_TYPE::FALSE), "");
    EXPECT_EQ(VoiceDefines::GetVoiceStrByType(VOICE_TYPE::SOUND), "GeneralPhrases/sound-");
    EXPECT_EQ(VoiceDefines::GetVoiceStrByType(VOICE_TYPE::PLAY), "GeneralPhrases/play_1-");

    ConfigMain::SetCurrentLanguage("ru");
    // Starts empty, so the first pass also requires a praise that is not empty.
    std::string previous;
    std::set<std::string> praises;
    for (int i = 0; i < 200; ++i) {
        const std::string name = VoiceDefines::GetVoiceStrByType(VOICE_TYPE::TRUE);
        EXPECT_NE(name, previous) << "two praises in a row differ";
        previous = name;
        praises.insert(name);
    }
    EXPECT_EQ(praises.size(), 8u);
    EXPECT_TRUE(praises.count("Good/good_07-ru"));
    std::set<std::string> hellos;
    for (int i = 0; i < 200; ++i) hellos.insert(VoiceDefines::GetVoiceStrByType(VOICE_TYPE::HELLO));
    EXPECT_EQ(hellos, (std::set<std::string>{"GeneralPhrases/hi_1-ru", "GeneralPhrases/hi_2-ru", "GeneralPhrases/hi_3-ru",
                                             "GeneralPhrases/hi_4-ru"}));
    EXPECT_EQ(VoiceDefines::GetVoiceStrByType(VOICE_TYPE::FALSE), "");
}
