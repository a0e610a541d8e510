// The screen frame: the picture's outer 32 px copied into four strip textures, so the middle of
// the picture never costs a texture.
#include "menus/obramowka.h"

#include "engine/console.h"
#include "engine/graphics_device.h"
#include "engine/sprite.h"
#include "engine/texture.h"

namespace {

const char* const PLIK_RAMKI = "ramka_screen_2.bmp";
const int PASKI = 4;
const int W = GRAPHICS_SCREEN_WIDTH, H = GRAPHICS_SCREEN_HEIGHT, G = OBRAMOWKA_GRUBOSC;

// Where each strip comes from in the picture and where it is drawn (the same place).
struct strPasek
{
    int x, y, w, h;
};
const strPasek PASKI_RAMKI[PASKI] = {
    {0, 0, W, G}, {0, H - G, W, G}, {0, G, G, H - 2 * G}, {W - G, G, G, H - 2 * G}};

strTexture* g_pPaski[PASKI] = {};

strTexture* WytnijPasek(const strTexture* pObraz, const strPasek& p)
{
    strTexture* t = rCreateBlankTexture(p.w, p.h);
    if (!t)
        return nullptr;
    for (int iy = 0; iy < p.h; ++iy)
        for (int ix = 0; ix < p.w; ++ix)
        {
            const int sx = p.x + ix, sy = p.y + iy;
            if (sx < 0 || sy < 0 || sx >= pObraz->iWidth || sy >= pObraz->iHeight)
            {
                Console.Print("INTERNAL ERROR in OBRAMOWKA___Init(): bad x or y");
                continue;
            }
            t->data[iy * p.w + ix] = pObraz->data[sy * pObraz->iWidth + sx];
        }
    rSetRenderOrderIndex(t, OBRAMOWKA_RENDER_ORDER);
    rUpdateTexture(t);
    return t;
}

} // namespace

void OBRAMOWKA___Init()
{
    OBRAMOWKA___DeInit();
    strTexture* pObraz = rLoadTexture(PLIK_RAMKI);
    if (!pObraz || !pObraz->data)
    {
        rDestroyTexture(&pObraz);
        return;
    }
    rAddAlphaMaskToTextureBMP(pObraz);
    for (int i = 0; i < PASKI; ++i)
        g_pPaski[i] = WytnijPasek(pObraz, PASKI_RAMKI[i]);
    rDestroyTexture(&pObraz);
}

void OBRAMOWKA___DeInit()
{
    for (strTexture*& t : g_pPaski)
        rDestroyTexture(&t);
}

void OBRAMOWKA___Render()
{
    for (int i = 0; i < PASKI; ++i)
    {
        if (!g_pPaski[i])
            continue;
        strDrawSpriteParams s;
        s.Init();
        s.pTexture = g_pPaski[i];
        s.iX = PASKI_RAMKI[i].x;
        s.iY = PASKI_RAMKI[i].y;
        rDrawSprite(&s);
    }
}

strTexture* OBRAMOWKA___Pasek(int i) { return i >= 0 && i < PASKI ? g_pPaski[i] : nullptr; }
