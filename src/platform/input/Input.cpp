#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <queue>
#include <string>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/core/Screen.h"

namespace engine {
namespace {

constexpr int kKeyCount = static_cast<int>(Key::Count);

// A button or key: whether it is held, and which edge (if any) it reported this frame.
struct Switch {
    bool held = false;
    bool down = false;
    bool up = false;

    bool EdgeThisFrame() const { return down || up; }

    // Returns whether the change is an edge; pressing a held switch or releasing a free one is not.
    bool Apply(bool press) {
        if (held == press) return false;
        held = press;
        (press ? down : up) = true;
        return true;
    }
};

struct MouseEvent {
    Vec2 px;
    int button = -1;  // -1 for a plain move
    bool press = false;
};

enum class FingerAction { Down, Move, Up, Cancel };

struct FingerEvent {
    FingerAction action;
    std::int64_t deviceId;
    Vec2 px;
};

struct InputState {
    DeviceKind device = DeviceKind::Desktop;

    // Touches in the order their fingers went down, and the device finger id of each at the same index. At most
    // one touch per device id: a new touch of a finger waits until the previous one has left the list.
    std::vector<Touch> touches;
    std::vector<std::int64_t> deviceIds;
    // The index in `touches` of each device id there; rebuilt whenever the list is compacted.
    std::unordered_map<std::int64_t, std::size_t> indexOfDevice;
    // The small ids not held by a listed touch: those in `freeIds` (a min-heap) and every id from `nextFingerId`
    // up. An id goes back to the heap when its touch leaves the list.
    std::priority_queue<int, std::vector<int>, std::greater<>> freeIds;
    int nextFingerId = 0;
    // Finger events that must wait for a later frame, in arrival order, and how many of them each device id has.
    // A finger's event costs the same however many other fingers are down or waiting.
    std::vector<FingerEvent> waitingFingers;
    std::unordered_map<std::int64_t, int> waitingPerDevice;

    Vec2 mouse;
    std::array<Switch, Input::kMouseButtonCount> buttons;
    // True once any button has had an edge this frame; from then on mouse events wait.
    bool mouseEdge = false;
    std::deque<MouseEvent> waitingMouse;

    // On a Handheld device the first finger down drives the mouse's pointer and button 0, as a phone's system
    // does, so code that reads the primary pointer follows a finger. Another finger takes the pointer only once
    // that one has gone.
    bool fingerDrivesPointer = false;
    std::int64_t pointerDeviceId = 0;

