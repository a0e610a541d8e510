// Danger marks per column. The sparks arrive with the particle system; the marks are kept now.
#include "gameplay/prowadnice_zagrozenie.h"

#include "gameplay/level_state.h"

static int g_iZagrozenieActive[MAX_PROWADNIC];
static int g_iGranicaY = 0;

static bool ZAGROZENIE_Poprawna(int c) { return c >= 0 && c < MAX_PROWADNIC; }

void PROWADNICE_ZAGROZENIE___Init() { PROWADNICE_ZAGROZENIE___Reset(); }
void PROWADNICE_ZAGROZENIE___DeInit() {}
void PROWADNICE_ZAGROZENIE___Reset() { PROWADNICE_ZAGROZENIE___WylaczWszystkieZagrozenia(); }
void PROWADNICE_ZAGROZENIE___SetParams(int iLiniaY) { g_iGranicaY = iLiniaY; }

void PROWADNICE_ZAGROZENIE___WlaczZagrozenie(int c)
{
    if (ZAGROZENIE_Poprawna(c) && g_iZagrozenieActive[c] == ZAGROZENIE_BRAK)
        g_iZagrozenieActive[c] = ZAGROZENIE_OSTRZEZENIE;
}

void PROWADNICE_ZAGROZENIE___WylaczWszystkieZagrozenia()
{
    for (int& i : g_iZagrozenieActive)
        i = ZAGROZENIE_BRAK;
}

void PROWADNICE_ZAGROZENIE___GameOver(int c)
{
    if (ZAGROZENIE_Poprawna(c))
        g_iZagrozenieActive[c] = ZAGROZENIE_PORAZKA;
}

int PROWADNICE_ZAGROZENIE___Stan(int c) { return ZAGROZENIE_Poprawna(c) ? g_iZagrozenieActive[c] : ZAGROZENIE_BRAK; }

void PROWADNICE_ZAGROZENIE___Update(double) {}
void PROWADNICE_ZAGROZENIE___Render() {}
