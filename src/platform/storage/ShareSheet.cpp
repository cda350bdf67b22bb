/*
 * Keeps a shared picture as a time-stamped PNG under the Pictures folder or, inside a browser
 * page, offers it under the same kind of name. Sharing checks for a destination first, then loads
 * the whole picture, picks a name and writes it; a failed step ends in an empty string. The
 * clean-up finds leftovers by that name pattern, so both must change together.
 */
#include "platform/storage/ShareSheet.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/storage/BrowserPage.h"
#include "platform/storage/FileIo.h"
#include "platform/storage/PicturesFolder.h"

namespace engine {
namespace {

// Local time to the second, such as "2024-05-01 09-07-03": 19 characters and the terminator, well
// within the buffer.
std::string Stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H-%M-%S", &local);
    return text;
}

}  // namespace

std::string ShareSheet::Share(const std::string& file, const std::string& text, const std::string& subFolder,
                              const std::string& baseName) {
    Log::Info("ShareSheet: share text \"" + text + "\"");
    if (BrowserPage::InBrowser()) {
        // A page has no Pictures folder: the person gets the picture from the browser itself (its
        // share sheet or a download), so it stays on the device either way.
        const std::string name = baseName + " " + Stamp() + ".png";
        if (!BrowserPage::OfferPicture(file, name, text)) return {};
        Log::Info("ShareSheet: photo offered as " + name);
        // Only a file name here, not a path as on the desktop.
        return name;
    }
    const std::string pictures = PicturesFolder::Path();
    std::error_code ec;
    // With the error code passed in, an unreadable path counts as no folder instead of throwing.
    if (pictures.empty() || !std::filesystem::is_directory(pictures, ec)) {
        Log::Info("ShareSheet: no Pictures folder (" + (pictures.empty() ? std::string("none set") : pictures) +
                  "), the photo stays in " + file);
        return {};
    }
    FileIo::Error error;
    const auto bytes = FileIo::ReadBytes(file, error);
    if (!bytes) {
        Log::Error("ShareSheet: " + error.message);
        return {};
    }
    const std::string folder = pictures + subFolder + "/";
    const std::string stem = folder + baseName + " " + Stamp();
    std::string target = stem + ".png";
    // Numbering starts at 2 because the plain name is the first copy. A failed check reads as "not
    // there" and ends the loop, leaving the write to report the trouble.
    for (int n = 2; std::filesystem::exists(target, ec) && n < 1000; ++n) target = stem + " " + std::to_string(n) + ".png";
    const std::string_view data(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    if (!FileIo::WriteAtomic(target, data, error)) {
        Log::Info("ShareSheet: cannot keep a copy in " + folder + " (" + error.message + "), the photo stays in " + file);
        return {};
    }
    Log::Info("ShareSheet: photo kept as " + target);
    return target;
}

int ShareSheet::RemoveStaleCopies(const std::string& subFolder, const std::string& baseName) {
    const std::string pictures = PicturesFolder::Path();
    if (pictures.empty()) return 0;
    const std::string folder = pictures + subFolder;
    // The space after the base name keeps "photo" from matching "photos 2024-05-01".
    const int removed = FileIo::RemoveOldTemporaries(folder, baseName + " ", ".png", kStaleCopySeconds);
    if (removed > 0) {
        Log::Info("ShareSheet: removed " + std::to_string(removed) + " unfinished copies from " + folder);
    }
    return removed;
}

}  // namespace engine
