// An installed program finds its assets from its own folder, wherever the prefix was moved; a
// developer's program in the build tree finds the build's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/AssetLocation.h"

namespace fs = std::filesystem;

TEST(AssetLocationTest, BesideTheProgramFirstThenTheBuildTree) {
    const fs::path root = fs::temp_directory_path() / ("grinwick-assets-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path prefix = root / "moved/prefix";
    fs::create_directories(prefix / "bin");
    std::ofstream(prefix / "bin/grinwick") << "";
    const std::string program = (prefix / "bin/grinwick").string();

    EXPECT_EQ(app::AssetLocation::Find(program, "../share/grinwick", "/build/assets"), "/build/assets")
        << "nothing installed beside it: the build tree's";
    fs::create_directories(prefix / "share/grinwick");
    EXPECT_EQ(app::AssetLocation::Find(program, "../share/grinwick", "/build/assets"), "/build/assets")
        << "a folder without the baked fonts is not the assets";
    fs::create_directories(prefix / "share/grinwick/Fonts");
    EXPECT_EQ(app::AssetLocation::Find(program, "../share/grinwick", "/build/assets"), (prefix / "share/grinwick").string());
    EXPECT_FALSE(app::AssetLocation::ThisProgram().empty());
    fs::remove_all(root);
}
