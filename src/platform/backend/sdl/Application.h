#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/sdl/InputRecording.h"
#include "platform/core/Engine.h"
#include "platform/input/Key.h"
#include "platform/render/DrawList.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlDrawer;
class FrameStats;

// The program around the engine: SDL, the window (or an off-screen one), the
// event pump that feeds the input layer, the frame clock and drawing.
// Headless runs use SDL's offscreen video driver (OpenGL through Mesa, no
// display) or the dummy driver, null audio, and exactly 1/60 s per frame.
class Application {
public:
    struct Options {
        bool headless = false;
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        bool handheld = false;       // touches instead of the mouse
        bool drawEveryFrame = false; // headless runs otherwise draw only captured frames
        std::string assetDir;
        std::string dataDir;         // empty: the user's data folder
        // The settings to start from, kept in memory (a replay's, from its recording): no settings
        // file is read or written, and the data folder is neither locked nor looked up for them.
        std::optional<std::string> settingsDocument;
        std::string title = "Grinwick";
    };

    static constexpr float kHeadlessFrame = 1.0f / 60.0f;
    // The sides a window may have, as --window takes them.
    static constexpr int kMinSide = 64;
    static constexpr int kMaxSide = 16384;

    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Sets the assets and data folders and makes the engine, without SDL: the first scene may be
    // asked for (LoadScene) before Start, so its load listeners put its work on the worker while
    // SDL and the window start. Once only; Start calls it when it was not called.
    bool Prepare(const Options& options, std::string& error);
    // Starts SDL, the window and the engine. On failure returns false with a one-line reason.
    bool Start(const Options& options, std::string& error);
    Engine& GetEngine() { return *engine_; }

    // One frame: events, a step of the engine and, unless headless, drawing and presenting.
    // Returns false once the player asked to quit (the window closed, or game code asked the engine).
    bool RunFrame();
    // Draws the current state and writes it as a PNG (atomically).
    bool Screenshot(const std::string& path, std::string* why = nullptr);
    // The current state as RGB pixels (drawn now); for tests.
    bool Capture(std::vector<std::uint8_t>& rgb, int& width, int& height);
    void RequestQuit() { quit_ = true; }
    // Runs `feed` at the start of the next frame, after the system's events: how tests and the
    // automation channel put touches, clicks and keys through the same path as a real finger.
    void QueueInput(std::function<void()> feed) { queuedInput_.push_back(std::move(feed)); }
    // Applies `event` at the start of the next frame exactly as the event pump applies a device's
    // event, and records it like one: how the automation channel's input gets into a recording, so a
    // scripted run (the monkey's) replays without the script.
    void QueueEvent(const RecordedEvent& event) { queuedEvents_.push_back(event); }
    bool Headless() const { return options_.headless; }

    // Called when the window gains (true) or loses (false) the focus.
    void SetFocusHandler(std::function<void(bool)> handler) { onFocus_ = std::move(handler); }
    // What the event pump does with a focus change or a key of its own: while the focus is away (or
    // the window is minimised) the game holds still, its clocks, tweens, delayed calls, routines and
    // sound alike, and the focus handler hears it; a key reaches the input layer, and F11 or
    // Alt+Return pressed toggles full screen. Queued input (the automation channel) calls these to
    // take the same path as a real event.
    void FeedFocus(bool focused);
    // Whether the frames hold the game still: the window has no focus (a minimised window counts as
    // one without).
    bool Paused() const { return !focused_; }
    void FeedKey(Key key, bool down, bool alt, bool repeat = false);
    void ToggleFullscreen();
    // Makes the window (or the off-screen one) that many pixels: what a user's resize or a move to
    // another screen does, for tests and scripts.
    void SetWindowSize(int width, int height);

    // Writes every frame's step, the device's events and queued events into `recording` (which
    // outlives the run). Input queued as a function (QueueInput) is not recorded.
    void RecordInto(InputRecording* recording) { recording_ = recording; }
    // Plays `recording` instead of the device: its events and its frame steps, one recorded
    // frame per RunFrame, which returns false once the recording has run out.
    void ReplayFrom(InputRecording* recording) { replay_ = recording; }
    bool ReplayFinished() const { return replayFinished_; }
    // Adds each frame's CPU time on this thread (events, step, drawing; not the present) to
    // `stats`, which outlives the run.
    void RecordStatsInto(FrameStats* stats) { stats_ = stats; }

private:
    void PumpEvents();
    void Draw();
    void UpdateScreenSize();
    void SetWindowIcon();

    Options options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDrawer> drawer_;
    std::unique_ptr<Engine> engine_;
    std::function<void(bool)> onFocus_;
    std::vector<std::function<void()>> queuedInput_;
    std::vector<RecordedEvent> queuedEvents_;
    std::vector<std::function<void()>> feeding_;  // this frame's queued input while it runs
    DrawList drawList_;  // rebuilt every drawn frame, keeping its room
    InputRecording* recording_ = nullptr;
    std::vector<RecordedEvent> recordedEvents_;  // this frame's, written with its step
    InputRecording* replay_ = nullptr;
    FrameStats* stats_ = nullptr;
    std::vector<RecordedEvent> replayEvents_;  // this frame's, fed after the window's own
    bool replayFinished_ = false;
    std::uint64_t lastCounter_ = 0;
    bool quit_ = false;
    bool focused_ = true;
    bool steppedLastFrame_ = true;
    bool vsync_ = false;
    bool sdlStarted_ = false;
};

}  // namespace engine
