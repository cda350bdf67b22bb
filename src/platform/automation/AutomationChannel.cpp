/*
 * Turns command lines into queued input events, frames of the game or a report on its state, and
 * builds the JSON answers. Run takes lines from the reader and passes them to Handle, which parses
 * a line and calls Execute inside a catch for the game's exceptions; Execute queues events on the
 * application and advances it through Step. Two flags steer the whole: quit_ ends the loops, and
 * faulted_ makes Handle turn down later lines and Run return the fault status. In a browser build
 * the page's script reaches Handle directly, without Run.
 */
#include "platform/automation/AutomationChannel.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <exception>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <typeinfo>
#include <vector>

#include "platform/automation/LineReader.h"
#include "platform/automation/PrintableText.h"
#include "platform/backend/sdl/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Inspectable.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace engine {
namespace {

using nlohmann::json;

// Answers are written with invalid UTF-8 replaced, so a name the game made up can never stop an
// answer from being written.
std::string Dump(const json& answer) { return answer.dump(-1, ' ', false, json::error_handler_t::replace); }

// An answer of a command that did not do what it was asked; `kind` says why (see the header).
std::string Failure(const std::string& cmd, const char* kind, const std::string& message) {
    json answer = {{"ok", false}, {"kind", kind}, {"error", message}};
    // Left out when no known command was read from the line, so a script can't count on "cmd" in a
    // failure.
    if (!cmd.empty()) answer["cmd"] = cmd;
    return Dump(answer);
}

// For commands turned down before they queue an event or run a frame; later trouble goes through
// Failure with another kind.
std::string Refused(const std::string& cmd, const std::string& message) { return Failure(cmd, "command", message); }

// typeid sees the object's dynamic type here, so an AudioSource gives "N6engine11AudioSourceE",
// which demangles to "engine::AudioSource" and is returned as "AudioSource".
std::string TypeName(const Component& c) {
    int status = 0;
    const char* mangled = typeid(c).name();
    // __cxa_demangle hands over a malloc'd buffer, hence free as the deleter. When it fails, the
    // mangled name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    if (name.rfind("engine::", 0) == 0) name = name.substr(8);
    return name;
}

// The bound lies just under 2^53 (about 9.007e15), below which a double holds whole numbers
// exactly, so the cast loses nothing. 2.5 stays a double, and so do NaN and the infinities, which
// the JSON writer turns into null.
json Number(double n) {
    // Whole numbers read as such (a counter is 3, not 3.0).
    if (std::isfinite(n) && std::floor(n) == n && std::fabs(n) < 9.0e15) return static_cast<std::int64_t>(n);
    return n;
}

json Vec(const Vec3& v) {
    return json::array(
        {Number(StateValue::ShortestDecimal(v.x)), Number(StateValue::ShortestDecimal(v.y)), Number(StateValue::ShortestDecimal(v.z))});
}

json ToJson(const StateValue& v) {
    switch (v.GetKind()) {
        case StateValue::Kind::Null: return nullptr;
        case StateValue::Kind::Bool: return v.Flag();
        case StateValue::Kind::Number: return Number(v.Number());
        case StateValue::Kind::Text: return v.Text();
        case StateValue::Kind::List: {
            // Made an array at once, so an empty list is written as [] and not as null; the record
            // below does the same for {}.
            json list = json::array();
            for (const StateValue& item : v.Items()) list.push_back(ToJson(item));
            return list;
        }
        case StateValue::Kind::Record: {
            json record = json::object();
            for (const auto& [key, member] : v.Members()) record[key] = ToJson(member);
            return record;
        }
    }
    return nullptr;
}

// Appends the object and then its subtree, parents before children, to one flat list; the nesting
// shows only in "path". A destroyed or inactive object takes its whole subtree out of the report.
void Describe(const GameObject& o, json& objects) {
    if (o.IsDestroyed() || !o.ActiveInHierarchy()) return;
    json entry = {{"name", o.Name()}, {"path", o.Path()}, {"position", Vec(o.Position())}};
    if (!o.Tag().empty()) entry["tag"] = o.Tag();
    json components = json::array();
    for (const auto& c : o.Components()) {
        if (c->IsDestroyed()) continue;
        json comp = {{"type", TypeName(*c)}};
        if (!c->Enabled()) comp["enabled"] = false;
        // The first renderer that isn't destroyed gives the object's bounds, even when it is
        // disabled; later ones are passed over.
        if (const auto* r = dynamic_cast<const Renderer*>(c.get()); r && !entry.contains("bounds")) {
            const Bounds b = r->WorldBounds();
            entry["bounds"] = {{"center", Vec(b.center)}, {"size", Vec(b.Size())}};
        }
        if (const auto* inspectable = dynamic_cast<const Inspectable*>(c.get())) {
            Inspectable::State pairs;
            inspectable->DescribeState(pairs);
            StateValue values = StateValue::Record();
            inspectable->DescribeValues(values);
            json state = json::object();
            for (const auto& [key, value] : pairs) state[key] = value;
            // Written after the pairs, so where both use the same key the typed value replaces the
            // text.
            for (const auto& [key, value] : values.Members()) state[key] = ToJson(value);
            if (!state.empty()) comp["state"] = std::move(state);
        }
        components.push_back(std::move(comp));
    }
    entry["components"] = std::move(components);
    objects.push_back(std::move(entry));
    for (const auto& child : o.Children()) Describe(*child, objects);
}

// The JSON writer gives the short form, 2.5 as "2.5", where std::to_string would give "2.500000".
std::string Seconds(double s) {
    json j = s;
    return j.dump();
}

}  // namespace

