#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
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
// screen size, the kind of device, the first scene and the settings the run started from, so
// the recording alone replays the run. A text file:
//   grinwick-recording 2
//   seed 42
//   screen 1280 720
//   handheld 0
//   level Menu            (the line is left out for the normal first scene)
//   settings {"ints":{"isPlayMusic":0},"strings":{}}   (the settings file's document, one line)
//   frame 0.0166666675    (each frame's step in seconds, then that frame's events)
//   event 2 1 1 640 360   (kind, id, down, x, y)
//   end 360               (the number of frames: written when the recording is closed)
// Floats are written with nine digits, so they read back exactly. A recording without its end
// line was cut short (a crash, a kill, a full disk): Open refuses it unless asked to take it.
class InputRecording {
public:
    struct Header {
        std::uint64_t seed = 0;
        int width = 1280, height = 720;
        bool handheld = false;
        std::string level;
        // The settings document the run started from (compact JSON); "{}" for none.
        std::string settings = "{}";
    };

    // A seed as --seed and a recording's "seed" line give it: decimal digits only, no sign, within
    // 64 bits (never "-5" wrapped round to a huge number).
    static bool ParseSeed(std::string_view text, std::uint64_t& seed);

    // Starts a file to record into; false with a reason when it cannot be created.
    static std::unique_ptr<InputRecording> Create(const std::string& path, const Header& header, std::string& error);
    // Reads a whole recording; null with a reason (naming the file and the line, bytes that are not
    // printable shown as \xNN) when it is not one. One cut short (no end line, or a last line without
    // its line break) is refused, naming its last whole line, unless `unfinished` takes the frames
    // it holds, as a crashed run's recording must be replayed.
    static std::unique_ptr<InputRecording> Open(const std::string& path, std::string& error, bool unfinished = false);

    ~InputRecording();
    InputRecording(const InputRecording&) = delete;
    InputRecording& operator=(const InputRecording&) = delete;

    const Header& GetHeader() const { return header_; }

    // Recording: a frame's step and the events that frame feeds, written through to the file.
    void WriteFrame(float dt, const std::vector<RecordedEvent>& events);
    // Writes the end line and closes the file (the destructor does it too); nothing more is written.
    void Finish();
    // Replaying: whether the recording had its end line.
    bool Finished() const { return finished_; }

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
    std::size_t written_ = 0;
    bool finished_ = false;
    std::vector<Frame> frames_;
    std::size_t next_ = 0;
};

}  // namespace engine
