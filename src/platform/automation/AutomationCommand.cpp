/*
 * Turns one line of text into a checked command, or into a message that says why it was refused.
 * Parse checks the encoding, the limits, the JSON and the command's name in turn, then Fill reads
 * the fields that this kind of command uses. The field readers throw Refusal on a bad value, and
 * Parse catches it and turns it into the error text, so no refusal leaves as an exception. Text
 * quoted from the line goes through PrintableText before it enters a message.
 */
#include "platform/automation/AutomationCommand.h"

#include <cfloat>
#include <cmath>
#include <nlohmann/json.hpp>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

#include "platform/automation/PrintableText.h"
#include "platform/storage/JsonLimits.h"

namespace engine {
namespace {

using nlohmann::json;

// A refusal of the line; the message is already printable.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Quoted(std::string_view text) { return "\"" + PrintableText(text) + "\""; }

// A field's value as the message shows it.
std::string Shown(const json& value) { return PrintableText(JsonLimits::Shown(value, 60), 60); }

std::string FieldName(const char* field) { return std::string("\"") + field + "\""; }

// Null means the field is absent. A field given as JSON null is present, so {"n":null} fails the
// type checks and doesn't get the fallback.
const json* Field(const json& command, const char* field) {
    const auto it = command.find(field);
    return it == command.end() ? nullptr : &*it;
}

// The parser stores 5 as unsigned, -5 as signed and 5.0 as a float, so each form has its own
// branch. The default comes back unchecked, and max must not be negative, because it is compared
// as unsigned.
std::int64_t WholeNumber(const json& command, const char* field, std::int64_t min, std::int64_t max,
                         std::int64_t fallback) {
    const json* v = Field(command, field);
    if (!v) return fallback;
    const std::string limits = FieldName(field) + " must be a whole number from " + std::to_string(min) + " to " +
                               std::to_string(max);
    // Has to come before is_number_integer, which is true for unsigned values as well. Read as
    // signed, 18446744073709551615 would turn into -1.
    if (v->is_number_unsigned()) {
        const auto n = v->get<std::uint64_t>();
        // The upper bound is tested first, so the cast to signed in the second test only sees
        // values that fit.
        if (n > static_cast<std::uint64_t>(max) || static_cast<std::int64_t>(n) < min) {
            throw Refusal(limits + " (got " + Shown(*v) + ")");
        }
        return static_cast<std::int64_t>(n);
    }
    if (v->is_number_integer()) {
        const auto n = v->get<std::int64_t>();
        if (n < min || n > max) throw Refusal(limits + " (got " + Shown(*v) + ")");
        return n;
    }
    if (v->is_number_float()) {
        const double d = v->get<double>();
        // 3.0 and 1e2 pass as 3 and 100, while 2.5 is refused. The range is checked before the
        // cast, which is undefined for a double that doesn't fit.
        if (!std::isfinite(d) || std::floor(d) != d || d < static_cast<double>(min) || d > static_cast<double>(max)) {
            throw Refusal(limits + " (got " + Shown(*v) + ")");
        }
        return static_cast<std::int64_t>(d);
    }
    throw Refusal(limits + " (got " + Shown(*v) + ")");
}

double Seconds(const json& command, const char* field, double max, double fallback) {
    const json* v = Field(command, field);
    if (!v) return fallback;
    const std::string limits = FieldName(field) + " must be a number of seconds from 0 to " + std::to_string(static_cast<long long>(max));
    if (!v->is_number()) throw Refusal(limits + " (got " + Shown(*v) + ")");
    const double d = v->get<double>();
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(d >= 0.0 && d <= max)) throw Refusal(limits + " (got " + Shown(*v) + ")");
    return d;
}

// Has no fallback: a pointer command without a position is refused.
float Coordinate(const json& command, const char* field) {
    const json* v = Field(command, field);
    if (!v) throw Refusal("needs \"x\" and \"y\"");
    if (!v->is_number()) throw Refusal(FieldName(field) + " must be a number (got " + Shown(*v) + ")");
    const double d = v->get<double>();
    // Checked while still a double, since narrowing a value beyond the range of float is
    // undefined.
    if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) {
        throw Refusal(FieldName(field) + " must be a finite number (got " + Shown(*v) + ")");
    }
    return static_cast<float>(d);
}

