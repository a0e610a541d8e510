// The terrain strip breaking into bricks.
#include "gameplay/teren_cegielki.h"

#include <cmath>

#include "engine/random.h"
#include "engine/sprite.h"

strCegielkaTerenu TablicaCegielek[MAX_CEGIELEK];

namespace {

const int DOL_EKRANU = 600;
const int SRODEK_X = 400;
const double PREDKOSC = 500.0;            // px/s, scaled by 0.5..1
const int PREDKOSC_LOSOWANIE = 500;
const double OBROT_MIN = 14.0;            // rad/s
const double OBROT_ZAKRES = 5.0;
const int OBROT_LOSOWANIE = 1000;

double LosowaPredkosc()
{
    return PREDKOSC * (PREDKOSC_LOSOWANIE + RANDOM___Next() % PREDKOSC_LOSOWANIE) / 1000.0;
}

} // namespace

void strCegielkaTerenu::Init()
{
    bAktywna = false;
    iX = iY = 0;
    dVX = dVY = 0.0;
    dKat = 0.0;
    dPredkoscKatowa = 0.0;
}

void TEREN_CEGIELKI___Init()
{
    for (strCegielkaTerenu& c : TablicaCegielek)
        c.Init();
}

void TEREN_CEGIELKI___SetParams(int iKolumn, int iTerenY, int w, int h)
{
    TEREN_CEGIELKI___Init();
    for (int r = 0; r < CEGIELKI_WIERSZY; ++r)
        for (int k = 0; k < CEGIELKI_KOLUMN; ++k)
        {
            int y = iTerenY + r * h;
            if (y > DOL_EKRANU || k >= iKolumn)
                continue;
            strCegielkaTerenu& c = TablicaCegielek[r * CEGIELKI_KOLUMN + k];
            c.bAktywna = true;
            c.iX = k * w + SRODEK_X - iKolumn * w / 2;
            c.iY = y;
            c.dVX = LosowaPredkosc();
            if (RANDOM___Next() & 1)
                c.dVX = -c.dVX;
            c.dVY = LosowaPredkosc();
            c.dPredkoscKatowa = OBROT_MIN + OBROT_ZAKRES * (RANDOM___Next() % OBROT_LOSOWANIE) / 1000.0;
        }
}

void TEREN_CEGIELKI___Update(double dt)
{
    for (strCegielkaTerenu& c : TablicaCegielek)
    {
        if (!c.bAktywna)
            continue;
        c.iX += static_cast<int>(std::floor(c.dVX * dt));
        c.iY += static_cast<int>(std::floor(c.dVY * dt));
        c.dKat += c.dPredkoscKatowa * dt;
    }
}

int TEREN_CEGIELKI___IleAktywnych()
{
    int n = 0;
    for (const strCegielkaTerenu& c : TablicaCegielek)
        n += c.bAktywna;
    return n;
}

void TEREN_CEGIELKI___Render(strTexture* pPasek, int w, int h)
{
    if (!pPasek)
        return;
    for (int i = 0; i < MAX_CEGIELEK; ++i)
    {
        const strCegielkaTerenu& c = TablicaCegielek[i];
        if (!c.bAktywna)
            continue;
        strDrawSpriteParams sp;
        sp.Init();
        sp.pTexture = pPasek;
        sp.iX = c.iX;
        sp.iY = c.iY;
        sp.iWidth = w;
        sp.iHeight = h;
        sp.iSrcX = (i % CEGIELKI_KOLUMN) * w;
        sp.iSrcY = (i / CEGIELKI_KOLUMN) * h;
        sp.iSrcWidth = w;
        sp.iSrcHeight = h;
        sp.bTransform = true;
        sp.dAngle = c.dKat;
        sp.dPivotX = c.iX + w / 2.0;
        sp.dPivotY = c.iY + h / 2.0;
        sp.dXScale = 1.0;
        sp.dYScale = 1.0;
        rDrawSprite(&sp);
    }
}
