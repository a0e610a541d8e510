// The terrain strip under the guard row.
#include "gameplay/symbol_teren.h"

#include "gameplay/prowadnice_particles.h"
#include "gameplay/teren_particles.h"
#include "menus/game_hud.h"

int SymbolTerenY = 0;
int InitSymbolTerenY = -1;
uint32_t SymbolColor = 0xFFFFFFFF;

namespace {

const int BRAK_Y = -1;

void ZglosPostep()
{
    bool bDotarl = false;
    double dPostep = SYMBOL_TEREN___Postep(&bDotarl);
    GAME_HUD___SetIleDoKonca(dPostep, bDotarl);
}

} // namespace

void SYMBOL_TEREN___Init(strGamePlayParameters* p)
{
    (void)p;
    SymbolTerenY = 0;
    InitSymbolTerenY = BRAK_Y;
    SymbolColor = 0xFFFFFFFF;
}

void SYMBOL_TEREN___DeInit()
{
    InitSymbolTerenY = BRAK_Y;
}

double SYMBOL_TEREN___Postep(bool* pDotarl)
{
    if (SymbolTerenY <= TEREN_CEL_Y)
    {
        if (pDotarl)
            *pDotarl = true;
        return 1.0;
    }
    if (pDotarl)
        *pDotarl = false;
    int iDroga = InitSymbolTerenY - TEREN_CEL_Y;
    if (iDroga <= 0)
        return 0.0;
    return 1.0 - static_cast<double>(SymbolTerenY - TEREN_CEL_Y) / iDroga;
}

void SYMBOL_TEREN___SetY(int y)
{
    SymbolTerenY = y;
    TerenParticles___SetY(y);
    PROWADNICE_PARTICLES___SetParams(y, GamePlayParams.iLiniaY);
    if (InitSymbolTerenY == BRAK_Y)
        InitSymbolTerenY = y;
    ZglosPostep();
}

int SYMBOL_TEREN___GetY()
{
    return SymbolTerenY;
}

void SYMBOL_TEREN___PodniesPoziom()
{
    SYMBOL_TEREN___SetY(SymbolTerenY - 1);
}

void SYMBOL_TEREN___ResetToDown()
{
    if (InitSymbolTerenY != BRAK_Y)
        SYMBOL_TEREN___SetY(InitSymbolTerenY);
}

void SYMBOL_TEREN___SetColor(uint32_t dwColor)
{
    SymbolColor = dwColor;
}

void SYMBOL_TEREN___Render()
{
}
