#pragma once

namespace app {

// Makes the atlas registry of the look families (every family's atlas, loaded), as the game's
// first scene does, unless one already runs (it is kept across scenes). Scenes that dress teeth
// and may be started on their own call this while they are built.
void EnsureSkinRegistry();

}  // namespace app
