// The program's entry point. SDL_main.h renames `main` on the systems whose start-up SDL
// drives itself (Android, iOS), so the game's own code never needs to know which it runs on.
#include <SDL_main.h>

#include "platform/backend/sdl/entry/GameMain.h"

int main(int argc, char* argv[]) { return GameMain(argc, argv); }
