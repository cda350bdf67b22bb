#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/EngineSystem.h"
#include "platform/render/Texture.h"

namespace engine {

class AsyncOperation;
class WorkTicket;

// Pictures decoded ahead on the engine's worker while a scene loads, by resource path, until a
// texture takes them on the main thread (Texture::FromResource, also when a texture whose storage
// was let go is drawn again). A picture nobody asked ahead for is decoded where it is needed, as
// always, so an incomplete list only costs time.
//
// One per engine (Engine::System); results live until taken or dropped at a scene switch.
class PictureStore final : public EngineSystem {
public:
    struct Result {
        Texture::Decoded picture;
        std::string error;  // why there is no picture (the resource is missing, not a picture)
    };

    // Decodes the picture at `path` on the worker for the scene `op` loads and holds `op` until it
    // is done. A path already asked for and not yet taken is not decoded twice: `op` holds for the
    // same job.
    void Request(const std::string& path, AsyncOperation& op);
    // Whether `path` was asked for and not yet taken.
    bool Has(const std::string& path) const { return ahead_.count(path) != 0; }
    // The picture decoded ahead for `path`, waiting for its job if it is still running; empty when
    // none was asked for or its job never ran. The store forgets it.
    std::optional<Result> Take(const std::string& path);
    // Forgets what was decoded for any other scene than `sceneName` and never taken (a list that
    // names more than the scene shows, another density): called as `sceneName` is built.
    void DropOtherScenes(const std::string& sceneName);
    std::size_t Count() const { return ahead_.size(); }

    // Where frames are drawn, the backend's upload of a texture to the graphics driver (main thread):
    // at most about `byteBudget` bytes of it a call, true once the driver's copy is complete. With
    // it, and a shared loader of pictures (Texture::SetSharedLoader), each frame of a held load
    // hands one finished picture to that loader and sends one band of it (or the next band of the
    // one under way), so the new scene's first frame does not upload them all at once and no frame
    // of the load sends more than a band.
    using Uploader = std::function<bool(const Texture&, std::size_t byteBudget)>;
    void SetUploader(Uploader upload) { upload_ = std::move(upload); }
    // The bytes a frame sends: small enough that a frame stays well inside its time, large enough
    // that a load's pictures are all up within the frames it holds. The game sets it for the
    // density of the pictures a load brings.
    static constexpr std::size_t kDefaultBandBytes = 1u << 20;
    void SetBandBytes(std::size_t bytes) { bandBytes_ = bytes > 0 ? bytes : kDefaultBandBytes; }
    std::size_t BandBytes() const { return bandBytes_; }
    // One finished picture (or band) to the shared loader and the driver, if any: called at the end
    // of a frame.
    void EndOfFrame() override;

    // Take on the running engine's store; empty without an engine.
    static std::optional<Result> TakeIfRunning(const std::string& path);

private:
    struct Ahead {
        std::string sceneName;
        std::shared_ptr<WorkTicket> ticket;
        std::shared_ptr<Result> result;  // filled by the job
    };
    std::map<std::string, Ahead> ahead_;
    Uploader upload_;
    std::size_t bandBytes_ = kDefaultBandBytes;
    // The picture whose bands are going up, until the driver has all of it.
    std::shared_ptr<Texture> uploading_;
};

}  // namespace engine
