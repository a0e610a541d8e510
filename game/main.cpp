// Process entry: start the engine and the game, run frames until asked to quit, shut down.
#include "engine/engine.h"
#include "game/game.h"
#include "platform/paths.h"

int main()
{
    // Everything "beside the program" (packs, languages, default files) is found relative to the
    // working folder, so the game runs the same from wherever it is started.
    PLATFORM_PATHS___EnterProgramFolder();
    if (!ENGINE_Init(nullptr))
        return 0; // another copy runs: leave quietly
    GAME_Init();
    while (ENGINE_RunFrame())
    {
    }
    ENGINE_Shutdown();
    return 0;
}
