#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whole-file reads and crash-safe whole-file writes, with the reason for a
// failure in words. Nothing here throws or logs: callers decide what a
// failure means to them.
class FileIo {
public:
    struct Error {
        // errno of the failing call (ENOENT for a missing file), 0 when no
        // system call was at fault.
        int code = 0;
        // What failed, naming the file, e.g. "cannot open /x/y: Permission denied".
        std::string message;
    };

    static std::optional<std::string> ReadText(const std::string& path, Error& error);
    static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& path, Error& error);

    // Replaces the file's content so that a crash or power loss at any moment
    // leaves either the old content or the new one, never a mix:
    //   1. create the missing parent folders;
    //   2. write everything to a temporary file of a fresh name beside it,
    //      "<path>.tmp-<pid>-<number>", created exclusively and never through a
    //      link (two programs writing one file each use their own), and fsync it;
    //   3. rename the temporary file over the file;
    //   4. fsync the folder so the rename itself is durable.
    // On failure the temporary file is removed and the old file is untouched.
    // Safe to call from several threads and processes at once: the last rename wins.
    static bool WriteAtomic(const std::string& path, std::string_view data, Error& error);

    // Deletes the temporary files that writes of `path` left behind when their
    // program died mid-write (their process is gone); a running writer's file
    // is left alone. Returns how many were deleted.
    static int RemoveStaleTemporaries(const std::string& path);
};

}  // namespace engine