AutomationChannel::AutomationChannel(Application& app) : app_(app) {}

int AutomationChannel::Run(int inputFd, std::ostream& out) {
    LineReader reader(inputFd);
    while (!quit_) {
        std::vector<LineReader::Line> batch;
        // Headless, time stands still between commands.
        const bool open = reader.Take(batch, app_.Headless());
        for (const LineReader::Line& line : batch) {
            // Blank lines get no answer. An overlong line gets one even if the text kept of it is
            // blank, since something was sent.
            if (line.text.find_first_not_of(" \t\r") == std::string::npos && !line.tooLong) continue;
            // endl flushes each answer, so a script that waits for it before sending its next
            // command doesn't hang on a buffer.
            out << (line.tooLong ? Refused("", "the line is longer than " + std::to_string(LineReader::kMaxLineBytes) +
                                                   " bytes: " + PrintableText(line.text, 60))
                                 : Handle(line.text))
                << std::endl;
            // Lines of the batch behind a quit or a fault are dropped unanswered.
            if (quit_) break;
        }
        // Tested only after the batch is answered, so commands that arrived just before the end of
        // the input still run.
        if (!open) break;
        // One frame per pass keeps a windowed game moving whether or not commands came in.
        if (!app_.Headless() && !quit_) FreeFrame();
    }
    reader.Stop();
    return faulted_ ? kGameFaultStatus : 0;
}

std::string AutomationChannel::Handle(std::string_view line) {
    // Run leaves its loop after a fault, but the page's script can go on calling, so the check has
    // to be here.
    if (faulted_) {
        return Dump({{"ok", false}, {"kind", "game"}, {"error", "the game has stopped after a fault"}});
    }
    AutomationCommand command;
    std::string error;
    // Parse sets the name once it knows the command, so a bad field is reported with "cmd" and an
    // unknown command without it.
    if (!AutomationCommand::Parse(line, command, error)) return Refused(command.name, error);
    try {
        return Execute(command);
    } catch (const std::exception& e) {
        return GameFault(command.name, e.what());
    } catch (...) {
        return GameFault(command.name, "an exception of unknown type");
    }
}

