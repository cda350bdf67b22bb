#include "platform/backend/sdl/Application.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "platform/audio/AudioDevice.h"
#include "platform/backend/sdl/DriverAllocations.h"
#include "platform/backend/sdl/SdlDrawer.h"
#include "platform/backend/sdl/SdlOffscreenRenderer.h"
#include "platform/core/BackgroundWorker.h"
#include "platform/core/FrameStats.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/PictureStore.h"
#include "platform/render/PngWriter.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/DataFolderLock.h"
#include "platform/storage/Resources.h"
#include "platform/storage/SettingsStore.h"

namespace engine {
namespace {


bool KeyFromSdl(SDL_Keycode code, Key& key) {
    switch (code) {
        case SDLK_SPACE: key = Key::Space; return true;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: key = Key::Escape; return true;  // the device's back key
        case SDLK_MENU:
        case SDLK_APPLICATION: key = Key::Menu; return true;
        case SDLK_F11: key = Key::F11; return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: key = Key::Return; return true;
        case SDLK_LEFT: key = Key::Left; return true;
        case SDLK_RIGHT: key = Key::Right; return true;
        case SDLK_UP: key = Key::Up; return true;
        case SDLK_DOWN: key = Key::Down; return true;
        default: return false;
    }
}

int MouseButtonFromSdl(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

// A browser's page runs on one thread, which it must hand back after each frame.
#ifdef __EMSCRIPTEN__
constexpr bool kPageThreadOnly = true;
#else
constexpr bool kPageThreadOnly = false;
#endif

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// The data folder's settings file, locked to this game (see DataFolderLock): a second game on
// the folder reads the settings and keeps its changes in memory.
void TakeDataFolder() {
    const std::string folder = DataFolder::Path();
    std::string holder;
    const DataFolderLock::Outcome lock = DataFolderLock::Take(folder, holder);
    if (lock == DataFolderLock::Outcome::HeldByAnother) {
        // Saving too would undo the other game's changes with this one's older copy.
        Log::Error("DataFolder: another game (" + holder + ") is using " + folder +
                   "; this one runs without saving its settings");
    } else if (lock == DataFolderLock::Outcome::Unavailable) {
        Log::Info("DataFolder: no lock on " + folder + " (" + holder + ")");
    }
    SettingsStore::SetDefaultPath(folder + "settings.json", lock == DataFolderLock::Outcome::HeldByAnother);
}

}  // namespace

Application::Application() = default;

Application::~Application() {
    engine_.reset();  // objects first: they may still hold textures and sounds
    [[maybe_unused]] DriverAllocations driver;
    AudioDevice::Close();
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_Quit();
}

// What needs no SDL: the game's first scene can start loading (decoding its pictures and sounds
// on the engine's worker) while SDL, the window and the graphics driver start, which takes the
// longest part of the program's start.
bool Application::Prepare(const Options& options, std::string& error) {
    if (engine_) return true;
    options_ = options;
    if (!options.assetDir.empty() && !Resources::SetRoot(options.assetDir)) {
        error = "The game's assets were not found in " + options.assetDir + " (build the project first).";
        return false;
    }
    if (!options.dataDir.empty()) DataFolder::SetPathForTests(options.dataDir);
    if (options.settingsDocument) {
        if (const std::optional<std::string> fault = SettingsStore::SetDefaultDocument(*options.settingsDocument)) {
            error = "The settings to start from are not usable: " + *fault;
            return false;
        }
    } else {
        TakeDataFolder();
    }
    Input::Reset();
    Input::SetDevice(options.handheld ? DeviceKind::Handheld : DeviceKind::Desktop);
    // The asked size until the renderer tells the real one: right headless, and in a window the
    // likely one (a scene prepared for another density still loads, decoding what it lacks).
    Screen::SetSize(options.width, options.height);
    engine_ = std::make_unique<Engine>();
    // Headless runs are exact frames: a held load waits for its work rather than take more frames.
    engine_->Scenes().SetBlockOnHeldWork(options.headless || kPageThreadOnly);
    // A page has one thread: the worker's jobs run on it when a load waits for them.
    if (kPageThreadOnly) engine_->Worker().SetManual(true);
    return true;
}

bool Application::Start(const Options& options, std::string& error) {
    if (!Prepare(options, error)) return false;
    // 1. Drivers: headless runs pin them; people's runs need a display. A page has its one canvas,
    // drawn on even by a scripted run, so a test sees what a child would.
    if (kPageThreadOnly) {
    } else if (options.headless) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    } else if (!HasDisplay() && !std::getenv("SDL_VIDEODRIVER")) {
        error = "No display found (DISPLAY and WAYLAND_DISPLAY are unset); run with --headless to play without a window.";
        return false;
    }
    [[maybe_unused]] DriverAllocations driver;
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (!options.headless) {
            error = std::string("Could not open the display (") + SDL_GetError() + "); run with --headless to play without a window.";
            return false;
        }
        setenv("SDL_VIDEODRIVER", "dummy", 1);  // no Mesa: the software renderer still works
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            error = std::string("SDL could not start: ") + SDL_GetError();
            return false;
        }
    }
    sdlStarted_ = true;

    // 2. The window and its renderer.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (options.headless && !kPageThreadOnly) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (!window_) {
        error = std::string("Could not open a window (") + SDL_GetError() + "); run with --headless to play without a window.";
        return false;
    }
    SetWindowIcon();
    const Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | (options.headless ? 0 : SDL_RENDERER_PRESENTVSYNC);
    renderer_ = SDL_CreateRenderer(window_, -1, rendererFlags);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error = std::string("Could not create a renderer: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        Log::Info(std::string("Video driver ") + SDL_GetCurrentVideoDriver() + ", renderer " + info.name);
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
    drawer_ = std::make_unique<SdlDrawer>(renderer_);
    if (!options.headless || options.drawEveryFrame) {
        // A held load's pictures go up to the driver a band a frame while it holds, not all in the
        // new scene's first frame. Runs that draw only captured frames upload them when drawn.
        engine_->System<PictureStore>().SetUploader(
            [this](const Texture& texture, std::size_t byteBudget) { return drawer_->Prepare(texture, byteBudget); });
    }
    SdlOffscreenRenderer::Install(renderer_, drawer_.get());
    UpdateScreenSize();

    // 3. Sound: a missing device is logged and the game goes on silently.
    AudioDevice::Open();
    lastCounter_ = SDL_GetPerformanceCounter();
    return true;
}

