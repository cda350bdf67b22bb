// Measures the time from a play request to the first sample leaving the mixer, through
// SDL's disk audio driver (which writes what a sound card would play, at the card's pace).
// That driver writes 1024 frames at a time, so its worst case is one of its writes (23.2 ms)
// whatever our buffer; the mean and the 5.8 ms steps between figures show our own buffer.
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
#include "platform/audio/WavEncoder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

using namespace engine;

namespace {

// A loud click: a WAV whose very first sample is far from silence.
std::vector<std::uint8_t> Click() {
    std::vector<std::int16_t> samples(4410);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = i % 2 ? 20000 : -20000;
    return WavEncoder::Mono16(samples, 44100);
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
    // A hundred requests, each at a different point of the device's buffer period (the waits
    // step through it), so the worst case is one a child could meet.
    for (int trial = 0; trial < 100; ++trial) {
        SDL_Delay(static_cast<Uint32>(30 + (trial * 7) % 23));
        SDL_LockAudio();  // the write position cannot move while we read it
        const auto before = std::filesystem::file_size(file);
        source->Play();
        SDL_UnlockAudio();
        SDL_Delay(60);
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
