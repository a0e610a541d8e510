// The heads-up display. Its picture arrives with the HUD work; what gameplay hands it and the
// MENU button's place are kept now.
#include "gameplay/game_hud.h"

#include <cstdio>

#include "engine/input.h"

static const int HUD_TYTUL_SIZE = 32;

static bool g_bLevelIsEndless = false;
static bool g_bMenuButtonShown = false;
static bool g_bRequestForInGameMenu = false;
static char g_szTytulLevelu[HUD_TYTUL_SIZE];
static double g_dIleDoKonca = 0.0;
static bool g_bKoniec = false;
static double g_dTime = 0.0;

void GAME_HUD___Init() {}
void GAME_HUD___DeInit() {}
void GAME_HUD___Update(double) {}
void GAME_HUD___Render() {}

void GAME_HUD___SetParams(bool bEndless)
{
    g_bLevelIsEndless = bEndless;
    g_bMenuButtonShown = true;
}

void GAME_HUD___GoAway() { g_bMenuButtonShown = false; }

void GAME_HUD___SetTytulLevelu(const char* szTytul)
{
    snprintf(g_szTytulLevelu, sizeof(g_szTytulLevelu), "%s", szTytul ? szTytul : "");
}

const char* GAME_HUD___GetTytulLevelu() { return g_szTytulLevelu; }

void GAME_HUD___SetIleDoKonca(double dFraction, bool bEnd)
{
    if (dFraction < 0.0)
        dFraction = 0.0;
    if (dFraction > 1.0)
        dFraction = 1.0;
    g_dIleDoKonca = dFraction;
    g_bKoniec = bEnd;
}

void GAME_HUD___SetGamePlayTime(double dSeconds) { g_dTime = dSeconds; }
bool GAME_HUD___RequestForInGameMenu() { return g_bRequestForInGameMenu; }
void GAME_HUD___ClearRequestForInGameMenu() { g_bRequestForInGameMenu = false; }

bool GAME_HUD___MouseOver()
{
    return g_bMenuButtonShown && rMousePosX >= HUD_MENU_X1 && rMousePosX <= HUD_MENU_X2 &&
           rMousePosY >= HUD_MENU_Y1 && rMousePosY <= HUD_MENU_Y2;
}
