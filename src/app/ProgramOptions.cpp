/*
 * Turns the command line into a ProgramOptions value and prints what the program says about
 * itself: the help, the manual page and the version line. Parse walks the arguments once from left
 * to right, filling the result, and after that checks which options exclude or need one another,
 * so their order on the line does not matter there. Usage and ManPage both run through the
 * kOptions table, while Parse asks it just which names belong to developer builds. The branches of
 * Parse decide what an option does and whether it takes a value, so table and branches have to be
 * changed together.
 */
#include "app/ProgramOptions.h"

#include "platform/backend/sdl/InputRecording.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace app {
namespace {

// std::stof throws when the text holds no number or one out of range, and the catch turns both
// into false. It also stops quietly at the first character it cannot use, hence the test of
// `used`: "5s" reads 5 with used == 1 of 2 and is refused. The finite test is needed because stof
// accepts "inf" and "nan". `out` may have been written even when the result is false.
bool ParseFloat(const std::string& s, float& out) {
    try {
        std::size_t used = 0;
        out = std::stof(s, &used);
        return used == s.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

// Splits at the first 'x' and wants both sides used up to their last character. "1280x720" gives
// 1280 and 720; "1280x720x2" fails because the second number stops at the next 'x', and "x720"
// because the first side has no digits. Each side must lie from 64 to 16384. `w` and `h` may
// already be changed when this returns false, so a caller must drop them then.
bool ParseSize(const std::string& s, int& w, int& h) {
    const auto x = s.find('x');
    if (x == std::string::npos) return false;
    const auto a = std::from_chars(s.data(), s.data() + x, w);
    const auto b = std::from_chars(s.data() + x + 1, s.data() + s.size(), h);
    return a.ec == std::errc{} && a.ptr == s.data() + x && b.ec == std::errc{} && b.ptr == s.data() + s.size() &&
           w >= 64 && h >= 64 && w <= 16384 && h <= 16384;
}

}  // namespace

#ifndef GRINWICK_VERSION
// Used when GRINWICK_VERSION is not defined by this point, so that kVersion still has a string to
// hold.
#define GRINWICK_VERSION "0.0"
#endif
#ifdef GRINWICK_DEVELOPER_BUILD
// The default of the developerBuild argument of Parse, Usage and ManPage. A caller can pass the
// other value and get the other kind of build's options from the same program.
const bool ProgramOptions::kDeveloperBuild = true;
#else
const bool ProgramOptions::kDeveloperBuild = false;
#endif
const char* const ProgramOptions::kVersion = GRINWICK_VERSION;

namespace {

// One line of the help: the option, its value's name, what it does (a "\n" starts a line of its
// own) and whether only a developer build has it. --help, the manual page and Parse's refusal of a
// developer option read this one table, so none of them can tell another story.
struct OptionText {
    const char* name;
    // Empty for a plain switch, and the help then prints the name alone. Parse does not read this
    // field.
    const char* value;
    const char* text;
    // When set, Usage and ManPage leave the entry out unless told developerBuild, and Parse
    // refuses the name.
    bool developer;
};

// Help and manual list the options in this order. An entry here does not make an option work:
// without a branch in Parse it is still refused as unknown. The short form -h is known to Parse
// alone.
constexpr OptionText kOptions[] = {
    {"--headless", "", "run without a window: fixed 1/60 s frames, sound on SDL's silent dummy device", false},
    {"--window", "WxH", "window or off-screen size in pixels (default 1280x720)", false},
    {"--fullscreen", "", "start in full screen (F11 or Alt+Enter toggles)", false},
    {"--handheld", "", "read touches instead of the mouse, as on a phone", false},
    {"--level", "NAME", "start in the named scene (--list-levels names them)", false},
    {"--seed", "N", "make the run repeatable", false},
    {"--duration", "SECONDS", "quit after that much time: real time, so it runs on while a pop-up\n"
                              "pauses the game, but not while the window has no focus", false},
    {"--screenshot", "FILE", "write a PNG of the frame at the time given by --at", false},
    {"--at", "SECONDS", "time of the screenshot (real time, as --duration; default 0, the first frame)", false},
    {"--draw-all", "", "headless: draw every frame, not only captured ones", false},
    {"--assets", "DIR", "the baked assets folder (default: share/grinwick beside the program's\n"
                        "folder, else the build's own)", false},
    {"--data", "DIR", "the folder for settings and photos (default: the user's data folder)", false},
    {"--record-links", "FILE", "open no address: write each one the game would open into FILE", false},
    {"--control", "", "read JSON commands on standard input, answer on standard output", false},
    {"--list-levels", "", "print the levels whose scene is built and the gym, one a line, and quit", false},
    {"--record", "FILE", "write the seed, every frame's step and every input event into FILE", false},
    {"--replay", "FILE", "play a recording back headless, from the settings it holds; prints the frames\n"
                         "and a hash of the final state", false},
    {"--unfinished", "", "with --replay: play a recording cut short (a crashed or killed run's)", false},
    {"--stats", "FILE", "write the frames' CPU time on the main thread (p50, p99, max) and our code's\n"
                        "heap allocations per frame (mean, max, frames that allocate) into FILE as JSON", false},
    {"--dev-keys", "", "Space completes the running mini-game at once", true},
    {"--rig-viewer", "NAME", "show the rig NAME and play its clips one after another", true},
    {"--contact-sheet", "FILE", "with --rig-viewer: write a PNG of each clip's poses, headless, and quit", true},
    {"--look-sheet", "DIR", "write every tooth look on every body, a PNG per page, headless, and quit", true},
    {"--man-page", "", "print this text as a manual page and quit", false},
    {"--version", "", "print the program's name and version and quit", false},
    {"--help", "", "show this text", false},
};

// Compares the whole name, dashes included. A name missing from the table also gives false, so a
// misspelt option goes on to the plain "unknown option" at the end of Parse's chain.
bool IsDeveloperOption(const std::string& name) {
    for (const OptionText& o : kOptions) {
        if (o.developer && name == o.name) return true;
    }
    return false;
}

// Roff takes a leading dot or quote as a request and a backslash as an escape; dashes are
// written \- so that they stay hyphen-minus signs a reader can copy.
std::string Roff(std::string_view text) {
    std::string out;
    bool lineStart = true;
    for (const char c : text) {
        // \& prints nothing, but it keeps the dot or quote from being the first character of the
        // line, where roff would read a request.
        if (lineStart && (c == '.' || c == '\'')) out += "\\&";
        if (c == '\\') out += "\\e";
        else if (c == '-') out += "\\-";
        else if (c == '\n') out += ' ';
        else out += c;
        // A newline in the text goes out as a space, yet the character after it still counts as a
        // line start: "a\n.b" becomes "a \&.b".
        lineStart = c == '\n';
    }
    return out;
}

}  // namespace

// Reads kDeveloperBuild itself and takes no argument, so unlike Usage and ManPage it tells which
// build this really is.
std::string ProgramOptions::VersionText() {
    std::string out = "grinwick ";
    out += kVersion;
    if (kDeveloperBuild) out += " (developer build)";
    out += '\n';
    return out;
}

std::string ProgramOptions::Usage(bool developerBuild) {
    std::string out = "usage: grinwick [options]\n";
    // The column at which the descriptions begin, counted from the left edge.
    constexpr std::size_t kColumn = 24;
    for (const OptionText& o : kOptions) {
        if (o.developer && !developerBuild) continue;
        std::string head = std::string("  ") + o.name;
        if (*o.value) head += std::string(" ") + o.value;
        // Pads the head to the column, or to one space past its end if it is too long, so that
        // name and text never touch. "  --window WxH" has 14 characters and gets 10 spaces; a head
        // of 24 would grow to 25 and push its text one column right.
        head.resize(std::max(kColumn, head.size() + 1), ' ');
        out += head;
        for (const char* c = o.text; *c; ++c) {
            out += *c;
            // Indents the continued line so that it starts under the first one.
            if (*c == '\n') out += std::string(kColumn, ' ');
        }
        out += '\n';
    }
    return out;
}

// Builds the page from fixed sections with the option table in the middle. The fixed text is roff
// already and skips Roff(), which would escape its requests and font changes; words added to it
// must be escaped by hand. The table's names, values and texts do pass through Roff().
std::string ProgramOptions::ManPage(bool developerBuild) {
    std::string out;
    out += ".TH GRINWICK 6 \"\" \"grinwick " + std::string(kVersion) + "\" \"Games\"\n";
    out += ".SH NAME\ngrinwick \\- a game of cartoon teeth for young children\n";
    out += ".SH SYNOPSIS\n.B grinwick\n[\\fIoptions\\fR]\n";
    out += ".SH DESCRIPTION\n"
           "Grinwick is a game for young children: mini-games with cartoon tooth characters (find the item, "
           "clean, trash, beach, suits, memory, puzzle and more), played with the mouse or a finger. "
           "It runs in a window or in full screen.\n"
           ".PP\n"
           "The buttons behind the grown-ups' question in the menu (the rating, the makers' other games, mail) are "
           "for grown-ups. The game holds still while its window has no focus.\n";
    out += ".SH KEYS\n"
           ".TP\n.B F11\\fR, \\fBAlt+Enter\nfull screen on or off\n"
           ".TP\n.B Escape\nback: from a mini-game to the menu; in the menu, the grown-ups' sum, and the "
           "game ends once it is solved (closing the window ends it at once)\n";
    out += ".SH OPTIONS\n";
    for (const OptionText& o : kOptions) {
        if (o.developer && !developerBuild) continue;
        // One piece at a time: gcc 12 at -O3 takes a chain of temporaries here for an overflow.
        out += ".TP\n.B ";
        // For --window this part gives ".B \-\-window \fIWxH\fR": the name bold, the value italic,
        // then back to the normal font before the description on its own line.
        out += Roff(o.name);
        if (*o.value) {
            out += " \\fI";
            out += Roff(o.value);
            out += "\\fR";
        }
        out += '\n';
        out += Roff(o.text);
        out += '\n';
    }
    out += ".SH FILES\n"
           ".TP\n.I $XDG_DATA_HOME/quillmere/grinwick/\n"
           "settings (settings.json) and the photos made in the game (default ~/.local/share/quillmere/grinwick/)\n"
           ".TP\n.I $XDG_PICTURES_DIR\n"
           "where a shared photo is copied (default ~/Pictures)\n";
    out += ".SH EXIT STATUS\n0 when the game ended normally, 1 when it could not start or a screenshot failed, "
           "2 for an option it cannot read, 3 when the game failed during a --control run.\n";
    return out;
}

// Every return of nullopt sets `error` first; on success `error` is left as it was. An option
// given twice keeps its last value. --help and --version do not end the walk, so a bad option
// after them still fails the whole line.
std::optional<ProgramOptions> ProgramOptions::Parse(const std::vector<std::string>& args, std::string& error,
                                                    bool developerBuild) {
    ProgramOptions o;
    bool sized = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Stays bound to the option's name while value() moves `i` on to the next argument, so the
        // messages name the option and not its value.
        const std::string& a = args[i];
        // An empty value is refused for every option: "" as a file or a scene would quietly mean
        // none (a replay of nothing runs headless for ever).
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            // Moves the loop past the value, which would otherwise be read as an option on the
            // next round. The next argument is taken as it is, even when it begins with dashes.
            out = args[++i];
            // --data is let through because its own branch refuses the empty name with its own
            // message.
            if (out.empty() && a != "--data") {
                error = a + " needs a value, not an empty one";
                return false;
            }
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--handheld") {
            o.handheld = true;
        } else if (a == "--draw-all") {
            o.drawEveryFrame = true;
        } else if (a == "--control") {
            o.control = true;
        } else if (a == "--unfinished") {
            o.unfinished = true;
        } else if (a == "--list-levels") {
            o.listLevels = true;
        } else if (!developerBuild && IsDeveloperOption(a)) {
            // This test has to come before the developer options' own branches, or a release
            // program would accept them.
            error = "unknown option " + a + " (a developer build's)";
            return std::nullopt;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--man-page") {
            o.manPage = true;
        } else if (a == "--dev-keys") {
            o.devKeys = true;
        } else if (a == "--window") {
            if (!value(v)) return std::nullopt;
            if (!ParseSize(v, o.width, o.height)) {
                error = "--window takes WIDTHxHEIGHT, for example 1280x720";
                return std::nullopt;
            }
            // Remembers that a size was asked for, even one equal to the default 1280x720, which
            // width and height alone could not show. The checks for --replay and --look-sheet
            // depend on it.
            sized = true;
        } else if (a == "--level") {
            if (!value(o.level)) return std::nullopt;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            std::uint64_t seed = 0;
            if (!engine::InputRecording::ParseSeed(v, seed)) {
                error = "--seed takes a whole number from 0 to 18446744073709551615";
                return std::nullopt;
            }
            // Stored as an optional, so that --seed 0 differs from no seed at all.
            o.seed = seed;
        } else if (a == "--duration") {
            float d = 0;
            if (!value(v)) return std::nullopt;
            // ParseFloat has refused "nan" already, so the plain comparison is enough. Zero is
            // accepted and, the field being optional, differs from no limit.
            if (!ParseFloat(v, d) || d < 0) {
                error = "--duration takes seconds, for example 5";
                return std::nullopt;
            }
            o.duration = d;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--at") {
            if (!value(v)) return std::nullopt;
            if (!ParseFloat(v, o.screenshotAt) || o.screenshotAt < 0) {
                error = "--at takes seconds, for example 2";
                return std::nullopt;
            }
        } else if (a == "--assets") {
            if (!value(o.assetDir)) return std::nullopt;
        } else if (a == "--data") {
            if (!value(o.dataDir)) return std::nullopt;
            // An empty folder would quietly mean the user's own data folder: a script that
            // meant to keep its runs apart would write over the child's settings.
            if (o.dataDir.empty()) {
                error = "--data needs a folder, not an empty name";
                return std::nullopt;
            }
        } else if (a == "--record-links") {
            if (!value(o.recordLinks)) return std::nullopt;
            if (o.recordLinks.empty()) {
                error = "--record-links needs a file";
                return std::nullopt;
            }
        } else if (a == "--stats") {
            if (!value(o.stats)) return std::nullopt;
            if (o.stats.empty()) {
                error = "--stats needs a file";
                return std::nullopt;
            }
        } else if (a == "--record") {
            if (!value(o.record)) return std::nullopt;
        } else if (a == "--replay") {
            if (!value(o.replay)) return std::nullopt;
            // A replay runs without a window whether or not --headless is given as well.
            o.headless = true;
        } else if (a == "--rig-viewer") {
            if (!value(o.rigViewer)) return std::nullopt;
        } else if (a == "--contact-sheet") {
            if (!value(o.contactSheet)) return std::nullopt;
        } else if (a == "--look-sheet") {
            if (!value(o.lookSheet)) return std::nullopt;
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    // Checked after the loop, so --rig-viewer may stand before or after --contact-sheet. An empty
    // string here means the option was not given, since value() refuses empty ones.
    if (!o.contactSheet.empty()) {
        if (o.rigViewer.empty()) {
            error = "--contact-sheet needs --rig-viewer NAME";
            return std::nullopt;
        }
        o.headless = true;
    }
    // `o.seed` asks whether a seed was given, not whether it is nonzero: --seed 0 beside --replay
    // is refused too. In the same way `sized` catches --window 1280x720.
    if (!o.replay.empty() && (!o.record.empty() || o.control || o.seed || !o.level.empty() || sized || o.handheld)) {
        // The recording holds its own seed, screen, device and first scene.
        error = "--replay takes everything from its recording; leave out --record, --control, --seed, --level, "
                "--window and --handheld";
        return std::nullopt;
    }
    if (o.unfinished && o.replay.empty()) {
        error = "--unfinished goes with --replay";
        return std::nullopt;
    }
    if (!o.lookSheet.empty()) {
        // The level must be tested before it is filled in below, or --look-sheet would clash with
        // its own scene.
        if (!o.rigViewer.empty() || !o.level.empty()) {
            error = "--look-sheet shows its own scene; leave out --level and --rig-viewer";
            return std::nullopt;
        }
        o.level = kLookSheetScene;
        o.headless = true;
        // A size given with --window wins; without one the 1280x720 default gives way to the
        // page's 1800x2560.
        if (!sized) {
            o.width = kLookSheetPageWidth;
            o.height = kLookSheetPageHeight;
        }
    }
    return o;
}

}  // namespace app
