// The main menu's backdrop.
#include "menus/menu_backdrop.h"

#include "engine/file_system.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "engine/version.h"
#include "menus/picture_files.h"
#include "menus/plomienie_particles.h"
#include "ui/fade_control.h"
#include "ui/font.h"
#include "ui/menu_widgets.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {
// Render order indexes passed to the loads and to the fade. The fade has the largest, the
// background the smallest.
const int ORDER_BACKGROUND = 100, ORDER_ADDITIVE = 101, ORDER_TEXT = 109, ORDER_FADE = 120;
// Passed to FadeControl as speeds: fading in runs 30 times as fast as fading out (6.0 / 0.2).
const double FADE_IN_SPEED = 6.0, FADE_OUT_SPEED = 0.2;
// Bottom of the pages: the maker's logo, the version in the corner, two optional pictures.
const int MAKER_LOGO_TOP = 545;
// RenderVersion starts the half-size text at VERSION_RIGHT minus half its texture width, so the
// text ends at this x.
const int VERSION_RIGHT = 785, VERSION_TOP = 570;
const double VERSION_SCALE = 0.5;
const int MMLOGO1_CX = 193, MMLOGO1_CY = 552, MMLOGO2_CX = 607, MMLOGO2_CY = 551;
// Glow phase gained per unit of dt. Update wraps the phase at TWO_PI.
const double FLICKER_RATE = 4.32;
const double TWO_PI = 6.283185307179586;
const unsigned OPAQUE_WHITE = 0xFFFFFFFF;

// What the backdrop made at loading and keeps until the shutdown.
struct strMenuBackdrop
{
    // Set only at the end of Init_4. Every Init step returns at once while it is true, so a second
    // loading pass does nothing until DeInit clears it.
    bool bLoaded;
    strTexture* pBackground;
    strTexture* pGlow;        // drawn additively over the background, flickering
    double dGlowPhase;        // runs on across the menu's visits
    strTexture* pMakerLogo;
    strTexture* pPicture1;    // the installation's own pictures, when it has them
    strTexture* pPicture2;
    strGameText* pVersion;
    strFadeControl* pFade;
    void Init()
    {
        bLoaded = false;
        pBackground = pGlow = nullptr;
        dGlowPhase = 0.0;
        pMakerLogo = pPicture1 = pPicture2 = nullptr;
        pVersion = nullptr;
        pFade = nullptr;
    }
};
strMenuBackdrop Backdrop;

// An installation may put two pictures of its own beside the maker's logo: "<stem>.bmp" or
// "<stem>.jpg" (the bitmap when both are there); nothing is drawn without them.
strTexture* LoadOptionalPicture(const char* szStem)
{
    // The longest name built here, "mmlogo1.bmp", is 11 characters, well inside 32.
    char szFile[32];
    for (const char* szExt : {".bmp", ".jpg"})
    {
        snprintf(szFile, sizeof(szFile), "%s%s", szStem, szExt);
        // Only a reported size above zero loads the picture. Otherwise the next extension is
        // tried, and after both the result is null.
        if (Oblicz_Wielkosc_Pliku(szFile) > 0)
            return MENU_WIDGETS___LoadPicture(szFile, ORDER_TEXT, false, false);
    }
    return nullptr;
}

void DrawCentred(strTexture* t, int cx, int cy)
{
    // A null picture is skipped. Integer halving centres it: a width of 101 starts the picture 50
    // pixels left of cx.
    if (t)
        MENU_WIDGETS___Draw(t, cx - t->iWidth / 2, cy - t->iHeight / 2, OPAQUE_WHITE);
}

// The version at half size about its left edge, which puts its right edge at VERSION_RIGHT.
void RenderVersion()
{
    strGameText* pVersion = Backdrop.pVersion;
    if (!pVersion || !pVersion->pTexture)
        return;
    strDrawSpriteParams v;
    v.Init();
    v.pTexture = pVersion->pTexture;
    // Scaling by 0.5 about a pivot at iX keeps the left edge and halves the width. For example, a
    // texture width of 120 gives iX 725, and the scaled width of 60 ends at 785.
    v.iX = VERSION_RIGHT - pVersion->pTexture->iWidth / 2;
    v.iY = VERSION_TOP;
    v.bTransform = true;
    // The pivot is the top-left corner, so scaling shrinks the text toward iX and iY without
    // moving them.
    v.dPivotX = v.iX;
    v.dPivotY = v.iY;
    v.dXScale = v.dYScale = VERSION_SCALE;
    rDrawSprite(&v);
}
} // namespace

void MENU_BACKDROP___Init_1()
{
    if (Backdrop.bLoaded)
        return;
    // Init clears every field; Init_2 to Init_4 do not, so this step must run first in each
    // loading pass.
    Backdrop.Init();
    Backdrop.pBackground = MENU_WIDGETS___LoadPicture("menu_tlo_1.bmp", ORDER_BACKGROUND, false, false);
    Backdrop.pGlow = MENU_WIDGETS___LoadPicture("menu_main_additive2.bmp", ORDER_ADDITIVE, true, true);
}