    std::array<Switch, kKeyCount> keys;
    std::array<std::deque<bool>, kKeyCount> waitingKeys;
    bool alt = false;
};

InputState& State() {
    static InputState state;
    return state;
}

bool ValidButton(int button) { return button >= 0 && button < Input::kMouseButtonCount; }
bool ValidKey(Key key) { return static_cast<int>(key) >= 0 && static_cast<int>(key) < kKeyCount; }

bool IsOver(TouchStage stage) { return stage == TouchStage::Ended || stage == TouchStage::Canceled; }

int FindTouch(const InputState& s, std::int64_t deviceId) {
    const auto it = s.indexOfDevice.find(deviceId);
    return it == s.indexOfDevice.end() ? -1 : static_cast<int>(it->second);
}

// Ids of touches that end this frame stay taken until they leave the list, so no two touches of one frame ever
// share a fingerId.
int TakeLowestFreeFingerId(InputState& s) {
    if (s.freeIds.empty()) return s.nextFingerId++;
    const int id = s.freeIds.top();
    s.freeIds.pop();
    return id;
}

void FeedMouse(InputState& s, const MouseEvent& e);

// The pointer's share of a finger event that has just been applied (see fingerDrivesPointer).
void DrivePointer(InputState& s, FingerAction action, std::int64_t deviceId, Vec2 px) {
    if (s.device != DeviceKind::Handheld) return;
    if (action == FingerAction::Down && !s.fingerDrivesPointer) {
        s.fingerDrivesPointer = true;
        s.pointerDeviceId = deviceId;
        FeedMouse(s, MouseEvent{px, 0, true});
        return;
    }
    if (!s.fingerDrivesPointer || s.pointerDeviceId != deviceId) return;
    if (action == FingerAction::Up || action == FingerAction::Cancel) {
        s.fingerDrivesPointer = false;
        FeedMouse(s, MouseEvent{px, 0, false});
    } else {
        FeedMouse(s, MouseEvent{px, -1, false});
    }
}

// Applies the event to this frame's touches; returns false when it has to wait for the next frame instead.
bool TryApplyFinger(InputState& s, const FingerEvent& e) {
    const int index = FindTouch(s, e.deviceId);
    if (index < 0) {
        if (e.action == FingerAction::Down) {
            s.indexOfDevice[e.deviceId] = s.touches.size();
            s.touches.push_back(Touch{TakeLowestFreeFingerId(s), TouchStage::Began, e.px, Vec2{}});
            s.deviceIds.push_back(e.deviceId);
            DrivePointer(s, FingerAction::Down, e.deviceId, e.px);
        }
        return true;  // anything but a down is for a finger that is not down: ignored
    }
    Touch& t = s.touches[static_cast<std::size_t>(index)];
    if (IsOver(t.stage)) {
        // The finger's touch ends this frame: a new down starts a new touch next frame; anything else is stray.
        return e.action != FingerAction::Down;
    }
    if (t.stage == TouchStage::Began) return false;  // Began is reported alone
    switch (e.action) {
        case FingerAction::Down:
        case FingerAction::Move:
            if (e.px != t.position) {
                t.deltaPosition += e.px - t.position;
                t.position = e.px;
                t.stage = TouchStage::Moved;
                DrivePointer(s, FingerAction::Move, e.deviceId, e.px);
            }
            break;
        case FingerAction::Up:
            t.deltaPosition += e.px - t.position;
            t.position = e.px;
            t.stage = TouchStage::Ended;
            DrivePointer(s, FingerAction::Up, e.deviceId, e.px);
            break;
        case FingerAction::Cancel:
            t.stage = TouchStage::Canceled;
            DrivePointer(s, FingerAction::Cancel, e.deviceId, t.position);
            break;
    }
    return true;
}

void FeedFinger(InputState& s, const FingerEvent& e) {
    // Once one event of a finger waits, the later ones wait behind it so the finger's story keeps its order.
    const auto waiting = s.waitingPerDevice.find(e.deviceId);
    if ((waiting != s.waitingPerDevice.end() && waiting->second > 0) || !TryApplyFinger(s, e)) {
        s.waitingFingers.push_back(e);
        ++s.waitingPerDevice[e.deviceId];
    }
}

// Returns whether the event gave a button an edge.
bool ApplyMouse(InputState& s, const MouseEvent& e) {
    s.mouse = e.px;
    if (!ValidButton(e.button)) return false;
    return s.buttons[static_cast<std::size_t>(e.button)].Apply(e.press);
}

void FeedMouse(InputState& s, const MouseEvent& e) {
    if (s.mouseEdge || !s.waitingMouse.empty()) {
        s.waitingMouse.push_back(e);
        return;
    }
    s.mouseEdge = ApplyMouse(s, e);
}

// A finger cannot leave the screen, but a mouse held past the window's edge is still reported out there. A thing
// dragged with it would come to rest where no finger can take it again, so every position is kept on the screen:
// the pointer stops at the edge, as a finger does. Before the backend knows the screen's size nothing is clamped.
Vec2 OnScreen(Vec2 px) {
    const int w = Screen::Width();
    const int h = Screen::Height();
    if (w <= 0 || h <= 0) return px;
    return {std::clamp(px.x, 0.0f, static_cast<float>(w - 1)), std::clamp(px.y, 0.0f, static_cast<float>(h - 1))};
}

const Switch* ButtonOrNull(int button) {
    return ValidButton(button) ? &State().buttons[static_cast<std::size_t>(button)] : nullptr;
}

const Switch* KeyOrNull(Key key) {
    return ValidKey(key) ? &State().keys[static_cast<std::size_t>(key)] : nullptr;
}

}  // namespace

int Input::TouchCount() { return static_cast<int>(State().touches.size()); }

Touch Input::GetTouch(int index) {
    const std::vector<Touch>& touches = State().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Log::Error("Input::GetTouch: no touch " + std::to_string(index) + " (there are " +
                   std::to_string(touches.size()) + ")");
        return Touch{-1, TouchStage::Canceled, Vec2{}, Vec2{}};
    }
    return touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::Touches() { return State().touches; }

Vec2 Input::MousePosition() { return State().mouse; }

bool Input::GetMouseButtonDown(int button) {
    const Switch* b = ButtonOrNull(button);
    return b != nullptr && b->down;
}

bool Input::GetMouseButton(int button) {
    const Switch* b = ButtonOrNull(button);
    return b != nullptr && b->held;
}

bool Input::GetMouseButtonUp(int button) {
    const Switch* b = ButtonOrNull(button);
    return b != nullptr && b->up;
}

bool Input::GetKeyDown(Key key) {
    const Switch* k = KeyOrNull(key);
    return k != nullptr && k->down;
}

bool Input::GetKey(Key key) {
    const Switch* k = KeyOrNull(key);
    return k != nullptr && k->held;
}

bool Input::GetKeyUp(Key key) {
    const Switch* k = KeyOrNull(key);
    return k != nullptr && k->up;
}

bool Input::AltHeld() { return State().alt; }

DeviceKind Input::Device() { return State().device; }
void Input::SetDevice(DeviceKind kind) { State().device = kind; }

// 1. Drop the touches that ended last frame; the rest become Stationary with no delta.
// 2. Clear the edges of buttons and keys.
// 3. Replay waiting finger events through the normal feed, so those that still cannot apply wait again, in order.
// 4. Replay waiting mouse events up to and including the first one that makes an edge.
// 5. Replay each key's waiting events up to and including its first edge.
void Input::BeginFrame() {
    InputState& s = State();

    std::size_t kept = 0;
    bool dropped = false;
    for (std::size_t i = 0; i < s.touches.size(); ++i) {
        if (IsOver(s.touches[i].stage)) {
            s.freeIds.push(s.touches[i].fingerId);
            dropped = true;
            continue;
        }
        s.touches[kept] = s.touches[i];
        s.touches[kept].stage = TouchStage::Stationary;
        s.touches[kept].deltaPosition = Vec2{};
        s.deviceIds[kept] = s.deviceIds[i];
        ++kept;
    }
    s.touches.resize(kept);
    s.deviceIds.resize(kept);
    if (dropped) {
        s.indexOfDevice.clear();
        for (std::size_t i = 0; i < kept; ++i) s.indexOfDevice[s.deviceIds[i]] = i;
    }
    if (kept == 0) {
        // Nothing is held: start the small ids from 0 again rather than keep a heap of every id ever used.
        s.freeIds = {};
        s.nextFingerId = 0;
    }

    for (Switch& b : s.buttons) b.down = b.up = false;
    for (Switch& k : s.keys) k.down = k.up = false;
    s.mouseEdge = false;

    std::vector<FingerEvent> fingers;
    fingers.swap(s.waitingFingers);
    s.waitingPerDevice.clear();
    for (const FingerEvent& e : fingers) FeedFinger(s, e);

    while (!s.mouseEdge && !s.waitingMouse.empty()) {
        s.mouseEdge = ApplyMouse(s, s.waitingMouse.front());
        s.waitingMouse.pop_front();
    }

    for (std::size_t i = 0; i < s.keys.size(); ++i) {
        std::deque<bool>& waiting = s.waitingKeys[i];
        while (!s.keys[i].EdgeThisFrame() && !waiting.empty()) {
            s.keys[i].Apply(waiting.front());
            waiting.pop_front();
        }
    }
}

void Input::FeedMouseMove(Vec2 px) { FeedMouse(State(), MouseEvent{OnScreen(px), -1, false}); }

void Input::FeedMouseButton(int button, bool down, Vec2 px) {
    // An untracked button still tells where the pointer is, so it travels as a move.
    FeedMouse(State(), MouseEvent{OnScreen(px), ValidButton(button) ? button : -1, down});
}

void Input::FeedFingerDown(std::int64_t deviceFingerId, Vec2 px) {
    FeedFinger(State(), FingerEvent{FingerAction::Down, deviceFingerId, OnScreen(px)});
}

void Input::FeedFingerMove(std::int64_t deviceFingerId, Vec2 px) {
    FeedFinger(State(), FingerEvent{FingerAction::Move, deviceFingerId, OnScreen(px)});
}

void Input::FeedFingerUp(std::int64_t deviceFingerId, Vec2 px) {
    FeedFinger(State(), FingerEvent{FingerAction::Up, deviceFingerId, OnScreen(px)});
}

void Input::FeedFingerCancel(std::int64_t deviceFingerId) {
    FeedFinger(State(), FingerEvent{FingerAction::Cancel, deviceFingerId, Vec2{}});
}

void Input::FeedKey(Key key, bool down) {
    if (!ValidKey(key)) return;
    InputState& s = State();
    const auto i = static_cast<std::size_t>(key);
    if (s.keys[i].EdgeThisFrame() || !s.waitingKeys[i].empty()) {
        s.waitingKeys[i].push_back(down);
        return;
    }
    s.keys[i].Apply(down);
}

void Input::FeedAlt(bool held) { State().alt = held; }

void Input::Reset() { State() = InputState{}; }

}  // namespace engine
