#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Vec2.h"

namespace engine {

// One input event as the event pump hands it to the input layer, in the game's screen
// pixels (y up), so a recording replays the same on any window.
struct RecordedEvent {
    // Resize: the screen became `id` x `down` pixels (a resized window, full screen, another monitor).
    enum class Kind { MouseMove, MouseButton, FingerDown, FingerMove, FingerUp, Key, Focus, Quit, Resize };
    Kind kind = Kind::Quit;
    std::int64_t id = 0;  // the button, the finger or the key
    int down = 0;         // pressed or released; for a key, bit 1 is Alt and bit 2 a repeat
    Vec2 at;

    bool operator==(const RecordedEvent&) const = default;
};

// A run's input, frame by frame, with what makes the run repeatable: the random seed, the
// screen size, the kind of device and the first scene. A text file:
//   grinwick-recording 1
//   seed 42
//   screen 1280 720
//   handheld 0
//   level Menu            (the line is left out for the normal first scene)
//   frame 0.0166666675    (each frame's step in seconds, then that frame's events)
//   event 2 1 1 640 360   (kind, id, down, x, y)
// Floats are written with nine digits, so they read back exactly.
class InputRecording {
public:
    struct Header {
        std::uint64_t seed = 0;
        int width = 1280, height = 720;
        bool handheld = false;
        std::string level;
    };

    // Starts a file to record into; false with a reason when it cannot be created.
    static std::unique_ptr<InputRecording> Create(const std::string& path, const Header& header, std::string& error);
    // Reads a whole recording; null with a reason (naming the file and the line) when it is not one.
    static std::unique_ptr<InputRecording> Open(const std::string& path, std::string& error);

    ~InputRecording();
    InputRecording(const InputRecording&) = delete;
    InputRecording& operator=(const InputRecording&) = delete;

    const Header& GetHeader() const { return header_; }

    // Recording: a frame's step and the events that frame feeds, written through to the file.
    void WriteFrame(float dt, const std::vector<RecordedEvent>& events);

    // Replaying: the next frame's step and events; false once every frame has been played.
    bool NextFrame(float& dt, std::vector<RecordedEvent>& events);
    std::size_t FrameCount() const { return frames_.size(); }

private:
    InputRecording() = default;

    struct Frame {
        float dt = 0;
        std::vector<RecordedEvent> events;
    };

    Header header_;
    std::FILE* out_ = nullptr;
    std::vector<Frame> frames_;
    std::size_t next_ = 0;
};

}  // namespace engine
