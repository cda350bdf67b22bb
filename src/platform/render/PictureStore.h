#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
    // The run's first picture on a dense screen, which the first frame waits for: `coarse`, the
    // same picture at a lower density (a quarter of the pixels, decoded in a quarter of the time),
    // is decoded as Request does and holds `op`; `fine` is decoded after it and holds nothing. A
    // texture made from `fine` before its pixels are there shows the coarse ones (StandInFor), and
    // the fine ones replace them at the end of the frame they are ready in.
    void RequestWithStandIn(const std::string& fine, const std::string& coarse, AsyncOperation& op);
    // For a texture of `path` made now: a texture of its stand-in's pixels while its own are still
    // being decoded, swapped for them later; null when `path` has no stand-in or its own are ready.
    std::shared_ptr<Texture> StandInFor(const std::string& path, const std::string& name);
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
    // it, and a shared loader of pictures (Texture::SetSharedLoader), the pictures of a held load
    // go to that loader as they are decoded and one band of them goes up each frame, so the new
    // scene's first frame does not upload them all at once and no frame of the load sends more
    // than a band.
    using Uploader = std::function<bool(const Texture&, std::size_t byteBudget)>;
    void SetUploader(Uploader upload) { upload_ = std::move(upload); }
    // The bytes a frame sends. Sending is cheap under Mesa's software renderer (about 0.04 ms a
    // megabyte; making a texture is what costs, see SdlDrawer), and a load's pictures must be up
    // within the frames it holds: 16 MB, a whole 2048-pixel atlas, keeps a dense screen's 380 MB
    // of menu inside the intro and a switch's pictures inside the loading scene.
    static constexpr std::size_t kDefaultBandBytes = 16u << 20;
    void SetBandBytes(std::size_t bytes) { bandBytes_ = bytes > 0 ? bytes : kDefaultBandBytes; }
    std::size_t BandBytes() const { return bandBytes_; }
    // The finished pictures to the shared loader and one band to the driver, if any: called at the end
    // of a frame.
    void EndOfFrame() override;

    // Take and StandInFor on the running engine's store; empty without an engine.
    static std::optional<Result> TakeIfRunning(const std::string& path);
    static std::shared_ptr<Texture> StandInIfRunning(const std::string& path, const std::string& name);

private:
    struct Ahead {
        std::string sceneName;
        std::shared_ptr<WorkTicket> ticket;
        std::shared_ptr<Result> result;  // filled by the job
    };
    // A fine picture with a stand-in, until its pixels are in the texture showing the stand-in.
    struct Fine {
        std::string path;
        std::string coarse;
        std::string sceneName;
        bool submitted = false;  // its decoding has started
        bool shown = false;      // a texture shows the stand-in
        std::weak_ptr<Texture> texture;
    };
    // Starts the fine pictures whose stand-in is decoded and swaps in those decoded.
    void SwapInFinePictures();
    Ahead& Submit(const std::string& path, const std::string& sceneName);
    // Asked for and still being decoded.
    bool Pending(const std::string& path) const;

    std::map<std::string, Ahead> ahead_;
    std::vector<Fine> fines_;
    Uploader upload_;
    std::size_t bandBytes_ = kDefaultBandBytes;
    // The pictures whose bands are going up, until the driver has all of each; those before
    // uploadsDone_ are up.
    std::vector<std::shared_ptr<Texture>> uploads_;
    std::size_t uploadsDone_ = 0;
};

}  // namespace engine
