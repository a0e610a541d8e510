// The success ring. Its particles arrive with the particle system; the switch is kept now.
#include "gameplay/level_success_effect.h"

static bool g_bActive = false;

void LEVEL_SUCCESS_EFFECT___Init() {}
void LEVEL_SUCCESS_EFFECT___DeInit() { g_bActive = false; }
void LEVEL_SUCCESS_EFFECT___ON() { g_bActive = true; }
void LEVEL_SUCCESS_EFFECT___OFF() { g_bActive = false; }
void LEVEL_SUCCESS_EFFECT___Update(double) {}
void LEVEL_SUCCESS_EFFECT___Render() {}
