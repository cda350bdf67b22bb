#include "app/AssetLocation.h"

#include <filesystem>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

std::string AssetLocation::ThisProgram() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.string();
}

std::string AssetLocation::Find(const std::string& program, const std::string& fromProgram, const std::string& buildTree) {
    const std::string file = program.empty() ? ThisProgram() : program;
    if (!file.empty() && !fromProgram.empty()) {
        std::error_code ec;
        const fs::path beside = (fs::path(file).parent_path() / fromProgram).lexically_normal();
        // The baked folder always holds its fonts; a stray share/grinwick without them is not it.
        if (fs::is_directory(beside / "Fonts", ec)) return beside.string();
    }
    return buildTree;
}

}  // namespace app
