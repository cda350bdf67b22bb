/*
 * Writes a run's input as lines of text and reads such a text back for replay. When recording,
 * Create opens the file and writes the header, WriteFrame adds each frame with its events, and
 * Finish closes the file with the frame count. When replaying, Open parses the whole text into
 * `frames_` before anything is played, and NextFrame hands the frames out in order. Only Create
 * sets `out_`, so on an opened recording WriteFrame and Finish do nothing. The words and their
 * order in the writing code must match what Open parses.
 */
#include "platform/backend/sdl/InputRecording.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <sstream>

#include "platform/storage/FileIo.h"

namespace engine {
namespace {

constexpr const char* kMagic = "grinwick-recording 2";
constexpr const char* kOldMagic = "grinwick-recording 1";
// The highest kind number Open accepts. Kinds are stored as their enum numbers (MouseMove is 0,
// Resize is 8), so a kind added after Resize must be named here, and reordering the enum would
// change what existing recordings mean.
constexpr int kLastKind = static_cast<int>(RecordedEvent::Kind::Resize);
// A line of a recording as an error quotes it: printable ASCII as it is, every other byte as
// \xNN, cut to a length that keeps the message one line.
std::string Escaped(std::string_view text) {
    // Counts bytes of the input, not of the result: 80 unprintable bytes come out as 320
    // characters.
    constexpr std::size_t kShown = 80;
    std::string out;
    for (std::size_t i = 0; i < text.size() && i < kShown; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The backslash is escaped too, as \x5C, so a \x in the quoted text can only stand for an
        // escaped byte.
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    if (text.size() > kShown) out += "...";
    return "\"" + out + "\"";
}

}  // namespace

// The digit check turns away signs and spaces, then from_chars turns away what does not fit:
// 18446744073709551615 is accepted, 18446744073709551616 is not. The end line's frame count is
// read with it as well.
bool InputRecording::ParseSeed(std::string_view text, std::uint64_t& seed) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return false;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), seed);
    return r.ec == std::errc{} && r.ptr == text.data() + text.size();
}

InputRecording::~InputRecording() { Finish(); }

// Clearing `out_` makes a second call harmless, so the destructor may follow an explicit Finish.
void InputRecording::Finish() {
    if (!out_) return;
    std::fprintf(out_, "end %zu\n", written_);
    std::fclose(out_);
    out_ = nullptr;
}

