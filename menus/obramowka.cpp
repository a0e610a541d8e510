// The screen frame: the picture's outer 32 px copied into four strip textures, so the middle of
// the picture never costs a texture.
#include "menus/obramowka.h"

#include "engine/console.h"
#include "engine/graphics_device.h"
#include "engine/sprite.h"
#include "engine/texture.h"

namespace {

const char* const FRAME_FILE = "ramka_screen_2.bmp";
const int BARS = 4;
const int W = GRAPHICS_SCREEN_WIDTH, H = GRAPHICS_SCREEN_HEIGHT, G = OBRAMOWKA_THICKNESS;

// Where each strip comes from in the picture and where it is drawn (the same place).
struct strBar
{
    int x, y, w, h;
};
const strBar BARS_FRAMES[BARS] = {
    {0, 0, W, G}, {0, H - G, W, G}, {0, G, G, H - 2 * G}, {W - G, G, G, H - 2 * G}};

strTexture* g_pBars[BARS] = {};

strTexture* CutBar(const strTexture* pPicture, const strBar& p)
{
    strTexture* t = rCreateBlankTexture(p.w, p.h);
    if (!t)
        return nullptr;
    for (int iy = 0; iy < p.h; ++iy)
        for (int ix = 0; ix < p.w; ++ix)
        {
            const int sx = p.x + ix, sy = p.y + iy;
            if (sx < 0 || sy < 0 || sx >= pPicture->iWidth || sy >= pPicture->iHeight)
            {
                Console.Print("INTERNAL ERROR in OBRAMOWKA___Init(): bad x or y");
                continue;
            }
            t->data[iy * p.w + ix] = pPicture->data[sy * pPicture->iWidth + sx];
        }
    rSetRenderOrderIndex(t, OBRAMOWKA_RENDER_ORDER);
    rUpdateTexture(t);
    return t;
}

} // namespace

void OBRAMOWKA___Init()
{
    OBRAMOWKA___DeInit();
    strTexture* pPicture = rLoadTexture(FRAME_FILE);
    if (!pPicture || !pPicture->data)
    {
        rDestroyTexture(&pPicture);
        return;
    }
    rAddAlphaMaskToTextureBMP(pPicture);
    for (int i = 0; i < BARS; ++i)
        g_pBars[i] = CutBar(pPicture, BARS_FRAMES[i]);
    rDestroyTexture(&pPicture);
}

void OBRAMOWKA___DeInit()
{
    for (strTexture*& t : g_pBars)
        rDestroyTexture(&t);
}

void OBRAMOWKA___Render()
{
    for (int i = 0; i < BARS; ++i)
    {
        rDrawSpriteAt(g_pBars[i], BARS_FRAMES[i].x, BARS_FRAMES[i].y, SPRITE_WHITE);
    }
}

strTexture* OBRAMOWKA___Bar(int i) { return i >= 0 && i < BARS ? g_pBars[i] : nullptr; }
