#include "platform/backend/sdl/InputRecording.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

constexpr const char* kMagic = "grinwick-recording 1";
constexpr int kLastKind = static_cast<int>(RecordedEvent::Kind::Resize);

}  // namespace

InputRecording::~InputRecording() {
    if (out_) std::fclose(out_);
}

std::unique_ptr<InputRecording> InputRecording::Create(const std::string& path, const Header& header,
                                                       std::string& error) {
    std::unique_ptr<InputRecording> r(new InputRecording());
    r->header_ = header;
    r->out_ = std::fopen(path.c_str(), "w");
    if (!r->out_) {
        error = "cannot create the recording " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    std::fprintf(r->out_, "%s\nseed %llu\nscreen %d %d\nhandheld %d\n", kMagic,
                 static_cast<unsigned long long>(header.seed), header.width, header.height, header.handheld ? 1 : 0);
    if (!header.level.empty()) std::fprintf(r->out_, "level %s\n", header.level.c_str());
    return r;
}

void InputRecording::WriteFrame(float dt, const std::vector<RecordedEvent>& events) {
    if (!out_) return;
    std::fprintf(out_, "frame %.9g\n", static_cast<double>(dt));
    for (const RecordedEvent& e : events) {
        std::fprintf(out_, "event %d %lld %d %.9g %.9g\n", static_cast<int>(e.kind), static_cast<long long>(e.id), e.down,
                     static_cast<double>(e.at.x), static_cast<double>(e.at.y));
    }
    // Flushed with the frame's events, before the frame runs: a run that crashes in that very
    // frame keeps the input that led to the crash.
    std::fflush(out_);
}

std::unique_ptr<InputRecording> InputRecording::Open(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open the recording " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    std::unique_ptr<InputRecording> r(new InputRecording());
    std::string line;
    int number = 0;
    auto fault = [&](const std::string& what) {
        error = path + " line " + std::to_string(number) + ": " + what;
        return nullptr;
    };
    if (!std::getline(in, line) || line != kMagic) {
        number = 1;
        return fault("not a recording of this game (it starts with \"" + std::string(kMagic) + "\")");
    }
    number = 1;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty()) continue;
        std::istringstream words(line);
        std::string word;
        words >> word;
        bool ok = true;
        if (word == "seed") {
            ok = static_cast<bool>(words >> r->header_.seed);
        } else if (word == "screen") {
            ok = words >> r->header_.width >> r->header_.height && r->header_.width >= 64 && r->header_.height >= 64 &&
                 r->header_.width <= 8192 && r->header_.height <= 8192;
        } else if (word == "handheld") {
            int h = 0;
            ok = words >> h && (h == 0 || h == 1);
            r->header_.handheld = h == 1;
        } else if (word == "level") {
            ok = static_cast<bool>(words >> r->header_.level);
        } else if (word == "frame") {
            Frame frame;
            ok = words >> frame.dt && std::isfinite(frame.dt) && frame.dt >= 0.0f && frame.dt <= 1.0f;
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
        } else {
            return fault("unknown line \"" + word + "\"");
        }
        std::string rest;
        if (!ok || words >> rest) return fault("cannot read \"" + line + "\"");
    }
    return r;
}

bool InputRecording::NextFrame(float& dt, std::vector<RecordedEvent>& events) {
    if (next_ >= frames_.size()) return false;
    dt = frames_[next_].dt;
    events = frames_[next_].events;
    ++next_;
    return true;
}

}  // namespace engine
