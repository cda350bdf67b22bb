#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace baker {

// 32-bit FNV-1a of the bytes of `name`.
std::uint32_t Fnv1a32(std::string_view name);

// A texture's id in the atlas layout: its name's FNV-1a as 8 lowercase hex
// digits. It depends on the name alone, so it stays the same when other
// textures come and go; the baker refuses an atlas in which two ids collide.
std::string TextureId(std::string_view name);

}  // namespace baker
