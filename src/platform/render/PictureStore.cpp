#include "platform/render/PictureStore.h"

#include "platform/core/AsyncOperation.h"
#include "platform/core/BackgroundWorker.h"
#include "platform/core/Engine.h"
#include "platform/storage/Resources.h"

namespace engine {

void PictureStore::Request(const std::string& path, AsyncOperation& op) {
    auto found = ahead_.find(path);
    if (found == ahead_.end()) {
        Ahead ahead;
        ahead.sceneName = op.SceneName();
        ahead.result = std::make_shared<Result>();
        // The job reads the file and decodes it: the resource index is safe on any thread, and
        // decoding touches nothing shared. It owns its result until the ticket is done.
        ahead.ticket = Engine::Current().Worker().Submit([path, result = ahead.result] {
            const auto bytes = Resources::LoadBytes(path);
            if (!bytes) {
                result->error = Texture::kMissingResource;
                return;
            }
            result->picture = Texture::DecodePixels(*bytes, result->error);
        });
        found = ahead_.emplace(path, std::move(ahead)).first;
    } else {
        found->second.sceneName = op.SceneName();  // wanted by the newest load now
    }
    op.HoldFor(found->second.ticket);
}

std::optional<PictureStore::Result> PictureStore::Take(const std::string& path) {
    auto found = ahead_.find(path);
    if (found == ahead_.end()) return std::nullopt;
    Ahead ahead = std::move(found->second);
    ahead_.erase(found);
    ahead.ticket->Wait();
    if (ahead.ticket->Dropped() || !ahead.ticket->Error().empty()) return std::nullopt;
    return std::move(*ahead.result);
}

void PictureStore::DropOtherScenes(const std::string& sceneName) {
    std::erase_if(ahead_, [&](const auto& entry) { return entry.second.sceneName != sceneName; });
}

void PictureStore::EndOfFrame() {
    if (!upload_ || !Texture::HasSharedLoader()) return;
    if (uploading_) {
        if (upload_(*uploading_, bandBytes_)) uploading_.reset();
        return;
    }
    for (auto it = ahead_.begin(); it != ahead_.end(); ++it) {
        if (!it->second.ticket->IsDone()) continue;
        const std::string path = it->first;
        std::string error;
        // The loader takes the picture from this store as it makes (or refills) its texture.
        if (auto texture = Texture::LoadShared(path, path.substr(path.rfind('/') + 1), error)) {
            if (!upload_(*texture, bandBytes_)) uploading_ = std::move(texture);
        }
        ahead_.erase(path);  // whatever became of it, it was handed over once
        return;
    }
}

std::optional<PictureStore::Result> PictureStore::TakeIfRunning(const std::string& path) {
    if (!Engine::HasCurrent()) return std::nullopt;
    return Engine::Current().System<PictureStore>().Take(path);
}

}  // namespace engine
