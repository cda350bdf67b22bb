#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

// A fresh folder per test under the system's temporary folder, removed after
// the test. Atlas fixtures are small SVG files written into it.
class BakerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name) {
            if (c == '/') {
                c = '_';
            }
        }
        std::random_device seed;
        root_ = std::filesystem::temp_directory_path() /
                ("atlas_baker_tests_" + name + "_" + std::to_string(seed()));
        std::filesystem::create_directories(root_);
    }

    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    const std::filesystem::path& Root() const { return root_; }

    // Writes `text` to Root()/relative, creating folders on the way.
    std::filesystem::path Write(const std::filesystem::path& relative, std::string_view text) const {
        const std::filesystem::path file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    // An SVG filled edge to edge with one colour; `extra` goes into the root tag.
    static std::string SolidSvg(double width, double height, std::string_view colour, std::string_view extra = "") {
        const std::string w = std::to_string(width);
        const std::string h = std::to_string(height);
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + w + " " + h + "\" " + std::string(extra) +
               "><rect width=\"" + w + "\" height=\"" + h + "\" fill=\"" + std::string(colour) + "\"/></svg>\n";
    }

private:
    std::filesystem::path root_;
};
