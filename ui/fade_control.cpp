// The fade pool, its modes and the black overlay.
#include "ui/fade_control.h"

#include <cstdio>

#include "engine/console.h"
#include "engine/graphics_device.h"
#include "engine/sprite.h"
#include "engine/texture.h"

// Opaque black in the texture's ARGB words. Render tints it with only an alpha, so the overlay
// always stays black.
static const uint32_t FADE_BLACK = 0xFF000000;

// Static storage, so every slot starts with bUsed zero. Create hands out pointers into this array,
// and Destroy frees a slot by running Init on it.
static strFadeControl g_FadeControls[MAX_FADE_CONTROLS];

void strFadeControl::Init()
{
    bUsed = 0;
    iMode = FADE_BRAK;
    iModeRendered = FADE_BRAK;
    dVisibility = 1.0;
    dFadeInSpeed = 1.0;
    dFadeOutSpeed = 1.0;
    dTargetVisibility = 0.0;
    pTexture = nullptr;
}

// Every public call checks this first, so a null pointer or a slot whose bUsed is cleared is
// ignored.
static bool FADE_Available(const strFadeControl* fc) { return fc && fc->bUsed; }

strFadeControl* FadeControl___Create()
{
    for (strFadeControl& fc : g_FadeControls)
    {
        if (fc.bUsed)
            continue;
        // Init runs before the texture is made so a reused slot carries nothing from its last
        // owner. bUsed is set only at the end, so any failure leaves the slot free.
        fc.Init();
        fc.pTexture = rCreateBlankTexture(2, 2);
        if (!fc.pTexture || !fc.pTexture->data)
        {
            rDestroyTexture(&fc.pTexture);
            Console.Print("INTERNAL ERROR in FadeControl___Create(): could not create texture!");
            return nullptr;
        }
        for (int i = 0; i < 4; ++i)
            fc.pTexture->data[i] = FADE_BLACK;
        snprintf(fc.pTexture->szName, sizeof(fc.pTexture->szName), "FadeControl");
        rUpdateTexture(fc.pTexture);
        fc.bUsed = 1;
        return &fc;
    }
    Console.Print("INTERNAL ERROR in FadeControl___Create(): MAX_FADE_CONTROLS exceeded!");
    return nullptr;
}

void FadeControl___Destroy(strFadeControl** pp)
{
    if (!pp || !*pp)
        return;
    // Init clears bUsed, which returns the slot to the pool. The caller's pointer is nulled so
    // later calls through it do nothing.
    rDestroyTexture(&(*pp)->pTexture);
    (*pp)->Init();
    *pp = nullptr;
}

void FadeControl___StartFadeIn(strFadeControl* fc, double dSpeed)
{
    if (!FADE_Available(fc))
        return;
    // Visibility is not reset, so a fade-in starts wherever the last mode left it. From 0 at speed
    // 0.5 it takes two seconds.
    fc->iMode = FADE_IN;
    fc->dFadeInSpeed = dSpeed;
}

void FadeControl___StartFadeOut(strFadeControl* fc, double dSpeed)
{
    if (!FADE_Available(fc))
        return;
    fc->iMode = FADE_OUT;
    fc->dFadeOutSpeed = dSpeed;
}

void FadeControl___StartFadeOutToConstant(strFadeControl* fc, double dSpeed, double dTarget)
{
    if (!FADE_Available(fc))
        return;
    fc->iMode = FADE_OUT_TO_CONSTANT;
    fc->dFadeOutSpeed = dSpeed;
    fc->dTargetVisibility = dTarget;
}

void FadeControl___SetVisibilityCoef(strFadeControl* fc, double v)
{
    if (!FADE_Available(fc))
        return;
    fc->iMode = FADE_CONSTANT;
    fc->dVisibility = v;
}

void FadeControl___Update(strFadeControl* fc, double dt)
{
    if (!FADE_Available(fc))
        return;
    // Speeds are visibility per second, multiplied by dt. Fading out from 1.0 at speed 2 with dt
    // 0.1 reaches 0.8; five frames later it passes below 0, is clamped and switches to
    // FADE_OUT_END. FADE_CONSTANT, FADE_BRAK and both end modes leave the state unchanged.
    switch (fc->iMode)
    {
    case FADE_IN:
        fc->dVisibility += fc->dFadeInSpeed * dt;
        if (fc->dVisibility > 1.0)
        {
            fc->dVisibility = 1.0;
            fc->iMode = FADE_IN_END;
        }
        break;
    case FADE_OUT:
        fc->dVisibility -= fc->dFadeOutSpeed * dt;
        if (fc->dVisibility < 0.0)
        {
            fc->dVisibility = 0.0;
            fc->iMode = FADE_OUT_END;
        }
        break;
    case FADE_OUT_TO_CONSTANT:
        fc->dVisibility -= fc->dFadeOutSpeed * dt;
        if (fc->dVisibility < fc->dTargetVisibility)
        {
            fc->dVisibility = fc->dTargetVisibility;
            fc->iMode = FADE_CONSTANT;
        }
        break;
    }
}

void FadeControl___Render(strFadeControl* fc)
{
    if (!FADE_Available(fc) || fc->iMode == FADE_BRAK || !fc->pTexture)
        return;
    // Alpha is the inverse of visibility: 1.0 gives 0 (no overlay), 0.5 gives 255 - 127 = 128, and
    // 0 gives 255 (solid black). The clamp covers values outside 0..1 set through
    // SetVisibilityCoef.
    int a = 255 - static_cast<int>(fc->dVisibility * 255.0);
    a = a < 0 ? 0 : (a > 255 ? 255 : a);
    rDrawSpriteRect(fc->pTexture, 0, 0, GRAPHICS_SCREEN_WIDTH, GRAPHICS_SCREEN_HEIGHT,
                    (static_cast<uint32_t>(a) << 24) | 0xFFFFFF);
    // Remembered so Is_FadeIn_or_FadeOut still reports the fade after Update has ended it, until
    // this draw records the end mode.
    fc->iModeRendered = fc->iMode;
}

bool FadeControl___Is_FadeIn_or_FadeOut(strFadeControl* fc)
{
    if (!FADE_Available(fc))
        return false;
    return fc->iMode == FADE_IN || fc->iMode == FADE_OUT || fc->iModeRendered == FADE_IN ||
           fc->iModeRendered == FADE_OUT;
}

void FadeControl___SetRenderOrderIndex(strFadeControl* fc, int iRenderOrder)
{
    if (FADE_Available(fc))
        rSetRenderOrderIndex(fc->pTexture, iRenderOrder);
}
