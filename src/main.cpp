// The game's program: command line, the backend, the first scene and the frame loop. The
// platform's entry point (platform/backend/sdl/entry) calls GameMain.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/AssetLocation.h"
#include "app/DeveloperKeys.h"
#include "app/GameLevels.h"
#include "app/GameScenes.h"
#include "app/ProgramOptions.h"
#include "app/RunState.h"
#include "dev/DevScenes.h"
#include "dev/LookSheetScene.h"
#include "dev/RigViewer.h"
#include "platform/automation/AutomationChannel.h"
#include "platform/backend/sdl/Application.h"
#include "platform/backend/sdl/FrameLoop.h"
#include "platform/backend/sdl/entry/GameMain.h"
#include "platform/core/AllocationCount.h"
#include "platform/core/FrameStats.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/storage/BrowserPage.h"
#include "platform/storage/FileIo.h"
#include "platform/storage/PicturesFolder.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/UrlOpener.h"

#ifndef GRINWICK_DEFAULT_ASSET_DIR
#define GRINWICK_DEFAULT_ASSET_DIR "assets"
#endif
#ifndef GRINWICK_ASSETS_FROM_PROGRAM
#define GRINWICK_ASSETS_FROM_PROGRAM "../share/grinwick"
#endif

namespace {

// A fresh folder under the system's temporary folder for a replay's files, removed with them
// when the replay ends. Path() is empty when none could be made.
class ReplayFolder {
public:
    ReplayFolder() {
        std::error_code ec;
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "grinwick-replay-XXXXXX").string();
        if (!ec && ::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ReplayFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    ReplayFolder(const ReplayFolder&) = delete;
    ReplayFolder& operator=(const ReplayFolder&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// The whole state the automation channel tells (every object's transform and its components'
// state, the time), reduced to one number: a recorded run and each replay of it print the same.
std::uint64_t StateHash(engine::Application& application) {
    engine::AutomationChannel channel(application);
    const std::string state = channel.Handle(R"({"cmd":"state"})");
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
    for (const unsigned char c : state) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

}  // namespace

int GameMain(int argc, char** argv) {
    // The run's state, owned here for the whole program: settings read, layout, flow, texts, images.
    RunState run;
    RunState::Use(&run);
    std::string error;
    auto options = app::ProgramOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "grinwick: %s\n%s", error.c_str(), app::ProgramOptions::Usage().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(app::ProgramOptions::Usage().c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::fputs(app::ProgramOptions::VersionText().c_str(), stdout);
        return 0;
    }
    if (options->manPage) {
        std::fputs(app::ProgramOptions::ManPage().c_str(), stdout);
        return 0;
    }
    app::DeveloperKeys::SetEnabled(options->devKeys);
    if (options->listLevels) {
        for (const app::GameLevel& level : app::GameLevels()) {
            if (level.builder) std::printf("%s\n", level.sceneName);
        }
        for (const app::GameScene& scene : app::SceneOnlyGames()) std::printf("%s\n", scene.sceneName);
        return 0;
    }

    // Every file the run will write, refused now when something that is not a file stands there
    // (a FIFO would block the run, a device would be written over), not after the run.
    for (const std::string* target : {&options->screenshot, &options->record, &options->recordLinks, &options->stats}) {
        engine::FileIo::Error refused;
        if (!target->empty() && !engine::FileIo::MayReplace(*target, refused)) {
            std::fprintf(stderr, "grinwick: %s\n", refused.message.c_str());
            return 2;
        }
    }

    // A replay takes its seed, screen, device and first scene from the recording.
    std::unique_ptr<engine::InputRecording> replay;
    if (!options->replay.empty()) {
        replay = engine::InputRecording::Open(options->replay, error, options->unfinished);
        if (!replay) {
            std::fprintf(stderr, "grinwick: %s\n", error.c_str());
            return 2;
        }
        const engine::InputRecording::Header& h = replay->GetHeader();
        options->seed = h.seed;
        options->width = h.width;
        options->height = h.height;
        options->handheld = h.handheld;
        options->level = h.level;
        options->duration.reset();
    }

    engine::Application::Options backend;
    backend.headless = options->headless;
    backend.width = options->width;
    backend.height = options->height;
    backend.fullscreen = options->fullscreen;
    backend.handheld = options->handheld;
    backend.drawEveryFrame = options->drawEveryFrame;
    backend.assetDir = !options->assetDir.empty()
                           ? options->assetDir
                           : app::AssetLocation::Find({}, GRINWICK_ASSETS_FROM_PROGRAM, GRINWICK_DEFAULT_ASSET_DIR);
    backend.dataDir = options->dataDir;
    // A replay starts from the recorded run's settings, in memory, and leaves the machine as it
    // found it: without --data its photos go to a folder of its own, removed when it ends, and
    // never to the Pictures folder.
    std::optional<ReplayFolder> replayFolder;
    if (replay) {
        backend.settingsDocument = replay->GetHeader().settings;
        if (backend.dataDir.empty()) {
            replayFolder.emplace();
            if (replayFolder->Path().empty()) {
                std::fprintf(stderr, "grinwick: cannot make a folder for the replay's files\n");
                return 1;
            }
            backend.dataDir = replayFolder->Path();
        }
        engine::PicturesFolder::SetPathForTests(backend.dataDir + "/no-pictures/");
    }

    // The first scene is asked for before SDL starts, so its pictures and sounds decode on the
    // engine's worker while SDL, the window and the graphics driver start.
    engine::Application application;
    if (!application.Prepare(backend, error)) {
        std::fprintf(stderr, "grinwick: %s\n", error.c_str());
        return 1;
    }
    const std::uint64_t seed = options->seed.value_or(static_cast<std::uint64_t>(std::time(nullptr)));
    engine::Random::Seed(seed);
    if (!options->recordLinks.empty()) {
        // Scripts that pass the parental gate see what would open, and nothing leaves the program.
        auto record = std::make_shared<std::ofstream>(options->recordLinks, std::ios::trunc);
        if (!*record) {
            std::fprintf(stderr, "grinwick: cannot write %s\n", options->recordLinks.c_str());
            return 1;
        }
        engine::UrlOpener::SetHandlerForTests([record](const std::string& url) {
            *record << url << '\n' << std::flush;
            return true;
        });
    }
    if (replay && options->recordLinks.empty()) {
        // A replay opens nothing: the address is only told.
        engine::UrlOpener::SetHandlerForTests([](const std::string& url) {
            engine::Log::Info("replay: not opened: " + url);
            return true;
        });
    }
    std::unique_ptr<engine::InputRecording> recording;
    if (!options->record.empty()) {
        recording = engine::InputRecording::Create(options->record,
                                                   {seed, options->width, options->height, options->handheld,
                                                    options->level, engine::SettingsStore::Default().Document()},
                                                   error);
        if (!recording) {
            std::fprintf(stderr, "grinwick: %s\n", error.c_str());
            return 1;
        }
        application.RecordInto(recording.get());
    }

    engine::SceneManager& scenes = application.GetEngine().Scenes();
    app::RegisterGameScenes(scenes);
    // The release program never reaches the developer's scenes, not even by --level.
    if (app::ProgramOptions::kDeveloperBuild) dev::RegisterDevScenes(scenes);
    app::PrepareRun();
    if (!options->rigViewer.empty()) dev::RigViewer::SetRig(options->rigViewer);
    const std::string first = !options->rigViewer.empty() ? dev::RigViewer::kSceneName
                              : options->level.empty()  ? app::FirstSceneName() : options->level;
    if (!scenes.LoadScene(first)) {
        std::fprintf(stderr, "grinwick: no scene named '%s'\n", first.c_str());
        return 2;
    }
    if (!application.Start(backend, error)) {
        std::fprintf(stderr, "grinwick: %s\n", error.c_str());
        return 1;
    }

    if (replay) {
        application.ReplayFrom(replay.get());
        while (application.RunFrame()) {
        }
        std::printf("replay: %zu frames%s%s, state hash %016llx\n", replay->FrameCount(),
                    replay->Finished() ? "" : " (a recording cut short)",
                    application.ReplayFinished() ? "" : " (the game quit before the end)",
                    static_cast<unsigned long long>(StateHash(application)));
        return 0;
    }

    // The frame report covers a scripted run too: the automation's scripts measure through it.
    engine::FrameStats stats;
    if (!options->stats.empty()) application.RecordStatsInto(&stats);
    auto writeStats = [&] {
        if (options->stats.empty() || stats.Write(options->stats, error, engine::AllocationsCounted())) return true;
        std::fprintf(stderr, "grinwick: %s\n", error.c_str());
        return false;
    };

    if (options->control) {
        engine::AutomationChannel channel(application);
        if (engine::BrowserPage::InBrowser()) {
            // A page has no standard input: its test script sends the lines, and the channel lives on.
            channel.ServePage();
            engine::FrameLoop::KeepPageAlive();
        }
        const int status = channel.Run(STDIN_FILENO, std::cout);
        // Standard output carries the channel's answers, so the recorded run's own hash goes to the log.
        if (recording) {
            std::fprintf(stderr, "record: state hash %016llx\n", static_cast<unsigned long long>(StateHash(application)));
        }
        return writeStats() ? status : 1;
    }

    if (!options->contactSheet.empty()) {
        application.RunFrame();
        const bool written = dev::RigViewer::WriteContactSheet(
            options->contactSheet, [&](std::vector<std::uint8_t>& rgb, int& w, int& h) { return application.Capture(rgb, w, h); });
        return written ? 0 : 1;
    }

    if (!options->lookSheet.empty()) {
        application.RunFrame();
        const bool written = dev::LookSheetScene::WritePages(
            options->lookSheet, [&](std::vector<std::uint8_t>& rgb, int& w, int& h) { return application.Capture(rgb, w, h); },
            [&] { return application.RunFrame(); });
        return written ? 0 : 1;
    }

    bool screenshotPending = !options->screenshot.empty();
    int status = 0;
    std::size_t frames = 0;
    // In a browser the loop never ends: a page is closed, not quit.
    engine::FrameLoop::Run([&] {
        if (!application.RunFrame()) return false;
        ++frames;
        // Real (unscaled) time: a pop-up that pauses the game must not stop the clock of the run,
        // or a paused scene would never reach its screenshot or its end. Headless it is exact frames.
        const double now = engine::Time::RealTimePrecise();
        if (screenshotPending && now + 1e-4f >= options->screenshotAt) {
            screenshotPending = false;
            if (!application.Screenshot(options->screenshot)) status = 1;
            // A headless capture with no duration has done its job.
            if (options->headless && !options->duration) return false;
        }
        return !(options->duration && now + 1e-4f >= *options->duration);
    });
    if (screenshotPending) {
        engine::Log::Error("The run ended before the screenshot time");
        status = 1;
    }
    if (!writeStats()) status = 1;
    if (recording) {
        std::printf("record: %zu frames, state hash %016llx\n", frames, static_cast<unsigned long long>(StateHash(application)));
    }
    return status;
}