// A text field: absent gives the fallback; NUL is refused, since every use of these texts (paths,
// names) would silently end there.
std::string Text(const json& command, const char* field, const std::string& fallback) {
    const json* v = Field(command, field);
    if (!v) return fallback;
    if (!v->is_string()) throw Refusal(FieldName(field) + " must be a string (got " + Shown(*v) + ")");
    std::string s = v->get<std::string>();
    if (s.find('\0') != std::string::npos) {
        throw Refusal(FieldName(field) + " must not contain NUL (got " + Quoted(s) + ")");
    }
    return s;
}

// One of a few words; anything else is refused rather than read as the default.
std::string Choice(const json& command, const char* field, const char* first, const char* second) {
    // The first word doubles as the default for an absent field. The match is exact, so "Touch" is
    // refused where "touch" is meant.
    std::string s = Text(command, field, first);
    if (s != first && s != second) {
        throw Refusal(FieldName(field) + " must be \"" + first + "\" or \"" + second + "\" (got " + Quoted(s) + ")");
    }
    return s;
}

// Exact, case-sensitive match; key is left alone when nothing fits. The refusals in Fill spell out
// the same names, so a new key has to be added there as well.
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

// These spellings are what scripts send. A new kind needs an entry here, a case in Fill and one in
// AutomationChannel::Execute.
bool KindByName(const std::string& name, AutomationCommand::Kind& kind) {
    using K = AutomationCommand::Kind;
    static const std::pair<const char*, K> kinds[] = {
        {"frames", K::Frames}, {"seconds", K::Seconds},       {"tap", K::Tap},     {"press", K::Press},
        {"move", K::Move},     {"release", K::Release},       {"key", K::Key},     {"focus", K::Focus}, {"window", K::Window},
        {"screenshot", K::Screenshot}, {"state", K::State}, {"wait_scene", K::WaitScene}, {"quit", K::Quit}};
    for (const auto& [n, k] : kinds) {
        if (name == n) {
            kind = k;
            return true;
        }
    }
    return false;
}

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest says what and where.
std::string ParseMessage(const std::string& what) {
    const std::size_t close = what.find("] ");
    return close != std::string::npos && what.rfind("[json.exception", 0) == 0 ? what.substr(close + 2) : what;
}

// A parser callback noting the first key an object repeats: the parser keeps the last of two
// silently, so {"cmd":"quit","cmd":"frames"} would run a command nobody can see in the line.
// The line's nesting is already bounded, and so is the stack of key sets.
json::parser_callback_t DuplicateKeyWatch(std::string& duplicate) {
    // One set of keys per object still open. It is shared because the callback is held in a
    // std::function, whose copies must all work on the same stack. The caller's string is held by
    // reference and must outlive the parse.
    auto open = std::make_shared<std::vector<std::set<std::string>>>();
    return [open, &duplicate](int, json::parse_event_t event, json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start: open->emplace_back(); break;
            case json::parse_event_t::object_end:
                if (!open->empty()) open->pop_back();
                break;
            case json::parse_event_t::key:
                // Only the innermost object's set is asked, so {"a":1,"b":{"a":2}} passes and
                // {"a":1,"a":2} is noted.
                if (!open->empty() && !open->back().insert(parsed.get<std::string>()).second && duplicate.empty()) {
                    duplicate = parsed.get<std::string>();
                }
                break;
            default: break;
        }
        // Returning false would drop the value from the result; this callback only watches.
        return true;
    };
}

