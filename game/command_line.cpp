// Answers to the command line before anything else starts.
#include "game/command_line.h"

#include <cstring>

namespace {
const char* const USAGE =
    "Usage: velmora [--help | --version]\n"
    "A puzzle game of coloured balls falling into a well.\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Started without arguments, the game opens its window.\n";
} // namespace

int GAME_COMMAND_LINE___Handle(int argc, const char* const* argv, FILE* pOut, FILE* pErr)
{
    if (argc < 2 || !argv)
        return COMMAND_LINE_RUN;
    if (argc == 2 && argv[1] && strcmp(argv[1], "--help") == 0)
    {
        fputs(USAGE, pOut);
        return 0;
    }
    if (argc == 2 && argv[1] && strcmp(argv[1], "--version") == 0)
    {
        fprintf(pOut, "velmora %s\n", GAME_VERSION);
        return 0;
    }
    fprintf(pErr, "velmora: unknown argument '%s'\n", argv[1] ? argv[1] : "");
    fputs(USAGE, pErr);
    return COMMAND_LINE_USAGE_ERROR;
}
