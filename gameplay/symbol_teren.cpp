// The terrain strip under the guard row.
#include "gameplay/symbol_teren.h"

#include <cstdio>
#include <cstring>

#include "engine/sprite.h"
#include "engine/texture.h"
#include "gameplay/prowadnice_particles.h"
#include "gameplay/teren_cegielki.h"
#include "gameplay/teren_particles.h"
#include "ui/generated_textures.h"
#include "gameplay/game_hud.h"

int SymbolTerenY = 0;
int InitSymbolTerenY = -1;
uint32_t SymbolColor = 0xFFFFFFFF;

namespace {

const int BRAK_Y = -1;
const int TEREN_RENDER_ORDER = 22;
const char* const PLIK_CEGLY = "cegielki_tamo_01.bmp";

strTexture* g_pPasek = nullptr;   // the strip, as wide as the well

strTexture* ZaladujZMaska(const char* szPlik)
{
    strTexture* t = rLoadTexture(szPlik);
    rAddAlphaMaskToTextureBMP(t);
    return t;
}

// One brick tile with its symbol carved in (darkened by the symbol picture).
strTexture* ZrobKafel(const strTexture* pCegla, int iSymbol)
{
    strTexture* t = rCreateBlankTexture(pCegla->iWidth, pCegla->iHeight);
    if (!t || !t->data)
        return t;
    memcpy(t->data, pCegla->data, sizeof(uint32_t) * pCegla->iWidth * pCegla->iHeight);
    char szPlik[64];
    snprintf(szPlik, sizeof(szPlik), "csymb%02d_46x46.bmp", iSymbol + 1);
    strTexture* pSymbol = rLoadTexture(szPlik);
    rDarkOneTextureWithAnother(t, pSymbol, 0, 0, false, 1.0);
    rDestroyTexture(&pSymbol);
    return t;
}

// The strip: the tiles laid row by row across the well, the symbols running on in sequence.
void ZbudujPasek(int iSzerokosc)
{
    strTexture* pCegla = ZaladujZMaska(PLIK_CEGLY);
    if (!pCegla || !pCegla->data || iSzerokosc < 1)
    {
        rDestroyTexture(&pCegla);
        return;
    }
    strTexture* kafle[TEREN_ILOSC_SYMBOLI] = {};
    for (int i = 0; i < TEREN_ILOSC_SYMBOLI; ++i)
        kafle[i] = ZrobKafel(pCegla, i);
    const int tw = pCegla->iWidth;
    const int th = pCegla->iHeight;
    g_pPasek = rCreateBlankTexture(iSzerokosc, TEREN_WYSOKOSC);
    if (g_pPasek && g_pPasek->data)
        for (int y = 0; y < TEREN_WYSOKOSC; ++y)
            for (int x = 0; x < iSzerokosc; ++x)
            {
                const strTexture* k = kafle[((iSzerokosc / tw) * (y / th) + x / tw) % TEREN_ILOSC_SYMBOLI];
                if (k && k->data)
                    g_pPasek->data[y * iSzerokosc + x] = k->data[(y % th) * tw + x % tw];
            }
    for (strTexture*& k : kafle)
        rDestroyTexture(&k);
    rDestroyTexture(&pCegla);
    rSetRenderOrderIndex(g_pPasek, TEREN_RENDER_ORDER);
    rUpdateTexture(g_pPasek);
}

void ZglosPostep()
{
    bool bDotarl = false;
    double dPostep = SYMBOL_TEREN___Postep(&bDotarl);
    GAME_HUD___SetIleDoKonca(dPostep, bDotarl);
}

} // namespace

void SYMBOL_TEREN___Init(strGamePlayParameters* p)
{
    SYMBOL_TEREN___DeInit();
    SymbolTerenY = 0;
    InitSymbolTerenY = BRAK_Y;
    SymbolColor = 0xFFFFFFFF;
    if (p)
        ZbudujPasek(p->iSzerokoscStudni);
}

void SYMBOL_TEREN___DeInit()
{
    rDestroyTexture(&g_pPasek);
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
    if (!g_pPasek)
        return;
    if (GameOver == SUKCES_CEGIELKI || GameOver == SUKCES_OKNO || GameOver == SUKCES_KONIEC)
    {
        TEREN_CEGIELKI___Render(g_pPasek, TEREN_CEGIELKA, TEREN_CEGIELKA);
        return;
    }
    strDrawSpriteParams sp;
    sp.Init();
    sp.pTexture = g_pPasek;
    sp.iX = 400 - g_pPasek->iWidth / 2;
    sp.iY = SymbolTerenY;
    sp.dwColor = SymbolColor;
    rDrawSprite(&sp);
}
