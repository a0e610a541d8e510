// Staged loading: the two large packs a slice per frame, then every game module's set-up one
// step per frame, so the loading screen keeps moving.
#pragma once

// True until the player clicks through the loading screen.
extern bool bLoadingResources;
extern int LoadingIteration;
extern double dLoadingCoef;

// One step of the staged loading; true while work remains.
bool GAME_Load_And_Init();
// For tests: what a module step runs (null: the module table's step).
void GAME_LOADING___SetModuleStepRunner(void (*pfnRunStep)(int iStep));
