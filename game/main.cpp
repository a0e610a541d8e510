// Process entry: start the engine and the game, run frames until asked to quit, shut down.
#include "engine/engine.h"
#include "game/command_line.h"
#include "game/game.h"
#include "platform/paths.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const int iAnswered = GAME_COMMAND_LINE___Handle(argc, argv, stdout, stderr);
    if (iAnswered != COMMAND_LINE_RUN)
        return iAnswered;
    // Everything "beside the program" (packs, languages, default files) is found relative to the
    // working folder, so the game runs the same from wherever it is started, built or installed.
    PLATFORM_PATHS___EnterProgramFolder();
    if (!ENGINE_Init(nullptr))
        return 0; // another copy runs: it was asked to show itself, and stderr says so
    GAME_Init();
    while (ENGINE_RunFrame())
    {
    }
    ENGINE_Shutdown();
    return GAME_LostDataAtClose() ? EXIT_FAILURE : EXIT_SUCCESS;
}
