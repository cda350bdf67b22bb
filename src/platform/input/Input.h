#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Vec2.h"
#include "platform/input/DeviceKind.h"
#include "platform/input/Key.h"
#include "platform/input/Touch.h"

namespace engine {

// Touches, mouse and keys as game code sees them during one frame.
//
// The state is process-wide and changes only between frames. The backend (or a test) calls BeginFrame(), then
// feeds the events that arrived since the last frame, then runs the frame's game code, which only queries. A test
// that feeds events exercises exactly the path a real finger takes.
//
// A small child taps quickly, so no gesture may disappear between two frames:
// - a touch reports Began alone in its first frame: whatever the same finger does later in that frame (moves,
//   lifting, cancelling) waits for the next frame, so a tap within one frame is Began, then Ended;
// - each mouse button and each key reports at most one edge (down or up) per frame. For a key, its events after
//   an edge wait for the next frame. For the mouse, every event after a button edge waits (moves too), so that
//   MousePosition() in a frame with a press or release is where that press or release happened.
// Waiting events are replayed in the order they came, one frame at a time, at the following BeginFrame() calls.
//
// Positions are screen pixels with the origin at the bottom-left and y up; the backend flips the window's y. Fed
// positions outside the screen (a mouse held past the window's edge) are kept on it, at its edge, once the screen's
// size is known (Screen::SetSize).
class Input {
public:
    static constexpr int kMouseButtonCount = 3;  // 0 left, 1 right, 2 middle

    // --- Queries for game code ---

    static int TouchCount();
    // A copy of touch `index` of Touches(); an index out of range logs an error and yields a Canceled touch with
    // fingerId -1, which every reader of touches ignores.
    static Touch GetTouch(int index);
    // This frame's touches in the order their fingers went down. The reference stays valid, but its contents
    // change at the next feed call.
    static const std::vector<Touch>& Touches();

    static Vec2 MousePosition();
    // Buttons outside 0..kMouseButtonCount-1 are never down.
    static bool GetMouseButtonDown(int button = 0);  // went down this frame
    static bool GetMouseButton(int button = 0);      // is held (also in the frame it went down)
    static bool GetMouseButtonUp(int button = 0);    // went up this frame

    static bool GetKeyDown(Key key);
    static bool GetKey(Key key);
    static bool GetKeyUp(Key key);
    static bool AltHeld();

    // Desktop unless the backend says otherwise.
    static DeviceKind Device();
    static void SetDevice(DeviceKind kind);

    // --- The feed: called by the backend or tests, between frames ---

    // Starts a new frame: touches that were Ended or Canceled disappear (freeing their fingerId), the others
    // become Stationary, the edges of buttons and keys clear, and events that were waiting are replayed.
    static void BeginFrame();

    // Mouse events the system synthesises from touches must not be fed on a Handheld device, or every tap would
    // count twice; the backend drops them there. On a Desktop it feeds them, since the mouse is what game code
    // reads on a Desktop. On a Handheld device the first finger down drives the pointer and button 0 itself, as a
    // phone does, until it lifts or is cancelled; other fingers drive only their touches.
    static void FeedMouseMove(Vec2 px);
    // Moves the pointer to `px`, then presses or releases `button`. A press of a held button or a release of a
    // free one changes nothing but the position, and so do buttons outside 0..kMouseButtonCount-1.
    static void FeedMouseButton(int button, bool down, Vec2 px);

    // The device's finger ids are only keys: game code sees the small Touch::fingerId instead. A down for a finger
    // that is already down is a move; a move, up or cancel for a finger that is not down is ignored. A finger
    // that goes down again in the frame its previous touch ended starts its new touch in the next frame.
    static void FeedFingerDown(std::int64_t deviceFingerId, Vec2 px);
    static void FeedFingerMove(std::int64_t deviceFingerId, Vec2 px);
    static void FeedFingerUp(std::int64_t deviceFingerId, Vec2 px);
    // The system took the finger away (not a lift): the touch reports Canceled where it last was.
    static void FeedFingerCancel(std::int64_t deviceFingerId);

    // A press of a held key (auto-repeat) or a release of a free key changes nothing; Key::Count is ignored.
    static void FeedKey(Key key, bool down);
    // Alt is only a modifier: it has no edges and no frame delay; it reads as it was last fed.
    static void FeedAlt(bool held);

    // Forgets everything, waiting events included, and returns to a Desktop device. Tests call it between tests.
    static void Reset();
};

}  // namespace engine
