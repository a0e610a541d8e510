// Every random draw of the game goes through here, so a run can be replayed from its seed
// and tests can script or count the draws. Same range and sequence as the classic C rand().
#pragma once
#include <cstdint>

const int RANDOM_MAX = 32767;

// Seeds the generator (the game does this once at start-up, from the monotonic clock).
void RANDOM___Seed(uint32_t uiSeed);
// Next value in 0..32767.
int RANDOM___Next();
// How many draws have been made since the last seed.
uint64_t RANDOM___DrawCount();

// Test hook: while a script is set, draws return its values in order (then fall back to the generator).
void RANDOM___SetScript(const int* pValues, int iCount);
void RANDOM___ClearScript();
