#pragma once

namespace engine {

// The keys the game reacts to. Escape doubles as the device's back key and Menu as its menu key; the backend
// decides which physical keys map here. Count is the number of keys, not a key.
enum class Key { Space, Escape, Menu, F11, Return, Left, Right, Up, Down, Count };

}  // namespace engine
