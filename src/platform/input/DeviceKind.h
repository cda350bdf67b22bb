#pragma once

namespace engine {

// What kind of machine the game runs on. Game code reads the mouse on a Desktop and the touches on a Handheld.
enum class DeviceKind { Desktop, Handheld };

}  // namespace engine
