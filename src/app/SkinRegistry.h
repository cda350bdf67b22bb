#pragma once

namespace app {

// Makes the atlas registry of the look families (every family's atlas, loaded) unless one already
// runs (it is kept across scenes). Every game scene calls it as it is built (app/GameScenes.cpp), so
// the run's first scene makes it; developer scenes that dress teeth call it themselves.
void EnsureSkinRegistry();

}  // namespace app
