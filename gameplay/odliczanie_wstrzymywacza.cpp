// Stop countdown display. The gauge, rings and sparks arrive with the effects work; the state
// the gameplay sets is kept now.
#include "gameplay/odliczanie_wstrzymywacza.h"

static int g_iState = ODLICZANIE_OFF;
static int g_iKulkaX = 0, g_iKulkaY = 0;

void ODLICZANIE_WSTRZYMYWACZA___Init() {}
void ODLICZANIE_WSTRZYMYWACZA___DeInit() {}
void ODLICZANIE_WSTRZYMYWACZA___Reset() { g_iState = ODLICZANIE_OFF; }

void ODLICZANIE_WSTRZYMYWACZA___NaznaczKulke(int x, int y, int, bool)
{
    g_iState = ODLICZANIE_NAZNACZONA;
    ODLICZANIE_WSTRZYMYWACZA___SetPositionNaznaczonejKulki(x, y);
}

void ODLICZANIE_WSTRZYMYWACZA___SetPositionNaznaczonejKulki(int x, int y)
{
    g_iKulkaX = x;
    g_iKulkaY = y;
}

void ODLICZANIE_WSTRZYMYWACZA___StartCounting(double, int x, int y)
{
    g_iState = ODLICZANIE_SLAD;
    ODLICZANIE_WSTRZYMYWACZA___SetPositionNaznaczonejKulki(x, y);
}

void ODLICZANIE_WSTRZYMYWACZA___FinishCounting()
{
    if (g_iState == ODLICZANIE_SLAD || g_iState == ODLICZANIE_LICZY)
        g_iState = ODLICZANIE_ZANIKA;
}

void ODLICZANIE_WSTRZYMYWACZA___Update(double) {}
void ODLICZANIE_WSTRZYMYWACZA___Render() {}

int ODLICZANIE_WSTRZYMYWACZA___Stan() { return g_iState; }
