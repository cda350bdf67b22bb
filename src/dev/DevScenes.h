#pragma once

#include "platform/core/SceneManager.h"

namespace dev {

// Registers the developer scenes: the test scene, the demo, the tooth gallery, the look sheet and the
// rig viewer.
// None of them is reachable from the game's own scenes; `--level NAME` (or `--rig-viewer`) starts
// them.
void RegisterDevScenes(engine::SceneManager& scenes);

}  // namespace dev
