// The program's command line: "--help" (or "-h") and "--version" answer on the standard output; the game
// itself takes no arguments, so anything else is a mistake shown with the usage.
#pragma once
#include <cstdio>

const int COMMAND_LINE_RUN = -1;     // no arguments: start the game
const int COMMAND_LINE_USAGE_ERROR = 2;

// COMMAND_LINE_RUN to start the game, else the exit code after answering on pOut / pErr.
int GAME_COMMAND_LINE___Handle(int argc, const char* const* argv, FILE* pOut, FILE* pErr);