void MENU_BACKDROP___Init_2()
{
    if (Backdrop.bLoaded)
        return;
    // The torch particles are set up here and torn down in DeInit; Update advances them only while
    // bFlames is set.
    Plomienie_Particles___Init();
}

void MENU_BACKDROP___Init_3()
{
    if (Backdrop.bLoaded)
        return;
    Backdrop.pFade = FadeControl___Create();
    // The fade starts at visibility 0. FadeIn sets 0 again before each fade in.
    FadeControl___SetVisibilityCoef(Backdrop.pFade, 0.0);
    FadeControl___SetRenderOrderIndex(Backdrop.pFade, ORDER_FADE);
    Backdrop.pMakerLogo = MENU_WIDGETS___LoadPicture(MAKER_LOGO_FILE, ORDER_TEXT, false, true);
    MENU_WIDGETS___SetText(&Backdrop.pVersion, false, MENU_BACKDROP___VersionText(), ORDER_TEXT);
}

void MENU_BACKDROP___Init_4()
{
    if (Backdrop.bLoaded)
        return;
    Backdrop.pPicture1 = LoadOptionalPicture("mmlogo1");
    Backdrop.pPicture2 = LoadOptionalPicture("mmlogo2");
    // Set only after the fourth step, so IsLoaded stays false throughout a loading pass that is
    // still running.
    Backdrop.bLoaded = true;
}

void MENU_BACKDROP___DeInit()
{
    // Each texture slot is passed by address to rDestroyTexture. Init below then nulls every field
    // and clears bLoaded, so the next Init_1 loads afresh.
    for (strTexture** pp : {&Backdrop.pBackground, &Backdrop.pGlow, &Backdrop.pMakerLogo, &Backdrop.pPicture1, &Backdrop.pPicture2})
        rDestroyTexture(pp);
    FadeControl___Destroy(&Backdrop.pFade);
    Plomienie_Particles___DeInit();
    GAMEFONTS___DestroyText(&Backdrop.pVersion);
    Backdrop.Init();
}

bool MENU_BACKDROP___IsLoaded()
{
    return Backdrop.bLoaded;
}

const char* MENU_BACKDROP___VersionText()
{
    // Static buffer: the returned pointer stays valid, but each call rewrites the same buffer.
    // "ver " plus the terminator leave 27 characters for GAME_VERSION.
    static char szText[32];
    snprintf(szText, sizeof(szText), "ver %s", GAME_VERSION);
    return szText;
}

void MENU_BACKDROP___FadeIn()
{
    // Setting visibility back to 0 first makes each visit fade in from fully hidden, even if an
    // earlier fade out stopped part way.
    FadeControl___SetVisibilityCoef(Backdrop.pFade, 0.0);
    FadeControl___StartFadeIn(Backdrop.pFade, FADE_IN_SPEED);
}

void MENU_BACKDROP___FadeOut()
{
    FadeControl___StartFadeOut(Backdrop.pFade, FADE_OUT_SPEED);
}

void MENU_BACKDROP___Update(double dt, bool bFlames)
{
    // fmod keeps the phase in [0, TWO_PI), so it stays small however long the menu runs across
    // visits.
    Backdrop.dGlowPhase = std::fmod(Backdrop.dGlowPhase + FLICKER_RATE * dt, TWO_PI);
    if (bFlames)
        Plomienie_Particles___Update(dt);
    // The fade advances every frame, whether or not the flames burn.
    FadeControl___Update(Backdrop.pFade, dt);
}

void MENU_BACKDROP___RenderFade()
{
    FadeControl___Render(Backdrop.pFade);
}

void MENU_BACKDROP___RenderBackground()
{
    MENU_WIDGETS___Draw(Backdrop.pBackground, 0, 0, OPAQUE_WHITE);
    double a = Backdrop.dGlowPhase;
    // sin and cos lie in [-1, 1], so the bracket lies in [-0.05, 0.27]; times 0.83 that is about
    // [-0.04, 0.22], and the clamp lifts the low end to 0. At phase 0 the value is (0 - 0.06 +
    // 0.11) * 0.83 ≈ 0.0415, giving alpha 10.
    double k = std::clamp((std::sin(3.0 * a) * 0.1 - std::cos(2.1 * a) * 0.06 + 0.11) * 0.83, 0.0, 1.0);
    // k becomes the alpha in the top byte, with white in the colour bytes; at most about 57 of
    // 255.
    uint32_t c = ((uint32_t)(k * 255.0) << 24) | 0xFFFFFF;
    // The same glow texture is drawn twice at fixed positions, both with this frame's alpha.
    MENU_WIDGETS___Draw(Backdrop.pGlow, -37, 53, c);
    MENU_WIDGETS___Draw(Backdrop.pGlow, 516, 64, c);
}

void MENU_BACKDROP___RenderLogos()
{
    if (Backdrop.pMakerLogo)
        MENU_WIDGETS___Draw(Backdrop.pMakerLogo, 400 - Backdrop.pMakerLogo->iWidth / 2, MAKER_LOGO_TOP, OPAQUE_WHITE);
    RenderVersion();
    DrawCentred(Backdrop.pPicture1, MMLOGO1_CX, MMLOGO1_CY);
    DrawCentred(Backdrop.pPicture2, MMLOGO2_CX, MMLOGO2_CY);
}
