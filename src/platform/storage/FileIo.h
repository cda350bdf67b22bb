#pragma once

#include <cstddef>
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

    // Far above every asset, settings file or recording of ours, far below what would take the
    // machine's memory: a file larger is refused as it is, never read in part.
    static constexpr std::size_t kMaxReadBytes = std::size_t{128} << 20;

    // Reads only a regular file: a FIFO, a device or a folder at the path is refused at once
    // (opened without blocking, so a FIFO with no writer cannot hold the caller), and so is a
    // file of more than `maxBytes`, before it or while it is read.
    static std::optional<std::string> ReadText(const std::string& path, Error& error,
                                               std::size_t maxBytes = kMaxReadBytes);
    static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& path, Error& error,
                                                              std::size_t maxBytes = kMaxReadBytes);

    // Replaces the file's content so that a crash or power loss at any moment
    // leaves either the old content or the new one, never a mix:
    //   1. create the missing parent folders;
    //   2. write everything to a temporary file of a fresh name beside it,
    //      "<path>.tmp-<pid>-<number>", created exclusively and never through a
    //      link (two programs writing one file each use their own), and fsync it;
    //   3. rename the temporary file over the file;
    //   4. fsync the folder so the rename itself is durable.
    // On failure the temporary file is removed and the old file is untouched. Something at the
    // path that is not a regular file (a FIFO, a device, a folder, or a link to one) is refused
    // before anything is written: replacing it would take it from whoever else uses it.
    // Safe to call from several threads and processes at once: the last rename wins.
    static bool WriteAtomic(const std::string& path, std::string_view data, Error& error);

    // Whether a file may be written at `path`: nothing there, a regular file, or a link to one or
    // to nothing. False, with the reason, for a FIFO, a device, a folder or a socket (or a link to
    // one): writing there would block, or take it from whoever else uses it.
    static bool MayReplace(const std::string& path, Error& error);

    // Deletes the temporary files that writes of `path` left behind when their
    // program died mid-write (their process is gone); a running writer's file
    // is left alone. Returns how many were deleted.
    static int RemoveStaleTemporaries(const std::string& path);

    // The same for a folder of files of many names, such as the shared photos: deletes the
    // regular files "<prefix>...<suffix>.tmp-<pid>-<number>" in `folder` whose writer is gone and
    // which were last changed more than `minAgeSeconds` ago (a writer on another machine sharing
    // the folder has a process id that means nothing here; the age keeps its file safe). Nothing
    // else in the folder is looked at. Returns how many were deleted.
    static int RemoveOldTemporaries(const std::string& folder, std::string_view prefix, std::string_view suffix,
                                    int minAgeSeconds);
};

}  // namespace engine
