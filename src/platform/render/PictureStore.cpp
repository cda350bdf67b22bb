#include "platform/render/PictureStore.h"

#include <algorithm>

#include "platform/core/AsyncOperation.h"
#include "platform/core/BackgroundWorker.h"
#include "platform/core/Engine.h"
#include "platform/storage/Resources.h"

namespace engine {

PictureStore::Ahead& PictureStore::Submit(const std::string& path, const std::string& sceneName) {
    auto found = ahead_.find(path);
    if (found == ahead_.end()) {
        Ahead ahead;
        ahead.sceneName = sceneName;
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
        found->second.sceneName = sceneName;  // wanted by the newest load now
    }
    return found->second;
}

void PictureStore::Request(const std::string& path, AsyncOperation& op) { op.HoldFor(Submit(path, op.SceneName()).ticket); }

void PictureStore::RequestWithStandIn(const std::string& fine, const std::string& coarse, AsyncOperation& op) {
    Request(coarse, op);
    // The fine one starts once the coarse one is decoded (SwapInFinePictures): before that it would
    // take the cores the coarse one and the window's start need.
    fines_.push_back({fine, coarse, op.SceneName()});
}

bool PictureStore::Pending(const std::string& path) const {
    const auto found = ahead_.find(path);
    return found != ahead_.end() && !found->second.ticket->IsDone();
}

std::shared_ptr<Texture> PictureStore::StandInFor(const std::string& path, const std::string& name) {
    const auto fine = std::find_if(fines_.begin(), fines_.end(), [&](const Fine& f) { return f.path == path && !f.shown; });
    if (fine == fines_.end()) return nullptr;
    auto giveUp = [&] {
        // Its own pixels then, decoded on the worker all the same (Take waits for them).
        if (!fine->submitted) Submit(fine->path, fine->sceneName);
        ahead_.erase(fine->coarse);  // nobody shows it now
        fines_.erase(fine);
        return nullptr;
    };
    if (fine->submitted && !Pending(path)) return giveUp();  // its own are there
    std::optional<Result> early = Take(fine->coarse);
    if (!early) return giveUp();
    std::shared_ptr<Texture> texture = Texture::FromDecoded(std::move(early->picture), name);
    if (!texture) return giveUp();
    // Read back from the coarse picture should the driver lose it before the swap.
    texture->SetSource(fine->coarse);
    fine->texture = texture;
    fine->shown = true;
    return texture;
}

void PictureStore::SwapInFinePictures() {
    std::erase_if(fines_, [this](Fine& fine) {
        if (!fine.submitted) {
            if (Pending(fine.coarse)) return false;
            Submit(fine.path, fine.sceneName);
            fine.submitted = true;
        }
        if (!fine.shown) return false;  // no texture yet: whoever makes one takes the fine pixels
        const auto found = ahead_.find(fine.path);
        if (found == ahead_.end()) return true;  // let go with its scene: the stand-in stays
        if (!found->second.ticket->IsDone()) return false;
        std::optional<Result> result = Take(fine.path);
        const std::shared_ptr<Texture> texture = fine.texture.lock();
        if (!texture || !result || !result->picture.pixels) return true;
        // Only a finer copy of the same picture: the same shape, a whole number of times larger.
        const int w = texture->Width(), h = texture->Height();
        const int fw = result->picture.width, fh = result->picture.height;
        if (w <= 0 || h <= 0 || fw % w != 0 || fh % h != 0 || fw / w != fh / h) return true;
        texture->TakePixels(std::move(result->picture), fine.path);
        return true;
    });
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
    std::erase_if(fines_, [&](const Fine& fine) { return fine.sceneName != sceneName; });
}

void PictureStore::EndOfFrame() {
    if (!fines_.empty()) SwapInFinePictures();
    if (!upload_ || !Texture::HasSharedLoader()) return;
    // Every picture decoded by now goes to the loader at once: making its texture costs little
    // (the decoder's buffer becomes its storage), so the frames after it only send bands and make
    // nothing.
    for (auto it = ahead_.begin(); it != ahead_.end();) {
        // A fine picture goes to the texture showing its stand-in, and a stand-in waits for the
        // texture of its fine picture: neither goes to the loader.
        const bool held = std::any_of(fines_.begin(), fines_.end(), [&](const Fine& f) {
            return f.path == it->first || (f.coarse == it->first && !f.shown);
        });
        if (!it->second.ticket->IsDone() || held) {
            ++it;
            continue;
        }
        const std::string path = it->first;
        std::string error;
        // The loader takes the picture from this store as it makes (or refills) its texture.
        if (auto texture = Texture::LoadShared(path, path.substr(path.rfind('/') + 1), error)) {
            // A cached texture that had let its pixels go takes them now, while the store has them.
            if (!texture->HoldsPixels()) texture->Pixels();
            uploads_.push_back(std::move(texture));
        }
        it = ahead_.find(path);
        it = it != ahead_.end() ? ahead_.erase(it) : ahead_.upper_bound(path);  // handed over once, whatever became of it
    }
    // One band a frame, the pictures in the order they were decoded.
    if (uploadsDone_ < uploads_.size() && upload_(*uploads_[uploadsDone_], bandBytes_)) {
        uploads_[uploadsDone_++] = nullptr;
        if (uploadsDone_ == uploads_.size()) {
            uploads_.clear();
            uploadsDone_ = 0;
        }
    }
}

std::optional<PictureStore::Result> PictureStore::TakeIfRunning(const std::string& path) {
    if (!Engine::HasCurrent()) return std::nullopt;
    return Engine::Current().System<PictureStore>().Take(path);
}

std::shared_ptr<Texture> PictureStore::StandInIfRunning(const std::string& path, const std::string& name) {
    if (!Engine::HasCurrent()) return nullptr;
    return Engine::Current().System<PictureStore>().StandInFor(path, name);
}

}  // namespace engine
