#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// PNG encoding of RGBA or RGB pixels (rows top to bottom).
class PngWriter {
public:
    static std::vector<std::uint8_t> Encode(int width, int height, int channels, const std::vector<std::uint8_t>& pixels);
    // Writes atomically (a temporary file, then a rename); logs and returns false on failure,
    // with the reason in `why` when one is given.
    static bool Write(const std::string& path, int width, int height, int channels,
                      const std::vector<std::uint8_t>& pixels, std::string* why = nullptr);
    // The same without a log line, so a worker thread may call it: the reason is in `why`.
    static bool Save(const std::string& path, int width, int height, int channels,
                     const std::vector<std::uint8_t>& pixels, std::string& why);
};

}  // namespace engine
