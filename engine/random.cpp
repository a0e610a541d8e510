// The game's single random-number source (a linear congruential generator, rand()-compatible range).
#include "engine/random.h"

namespace {
uint32_t g_uiState = 1;
// Every call to RANDOM___Next counts, scripted ones included; only RANDOM___Seed resets the count.
uint64_t g_uiDraws = 0;
const int* g_pScript = nullptr;
int g_iScriptCount = 0;
int g_iScriptPos = 0;

const uint32_t LCG_MULTIPLIER = 214013u;
const uint32_t LCG_INCREMENT = 2531011u;
} // namespace

void RANDOM___Seed(uint32_t uiSeed)
{
    g_uiState = uiSeed;
    g_uiDraws = 0;
}

int RANDOM___Next()
{
    ++g_uiDraws;
    // Script values are returned as given, without a check against 0..32767, and leave the state
    // untouched, so the generator carries on from where it was once the script runs out.
    if (g_pScript && g_iScriptPos < g_iScriptCount)
        return g_pScript[g_iScriptPos++];
    g_uiState = g_uiState * LCG_MULTIPLIER + LCG_INCREMENT;
    // Unsigned 32-bit wraparound gives the modulus; from seed 1 the state becomes 2745024, and
    // 2745024 >> 16 gives a first draw of 41.
    return static_cast<int>((g_uiState >> 16) & RANDOM_MAX);
}

uint64_t RANDOM___DrawCount()
{
    return g_uiDraws;
}

void RANDOM___SetScript(const int* pValues, int iCount)
{
    g_pScript = pValues;
    g_iScriptCount = iCount > 0 ? iCount : 0;
    g_iScriptPos = 0;
}

void RANDOM___ClearScript()
{
    g_pScript = nullptr;
    g_iScriptCount = 0;
    g_iScriptPos = 0;
}
