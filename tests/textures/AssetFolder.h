#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/render/PngWriter.h"
#include "platform/storage/Resources.h"

namespace texturestest {

// A throw-away asset folder with small images, made the resource root for one test so
// that the texture service is tested on pictures whose size and colour the test knows.
class AssetFolder {
public:
    AssetFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "assets";
        root_ = std::filesystem::temp_directory_path() /
                ("grinwick-textures-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        previous_ = engine::Resources::Root();
    }
    ~AssetFolder() {
        engine::Resources::SetRoot(previous_);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // A flat-coloured PNG at "<path>.png" (rgba as 0xRRGGBBAA).
    void Image(const std::string& path, int width, int height, std::uint32_t rgba) {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = static_cast<std::uint8_t>(rgba >> 24);
            pixels[i + 1] = static_cast<std::uint8_t>(rgba >> 16);
            pixels[i + 2] = static_cast<std::uint8_t>(rgba >> 8);
            pixels[i + 3] = static_cast<std::uint8_t>(rgba);
        }
        const auto file = root_ / (path + ".png");
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(engine::PngWriter::Write(file.string(), width, height, 4, pixels));
    }
    // Any bytes at "<path>.png", e.g. a file that is no image.
    void Bytes(const std::string& path, const std::string& bytes) {
        const auto file = root_ / (path + ".png");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // Indexes what was written; call after the last file.
    void Mount() { ASSERT_TRUE(engine::Resources::SetRoot(root_.string())); }

private:
    std::filesystem::path root_;
    std::string previous_;
};

}  // namespace texturestest
