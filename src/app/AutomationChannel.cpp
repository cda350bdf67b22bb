/*
 * Drives the game from JSON command lines and answers each with one JSON line. A reader thread
 * only blocks on the input and queues lines under a mutex; Run takes them in batches on its own
 * thread, where Handle parses them, steps frames, queues input and describes the scenes. Headless,
 * Run sleeps until a line arrives and frames pass only through Step; in a window it also runs one
 * frame after every batch, empty or not. quit_, set by the quit command or by a frame that reports
 * the end, stops both the stepping and Run.
 */
#include "app/AutomationChannel.h"

#include <cxxabi.h>

#include <cmath>
#include <istream>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <typeinfo>

#include "platform/core/GameObject.h"
#include "platform/core/Inspectable.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace app {
namespace {

using nlohmann::json;
using namespace engine;

// The demangler allocates its result with malloc, so the pointer frees it with std::free; if
// demangling fails, the raw name is used. Only a leading "engine::" (8 characters) is cut:
// engine::Camera becomes Camera, while other namespaces stay in the name.
std::string TypeName(const Component& c) {
    int status = 0;
    const char* mangled = typeid(c).name();
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    if (name.rfind("engine::", 0) == 0) name = name.substr(8);
    return name;
}

json Vec(const Vec3& v) { return json::array({v.x, v.y, v.z}); }

// Appends the object and then its children, depth first, to one flat array, so the nesting shows
// only in each "path". A destroyed or inactive object returns at once, which leaves out everything
// below it as well.
void Describe(const GameObject& o, json& objects) {
    if (o.IsDestroyed() || !o.ActiveInHierarchy()) return;
    json entry = {{"name", o.Name()}, {"path", o.Path()}, {"position", Vec(o.Position())}};
    if (!o.Tag().empty()) entry["tag"] = o.Tag();
    json components = json::array();
    for (const auto& c : o.Components()) {
        if (c->IsDestroyed()) continue;
        json comp = {{"type", TypeName(*c)}};
        if (!c->Enabled()) comp["enabled"] = false;
        // The first live component that is a Renderer supplies the object's bounds; later ones
        // leave them alone.
        if (const auto* r = dynamic_cast<const Renderer*>(c.get()); r && !entry.contains("bounds")) {
            const Bounds b = r->WorldBounds();
            entry["bounds"] = {{"center", Vec(b.center)}, {"size", Vec(b.Size())}};
        }
        if (const auto* inspectable = dynamic_cast<const Inspectable*>(c.get())) {
            Inspectable::State state;
            inspectable->DescribeState(state);
            // The "state" object comes into being with its first value, so a component that
            // reports nothing has no such key.
            for (const auto& [key, value] : state) comp["state"][key] = value;
        }
        components.push_back(std::move(comp));
    }
    entry["components"] = std::move(components);
    objects.push_back(std::move(entry));
    for (const auto& child : o.Children()) Describe(*child, objects);
}

// Matches the exact spelling, case included. On an unknown name it returns false and leaves key
// unset, so the caller must check the result before using it.
bool KeyByName(const std::string& name, Key& key) {
    static const std::pair<const char*, Key> keys[] = {{"Space", Key::Space}, {"Escape", Key::Escape}, {"Menu", Key::Menu},
                                                       {"Return", Key::Return}, {"F11", Key::F11}};
    for (const auto& [n, k] : keys) {
        if (name == n) {
            key = k;
            return true;
        }
    }
    return false;
}

json Error(const std::string& message) { return {{"ok", false}, {"error", message}}; }

}  // namespace

AutomationChannel::AutomationChannel(Application& app, std::istream& in, std::ostream& out)
    : app_(app), in_(in), out_(out) {}

AutomationChannel::~AutomationChannel() {
    if (reader_.joinable()) reader_.detach();  // blocked in a read; the process is ending
}

void AutomationChannel::ReaderLoop() {
    std::string line;
    while (std::getline(in_, line)) {
        // Locked only after the read returns: a getline waiting for input never holds the mutex,
        // and Run can go on taking lines.
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.push_back(line);
        ready_.notify_one();
    }
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the mutex that guards Run's wait, so the end of the input cannot slip in between
    // its check and its sleep.
    inputClosed_ = true;
    ready_.notify_one();
}

int AutomationChannel::Run() {
    reader_ = std::thread([this] { ReaderLoop(); });
    while (!quit_) {
        std::deque<std::string> batch;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            if (app_.Headless()) {
                // Headless, time stands still between commands.
                ready_.wait(lock, [this] { return !lines_.empty() || inputClosed_; });
            }
            // Takes the whole queue in one swap, so the lock is released before any command runs
            // and the reader can keep adding lines.
            batch.swap(lines_);
            // A closed input ends the loop only once the queue is empty, so commands piped in just
            // before the end still get their answers.
            if (batch.empty() && inputClosed_) break;
        }
        for (const std::string& line : batch) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            // std::endl also flushes, so a script that waits for this answer before sending its
            // next command does not hang.
            out_ << Handle(line) << std::endl;
            if (quit_) break;
        }
        if (!app_.Headless() && !quit_ && !app_.RunFrame()) break;
    }
    if (reader_.joinable()) reader_.detach();
    return 0;
}

// When a frame reports the end, quit_ stops the remaining frames here and then Run's loop; the
// command in progress still returns its answer.
void AutomationChannel::Step(int frames) {
    for (int i = 0; i < frames && !quit_; ++i) {
        if (!app_.RunFrame()) quit_ = true;
    }
}

