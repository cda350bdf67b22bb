#pragma once

#include <string>

namespace engine {

// One game per data folder: two games saving one settings file would each write back their own
// copy, and the later write would undo what the other changed. The first game holds an advisory
// lock on "<folder>/.lock" for its whole run; the kernel lets go of it when the process ends,
// however it ends, so a crashed game never leaves a stale lock behind.
class DataFolderLock {
public:
    enum class Outcome {
        Held,           // this process holds the folder's lock (already or now)
        HeldByAnother,  // another game holds it; `detail` says which ("process 1234")
        Unavailable,    // no lock file could be made or locked; `detail` says why
    };
    // Takes the folder's lock, letting go of one this process held on another folder.
    static Outcome Take(const std::string& folder, std::string& detail);
    // Lets go of the lock this process holds, if any.
    static void Release();

    static constexpr const char* kFileName = ".lock";
};

}  // namespace engine
