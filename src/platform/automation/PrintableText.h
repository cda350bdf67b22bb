#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The offset of the first byte that is not part of well-formed UTF-8 (overlong forms, surrogates and
// values beyond U+10FFFF are not), or npos when the whole text is well formed.
std::size_t FirstNonUtf8Byte(std::string_view text);

// The text as a message may quote it: well-formed UTF-8 stays as it is; a byte that is not, and every
// control character (NUL included), reads as \xNN. Text longer than `limit` bytes is cut there and
// ends in "...", so an answer never grows with a hostile line.
std::string PrintableText(std::string_view text, std::size_t limit = 160);

}  // namespace engine