// Sets both flags: quit_ stops Step and Run, and faulted_ decides the exit status. Returns the
// answer for the command that was running.
std::string AutomationChannel::GameFault(const std::string& cmd, const std::string& what) {
    faulted_ = true;
    quit_ = true;
    const std::string message = "the game failed: " + PrintableText(what);
    Log::Error("Automation: " + message + " (during \"" + cmd + "\")");
    return Failure(cmd, "game", message);
}

#ifdef __EMSCRIPTEN__
namespace {
// Not owned, and null until ServePage runs; the channel has to outlive the page's calls.
AutomationChannel* gPageChannel = nullptr;
}  // namespace

// Called by the page's script with one command line; the answer stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* grinwick_control(const char* line) {
    static std::string answer;
    answer = gPageChannel ? gPageChannel->Handle(line)
                          : R"({"ok":false,"cmd":"","kind":"command","error":"no channel: the page was not opened for tests"})";
    return answer.c_str();
}

void AutomationChannel::ServePage() { gPageChannel = this; }
#else
void AutomationChannel::ServePage() {}
#endif

// May run fewer frames than asked, because it stops as soon as the application ends. Exceptions
// out of a frame pass through to Handle.
void AutomationChannel::Step(std::int64_t frames) {
    for (std::int64_t i = 0; i < frames && !quit_; ++i) {
        if (!app_.RunFrame()) quit_ = true;
    }
}

// Runs outside Handle, so it needs its own catch. No command waits for an answer here, so the text
// from GameFault is dropped and the fault shows in the log and the exit status.
void AutomationChannel::FreeFrame() {
    try {
        if (!app_.RunFrame()) quit_ = true;
    } catch (const std::exception& e) {
        GameFault("", e.what());
    } catch (...) {
        GameFault("", "an exception of unknown type");
    }
}

