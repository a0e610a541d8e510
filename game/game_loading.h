// Staged loading: the two large packs a slice per frame, then the module steps the title needs
// one step per frame, so the loading screen keeps moving; the rest of the module steps load
// behind the title once it offers "click here to play".
#pragma once

// True until the player clicks through the loading screen.
extern bool bLoadingResources;
extern int LoadingIteration;
extern double dLoadingCoef;

// One step of the staged loading up to the title's last step; true while work remains.
bool GAME_Load_And_Init();
// One module step of those that load behind the waiting title; true while work remains.
bool GAME_LOADING___LoadBehindTitle();
// Runs every step still to load, the title's and those behind it, at once.
void GAME_LOADING___FinishAll();
// For tests: what a module step runs (null: the module table's step).
void GAME_LOADING___SetModuleStepRunner(void (*pfnRunStep)(int iStep));
