/*
 * Turns a whole Ogg Vorbis or WAV file held in memory into interleaved 16-bit samples in the
 * machine's byte order, without calling the mixer. Decode picks a decoder by the file's signature;
 * each one checks the format with Handled and passes its samples through AppendFrames, which
 * converts between mono and stereo. Nothing here resamples, so a file at another rate gives
 * nullopt, as does one that fails partway. No state is kept between calls.
 */
#include "platform/audio/DecodedSound.h"

#include <vorbis/vorbisfile.h>

#include <bit>
#include <cstring>
#include <limits>

#include "platform/audio/OggMemoryReader.h"

namespace engine {
namespace {

constexpr bool kBigEndian = std::endian::native == std::endian::big;

// Works from the last byte down, so the host's byte order does not matter: 0x44 0xAC gives 0xAC44,
// or 44100. The caller checks that the bytes are there; `bytes` is at most 4.
std::uint32_t ReadLe(const std::uint8_t* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

bool Handled(int fileChannels, long fileRate, SoundFormat format) {
    return (fileChannels == 1 || fileChannels == 2) && (format.channels == 1 || format.channels == 2) &&
           fileRate == format.rate;
}

// Appends `frames` frames of native 16-bit samples in `from` channels, as `to` channels: mono is
// doubled into both sides, stereo is averaged into one.
void AppendFrames(std::vector<std::uint8_t>& out, const std::int16_t* in, std::size_t frames, int from, int to) {
    // An offset rather than a pointer, because the resize may move the buffer.
    const std::size_t at = out.size();
    out.resize(at + frames * static_cast<std::size_t>(to) * sizeof(std::int16_t));
    std::uint8_t* dst = out.data() + at;
    if (from == to) {
        std::memcpy(dst, in, frames * static_cast<std::size_t>(to) * sizeof(std::int16_t));
        return;
    }
    for (std::size_t f = 0; f < frames; ++f) {
        std::int16_t frame[2];
        if (from == 1) {
            frame[0] = frame[1] = in[f];
        } else {
            // Summed as int, since 30000 + 30000 would overflow 16 bits; the average is 30000
            // again.
            frame[0] = static_cast<std::int16_t>((static_cast<int>(in[2 * f]) + static_cast<int>(in[2 * f + 1])) / 2);
        }
        std::memcpy(dst + f * static_cast<std::size_t>(to) * sizeof(std::int16_t), frame,
                    static_cast<std::size_t>(to) * sizeof(std::int16_t));
    }
}

std::optional<DecodedSound> DecodeVorbis(std::span<const std::uint8_t> bytes, SoundFormat format) {
    // vorbisfile's tell callback reports positions as long, which is 32 bits on some platforms.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<long>::max())) return std::nullopt;
    OggMemoryReader reader{bytes};
    OggVorbis_File file;
    // A failed open needs no ov_clear; after a successful one, every path must reach the ov_clear
    // below.
    if (ov_open_callbacks(&reader, &file, nullptr, 0, OggMemoryReader::kCallbacks) != 0) return std::nullopt;
    std::optional<DecodedSound> sound;
    const vorbis_info* info = ov_info(&file, -1);
    if (info && Handled(info->channels, info->rate, format)) {
        const int channels = info->channels;
        DecodedSound out{format, {}};
        const ogg_int64_t total = ov_pcm_total(&file, -1);
        // Only a size hint: the total is negative when vorbisfile cannot tell it. One second of
        // stereo at 44100 reserves 176400 bytes.
        if (total > 0) out.samples.reserve(static_cast<std::size_t>(total) * static_cast<std::size_t>(format.channels) * 2);
        // Whole frames per read: ov_read never splits a frame, and 4096 bytes hold whole frames of one
        // or two channels.
        std::int16_t block[2048];
        bool ok = true;
        for (;;) {
            int section = 0;
            const long got = ov_read(&file, reinterpret_cast<char*>(block), sizeof block, kBigEndian ? 1 : 0, 2, 1, &section);
            if (got == 0) break;
            // A hole or a damaged packet: the mixer's decode decides what such a file plays.
            const vorbis_info* now = ov_info(&file, section);
            // A chained file can change rate or channel count in a later section, and its samples
            // would then be split into frames wrongly.
            if (got < 0 || !now || now->channels != channels || now->rate != info->rate) {
                ok = false;
                break;
            }
            const auto frames = static_cast<std::size_t>(got) / (sizeof(std::int16_t) * static_cast<std::size_t>(channels));
            AppendFrames(out.samples, block, frames, channels, format.channels);
        }
        // After a failure the frames gathered so far are dropped, so a caller never gets a
        // shortened sound.
        if (ok && !out.samples.empty()) sound = std::move(out);
    }
    ov_clear(&file);
    return sound;
}

// 16-bit PCM only: the game's own WAV clips (and the tests') are; anything else goes to the mixer.
std::optional<DecodedSound> DecodeWav(std::span<const std::uint8_t> b, SoundFormat format) {
    int channels = 0;
    bool pcm16 = false;
    std::size_t pos = 12;
    while (pos + 8 <= b.size()) {
        const std::uint32_t size = ReadLe(&b[pos + 4], 4);
        const std::size_t body = pos + 8;
        // The loop condition keeps `body` within the file, so this subtraction cannot wrap.
        if (size > b.size() - body) return std::nullopt;
        if (std::memcmp(&b[pos], "fmt ", 4) == 0) {
            if (size < 16) return std::nullopt;
            const std::uint32_t tag = ReadLe(&b[body], 2);
            channels = static_cast<int>(ReadLe(&b[body + 2], 2));
            const long rate = static_cast<long>(ReadLe(&b[body + 4], 4));
            const std::uint32_t bits = ReadLe(&b[body + 14], 2);
            pcm16 = tag == 1 && bits == 16 && Handled(channels, rate, format);
        } else if (std::memcmp(&b[pos], "data", 4) == 0) {
            // Also refuses data that comes before its fmt chunk; past this point `channels` is 1
            // or 2, so the division below is never by zero.
            if (!pcm16) return std::nullopt;
            // A partial last frame is dropped: 10 bytes of stereo make 2 frames.
            const std::size_t frames = size / (2 * static_cast<std::size_t>(channels));
            if (frames == 0) return std::nullopt;
            // The file's samples are little-endian; copied into place so the frames are aligned.
            std::vector<std::int16_t> native(frames * static_cast<std::size_t>(channels));
            for (std::size_t i = 0; i < native.size(); ++i) {
                native[i] = static_cast<std::int16_t>(ReadLe(&b[body + 2 * i], 2));
            }
            DecodedSound out{format, {}};
            AppendFrames(out.samples, native.data(), frames, channels, format.channels);
            return out;
        }
        // Chunks are padded to an even length, so a body of 5 bytes advances by 6.
        pos = body + size + (size & 1u);
    }
    return std::nullopt;
}

}  // namespace

std::optional<DecodedSound> DecodedSound::Decode(std::span<const std::uint8_t> bytes, SoundFormat format) {
    if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 && std::memcmp(bytes.data() + 8, "WAVE", 4) == 0) {
        return DecodeWav(bytes, format);
    }
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return DecodeVorbis(bytes, format);
    return std::nullopt;
}

}  // namespace engine
