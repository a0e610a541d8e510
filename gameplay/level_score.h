// The level's score: every rule that earns points (a vanishing ball, a group, a special ball, an
// empty column) adds them here, and this is where adventure points turn into lives.
#pragma once

// Adds points to the game and the level; every 4000 adventure points give a life.
void RODEDIZE_GAMEPLAY___AddScore(int n);
