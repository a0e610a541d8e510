// Window borders: creation and the three shadow rings.
#include "ui/game_window_border.h"

#include "engine/memory_system.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "ui/interface_common_resources.h"

namespace {
// Render draws this many one-pixel rings, and ring k lies k + 1 pixels outside the rectangle.
const int BORDER_RINGS = 3;
const uint32_t RING_COLOURS[BORDER_RINGS] = {0xFF000000, 0x70000000, 0x26000000};
} // namespace

void strGameWindowBorderParams::Init()
{
    iType = 0;
    iX1 = iY1 = iX2 = iY2 = 0;
    iCornerRenderOrder = 0;
    iLineRenderOrder = 0;
}

void strGameWindowBorder::Init()
{
    strGameWindowBorderParams::Init();
    bVisible = 1;
    pWhiteTexture = nullptr;
    for (strTexture*& t : pCorners)
        t = nullptr;
}

strGameWindowBorder* GAMEWINDOWBORDER___Create(strGameWindowBorderParams* pParams)
{
    if (!pParams)
        return nullptr;
    strGameWindowBorder* p =
        static_cast<strGameWindowBorder*>(rMEMORY_SYSTEM___new(sizeof(strGameWindowBorder), "strGameWindowBorder"));
    if (!p)
        return nullptr;
    // Init runs first so the fields beyond the parameters start set; the copy below then
    // overwrites only the parameter part.
    p->Init();
    static_cast<strGameWindowBorderParams&>(*p) = *pParams;
    // If this fails the pointer stays null and Render draws nothing; every ring is this one
    // texture stretched and tinted.
    p->pWhiteTexture = INTERFACE_COMMON_RESOURCES___CreateSolidTexture(2, 2, 0xFFFFFFFF, p->iLineRenderOrder);
    return p;
}

void GAMEWINDOWBORDER___SetVisiblity(strGameWindowBorder* p, bool bVisible)
{
    if (p)
        p->bVisible = bVisible;
}

void GAMEWINDOWBORDER___Update(strGameWindowBorder*) {}

void GAMEWINDOWBORDER___Render(strGameWindowBorder* p)
{
    if (!p || !p->bVisible || !p->pWhiteTexture)
        return;
    strTexture* t = p->pWhiteTexture;
    const int w = p->iX2 - p->iX1, h = p->iY2 - p->iY1;
    for (int k = 0; k < BORDER_RINGS; ++k)
    {
        const uint32_t c = RING_COLOURS[k];
        // The side columns cover the full height plus the corners, while the top and bottom rows
        // cover only the width between them, so no pixel is blended twice. For (10,10)-(19,14),
        // ring 0 draws columns x 9 and 20 over y 9..15 and rows y 9 and 15 over x 10..19; ring 2
        // draws columns x 7 and 22 over y 7..17 and rows over x 8..21.
        rDrawSpriteRect(t, p->iX1 - k - 1, p->iY1 - k - 1, 1, h + 2 * k + 3, c);
        rDrawSpriteRect(t, p->iX2 + k + 1, p->iY1 - k - 1, 1, h + 2 * k + 3, c);
        rDrawSpriteRect(t, p->iX1 - k, p->iY1 - k - 1, w + 2 * k + 1, 1, c);
        rDrawSpriteRect(t, p->iX1 - k, p->iY2 + k + 1, w + 2 * k + 1, 1, c);
    }
}

void GAMEWINDOWBORDER___Destroy(strGameWindowBorder** pp)
{
    if (!pp || !*pp)
        return;
    rDestroyTexture(&(*pp)->pWhiteTexture);
    for (strTexture*& t : (*pp)->pCorners)
        rDestroyTexture(&t);
    rMEMORY_SYSTEM___delete(pp);
}
