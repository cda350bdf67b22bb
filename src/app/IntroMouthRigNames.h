#pragma once

#include <array>

// The one table of names the intro asks its big mouth's rig for ("Rigs/intro_mouth", from
// assets/rigs/intro_mouth.json). The rig test checks every one against the baked rig.
namespace IntroMouthRigNames {

inline constexpr const char* kRig = "intro_mouth";

// The mouth opens wide; near its end it raises kOpenComplete.
inline constexpr const char* kOpen = "Open";
inline constexpr std::array<const char*, 1> kClips{kOpen};

inline constexpr const char* kOpenComplete = "OnOpenComplete";
inline constexpr std::array<const char*, 1> kTags{kOpenComplete};

}  // namespace IntroMouthRigNames
