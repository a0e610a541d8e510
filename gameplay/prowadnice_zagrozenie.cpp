// Danger marks per column. The sparks arrive with the particle system; the marks, the line and
// each column's spark countdown are kept now, and saved with the level.
#include "gameplay/prowadnice_zagrozenie.h"

#include "gameplay/effects_save.h"
#include "gameplay/level_state.h"

#include <cstdint>

namespace {
// The longest wait between two sparks of a marked column (a warning's; a failure sparks faster).
const double ZAGROZENIE_ODSTEP_ISKIER = 0.06;

struct strStan
{
    int32_t iZagrozenieActive[MAX_PROWADNIC];
    double dNextParticleTime[MAX_PROWADNIC]; // each column's countdown to its next spark
    int32_t GranicaY;
};
strStan g = {};

bool ZAGROZENIE_Poprawna(int c) { return c >= 0 && c < MAX_PROWADNIC; }
} // namespace

void PROWADNICE_ZAGROZENIE___Init() { PROWADNICE_ZAGROZENIE___Reset(); }
void PROWADNICE_ZAGROZENIE___DeInit() {}

void PROWADNICE_ZAGROZENIE___Reset()
{
    PROWADNICE_ZAGROZENIE___WylaczWszystkieZagrozenia();
    for (double& d : g.dNextParticleTime)
        d = 0.0;
}

void PROWADNICE_ZAGROZENIE___SetParams(int iLiniaY) { g.GranicaY = iLiniaY; }

void PROWADNICE_ZAGROZENIE___WlaczZagrozenie(int c)
{
    if (ZAGROZENIE_Poprawna(c) && g.iZagrozenieActive[c] == ZAGROZENIE_BRAK)
        g.iZagrozenieActive[c] = ZAGROZENIE_OSTRZEZENIE;
}

void PROWADNICE_ZAGROZENIE___WylaczWszystkieZagrozenia()
{
    for (int32_t& i : g.iZagrozenieActive)
        i = ZAGROZENIE_BRAK;
}

void PROWADNICE_ZAGROZENIE___GameOver(int c)
{
    if (ZAGROZENIE_Poprawna(c))
        g.iZagrozenieActive[c] = ZAGROZENIE_PORAZKA;
}

int PROWADNICE_ZAGROZENIE___Stan(int c) { return ZAGROZENIE_Poprawna(c) ? g.iZagrozenieActive[c] : ZAGROZENIE_BRAK; }

void PROWADNICE_ZAGROZENIE___Update(double) {}
void PROWADNICE_ZAGROZENIE___Render() {}

bool PROWADNICE_ZAGROZENIE___SaveGame(int iMode, char* pBuffer, int* piPosition, int iCapacity)
{
    strBlokEfektu b;
    if (!EFFECTS_SAVE___Begin(&b, iMode, pBuffer, piPosition, iCapacity))
        return false;
    strStan s = g;
    for (int32_t& i : s.iZagrozenieActive)
        EFFECTS_SAVE___Int(&b, &i, ZAGROZENIE_BRAK, ZAGROZENIE_PORAZKA);
    for (double& d : s.dNextParticleTime)
        EFFECTS_SAVE___LiczbaWZakresie(&b, &d, 0.0, ZAGROZENIE_ODSTEP_ISKIER);
    EFFECTS_SAVE___Int(&b, &s.GranicaY, -EFFECTS_SAVE_MAX_POZYCJA, EFFECTS_SAVE_MAX_POZYCJA);
    if (!EFFECTS_SAVE___End(&b, PROWADNICE_ZAGROZENIE_SAVE_BYTES, "PROWADNICE_ZAGROZENIE___SaveGame()"))
        return false;
    if (EFFECTS_SAVE___Odczyt(&b))
        g = s;
    return true;
}