// Reads only the fields its kind knows, so extra ones are ignored without a message. Throws
// Refusal at the first bad field, leaving out partly filled.
void Fill(const json& command, AutomationCommand& out) {
    using K = AutomationCommand::Kind;
    switch (out.kind) {
        case K::Frames: out.frames = WholeNumber(command, "n", 0, AutomationCommand::kMaxFrames, 1); break;
        case K::Seconds:
            out.seconds = Seconds(command, "t", AutomationCommand::kMaxSeconds, 0.0);
            // Rounds to the nearest whole frame, so a time shorter than half a frame runs none.
            // Without "t" both values are 0.
            out.frames = std::llround(out.seconds / AutomationCommand::kFrameSeconds);
            break;
        case K::Tap:
        case K::Press:
        case K::Move:
        case K::Release:
            out.point = {Coordinate(command, "x"), Coordinate(command, "y")};
            out.world = Choice(command, "space", "screen", "world") == "world";
            out.touch = Choice(command, "pointer", "mouse", "touch") == "touch";
            // Checked for the mouse too, so a bad finger is refused even where it would go unused.
            out.finger = WholeNumber(command, "finger", 0, AutomationCommand::kMaxFinger, 1);
            break;
        case K::Key: {
            const std::string name = Text(command, "key", "");
            if (name.empty()) throw Refusal("needs \"key\": Space, Escape, Menu, Return or F11");
            if (!KeyByName(name, out.key)) {
                throw Refusal("unknown key " + Quoted(name) + " (keys: Space, Escape, Menu, Return, F11)");
            }
            break;
        }
        case K::Focus: {
            const json* v = Field(command, "focused");
            if (!v || !v->is_boolean()) throw Refusal("needs \"focused\": true or false");
            out.focused = v->get<bool>();
            break;
        }
        case K::Window:
            // Presence is tested first, so the fallback of 0 below is never taken and can't slip
            // in under the minimum.
            if (!Field(command, "width") || !Field(command, "height")) throw Refusal("needs \"width\" and \"height\" in pixels");
            out.width = static_cast<int>(WholeNumber(command, "width", AutomationCommand::kMinSide, AutomationCommand::kMaxSide, 0));
            out.height = static_cast<int>(WholeNumber(command, "height", AutomationCommand::kMinSide, AutomationCommand::kMaxSide, 0));
            break;
        case K::Screenshot:
            out.text = Text(command, "path", "");
            if (out.text.empty()) throw Refusal("needs \"path\"");
            break;
        case K::WaitScene:
            out.text = Text(command, "name", "");
            if (out.text.empty()) throw Refusal("needs \"name\", the scene to wait for");
            // The channel counts frames, but the seconds are kept as well for its timeout message.
            out.seconds = Seconds(command, "timeout", AutomationCommand::kMaxWaitSeconds,
                                  AutomationCommand::kDefaultWaitSeconds);
            out.frames = std::llround(out.seconds / AutomationCommand::kFrameSeconds);
            break;
        case K::State:
        case K::Quit: break;
    }
}

}  // namespace

bool AutomationCommand::Parse(std::string_view line, AutomationCommand& out, std::string& error) {
    // Clears what an earlier parse left, so fields this command doesn't use hold their defaults.
    out = AutomationCommand{};
    if (const std::size_t bad = FirstNonUtf8Byte(line); bad != std::string_view::npos) {
        error = "the line is not UTF-8 (byte " + std::to_string(bad) + "): " + Quoted(line);
        return false;
    }
    // Runs before the parser, so that nesting is already bounded when the parser and the key watch
    // go through the line.
    if (const std::optional<std::string> fault = JsonLimits::Fault(line)) {
        error = "not JSON: " + *fault;
        return false;
    }
    json command;
    std::string duplicate;
    try {
        command = json::parse(line, DuplicateKeyWatch(duplicate));
    } catch (const json::exception& e) {
        error = "not JSON: " + PrintableText(ParseMessage(e.what()));
        return false;
    }
    // The callback can't stop the parse, so a repeated key is only acted on here, before any field
    // is read.
    if (!duplicate.empty()) {
        error = "the key " + Quoted(duplicate) + " is given twice";
        return false;
    }
    // The order matters: operator[] throws on a value that is neither an object nor null, and
    // would add a missing "cmd" to an object.
    if (!command.is_object() || !command.contains("cmd") || !command["cmd"].is_string()) {
        error = "a command is an object with a \"cmd\" string";
        return false;
    }
    const std::string name = command["cmd"].get<std::string>();
    if (!KindByName(name, out.kind)) {
        error = "unknown command " + Quoted(name);
        return false;
    }
    // Set before Fill, so a refused field can still be answered with the command's name.
    out.name = name;
    try {
        Fill(command, out);
    } catch (const Refusal& r) {
        error = r.what();
        return false;
    } catch (const json::exception& e) {
        error = PrintableText(ParseMessage(e.what()));
        return false;
    }
    return true;
}

}  // namespace engine
