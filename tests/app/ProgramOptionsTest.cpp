/*
 * Checks how ProgramOptions::Parse turns a command line into settings, and that the help, version
 * and manual page agree with it. Parse gives back an optional: a refusal leaves it empty and puts
 * the reason in the error string. Its third argument says whether developer options are taken, and
 * the tests that need one accepted pass it themselves instead of relying on the default.
 */
#include <gtest/gtest.h>

#include "app/ProgramOptions.h"
#include "platform/backend/sdl/InputRecording.h"

#include <algorithm>
#include <cctype>
#include <sstream>

using app::ProgramOptions;

TEST(ProgramOptionsTest, ReadsEveryOption) {
    std::string error;
    const auto o = ProgramOptions::Parse({"--headless", "--window", "800x600", "--seed", "42", "--level", "Menu",
                                          "--duration", "5", "--screenshot", "out.png", "--at", "2.5", "--fullscreen",
                                          "--handheld", "--draw-all", "--assets", "a", "--data", "d", "--control", "--record-links", "links.txt",
                                          "--list-levels", "--stats", "stats.json",
                                          "--rig-viewer", "intro_mouth", "--contact-sheet", "sheet.png"},
                                         error, true);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->width, 800);
    EXPECT_EQ(o->height, 600);
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->level, "Menu");
    // An exact comparison is fine here, as 5 and 2.5 have exact float values.
    EXPECT_EQ(o->duration, 5.0f);
    EXPECT_EQ(o->screenshot, "out.png");
    EXPECT_EQ(o->screenshotAt, 2.5f);
    EXPECT_TRUE(o->fullscreen && o->handheld && o->drawEveryFrame);
    EXPECT_EQ(o->assetDir, "a");
    EXPECT_EQ(o->dataDir, "d");
    EXPECT_TRUE(o->control);
    EXPECT_EQ(o->recordLinks, "links.txt");
    EXPECT_TRUE(o->listLevels);
    EXPECT_EQ(o->stats, "stats.json");
    EXPECT_EQ(o->rigViewer, "intro_mouth");
    EXPECT_EQ(o->contactSheet, "sheet.png");
}

