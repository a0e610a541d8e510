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

// SymbolTerenY is the strip's top edge; InitSymbolTerenY stays BRAK_Y until the first SetY of a
// level.
int SymbolTerenY = 0;
int InitSymbolTerenY = -1;
uint32_t SymbolColor = 0xFFFFFFFF;

namespace {

const int BRAK_Y = -1;
const int TEREN_RENDER_ORDER = 22;
const char* const BRICK_FILE = "cegielki_tamo_01.bmp";

strTexture* g_pBar = nullptr;   // the strip, as wide as the well

strTexture* LoadWithMask(const char* szPlik)
{
    strTexture* t = rLoadTexture(szPlik);
    rAddAlphaMaskToTextureBMP(t);
    return t;
}

// One brick tile with its symbol carved in (darkened by the symbol picture).
strTexture* MakeTile(const strTexture* pBrick, int iSymbol)
{
    // The tile is a copy of the brick, darkened by the symbol picture csymbNN, where NN is
    // iSymbol+1 in two digits. That picture is freed at once.
    strTexture* t = rCreateBlankTexture(pBrick->iWidth, pBrick->iHeight);
    // If the blank texture could not be made, it is returned as it is. BuildBar skips tiles
    // without data.
    if (!t || !t->data)
        return t;
    memcpy(t->data, pBrick->data, sizeof(uint32_t) * pBrick->iWidth * pBrick->iHeight);
    char szPlik[64];
    snprintf(szPlik, sizeof(szPlik), "csymb%02d_46x46.bmp", iSymbol + 1);
    strTexture* pSymbol = rLoadTexture(szPlik);
    rDarkOneTextureWithAnother(t, pSymbol, 0, 0, false, 1.0);
    rDestroyTexture(&pSymbol);
    return t;
}

// The strip: the tiles laid row by row across the well, the symbols running on in sequence.
void BuildBar(int iSzerokosc)
{
    strTexture* pBrick = LoadWithMask(BRICK_FILE);
    if (!pBrick || !pBrick->data || iSzerokosc < 1)
    {
        rDestroyTexture(&pBrick);
        return;
    }
    strTexture* tiles[TEREN_SYMBOL_COUNT] = {};
    for (int i = 0; i < TEREN_SYMBOL_COUNT; ++i)
        tiles[i] = MakeTile(pBrick, i);
    const int tw = pBrick->iWidth;
    const int th = pBrick->iHeight;
    g_pBar = rCreateBlankTexture(iSzerokosc, TEREN_HEIGHT);
    if (g_pBar && g_pBar->data)
        for (int y = 0; y < TEREN_HEIGHT; ++y)
            for (int x = 0; x < iSzerokosc; ++x)
            {
                // Whole tiles per row times tile row, plus tile column, modulo 17, so each row
                // continues the symbol sequence. Example: width 460 and tile 46 give 10 per row;
                // pixel (100, 50) falls in row 1, column 2, which is tile 12.
                const strTexture* k = tiles[((iSzerokosc / tw) * (y / th) + x / tw) % TEREN_SYMBOL_COUNT];
                if (k && k->data)
                    g_pBar->data[y * iSzerokosc + x] = k->data[(y % th) * tw + x % tw];
            }
    // Only the strip is kept; the tiles and the brick are freed once their pixels are copied.
    for (strTexture*& k : tiles)
        rDestroyTexture(&k);
    rDestroyTexture(&pBrick);
    rSetRenderOrderIndex(g_pBar, TEREN_RENDER_ORDER);
    rUpdateTexture(g_pBar);
}

void ReportProgress()
{
    bool bArrived = false;
    double dProgress = SYMBOL_TEREN___Progress(&bArrived);
    GAME_HUD___SetIleDoKonca(dProgress, bArrived);
}

} // namespace

void SYMBOL_TEREN___Init(strGamePlayParameters* p)
{
    // Freeing first keeps a repeated Init from leaving the previous level's strip behind.
    SYMBOL_TEREN___DeInit();
    SymbolTerenY = 0;
    InitSymbolTerenY = BRAK_Y;
    SymbolColor = 0xFFFFFFFF;
    if (p)
        BuildBar(p->iSzerokoscStudni);
}

void SYMBOL_TEREN___DeInit()
{
    rDestroyTexture(&g_pBar);
    InitSymbolTerenY = BRAK_Y;
}

double SYMBOL_TEREN___Progress(bool* pArrived)
{
    // At or above y 580 the level counts as arrived. Otherwise the result is the share of the way
    // from the first y to 580. Example: first y 900 and now 740 give 1 − 160/320 = 0.5. No
    // recorded first y, or one already at the target, gives 0.
    if (SymbolTerenY <= TEREN_TARGET_Y)
    {
        if (pArrived)
            *pArrived = true;
        return 1.0;
    }
    if (pArrived)
        *pArrived = false;
    int iPath = InitSymbolTerenY - TEREN_TARGET_Y;
    if (iPath <= 0)
        return 0.0;
    return 1.0 - static_cast<double>(SymbolTerenY - TEREN_TARGET_Y) / iPath;
}

void SYMBOL_TEREN___SetY(int y)
{
    SymbolTerenY = y;
    TerenParticles___SetY(y);
    PROWADNICE_PARTICLES___SetParams(y, GamePlayParams.iLiniaY);
    // Only the first y of a level is kept; ResetToDown returns to it.
    if (InitSymbolTerenY == BRAK_Y)
        InitSymbolTerenY = y;
    ReportProgress();
}

int SYMBOL_TEREN___GetY()
{
    return SymbolTerenY;
}

void SYMBOL_TEREN___PodniesPoziom()
{
    // Screen y grows downward, so rising by one pixel is y − 1.
    SYMBOL_TEREN___SetY(SymbolTerenY - 1);
}

void SYMBOL_TEREN___ResetToDown()
{
    // Before any SetY there is no first y to go back to.
    if (InitSymbolTerenY != BRAK_Y)
        SYMBOL_TEREN___SetY(InitSymbolTerenY);
}

void SYMBOL_TEREN___SetColor(uint32_t dwColor)
{
    SymbolColor = dwColor;
}

void SYMBOL_TEREN___Render()
{
    if (!g_pBar)
        return;
    // In the won end phases the strip is drawn as 46-px flying bricks in place of the plain
    // picture.
    if (GameOver == SUKCES_CEGIELKI || GameOver == SUKCES_OKNO || GameOver == SUKCES_KONIEC)
    {
        TEREN_CEGIELKI___Render(g_pBar, TEREN_BRICK, TEREN_BRICK);
        return;
    }
    // The strip is centred on x 400, with its top at SymbolTerenY.
    rDrawSpriteAt(g_pBar, 400 - g_pBar->iWidth / 2, SymbolTerenY, SymbolColor);
}
