// The settings file: any bytes give a store (values, or the defaults with the file set
// aside), and what loads writes back and loads again unchanged.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/SettingsStore.h"

namespace {

std::filesystem::path Folder() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("grinwick-fuzz-settings-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    const std::filesystem::path folder = Folder();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) std::filesystem::remove_all(entry.path(), ec);
    const std::string file = (folder / "settings.json").string();
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    engine::SettingsStore store(file);
    const bool setAside = !std::filesystem::exists(file);
    if (setAside) return 0;
    // Read back what was accepted: the same values, and no fault this time.
    if (!store.Save()) std::abort();
    engine::Log::Clear();
    engine::SettingsStore again(file);
    if (!engine::Log::Lines().empty()) std::abort();
    for (const char* key : {"isPlayMusic", "isPlayVoice", "isPlaySfx", "currentLanguage", "UsesUntilPrompt"}) {
        if (again.GetInt(key, -7) != store.GetInt(key, -7)) std::abort();
        if (again.GetString(key, "?") != store.GetString(key, "?")) std::abort();
    }
    return 0;
}
