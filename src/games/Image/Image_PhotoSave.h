#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class WorkTicket;
}

// Writes a photo away from the main thread: the PNG's encoding takes longer than several frames,
// and the child should see the flash and the small copy at once. One photo is written at a time,
// and a photo being written when the game ends is finished, never dropped. Once a photo is on disk
// its copy goes to the Pictures folder (on the main thread, which logs where it went).
class Image_PhotoSave : public engine::Component {
public:
    struct Share {
        std::string text;
        std::string subFolder;
        std::string baseName;
    };

    // Starts writing RGB rows, top to bottom, to `path`; a photo still being written is finished
    // first, so the two never race for the same file.
    void Save(std::string path, int width, int height, std::vector<std::uint8_t> rgb, Share share);
    // Waits for the photo being written, if any, and shares it.
    void Finish();
    bool Pending() const { return ticket_ != nullptr; }
    // The last copy in the Pictures folder; empty when none could be kept there.
    const std::string& LastSharedCopy() const { return lastSharedCopy_; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Job;

    std::shared_ptr<Job> job_;
    std::shared_ptr<engine::WorkTicket> ticket_;
    std::string lastSharedCopy_;
};
