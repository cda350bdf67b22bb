// Writes the settings and the photo over and over, as the game does at every setting change
// and every photo, and shares each photo into FOLDER/Pictures, until it is killed. It starts as
// the game does, clearing what killed copies left in the Pictures folder. After each completed round it reports the round's
// number on standard output, so the test knows which contents may be on disk.
//
// usage: file_writer FOLDER
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/PngWriter.h"
#include "platform/storage/PicturesFolder.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/ShareSheet.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: file_writer FOLDER\n");
        return 2;
    }
    engine::Log::SetEcho(false);
    const std::string folder = argv[1];
    engine::PicturesFolder::SetPathForTests(folder + "/Pictures/");
    engine::ShareSheet::RemoveStaleCopies("Grinwick", "Grinwick");
    engine::SettingsStore store(folder + "/settings.json");
    int round = store.GetInt("round", 0);
    for (;;) {
        ++round;
        // Several keys per round, each a whole write, as the menu's buttons make them.
        store.SetInt("round", round);
        store.SetString("currentLanguage", round % 2 ? "ru" : "de");
        store.SetInt("UsesUntilPrompt", round);
        // The photo carries the round in its first pixel and is large enough to take a while.
        std::vector<std::uint8_t> pixels(256 * 256 * 3, static_cast<std::uint8_t>(round * 7));
        pixels[0] = static_cast<std::uint8_t>(round);
        pixels[1] = static_cast<std::uint8_t>(round >> 8);
        if (!engine::PngWriter::Write(folder + "/screenShot.png", 256, 256, 3, pixels)) return 1;
        if (engine::ShareSheet::Share(folder + "/screenShot.png", "", "Grinwick", "Grinwick").empty()) return 1;
        if (std::printf("%d\n", round) < 0 || std::fflush(stdout) != 0) return 1;
    }
}
