// Answers to the command line before anything else starts.
#include "game/command_line.h"

#include "engine/version.h"

#include <cstring>

namespace {
const char* const USAGE =
    "Usage: velmora [--help | --version]\n"
    "A puzzle game of coloured balls falling into a well.\n"
    "\n"
    "  -h, --help  show this text and exit\n"
    "  --version   show the version and exit\n"
    "\n"
    "Started without arguments, the game opens its window.\n";

bool Is(const char* szArg, const char* szOption)
{
    // A null argument never matches, so it ends up reported as unknown.
    return szArg && strcmp(szArg, szOption) == 0;
}
} // namespace

int GAME_COMMAND_LINE___Handle(int argc, const char* const* argv, FILE* pOut, FILE* pErr)
{
    // argc 1 is the program name alone, so the game starts.
    if (argc < 2 || !argv)
        return COMMAND_LINE_RUN;
    const char* szFirst = argv[1];
    const bool bHelp = Is(szFirst, "--help") || Is(szFirst, "-h");
    const bool bVersion = Is(szFirst, "--version");
    // Help and version answer only when they are the sole argument; "--help x" falls through to
    // the error below.
    if (argc == 2 && bHelp)
    {
        fputs(USAGE, pOut);
        return 0;
    }
    if (argc == 2 && bVersion)
    {
        fprintf(pOut, "velmora %s\n", GAME_VERSION);
        return 0;
    }
    // The first argument not understood is the one named.
    const char* szWrong = (bHelp || bVersion) ? argv[2] : szFirst;
    // With "--version extra", bVersion is true, so argv[2], "extra", is named; a null argv[2]
    // prints as an empty name.
    fprintf(pErr, "velmora: unknown argument '%s'\n", szWrong ? szWrong : "");
    fputs(USAGE, pErr);
    // Errors print the usage on pErr and return 2, while help and version return 0 after writing
    // to pOut.
    return COMMAND_LINE_USAGE_ERROR;
}