std::unique_ptr<InputRecording> InputRecording::Create(const std::string& path, const Header& header,
                                                       std::string& error) {
    std::unique_ptr<InputRecording> r(new InputRecording());
    r->header_ = header;
    // A FIFO nobody reads would hold the start; a device is no place for a recording.
    FileIo::Error target;
    if (!FileIo::MayReplace(path, target)) {
        error = "cannot create the recording: " + target.message;
        return nullptr;
    }
    r->out_ = std::fopen(path.c_str(), "w");
    if (!r->out_) {
        error = "cannot create the recording " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    std::fprintf(r->out_, "%s\nseed %llu\nscreen %d %d\nhandheld %d\n", kMagic,
                 static_cast<unsigned long long>(header.seed), header.width, header.height, header.handheld ? 1 : 0);
    if (!header.level.empty()) std::fprintf(r->out_, "level %s\n", header.level.c_str());
    std::fprintf(r->out_, "settings %s\n", header.settings.c_str());
    // The header reaches the file before the first frame, so a run that dies early still leaves
    // its seed and settings.
    std::fflush(r->out_);
    return r;
}

void InputRecording::WriteFrame(float dt, const std::vector<RecordedEvent>& events) {
    if (!out_) return;
    std::fprintf(out_, "frame %.9g\n", static_cast<double>(dt));
    ++written_;
    for (const RecordedEvent& e : events) {
        std::fprintf(out_, "event %d %lld %d %.9g %.9g\n", static_cast<int>(e.kind), static_cast<long long>(e.id), e.down,
                     static_cast<double>(e.at.x), static_cast<double>(e.at.y));
    }
    // Flushed with the frame's events, before the frame runs: a run that crashes in that very
    // frame keeps the input that led to the crash.
    std::fflush(out_);
}

std::unique_ptr<InputRecording> InputRecording::Open(const std::string& path, std::string& error, bool unfinished) {
    // Read whole and checked first: --replay of a FIFO or /dev/zero must not wait or fill memory.
    FileIo::Error readError;
    const std::optional<std::string> text = FileIo::ReadText(path, readError);
    if (!text) {
        error = "the recording: " + readError.message;
        return nullptr;
    }
    std::unique_ptr<InputRecording> r(new InputRecording());
    int number = 0;
    int lastGood = 0;
    std::string lastGoodLine;
    // Captures `number` by reference, so the message names the line being read at the time of the
    // call.
    auto fault = [&](const std::string& what) {
        error = path + " line " + std::to_string(number) + ": " + what;
        return nullptr;
    };
    std::size_t at = 0;
    bool ended = false;
    bool settings = false;
    while (at < text->size()) {
        const std::size_t newline = text->find('\n', at);
        // A last line without its line break was cut in the middle of being written.
        if (newline == std::string::npos) break;
        const std::string line = text->substr(at, newline - at);
        at = newline + 1;
        ++number;
        if (number == 1) {
            if (line == kOldMagic) return fault("a recording of an older version of the game (record it again)");
            if (line != kMagic) {
                return fault("not a recording of this game (it starts with \"" + std::string(kMagic) + "\", not " +
                             Escaped(line) + ")");
            }
            lastGood = number;
            lastGoodLine = line;
            continue;
        }
        if (line.empty()) continue;
        if (ended) return fault("a line after the end line: " + Escaped(line));
        const std::size_t space = line.find(' ');
        const std::string word = line.substr(0, space);
        const std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
        std::istringstream words(rest);
        bool ok = true;
        if (word == "seed") {
            // Read as text first: extracting straight into an unsigned number would take "-5" and
            // wrap it round.
            std::string seed;
            ok = words >> seed && ParseSeed(seed, r->header_.seed);
        } else if (word == "screen") {
            ok = words >> r->header_.width >> r->header_.height && r->header_.width >= 64 && r->header_.height >= 64 &&
                 r->header_.width <= 8192 && r->header_.height <= 8192;
        } else if (word == "handheld") {
            int h = 0;
            ok = words >> h && (h == 0 || h == 1);
            r->header_.handheld = h == 1;
        } else if (word == "level") {
            ok = static_cast<bool>(words >> r->header_.level);
        } else if (word == "settings") {
            // The document itself is checked where it is read into the settings; here it is one line.
            ok = !rest.empty() && rest.front() == '{' && !settings && r->frames_.empty();
            r->header_.settings = rest;
            settings = true;
            // The document may hold spaces and was taken whole from `rest`; without emptying the
            // stream, the check for leftover words below would refuse it.
            words.str("");
        } else if (word == "frame") {
            Frame frame;
            ok = words >> frame.dt && std::isfinite(frame.dt) && frame.dt >= 0.0f && frame.dt <= 1.0f;
            // Event lines carry no frame number: each belongs to the frame line last read before
            // it.
            if (ok) r->frames_.push_back(std::move(frame));
        } else if (word == "event") {
            if (r->frames_.empty()) return fault("an event before the first frame");
            int kind = -1;
            RecordedEvent e;
            long long id = 0;
            ok = words >> kind >> id >> e.down >> e.at.x >> e.at.y && kind >= 0 && kind <= kLastKind &&
                 std::isfinite(e.at.x) && std::isfinite(e.at.y);
            e.kind = static_cast<RecordedEvent::Kind>(kind);
            e.id = id;
            if (ok) r->frames_.back().events.push_back(e);
        } else if (word == "end") {
            std::string count;
            std::uint64_t frames = 0;
            ok = words >> count && ParseSeed(count, frames);
            // Catches frame lines lost or added in the middle of the file, which the end line
            // alone would not show.
            if (ok && frames != r->frames_.size()) {
                return fault("the end line counts " + std::to_string(frames) + " frames, the recording holds " +
                             std::to_string(r->frames_.size()));
            }
            ended = true;
        } else {
            return fault("unknown line " + Escaped(line));
        }
        // Whatever a branch left unread makes the line invalid: "seed 42 7" is refused because 7
        // remains.
        std::string more;
        if (!ok || words >> more) return fault("cannot read " + Escaped(line));
        lastGood = number;
        lastGoodLine = line;
    }
    if (number == 0) {
        number = 1;
        return fault("not a recording of this game (it is empty)");
    }
    // Applies with `unfinished` too: a recording cut before its settings line cannot be replayed.
    if (!settings) return fault("no settings line: the recording does not say what the run started from");
    if (!ended && !unfinished) {
        error = path + ": the recording was cut short (no end line); its last whole line is line " +
                std::to_string(lastGood) + ", " + Escaped(lastGoodLine) + " (--unfinished replays the frames it holds)";
        return nullptr;
    }
    r->finished_ = ended;
    return r;
}

// Copies the frame, so `frames_` and FrameCount stay as they were. Past the last frame, `dt` and
// `events` keep the caller's values.
bool InputRecording::NextFrame(float& dt, std::vector<RecordedEvent>& events) {
    if (next_ >= frames_.size()) return false;
    dt = frames_[next_].dt;
    events = frames_[next_].events;
    ++next_;
    return true;
}

}  // namespace engine
