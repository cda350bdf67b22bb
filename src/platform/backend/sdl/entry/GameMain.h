#pragma once

// The game's program, called by the platform's entry point with the command line.
int GameMain(int argc, char** argv);
