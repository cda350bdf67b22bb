#include "games/Image/Image_PhotoSave.h"

#include "platform/core/BackgroundWorker.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/PngWriter.h"
#include "platform/storage/ShareSheet.h"

// Shared with the worker: it reads the pixels and leaves the outcome; the main thread reads the
// outcome only once the ticket is done.
struct Image_PhotoSave::Job {
    std::string path;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
    Share share;
    bool written = false;
    std::string why;
};

void Image_PhotoSave::Save(std::string path, int width, int height, std::vector<std::uint8_t> rgb, Share share) {
    Finish();
    auto job = std::make_shared<Job>();
    job->path = std::move(path);
    job->width = width;
    job->height = height;
    job->rgb = std::move(rgb);
    job->share = std::move(share);
    job_ = job;
    ticket_ = engine::Engine::Current().Worker().Submit([job] {
        job->written = engine::PngWriter::Save(job->path, job->width, job->height, 3, job->rgb, job->why);
        job->rgb = {};
    });
}

void Image_PhotoSave::Finish() {
    if (!ticket_) return;
    ticket_->Wait();
    const std::shared_ptr<Job> job = std::move(job_);
    const std::shared_ptr<engine::WorkTicket> ticket = std::move(ticket_);
    job_ = nullptr;
    ticket_ = nullptr;
    // A worker that ended before taking the job (the engine going away) still owes the photo.
    if (ticket->Dropped()) job->written = engine::PngWriter::Save(job->path, job->width, job->height, 3, job->rgb, job->why);
    if (!job->written) {
        const std::string why = !ticket->Error().empty() ? ticket->Error() : job->why;
        engine::Log::Error("Image: the photo could not be written to " + job->path + ": " + why);
        return;
    }
    // The desktop's share: a copy in the Pictures folder, the link in the log, nothing opened.
    lastSharedCopy_ = engine::ShareSheet::Share(job->path, job->share.text, job->share.subFolder, job->share.baseName);
}

void Image_PhotoSave::Update() {
    if (ticket_ && ticket_->IsDone()) Finish();
}

void Image_PhotoSave::OnDestroy() { Finish(); }
