// The gameplay core: one level of play. Owns the life cycle of a level, the order of work
// inside one update over the level's state (gameplay/level_state.h), and the lists of the parts
// it starts and stops (while the module is loaded, and for each level). The rules themselves
// (matching, colours, rising floor, special balls, level end) live in their own modules below
// it, which include the state and never this header; the ones that score add their points
// through gameplay/level_score.h, and the core tells the game flow when the end tests have
// decided the level.
#pragma once

#include "gameplay/level_state.h"

// ---- Module life cycle (staged loading and program end) ----
// Loading stages; Init_3 runs once per ball colour 0..5.
void RODEDIZE_GAMEPLAY___Init_1();
void RODEDIZE_GAMEPLAY___Init_2();
void RODEDIZE_GAMEPLAY___Init_3(int i);
void RODEDIZE_GAMEPLAY___Init_4();
void RODEDIZE_GAMEPLAY___Init_5();
// Frees everything the stages loaded.
void RODEDIZE_GAMEPLAY___DeInit();
// The loading stages have run (the frame loop may start levels).
bool RODEDIZE_GAMEPLAY___IsInitted();

// ---- One level ----
// What the level needs to ask the game flow above it. The game registers the record at start;
// a missing record or member answers "nothing to do" / false.
struct strGameplayHooks
{
    bool (*pfnIsMenuOpen)();       // the in-game menu covers the level: the level waits
    void (*pfnUncoverAwardsWon)(); // a survival level ends: uncover the award signs it won
    void (*pfnLevelEnded)();       // the level has just been won or lost (the phase has left play)
};
void RODEDIZE_GAMEPLAY___SetHooks(const strGameplayHooks* pHooks);
// Starts a level from its parameters (null: nothing).
void RODEDIZE_GAMEPLAY___InitLevel(strGamePlayParameters* p);
// Ends the running level and releases what it holds.
void RODEDIZE_GAMEPLAY___DeInitLevel();
// A level is set up (false too when its parameters were refused).
bool RODEDIZE_GAMEPLAY___IsLevelInitted();
// One frame of play (dt is GameState.dFrameTime): 0 not initialised, 1 no level, 2 running, 4 over.
int RODEDIZE_GAMEPLAY___Update();
// Queues the level's sprites (nothing without a level).
void RODEDIZE_GAMEPLAY___Render();
// True when the level is won (phases 4 to 6).
bool RODEDIZE_GAMEPLAY___Code();
// A level is set up and has been won or lost (its end phases may still be running).
bool RODEDIZE_GAMEPLAY___HasEnded();
// The in-game menu may open only in calm play.
bool RODEDIZE_GAMEPLAY___AllowToCallInGameMenu();
// The in-game menu opens: the level dims to half and the shutter waits.
void RODEDIZE_GAMEPLAY___StartFadeOutForInGameMenu();
// The in-game menu closes: the level brightens and the shutter goes on.
void RODEDIZE_GAMEPLAY___StartFadeInFromInGameMenu();
// The window is being closed from outside: keep the running level in the save game; a level
// that has ended before its summary showed enters its result in the records now. False when a
// running level could not be saved.
bool RODEDIZE_GAMEPLAY___ExternalShutDown();

// ---- The update order ----
// The balls' share of one update: hanging, appearing, vanishing, falling, matching, the drop.
void Update_Kulki();
