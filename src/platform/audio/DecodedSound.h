#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// The shape of the mixer's samples: signed 16-bit in the machine's byte order, interleaved, at
// `rate` frames a second in `channels` channels. The sound device always mixes 16-bit samples; the
// rate and the channels are what it got from the system.
struct SoundFormat {
    int rate = 0;
    int channels = 0;
    friend bool operator==(const SoundFormat&, const SoundFormat&) = default;
};

// A clip's sound decoded into the mixer's own format, ready to be played as it stands. Decode is a
// pure function of its arguments (it touches no mixer, no SDL state, no log), so a worker thread
// makes these while the main thread goes on; the main thread hands one to its clip
// (AudioClip::TakeDecoded), which plays it without decoding.
//
// We decode ourselves rather than call SDL_mixer's own loader off the main thread: for a
// compressed file that loader holds the mixer's lock for the whole decode (the device's thread
// waits on it: a dropout while a sound plays) and sets up the mixer's shared decoder table on its
// first use.
struct DecodedSound {
    SoundFormat format;
    std::vector<std::uint8_t> samples;

    // Ogg Vorbis, and 16-bit PCM WAV, of one or two channels at the format's rate, into the
    // format's channels (one or two). Nothing for any other file, or a damaged one: those are left
    // to the mixer's own decode on the main thread, which converts any rate and sample type.
    static std::optional<DecodedSound> Decode(std::span<const std::uint8_t> bytes, SoundFormat format);
};

}  // namespace engine