TEST(ProgramOptionsTest, RefusesWhatItCannotRead) {
    // The rows cover unknown options, missing or empty values, malformed or out-of-range ones, and
    // options that exclude each other. "10x10" is well formed but too small. "nan" matters because
    // the standard number parsers accept it and every ordering comparison with it is false, so a
    // simple check for a negative value would let it through. A replay refuses a seed, a level or
    // a recording beside it.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"}, {"--window"}, {"--window", "800"}, {"--window", "10x10"}, {"--window", "800x600x2"},
        {"--seed", "-1"}, {"--seed", "12ab"}, {"--duration", "soon"}, {"--duration", "-3"}, {"--at", "nan"},
        {"--level"}, {"--data"}, {"--data", ""}, {"--record-links"}, {"--record-links", ""},
        {"--record"}, {"--replay"}, {"--stats"}, {"--stats", ""},
        {"--replay", "r", "--seed", "3"}, {"--replay", "r", "--record", "s"}, {"--replay", "r", "--level", "Menu"}, {"--rig-viewer"}, {"--contact-sheet"}, {"--look-sheet"},
        {"--look-sheet", "out", "--level", "Menu"}, {"--look-sheet", "out", "--rig-viewer", "teeth"},
        {"--unfinished"}, {"--record", "r", "--unfinished"},
    };
    for (const auto& args : bad) {
        // A fresh string for each row, so that a message left by an earlier refusal cannot satisfy
        // the check below.
        std::string error;
        EXPECT_FALSE(ProgramOptions::Parse(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

// "" as a file, a folder or a scene would quietly mean none: a replay of nothing ran headless for ever.
TEST(ProgramOptionsTest, AnEmptyValueIsRefusedForEveryOptionThatTakesOne) {
    for (const char* option : {"--window", "--level", "--seed", "--duration", "--screenshot", "--at", "--assets", "--data",
                               "--record-links", "--stats", "--record", "--replay", "--rig-viewer", "--contact-sheet",
                               "--look-sheet"}) {
        std::string error;
        EXPECT_FALSE(ProgramOptions::Parse({option, ""}, error)) << option;
        EXPECT_NE(error.find(option), std::string::npos) << option << ": " << error;
    }
}

// A seed is decimal digits within 64 bits, on the command line and in a recording alike: a sign or
// a number past the range is refused, never wrapped.
TEST(ProgramOptionsTest, ASeedIsRefusedUnlessItIsAWholeNumberWithin64Bits) {
    struct Case {
        const char* text;
        bool taken;
    };
    // 18446744073709551615 is 2^64 - 1, the largest seed; one more would wrap to 0. The signed and
    // space-led texts are there because strtoull would accept them, turning "-5" into a huge
    // number.
    const Case cases[] = {{"0", true},     {"18446744073709551615", true}, {"18446744073709551616", false},
                          {"-5", false},   {"+5", false},                  {" 5", false},
                          {"5 ", false},   {"0x10", false},                {"", false}};
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(ProgramOptions::Parse({"--seed", c.text}, error).has_value(), c.taken) << c.text;
        std::uint64_t seed = 0;
        // The same table goes through the recording's parser, so the two cannot drift apart: a
        // seed taken on the command line must also be readable from a recording.
        EXPECT_EQ(engine::InputRecording::ParseSeed(c.text, seed), c.taken) << c.text;
    }
}

TEST(ProgramOptionsTest, AReplayRunsHeadlessAndARecordingKeepsTheRunAsItIs) {
    std::string error;
    auto o = ProgramOptions::Parse({"--replay", "run.rec", "--data", "d"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->replay, "run.rec");
    // Nothing asked for headless here; --replay alone switches it on.
    EXPECT_TRUE(o->headless);
    // A recording may be given the seed and level that a replay refuses.
    o = ProgramOptions::Parse({"--record", "run.rec", "--seed", "4", "--level", "Menu"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->record, "run.rec");
    EXPECT_FALSE(o->headless);
}

TEST(ProgramOptionsTest, TheLookSheetRunsHeadlessInItsOwnSceneAtPageSizeUnlessSized) {
    std::string error;
    auto o = ProgramOptions::Parse({"--look-sheet", "looks"}, error, true);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->lookSheet, "looks");
    // The option picks the scene itself, which is why a --level beside it is refused.
    EXPECT_EQ(o->level, "LookSheet");
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->width, 1800);
    EXPECT_EQ(o->height, 2560);
    // The window size comes first here, so this fails if --look-sheet overwrites a size that was
    // already given.
    o = ProgramOptions::Parse({"--window", "900x1280", "--look-sheet", "looks"}, error, true);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->width, 900);
}

// The help is the program's own account of its options: every option it shows is read (with a
// made-up value where it names one), and the version and manual page come from the same program.
TEST(ProgramOptionsTest, EveryOptionTheHelpShowsIsRead) {
    for (const bool developer : {false, true}) {
        std::istringstream lines(ProgramOptions::Usage(developer));
        std::string line;
        int shown = 0;
        while (std::getline(lines, line)) {
            // Only lines that begin an option count; headings and wrapped description lines are
            // passed over.
            if (line.rfind("  --", 0) != 0) continue;
            std::istringstream words(line);
            std::string option, value;
            words >> option >> value;
            std::vector<std::string> args{option};
            // The second word is taken as a value's name if it is "WxH" or all capitals:
            // "--duration SECONDS" becomes {"--duration", "3"}, while a flag followed by its
            // description stays alone. A flag's description must therefore not open with a word in
            // capitals, not even "A", or the flag is given a stray value. The cast is needed
            // because isupper is undefined for negative char values.
            const bool named = value == "WxH" || (!value.empty() && std::all_of(value.begin(), value.end(), [](char c) {
                                   return std::isupper(static_cast<unsigned char>(c)) != 0;
                               }));
            if (named) {
                // Only N and SECONDS get a number and everything else gets "x", so a new numeric
                // option needs one of those names or its own case here.
                args.push_back(value == "WxH" ? "800x600" : value == "N" || value == "SECONDS" ? "3" : "x");
            }
            // This option and --unfinished are tried with the option they belong to placed in
            // front; --unfinished is refused on its own.
            if (option == "--contact-sheet") args.insert(args.begin(), {"--rig-viewer", "intro_mouth"});
            if (option == "--unfinished") args.insert(args.begin(), {"--replay", "run.rec"});
            std::string error;
            EXPECT_TRUE(ProgramOptions::Parse(args, error, developer)) << line << ": " << error;
            ++shown;
        }
        // Guards against a change in the help's layout that would leave no line matching, so that
        // the loop would pass without parsing anything.
        EXPECT_GT(shown, 20);
    }
    std::string error;
    const auto o = ProgramOptions::Parse({"--version"}, error);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->version);
    // rfind with position 0 can match only at the start, so this is a prefix test that leaves the
    // rest of the version text free.
    EXPECT_EQ(ProgramOptions::VersionText().rfind(std::string("grinwick ") + ProgramOptions::kVersion, 0), 0u);
    const std::string man = ProgramOptions::ManPage();
    // A manual page opens with its .TH line, and section 6 is the one for games.
    EXPECT_EQ(man.rfind(".TH GRINWICK 6", 0), 0u);
    EXPECT_NE(man.find(".B \\-\\-duration \\fISECONDS"), std::string::npos) << man;
}