// Range and lookup errors return early, while parse errors, fields of the wrong type and what
// point throws reach the catch at the end and become error answers.
std::string AutomationChannel::Handle(const std::string& line) {
    json answer;
    try {
        const json command = json::parse(line);
        // The order matters: reading a missing key from a const json object with [] is undefined,
        // so contains has to come first.
        if (!command.is_object() || !command.contains("cmd") || !command["cmd"].is_string()) {
            return Error("a command is an object with a \"cmd\" string").dump();
        }
        const std::string cmd = command["cmd"];
        answer = {{"ok", true}, {"cmd", cmd}};
        // Frames that input commands run on their own, so their effect can be seen at once headless.
        const int inputFrames = app_.Headless() ? 1 : 0;

        auto point = [&](Vec2& screen) {
            if (!command.contains("x") || !command.contains("y")) throw std::invalid_argument("needs \"x\" and \"y\"");
            const float x = command["x"].get<float>();
            const float y = command["y"].get<float>();
            // A number can be valid JSON and still not fit a float: 1e39 turns into infinity here.
            if (!std::isfinite(x) || !std::isfinite(y)) throw std::invalid_argument("coordinates must be finite");
            if (command.value("space", std::string("screen")) == "world") {
                const Camera* camera = Camera::Main();
                if (!camera) throw std::invalid_argument("world coordinates need a camera");
                screen = camera->WorldToScreenPoint({x, y, 0}).XY();
            } else {
                screen = {x, y};
            }
        };
        const bool touch = command.value("pointer", std::string("mouse")) == "touch";
        const std::int64_t finger = command.value("finger", 1);
        auto press = [&](Vec2 p) {
            // Copies the point, finger and pointer kind into the closure, since the queued call
            // may run after Handle has returned.
            app_.QueueInput([=] {
                if (touch) {
                    Input::FeedFingerDown(finger, p);
                } else {
                    Input::FeedMouseMove(p);
                    Input::FeedMouseButton(0, true, p);
                }
            });
        };
        auto release = [&](Vec2 p) {
            app_.QueueInput([=] {
                if (touch) {
                    Input::FeedFingerUp(finger, p);
                } else {
                    Input::FeedMouseButton(0, false, p);
                }
            });
        };

        if (cmd == "frames") {
            const int n = command.value("n", 1);
            if (n < 0 || n > 1000000) return Error("\"n\" must be 0 to 1000000").dump();
            Step(n);
        } else if (cmd == "seconds") {
            const float t = command.value("t", 0.0f);
            if (!(t >= 0.0f && t <= 36000.0f)) return Error("\"t\" must be 0 to 36000 seconds").dump();
            // Rounds to the nearest whole frame, so a time under half a headless frame advances
            // nothing. The same frame length sets the count in a window.
            Step(static_cast<int>(std::lround(t / Application::kHeadlessFrame)));
        } else if (cmd == "tap") {
            Vec2 p;
            point(p);
            press(p);
            // Headless, the press gets a frame of its own before the release is queued; in a
            // window this steps no frames, and both are queued before Run's next one.
            Step(inputFrames);
            release(p);
            Step(inputFrames);
        } else if (cmd == "press" || cmd == "release" || cmd == "move") {
            Vec2 p;
            point(p);
            if (cmd == "press") {
                press(p);
            } else if (cmd == "release") {
                release(p);
            } else {
                app_.QueueInput([=] {
                    if (touch) {
                        Input::FeedFingerMove(finger, p);
                    } else {
                        Input::FeedMouseMove(p);
                    }
                });
            }
            Step(inputFrames);
        } else if (cmd == "key") {
            Key key;
            if (!KeyByName(command.value("key", std::string()), key)) return Error("unknown key").dump();
            app_.QueueInput([key] { Input::FeedKey(key, true); });
            Step(inputFrames);
            app_.QueueInput([key] { Input::FeedKey(key, false); });
            Step(inputFrames);
        } else if (cmd == "screenshot") {
            const std::string path = command.value("path", std::string());
            if (path.empty()) return Error("needs \"path\"").dump();
            if (!app_.Screenshot(path)) return Error("the screenshot could not be written").dump();
            answer["path"] = path;
        } else if (cmd == "state") {
            Engine& engine = app_.GetEngine();
            answer["scene"] = engine.Scenes().ActiveSceneName();
            answer["time"] = Time::TimeSinceStart();
            answer["frame"] = Time::FrameCount();
            json objects = json::array();
            for (const auto& root : engine.ActiveScene().RootObjects()) Describe(*root, objects);
            for (const auto& root : engine.PersistentScene().RootObjects()) Describe(*root, objects);
            answer["objects"] = std::move(objects);
        } else if (cmd == "wait_scene") {
            const std::string name = command.value("name", std::string());
            const float timeout = command.value("timeout", 30.0f);
            // The timeout is a budget of frames, not of clock time; at zero or below no frame runs
            // and the command only checks the current scene.
            const long long limit = std::lround(timeout / Application::kHeadlessFrame);
            long long steps = 0;
            while (app_.GetEngine().Scenes().ActiveSceneName() != name && steps < limit && !quit_) {
                Step(1);
                ++steps;
            }
            if (app_.GetEngine().Scenes().ActiveSceneName() != name) return Error("timed out waiting for " + name).dump();
            answer["scene"] = name;
        } else if (cmd == "quit") {
            // Only raises the flag, so the answer is still written before Run drops the rest of
            // the batch and ends.
            quit_ = true;
        } else {
            return Error("unknown command " + cmd).dump();
        }
    } catch (const std::exception& e) {
        return Error(std::string("bad command: ") + e.what()).dump();
    }
    return answer.dump();
}

}  // namespace app