void Application::SetWindowIcon() {
    // The desktop shows the launcher's icon; a window started otherwise (a build tree's program)
    // shows the same tooth, drawn by the build from the same picture.
    const auto bytes = Resources::LoadBytes("Icons/64x64/grinwick");
    if (!bytes) return;
    std::string error;
    Texture::Decoded icon = Texture::DecodePixels(*bytes, error);
    if (!icon.pixels) {
        Log::Info("The window's icon could not be read: " + error);
        return;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.get(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void Application::UpdateScreenSize() {
    int w = options_.width, h = options_.height;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    Screen::SetSize(w, h);
}

void Application::ToggleFullscreen() {
    if (!window_ || options_.headless) return;
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    UpdateScreenSize();
}

void Application::SetWindowSize(int width, int height) {
    options_.width = width;
    options_.height = height;
    if (window_) SDL_SetWindowSize(window_, width, height);
    UpdateScreenSize();
    // The off-screen driver may keep its first drawable: the asked size is the screen then.
    if (Screen::Width() != width || Screen::Height() != height) {
        if (options_.headless) Screen::SetSize(width, height);
    }
}

void Application::FeedFocus(bool focused) {
    focused_ = focused;
    // A child who comes back finds the game where they left it: nothing fell, ran out or came in
    // unseen, and it is quiet in the background.
    AudioDevice::SetPaused(Paused());
    if (onFocus_) onFocus_(focused);
}

void Application::FeedKey(Key key, bool down, bool alt, bool repeat) {
    Input::FeedAlt(alt);
    Input::FeedKey(key, down);
    if (down && !repeat && (key == Key::F11 || (key == Key::Return && alt))) ToggleFullscreen();
}

void Application::PumpEvents() {
    // After a frame that held still the game has not seen its input yet: it stays, with what comes
    // now, for the next frame that runs (a release while away is not lost, so no drag stays held).
    if (steppedLastFrame_) Input::BeginFrame();
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    const float sx = static_cast<float>(Screen::Width()) / std::max(1, windowW);
    const float sy = static_cast<float>(Screen::Height()) / std::max(1, windowH);
    // SDL's window y grows downwards; ours upwards, in drawable pixels.
    auto toScreen = [&](float x, float y) { return Vec2{x * sx, Screen::Height() - y * sy}; };
    auto fingerToScreen = [&](float nx, float ny) {
        return Vec2{nx * Screen::Width(), (1.0f - ny) * Screen::Height()};
    };
    const bool handheld = Input::Device() == DeviceKind::Handheld;

    // What a device event gives the input layer; recorded as it is applied, so a replay
    // feeds the same without SDL.
    auto apply = [&](const RecordedEvent& r) {
        using K = RecordedEvent::Kind;
        if (recording_) recordedEvents_.push_back(r);
        switch (r.kind) {
            case K::MouseMove: Input::FeedMouseMove(r.at); break;
            case K::MouseButton: Input::FeedMouseButton(static_cast<int>(r.id), r.down != 0, r.at); break;
            case K::FingerDown: Input::FeedFingerDown(r.id, r.at); break;
            case K::FingerMove: Input::FeedFingerMove(r.id, r.at); break;
            case K::FingerUp: Input::FeedFingerUp(r.id, r.at); break;
            case K::Key:
                if (r.id >= 0 && r.id <= static_cast<std::int64_t>(Key::Count)) {
                    FeedKey(static_cast<Key>(r.id), (r.down & 1) != 0, (r.down & 2) != 0, (r.down & 4) != 0);
                }
                break;
            case K::Focus: FeedFocus(r.down != 0); break;
            case K::Quit: quit_ = true; break;
            case K::Resize:
                // A window's own resize has happened already; a queued or replayed one is made here.
                if (r.id >= kMinSide && r.id <= kMaxSide && r.down >= kMinSide && r.down <= kMaxSide &&
                    (r.id != Screen::Width() || r.down != Screen::Height())) {
                    SetWindowSize(static_cast<int>(r.id), r.down);
                }
                break;
        }
    };
    using K = RecordedEvent::Kind;

    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // A replay plays the recorded events alone; the window's own still drain.
        if (replay_ && e.type != SDL_QUIT) continue;
        switch (e.type) {
            case SDL_QUIT: apply({K::Quit, 0, 0, {}}); break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    const int w = Screen::Width(), h = Screen::Height();
                    UpdateScreenSize();
                    // Recorded as the screen's new size, so a replay lays the game out the same (a
                    // resize this program asked for is recorded already).
                    if (Screen::Width() != w || Screen::Height() != h) apply({K::Resize, Screen::Width(), Screen::Height(), {}});
                }
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) apply({K::Focus, 0, 0, {}});
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) apply({K::Focus, 0, 1, {}});
                // A minimised window may keep its focus on some desktops; it holds still all the same,
                // as a focus change, so a recording replays it. Restored with the focus, it goes on.
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) apply({K::Focus, 0, 0, {}});
                if (e.window.event == SDL_WINDOWEVENT_RESTORED && (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0) {
                    apply({K::Focus, 0, 1, {}});
                }
                break;
            case SDL_MOUSEMOTION:
                if (handheld && e.motion.which == SDL_TOUCH_MOUSEID) break;  // already seen as a finger
                apply({K::MouseMove, 0, 0, toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (handheld && e.button.which == SDL_TOUCH_MOUSEID) break;
                const int button = MouseButtonFromSdl(e.button.button);
                if (button < 0) break;
                apply({K::MouseButton, button, e.type == SDL_MOUSEBUTTONDOWN ? 1 : 0,
                       toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
                break;
            }
            case SDL_FINGERDOWN: apply({K::FingerDown, e.tfinger.fingerId, 1, fingerToScreen(e.tfinger.x, e.tfinger.y)}); break;
            case SDL_FINGERMOTION: apply({K::FingerMove, e.tfinger.fingerId, 1, fingerToScreen(e.tfinger.x, e.tfinger.y)}); break;
            case SDL_FINGERUP: apply({K::FingerUp, e.tfinger.fingerId, 0, fingerToScreen(e.tfinger.x, e.tfinger.y)}); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                Key key = Key::Count;
                KeyFromSdl(e.key.keysym.sym, key);
                apply({K::Key, static_cast<std::int64_t>(key),
                       (e.type == SDL_KEYDOWN ? 1 : 0) | ((e.key.keysym.mod & KMOD_ALT) != 0 ? 2 : 0) | (e.key.repeat != 0 ? 4 : 0),
                       {}});
                break;
            }
            default: break;
        }
    }
    for (const RecordedEvent& r : replayEvents_) apply(r);
    replayEvents_.clear();
    // Applied as they come, so a recording keeps their order; the list may not grow meanwhile, since
    // nothing in `apply` queues input.
    for (const RecordedEvent& r : queuedEvents_) apply(r);
    queuedEvents_.clear();
    // A feed may queue more input for the next frame; the two vectors swap and keep their room.
    feeding_.swap(queuedInput_);
    for (auto& feed : feeding_) feed();
    feeding_.clear();
}

namespace {

// The calling thread's own CPU time: waits and other processes do not count.
double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double WallSeconds() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Whether the frame drew a real picture, not only placeholders, flat colours and text: anything
// textured larger than a placeholder counts.
bool ShowsAPicture(const DrawList& list) {
    for (const DrawList::Command& c : list.Commands()) {
        if (c.texture && !c.texture->Source().empty() && c.texture->Width() > 32 && c.texture->Height() > 32) return true;
    }
    return false;
}

}  // namespace

bool Application::RunFrame() {
    const double cpuStart = stats_ ? ThreadCpuSeconds() : 0.0;
    const long long allocationsStart = AllocationCount();
    float replayDt = kHeadlessFrame;
    if (replay_ && !replay_->NextFrame(replayDt, replayEvents_)) {
        replayFinished_ = true;
        return false;
    }
    PumpEvents();
    float dt = kHeadlessFrame;
    if (replay_) {
        dt = replayDt;  // the recorded run's own step, whatever pace this run keeps
    } else if (!options_.headless) {
        const std::uint64_t now = SDL_GetPerformanceCounter();
        dt = static_cast<float>(now - lastCounter_) / static_cast<float>(SDL_GetPerformanceFrequency());
        lastCounter_ = now;
        dt = std::clamp(dt, 0.0f, 0.1f);  // a long stall (a dragged window) must not jump the game
    }
    if (recording_) {
        recording_->WriteFrame(dt, recordedEvents_);
        recordedEvents_.clear();
    }
    // Held still, the engine does not step at all: not even real time advances, so a routine
    // waiting on it, a tween that ignores the time scale or a frame-counting Update stay put too.
    // The frame is still drawn, so an uncovered window shows the game as it was.
    const bool paused = Paused();
    if (!paused) engine_->Step(dt);
    steppedLastFrame_ = !paused;
    if (!options_.headless || options_.drawEveryFrame) {
        Draw();
        if (stats_) stats_->Add(ThreadCpuSeconds() - cpuStart, AllocationCount() - allocationsStart);
        [[maybe_unused]] DriverAllocations driver;
        // Nothing else bounds the frames in flight; a page's WebGL has its own bound, and a read back
        // there would wait on the browser's GPU process every frame.
        if (options_.headless && !kPageThreadOnly) drawer_->WaitForFrame();
        SDL_RenderPresent(renderer_);
        if (stats_ && ShowsAPicture(drawList_)) stats_->NoteFirstPicture(WallSeconds());
    } else if (stats_) {
        stats_->Add(ThreadCpuSeconds() - cpuStart, AllocationCount() - allocationsStart);
    }
    if (kPageThreadOnly) {
        // The browser paces the frames and wakes the page; a wait here would freeze the page.
    } else if (paused && !options_.headless) {
        // Nothing moves: wait for the system's next event (or a tenth of a second, for a scripted
        // window) instead of drawing the same picture sixty times a second; the time away is no step.
        SDL_WaitEventTimeout(nullptr, 100);
        lastCounter_ = SDL_GetPerformanceCounter();
    } else if (!options_.headless && !vsync_) {
        // Without the display's rhythm, rest until the next 60th of a second instead of burning a core.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - lastCounter_) /
                             static_cast<double>(SDL_GetPerformanceFrequency());
        if (spent < kHeadlessFrame) SDL_Delay(static_cast<Uint32>((kHeadlessFrame - spent) * 1000.0));
    }
    return !quit_ && !engine_->QuitRequested();
}

void Application::Draw() {
    RenderSystem::Get().Collect(drawList_);
    drawer_->Draw(drawList_, Camera::Main(), Screen::Width(), Screen::Height());
}

bool Application::Capture(std::vector<std::uint8_t>& rgb, int& width, int& height) {
    Draw();
    width = Screen::Width();
    height = Screen::Height();
    [[maybe_unused]] DriverAllocations driver;
    const bool ok = drawer_->ReadPixels(width, height, rgb);
    SDL_RenderPresent(renderer_);
    return ok;
}

bool Application::Screenshot(const std::string& path, std::string* why) {
    std::vector<std::uint8_t> rgb;
    int w = 0, h = 0;
    if (!Capture(rgb, w, h)) {
        if (why) *why = "the frame could not be captured for " + path;
        return false;
    }
    if (!PngWriter::Write(path, w, h, 3, rgb, why)) return false;
    Log::Info("Screenshot written to " + path);
    return true;
}

}  // namespace engine
