#pragma once

#include <string>

namespace app {

// Where the baked assets are when no --assets says: beside an installed program, at the same place
// relative to it as the install put them (bin/grinwick and share/grinwick/), so a prefix that is
// moved or unpacked elsewhere (a package, a copied folder) still finds them; otherwise the build
// tree's own folder, for a developer's program that was never installed.
class AssetLocation {
public:
    // `program` is the running program's file (empty: this process's own), `fromProgram` the assets'
    // path relative to its folder, `buildTree` the build's folder.
    static std::string Find(const std::string& program, const std::string& fromProgram, const std::string& buildTree);
    // This process's program file, or empty when the system does not say.
    static std::string ThisProgram();
};

}  // namespace app
