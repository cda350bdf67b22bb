/*
 * Walks text one UTF-8 sequence at a time, either to find the first malformed byte or to build a
 * quotable copy. Both walks rest on one decoder, whose zero result means malformed: the search
 * stops there, while the copy escapes that single byte and tries again at the next.
 */
#include "platform/automation/PrintableText.h"

#include <cstdint>

namespace engine {
namespace {

// The length of the well-formed UTF-8 sequence at `i`, or 0 when the bytes there are not one.
std::size_t SequenceLength(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
    // The index must lie inside the text, since this byte is read before any bounds check.
    const std::uint8_t lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
    } else {
        return 0;  // a continuation byte, an overlong two-byte lead (C0, C1) or F5..FF
    }
    if (i + length > s.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0u) != 0x80u) return 0;
        code = (code << 6) | (byte(i + k) & 0x3Fu);
    }
    // The lead byte alone cannot rule these out: E0 80 80 decodes to 0, an overlong form, and ED
    // A0 80 to D800, a surrogate.
    if (length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) return 0;
    if (length == 4 && (code < 0x10000 || code > 0x10FFFF)) return 0;
    return length;
}

void AppendHexByte(std::string& out, std::uint8_t b) {
    static const char digits[] = "0123456789ABCDEF";
    out += "\\x";
    out += digits[b >> 4];
    out += digits[b & 0x0F];
}

}  // namespace

std::size_t FirstNonUtf8Byte(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = SequenceLength(text, i);
        if (n == 0) return i;
        i += n;
    }
    return std::string_view::npos;
}

std::string PrintableText(std::string_view text, std::size_t limit) {
    std::string out;
    const bool cut = text.size() > limit;
    // The cut counts bytes and may split a sequence: E2 82 AC with a limit of 2 comes out as
    // \xE2\x82 and then the dots.
    if (cut) text = text.substr(0, limit);
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = SequenceLength(text, i);
        const auto b = static_cast<std::uint8_t>(text[i]);
        if (n == 0 || (n == 1 && (b < 0x20 || b == 0x7F))) {
            AppendHexByte(out, b);
            ++i;
        } else {
            out.append(text.substr(i, n));
            i += n;
        }
    }
    if (cut) out += "...";
    return out;
}

}  // namespace engine
