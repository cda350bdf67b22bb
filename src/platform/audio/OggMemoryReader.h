/*
 * Lets libvorbisfile decode from a span of bytes: the reader is the data source, kCallbacks its
 * functions, and Read, Seek and Tell share one position, `at`.
 */
#pragma once

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>

namespace engine {

// Hands libvorbisfile a file's bytes from memory. Its state is this object's alone, so decoders
// on different threads never share anything.
struct OggMemoryReader {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;

    static std::size_t Read(void* out, std::size_t size, std::size_t count, void* self) {
        auto* r = static_cast<OggMemoryReader*>(self);
        if (size == 0) return 0;
        const std::size_t left = r->bytes.size() - r->at;
        // Whole items only, as fread does: with 10 bytes left and a size of 4, two items are
        // copied and `at` moves by 8.
        const std::size_t items = std::min(count, left / size);
        std::memcpy(out, r->bytes.data() + r->at, items * size);
        r->at += items * size;
        return items;
    }
    static int Seek(void* self, ogg_int64_t offset, int whence) {
        auto* r = static_cast<OggMemoryReader*>(self);
        const auto size = static_cast<ogg_int64_t>(r->bytes.size());
        const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(r->at) : size;
        // The offset is bounded first, so base + offset cannot overflow. Landing exactly on the
        // end is allowed; `at` never passes it, which Read's subtraction relies on.
        if (offset > size || offset < -size || base + offset < 0 || base + offset > size) return -1;
        r->at = static_cast<std::size_t>(base + offset);
        return 0;
    }
    static long Tell(void* self) { return static_cast<long>(static_cast<OggMemoryReader*>(self)->at); }

    static constexpr ov_callbacks kCallbacks{&Read, &Seek, nullptr, &Tell};
};

}  // namespace engine
