#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The game's baked resources, found by the path the game gives them: relative
// to the asset folder, '/' separated, without the file's extension
// ("Sounds/Effects/bell_3", "Images/Atlas/ui", "Images/Atlas/ui@2x").
//
// Look-up rules, in order:
//   1. a path naming a file exactly, extension included ("Images/Atlas/ui.png"),
//      gives that file;
//   2. otherwise the path is taken without its extension. Only the last
//      extension is dropped ("Data/table.v2.json" is "Data/table.v2"). When
//      several files share that name the first extension of this order wins:
//      png, ogg, wav, json, txt, ttf, then any other in alphabetical order
//      (extensions compared case-insensitively).
// Paths match case-sensitively. Empty segments ("a//b"), "." segments and a
// trailing '/' match nothing. Paths that would leave the folder (a ".." segment
// or a leading '/') are refused with an error line. Hidden files and folders
// (names starting with '.') are not indexed.
//
// A path that is not there gives std::nullopt and logs nothing: the caller
// knows whether that matters. Look-ups may run on any thread; SetRoot should
// be called before other threads look anything up.
class Resources {
public:
    // Indexes the folder recursively (the previous index is dropped). An empty
    // folder name just empties the index. False (and an error line) when the
    // folder cannot be read.
    static bool SetRoot(const std::string& folder);
    static std::string Root();

    // A leading UTF-8 byte-order mark is dropped.
    static std::optional<std::string> LoadText(const std::string& path);
    static std::optional<std::vector<std::uint8_t>> LoadBytes(const std::string& path);
    // The file on disk, for loaders that open files themselves.
    static std::optional<std::string> FilePath(const std::string& path);
    static bool Exists(const std::string& path);
};

}  // namespace engine
