#pragma once

#include <string>

namespace engine {

// The desktop's share sheet. A child's share never leaves the program: there is no other program to
// hand the file to, so the file is kept as a copy in the user's Pictures folder and the text, which
// has nowhere to go, is logged. Nothing is opened, no link and no program.
class ShareSheet {
public:
    // Copies `file` into "<Pictures>/<subFolder>/<baseName> YYYY-MM-DD HH-MM-SS.png" (local time; a
    // name already taken gets " 2", " 3" ... before the extension), written safely (see
    // FileIo::WriteAtomic). Returns the copy's path; empty when it could not be made (no Pictures
    // folder, a read-only one, an unreadable file), which is logged in one line. The text is logged.
    static std::string Share(const std::string& file, const std::string& text, const std::string& subFolder,
                             const std::string& baseName);
    // Deletes what copies killed mid-write left in "<Pictures>/<subFolder>/": temporary files of
    // Share's own names for `baseName`, whose writer is gone, older than a minute (a copy being
    // written now is younger). Called at the start of a run; returns how many went (logged).
    static int RemoveStaleCopies(const std::string& subFolder, const std::string& baseName);
    static constexpr int kStaleCopySeconds = 60;
};

}  // namespace engine
