#pragma once

#include <array>

// The one table of names the trash game asks its bin's rig for ("Rigs/trash_bin", from
// assets/rigs/trash_bin.json). The rig test checks every one against the baked rig.
namespace TrashBinRigNames {

inline constexpr const char* kRig = "trash_bin";

// The lid swings up from its hinge and stays open; it swings shut with a small bounce.
inline constexpr const char* kOpen = "Open";
inline constexpr const char* kClose = "Close";
inline constexpr std::array<const char*, 2> kClips{kOpen, kClose};

inline constexpr const char* kBody = "Body";
inline constexpr const char* kLid = "Lid";
inline constexpr std::array<const char*, 2> kBones{kBody, kLid};

}  // namespace TrashBinRigNames
