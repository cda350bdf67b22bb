// Measures the time from a play request to the first sample leaving the mixer, through
// SDL's disk audio driver (which writes what a sound card would play, at the card's pace).
//   build/dev/bench/audio_latency
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

using namespace engine;

namespace {

// A loud click: a WAV whose very first sample is far from silence.
std::vector<std::uint8_t> Click() {
    const std::uint32_t rate = 44100, samples = 4410;
    std::vector<std::uint8_t> b;
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i))); };
    auto u16 = [&](std::uint16_t v) { for (int i = 0; i < 2; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i))); };
    auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
    tag("RIFF"); u32(36 + samples * 2); tag("WAVE");
    tag("fmt "); u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    tag("data"); u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>(i % 2 ? 20000 : -20000));
    return b;
}

}  // namespace

int main() {
    Log::SetEcho(false);
    const std::string file = (std::filesystem::temp_directory_path() / "grinwick-latency.raw").string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    if (SDL_Init(SDL_INIT_EVENTS) != 0 || !AudioDevice::Open()) {
        std::fprintf(stderr, "no disk audio driver\n");
        return 1;
    }
    Engine engine;
    auto clip = AudioClip::FromBytes(Click(), "click");
    auto* source = GameObject::Create("source")->AddComponent<AudioSource>();
    source->SetClip(clip);

    const int bytesPerSecond = 44100 * 2 * 2;  // 16-bit stereo
    std::vector<double> latencies;
    for (int trial = 0; trial < 10; ++trial) {
        SDL_Delay(120);
        SDL_LockAudio();  // the write position cannot move while we read it
        const auto before = std::filesystem::file_size(file);
        source->Play();
        SDL_UnlockAudio();
        SDL_Delay(200);
        source->Stop();
        const auto after = std::filesystem::file_size(file);
        std::vector<char> data(after > before ? after - before : 0);
        std::ifstream in(file, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(before));
        in.read(data.data(), static_cast<std::streamsize>(data.size()));
        std::size_t first = 0;
        while (first + 1 < data.size() && data[first] == 0 && data[first + 1] == 0) first += 2;
        latencies.push_back(1000.0 * static_cast<double>(first) / bytesPerSecond);
    }
    double sum = 0, worst = 0;
    for (double l : latencies) {
        sum += l;
        worst = std::max(worst, l);
    }
    std::printf("play request to first sample: mean %.1f ms, worst %.1f ms over %zu plays\n", sum / latencies.size(),
                worst, latencies.size());
    AudioDevice::Close();
    SDL_Quit();
    std::filesystem::remove(file);
    return 0;
}
