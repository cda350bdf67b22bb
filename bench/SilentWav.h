#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/audio/WavEncoder.h"

// Writes `seconds` of silence as a WAV file, making its folder: the sound benchmarks' clips, so the
// controller's own bookkeeping is measured, not a decoder's work on real music.
inline void WriteSilentWav(const std::filesystem::path& file, float seconds) {
    const std::vector<std::uint8_t> b = engine::WavEncoder::Silence(seconds);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}
