#pragma once

namespace app {

// Makes the atlas registry of the look families (every family's atlas, loaded) unless one already
// runs (it is kept across scenes). Every game scene calls it as it is built (app/GameScenes.cpp), so
// the run's first scene makes it; developer scenes that dress teeth call it themselves.
// It also serves every family from its own atlas again, as a scene that dresses teeth from the
// whole catalogue needs (ServeLooksFrom sets a scene's packed atlas instead).
void EnsureSkinRegistry();
// Serves every look family of the registry from the named atlas (a scene's packed atlas of the few
// looks it shows), or from the families' own atlases again for null.
void ServeLooksFrom(const char* atlasName);

}  // namespace app