std::string AutomationChannel::Execute(const AutomationCommand& command) {
    using K = AutomationCommand::Kind;
    // Starts as a success that the cases below add to; a case that fails returns its own answer
    // instead.
    json answer = {{"ok", true}, {"cmd", command.name}};
    // Frames that input commands run on their own, so their effect can be seen at once headless.
    const int inputFrames = app_.Headless() ? 1 : 0;

    Vec2 p = command.point;
    if (command.kind == K::Tap || command.kind == K::Press || command.kind == K::Move || command.kind == K::Release) {
        if (command.world) {
            const Camera* camera = Camera::Main();
            if (!camera) return Refused(command.name, "world coordinates need a main camera, and the scene has none");
            // Converted once, before any frame runs, so a tap is released at the same pixel it was
            // pressed at even if the camera moves in between.
            p = camera->WorldToScreenPoint({p.x, p.y, 0}).XY();
            // Refused before anything is queued, so the game never sees half of a command.
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
                return Refused(command.name, "the world point lies outside what the screen can show");
            }
        }
    }
    const bool touch = command.touch;
    const std::int64_t finger = command.finger;
    // Everything goes through the event pump's own path, so a recording of the run keeps it.
    using Event = RecordedEvent;
    using EK = RecordedEvent::Kind;
    auto press = [&] {
        if (touch) {
            app_.QueueEvent({EK::FingerDown, finger, 1, p});
        } else {
            // The pointer is moved first, so the button goes down with the mouse already at the
            // point.
            app_.QueueEvent({EK::MouseMove, 0, 0, p});
            app_.QueueEvent({EK::MouseButton, 0, 1, p});
        }
    };
    auto release = [&] {
        app_.QueueEvent(touch ? Event{EK::FingerUp, finger, 0, p} : Event{EK::MouseButton, 0, 0, p});
    };

    switch (command.kind) {
        case K::Frames:
        case K::Seconds: Step(command.frames); break;
        case K::Tap:
            press();
            // Headless, press and release fall into separate frames, so the game can see the
            // pointer held. In a window inputFrames is 0 and both events wait for the next free
            // frame.
            Step(inputFrames);
            release();
            Step(inputFrames);
            break;
        case K::Press:
            press();
            Step(inputFrames);
            break;
        case K::Release:
            release();
            Step(inputFrames);
            break;
        case K::Move:
            app_.QueueEvent(touch ? Event{EK::FingerMove, finger, 1, p} : Event{EK::MouseMove, 0, 0, p});
            Step(inputFrames);
            break;
        case K::Key: {
            const auto key = static_cast<std::int64_t>(command.key);
            app_.QueueEvent({EK::Key, key, 1, {}});
            Step(inputFrames);
            app_.QueueEvent({EK::Key, key, 0, {}});
            Step(inputFrames);
            break;
        }
        case K::Window:
            // As a window's own resize would, recorded: a replay lays the game out for the same screen.
            app_.QueueEvent({EK::Resize, command.width, command.height, {}});
            Step(inputFrames);
            // Read after the step, so headless a frame has already had the resize event.
            answer["screen"] = {Screen::Width(), Screen::Height()};
            break;
        case K::Focus: {
            const bool focused = command.focused;
            app_.QueueEvent({EK::Focus, 0, focused ? 1 : 0, {}});
            Step(inputFrames);
            answer["focused"] = focused;
            break;
        }
        case K::Screenshot: {
            std::string why;
            if (!app_.Screenshot(command.text, &why)) {
                // The reason names the file.
                return Failure(command.name, "failed", "the screenshot could not be written: " + PrintableText(why, 400));
            }
            answer["path"] = command.text;
            break;
        }
        // Runs no frame, so it reports the game as the last frame left it. Objects of the active
        // scene come first, those of the persistent scene after them.
        case K::State: {
            Engine& engine = app_.GetEngine();
            answer["scene"] = engine.Scenes().ActiveSceneName();
            answer["time"] = Time::TimeSinceStart();
            answer["frame"] = Time::FrameCount();
            answer["screen"] = json::array({Screen::Width(), Screen::Height()});
            // Enough to turn world points into screen pixels: x = (world x - position x) / unitsPerPixel + width / 2.
            if (const Camera* camera = Camera::Main()) {
                answer["camera"] = {{"position", Vec(camera->Owner()->Position())},
                                    {"unitsPerPixel", Number(StateValue::ShortestDecimal(camera->UnitsPerPixel()))}};
            }
            json objects = json::array();
            for (const auto& root : engine.ActiveScene().RootObjects()) Describe(*root, objects);
            for (const auto& root : engine.PersistentScene().RootObjects()) Describe(*root, objects);
            answer["objects"] = std::move(objects);
            break;
        }
        case K::WaitScene: {
            SceneManager& scenes = app_.GetEngine().Scenes();
            const std::string& name = command.text;
            // An unregistered name could never become active, so it is refused at once and no
            // frames are spent waiting for it.
            if (!scenes.IsRegistered(name)) return Refused(command.name, "no scene named \"" + PrintableText(name) + "\"");
            std::int64_t steps = 0;
            // Steps one frame at a time to stop on the first frame that has the scene; when it is
            // already active, no frame runs. The frames run here in a window too.
            while (scenes.ActiveSceneName() != name && steps < command.frames && !quit_) {
                Step(1);
                ++steps;
            }
            if (scenes.ActiveSceneName() != name) {
                return Failure(command.name, "timeout", "timed out after " + Seconds(command.seconds) + " s waiting for \"" +
                                                 PrintableText(name) + "\" (the scene is \"" +
                                                 PrintableText(scenes.ActiveSceneName()) + "\")");
            }
            answer["scene"] = name;
            break;
        }
        // The success answer is still returned; Run writes it and then leaves its loop.
        case K::Quit: quit_ = true; break;
    }
    return Dump(answer);
}

}  // namespace engine
