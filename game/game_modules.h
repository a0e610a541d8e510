// The one table of the game's modules: when each starts (a step of GAME_Init or of the staged
// loading) and where it stands in the shutdown order. GAME_Init, the staged loading and
// GAME_DeInit walk this table. The parts a module starts and stops itself are listed by their
// owner (the gameplay core's part lists; see docs/architecture.md).
#pragma once

// Starting points before the staged loading, in the order GAME_Init reaches them.
const int GAME_START_BEFORE_WINDOW = -3;     // before the graphics device exists
const int GAME_START_WITH_WINDOW = -2;       // right after the window opened
const int GAME_START_AFTER_FIRST_PACKS = -1; // data00 and data01 are read: the loading screen
// Not started from the table (the level switch starts it); the table only shuts it down.
const int GAME_STARTED_ELSEWHERE = 0;
// Module steps of the staged loading (one step per frame).
const int GAME_FIRST_LOADING_STEP = 5;
const int GAME_LAST_LOADING_STEP = 42;
// The last step the title waits for before it offers "click here to play": its button's font,
// and the cursor's sparks and the screen's shake, which every frame runs from then on. The
// steps after it load behind the waiting title, a slice of each frame, and whatever is left
// when the player clicks runs at once, before the main menu starts.
const int GAME_LAST_TITLE_STEP = 6;

// No shutdown for this row.
const int GAME_NO_SHUTDOWN = 0;

struct strGameModule
{
    const char* szName;
    int iStartStep;                // a GAME_START_* point or a loading step 5..42
    void (*pfnInit)();             // null for GAME_STARTED_ELSEWHERE
    int iShutdownOrder;            // lower shuts down first; GAME_NO_SHUTDOWN: nothing to shut down
    void (*pfnDeInit)();
};

// Starts every module of that step, in table order.
void GAME_MODULES___Start(int iStep);
// Shuts every module down in the shutdown order.
void GAME_MODULES___ShutDownAll();
// The table's rows, for the checks of its slots and steps.
const strGameModule* GAME_MODULES___Rows(int* pCount);
