#include "app/ProgramOptions.h"

#include "dev/LookSheetScene.h"
#include "platform/backend/sdl/InputRecording.h"

#include <charconv>
#include <cmath>

namespace app {
namespace {

bool ParseFloat(const std::string& s, float& out) {
    try {
        std::size_t used = 0;
        out = std::stof(s, &used);
        return used == s.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

bool ParseSize(const std::string& s, int& w, int& h) {
    const auto x = s.find('x');
    if (x == std::string::npos) return false;
    const auto a = std::from_chars(s.data(), s.data() + x, w);
    const auto b = std::from_chars(s.data() + x + 1, s.data() + s.size(), h);
    return a.ec == std::errc{} && a.ptr == s.data() + x && b.ec == std::errc{} && b.ptr == s.data() + s.size() &&
           w >= 64 && h >= 64 && w <= 16384 && h <= 16384;
}

}  // namespace

const char* ProgramOptions::Usage() {
    return "usage: grinwick [options]\n"
           "  --headless            run without a window (fixed 1/60 s frames, no sound device)\n"
           "  --window WxH          window or off-screen size in pixels (default 1280x720)\n"
           "  --fullscreen          start in full screen (F11 or Alt+Enter toggles)\n"
           "  --handheld            read touches instead of the mouse, as on a phone\n"
           "  --level NAME          start in the named scene\n"
           "  --seed N              make the run repeatable\n"
           "  --duration SECONDS    quit after that much game time\n"
           "  --screenshot FILE     write a PNG of the frame at the time given by --at\n"
           "  --at SECONDS          game time of the screenshot (default 0: the first frame)\n"
           "  --draw-all            headless: draw every frame, not only captured ones\n"
           "  --assets DIR          the baked assets folder (default: the build's)\n"
           "  --data DIR            the folder for settings and photos (default: the user's data folder)\n"
           "  --control             read JSON commands on standard input, answer on standard output\n"
           "  --record-links FILE   open no address: write each one the game would open into FILE\n"
           "  --rig-viewer NAME     show the rig NAME and play its clips one after another\n"
           "  --contact-sheet FILE  with --rig-viewer: write a PNG of each clip's poses, headless, and quit\n"
           "  --look-sheet DIR      write every tooth look on every body, a PNG per page, headless, and quit\n"
           "  --list-levels         print the levels whose scene is built and the gym, one a line, and quit\n"
           "  --record FILE         write the seed, every frame's step and every input event into FILE\n"
           "  --replay FILE         play a recording back headless, from the settings it holds; prints the frames\n"
           "                        and a hash of the final state\n"
           "  --unfinished          with --replay: play a recording cut short (a crashed or killed run's)\n"
           "  --stats FILE          write the frames' CPU time on the main thread (p50, p99, max) and our code's\n"
           "                        heap allocations per frame (mean, max, frames that allocate) into FILE as JSON\n"
           "  --help                show this text\n";
}

std::optional<ProgramOptions> ProgramOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    ProgramOptions o;
    bool sized = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An empty value is refused for every option: "" as a file or a scene would quietly mean
        // none (a replay of nothing runs headless for ever).
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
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
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--window") {
            if (!value(v)) return std::nullopt;
            if (!ParseSize(v, o.width, o.height)) {
                error = "--window takes WIDTHxHEIGHT, for example 1280x720";
                return std::nullopt;
            }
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
            o.seed = seed;
        } else if (a == "--duration") {
            float d = 0;
            if (!value(v)) return std::nullopt;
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
    if (!o.contactSheet.empty()) {
        if (o.rigViewer.empty()) {
            error = "--contact-sheet needs --rig-viewer NAME";
            return std::nullopt;
        }
        o.headless = true;
    }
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
        if (!o.rigViewer.empty() || !o.level.empty()) {
            error = "--look-sheet shows its own scene; leave out --level and --rig-viewer";
            return std::nullopt;
        }
        o.level = dev::LookSheetScene::kSceneName;
        o.headless = true;
        if (!sized) {
            o.width = dev::LookSheetScene::kPageWidth;
            o.height = dev::LookSheetScene::kPageHeight;
        }
    }
    return o;
}

}  // namespace app
