/*
 * Hashes a name's bytes and prints the result as zero-padded hex.
 */
#include "TextureId.h"

#include <cstdio>

namespace baker {

std::uint32_t Fnv1a32(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        // The cast stops bytes above 0x7f from sign-extending where char is signed.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

std::string TextureId(std::string_view name) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(Fnv1a32(name)));
    return text;
}

}  // namespace baker
