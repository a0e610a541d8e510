// Level particles. They emit into the particle pool, which arrives with its own work; the
// level's background number is kept now.
#include "gameplay/gameplay_particles.h"

#include "gameplay/levels_params.h"

static int g_iLevelTloCode = -1;
static bool g_bLevelSuccess = false;

void GAMEPLAY_PARTICLES___Init() {}
void GAMEPLAY_PARTICLES___DeInit() {}

void GAMEPLAY_PARTICLES___Level_Init(const char* szPlikTla, int, int)
{
    g_iLevelTloCode = PodajNumerPrzypisanyNazwiePlikuZGrafika(szPlikTla);
    g_bLevelSuccess = false;
}

void GAMEPLAY_PARTICLES___SetLevelSuccess() { g_bLevelSuccess = true; }
void GAMEPLAY_PARTICLES___Update() {}
void GAMEPLAY_PARTICLES___Render() {}
