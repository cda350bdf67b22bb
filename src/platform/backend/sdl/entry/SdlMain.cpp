// The program's entry point. SDL_main.h renames `main` on the systems whose start-up SDL
// drives itself (Android, iOS), so the game's own code never needs to know which it runs on.
#include <SDL_main.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/backend/sdl/entry/GameMain.h"

int main(int argc, char* argv[]) {
#if defined(__GLIBC__)
    // Pictures and sounds are megabytes each and come and go with the scenes. A fixed threshold
    // keeps every such buffer in a mapping of its own, handed back to the system when freed;
    // glibc would otherwise raise the threshold after the first large free, and the later
    // pictures would land in the heap, whose freed room the process keeps (12-28 MB of peak).
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    return GameMain(argc, argv);
}
