// Loading-screen state machine and drawing. The title and its light play over the loading; the
// click button and the pendulum wait until everything is loaded, so nothing can be clicked early.
#include "game/game_intro.h"

#include "data/localization.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/file_system.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "game/wahadla_na_screenach.h"
#include "ui/button_focus.h"
#include "ui/game_button.h"
#include "ui/generated_textures.h"
#include "ui/menu_widgets.h"
#include "ui/particle_system.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {
// Each logo gets a four-second window: RenderLogo picks logo floor(t / 4), and the logo state ends
// once the time passes four seconds times the logo count.
const double LOGO_SECONDS = 4.0;
// The leaving state ends after two seconds. The 256-per-second fades of the bar, title and
// pendulum reach zero near one second, and the tunnel's fade ends near two.
const double LEAVING_SECONDS = 2.0;
const double LIGHT_CIRCLES_DELAY = 0.75;   // the circles wait for the title to be half faded in
const double LIGHT_CIRCLE_TURN_SECONDS = 2.0;
// Countdown period of EmitSparks: at most one spark per frame, and none more often than this.
const double SPARK_INTERVAL = 0.016;

const char* const TITLE_PICTURE = "intro_6.jpg";
const char* const GLOW_PICTURE = "intro_6_oczy3___height_800x24.bmp";
const char* const BAR_PICTURE = "pasek_loaded_3.bmp";
const char* const TUNNEL_PICTURE = "intro_tunel.bmp";
const char* const CAPTION_KEY = "click_here_to_play";

const int SCREEN_CX = 400;
const int SCREEN_CY = 300;
const int GLOW_Y = 222;                    // the band of eyes under the title
// Plain 24-bit RGB; Colour adds the alpha byte on top.
const uint32_t RED = 0xFF0000u;
const uint32_t WHITE = 0xFFFFFFu;
const int LIGHT_CIRCLE_SIZE = 64;
// One circle is drawn per entry. Each turns around its own centre, so the first one pivots on (73,
// 109).
const int LIGHT_CIRCLE_X[2] = {41, 692};   // over the two pylons' lamps
const int LIGHT_CIRCLE_Y = 77;
const int BAR_X = 208;
const int BAR_Y = 270;
const int BAR_WIDTH = 384;
// ClickToPlayPoint reports this rectangle's centre, (400, 273).
const int BUTTON_X1 = 160, BUTTON_Y1 = 251, BUTTON_X2 = 640, BUTTON_Y2 = 295;
const int TUNNEL_COPIES = 6;

// Guards Init and DeInit against repeats; while it is false, Update and Render do nothing.
bool bInitted = false;
// Only SetState changes it, so the state timer restarts with every change.
int IntroState = INTRO_CREATED;
// Seconds in the current state; every fade, turn and pulse of the screen is computed from it.
double dStateTime = 0.0;
strTexture* hLoadingScreens[INTRO_MAX_LOGOS] = {};
// The slots are filled from 0 without gaps, even when the logo numbers skip.
int iNumLoadedScreens = 0;
// Share of the bar to uncover, always within 0..1 through GAME_INTRO___SetLoadingCoef.
double dLoadingCoef = 0.0;
strTexture* hTitleScreen = nullptr;
strTexture* hTitleScreenAdd = nullptr;
strTexture* hPasekLoaded = nullptr;
strTexture* hLightCircleSprite = nullptr;
strTexture* hTunel = nullptr;
strGameButton* Button_ClickHereToPlay = nullptr;
strButtonFocus ClickToPlayFocus; // Enter or pad A plays too
strParticleParams particle_params;

// Even a change to the same state restarts the timer, so every fade starts again from zero.
void SetState(int iState)
{
    IntroState = iState;
    dStateTime = 0.0;
}

// Alpha from a computed value: truncated, then kept within 0..255.
int Alpha(double v)
{
    // Examples: 300.4 gives 255, -3 gives 0, and 12.9 gives 12.
    int a = (int)v;
    return a < 0 ? 0 : (a > 255 ? 255 : a);
}

uint32_t Colour(int iAlpha, uint32_t dwRgb)
{
    // Alpha goes in the top byte, and the mask keeps stray high bits of the colour out of it.
    // Colour(128, RED) is 0x80FF0000.
    return ((uint32_t)iAlpha << 24) | (dwRgb & 0x00FFFFFFu);
}

// Logos are loose files beside the game, named logo1 .. logo9; the BMP wins over the JPG.
void LoadLogos()
{
    // With only logo1 and logo3 present, they take slots 0 and 1.
    iNumLoadedScreens = 0;
    for (int n = 1; n <= INTRO_MAX_LOGOS; n++)
    {
        char szBmp[32], szJpg[32];
        snprintf(szBmp, sizeof(szBmp), "logo%d.bmp", n);
        snprintf(szJpg, sizeof(szJpg), "logo%d.jpg", n);
        // Only a size above zero counts as present; otherwise the JPG is tried, then the next
        // number.
        const char* szFile = Oblicz_Wielkosc_Pliku(szBmp) > 0 ? szBmp : (Oblicz_Wielkosc_Pliku(szJpg) > 0 ? szJpg : nullptr);
        if (!szFile)
            continue;
        // A picture that fails to load is skipped and leaves no empty slot.
        strTexture* t = MENU_WIDGETS___LoadPicture(szFile, INTRO_RENDER_ORDER_TITLE, false, false);
        if (t)
            hLoadingScreens[iNumLoadedScreens++] = t;
    }
}

void CreateSparkTemplate()
{
    // The sparks use the light-circle texture, which is why DestroySparks finds them by that
    // texture.
    PARTICLE_SYSTEM___InitTemplate(&particle_params, "wahadlo_title_screen_particle", hLightCircleSprite, 0.01, 0.076,
                                   0.228);
    particle_params.dSpeedChange = 1.0;
    PARTICLE_SYSTEM___RandomDirection(&particle_params, 10.0, 30.0);
    particle_params.bScaleWithPhase = true;
    PARTICLE_SYSTEM___Rotation(&particle_params, 0.5, 6.0);
}

void CreateButton()
{
    strGameButtonParams p;
    p.Init();
    p.iX1 = BUTTON_X1;
    p.iY1 = BUTTON_Y1;
    p.iX2 = BUTTON_X2;
    p.iY2 = BUTTON_Y2;
    // The caption is copied into szText, cut to its size if too long.
    // GAME_INTRO___LoadingResourcesFinished sets it again.
    snprintf(p.szText, sizeof(p.szText), "%s", LOCALIZATION___GetText(CAPTION_KEY));
    // All four layers share one order, above the bar and the glow but below the tunnel.
    p.iTextRenderOrder = p.iBorderRenderOrder = p.iFrameRenderOrder = p.iBackgroundRenderOrder =
        INTRO_RENDER_ORDER_BUTTON;
    p.iFont = GAMEBUTTON_FONT_SMALL;
    Button_ClickHereToPlay = GAMEBUTTON___Create(&p);
}

// Sparks drip from the swinging pendulum in reddish gold, one every 16 ms.
void EmitSparks(double dt)
{
    // When dt is long, the timer goes below zero once and is reset, so a 50 ms frame still gives
    // one spark, not three.
    particle_params.dUserTimer -= dt;
    if (particle_params.dUserTimer >= 0.0)
        return;
    particle_params.dUserTimer = SPARK_INTERVAL;
    int x = 0, y = 0;
    WAHADLA_NA_SCREENACH___SparkPoint(&x, &y);
    particle_params.dPosX = x;
    particle_params.dPosY = y;
    // The red byte starts at 143 and is kept to one byte by the modulo. Green and blue are fixed
    // at 0x1F, alpha at 0xFF.
    const uint32_t dwRed = (uint32_t)((143 + RANDOM___Next() % 128) % 256);
    particle_params.dwColor = 0xFF001F1Fu | (dwRed << 16);
    StartParticle(&particle_params);
}

// Sparks still in flight must not outlive their picture.
void DestroySparks()
{
    if (!hLightCircleSprite)
        return;
    // Scans the shared particle pool and stops only the active particles drawn with this texture.
    for (strParticle& p : Particles)
        if (p.bActive && p.params.pTexture == hLightCircleSprite)
            DestroyParticle(&p);
}

void UpdateClickToPlay(double dt)
{
    dStateTime += dt;
    // The focus helper gets the one button, so keys and pad can press it as well as the mouse.
    BUTTON_FOCUS___Update(&ClickToPlayFocus, &Button_ClickHereToPlay, 1, dt);
    GAMEBUTTON___Update(Button_ClickHereToPlay);
    // Without its button the screen could never be left.
    if (!Button_ClickHereToPlay || Button_ClickHereToPlay->iState == GAMEBUTTON_CLICKED)
        SetState(INTRO_LEAVING);
    // The pendulum and its sparks move only while waiting and leaving, never during loading.
    WAHADLA_NA_SCREENACH___Update(dt);
    EmitSparks(dt);
}

// ---------------------------------------------------------------------------------- drawing

void DrawWhole(strTexture* t, int x, int y, uint32_t dwColor)
{
    if (t)
        MENU_WIDGETS___Draw(t, x, y, dwColor);
}

void DrawCentred(strTexture* t, uint32_t dwColor)
{
    if (t)
        DrawWhole(t, SCREEN_CX - t->iWidth / 2, SCREEN_CY - t->iHeight / 2, dwColor);
}

void RenderLogo()
{
    // At 9 seconds, k is 2 and f is 0.25. The sine curve times 768 passes 255 for f between about
    // 0.11 and 0.89, so each logo fades in and out over about 0.43 s.
    const int k = (int)std::floor(dStateTime / LOGO_SECONDS);
    // Nothing is drawn past the last logo, which can happen on the frame before the state changes.
    if (k < 0 || k >= iNumLoadedScreens || !hLoadingScreens[k])
        return;
    const double f = dStateTime / LOGO_SECONDS - k;
    DrawCentred(hLoadingScreens[k], Colour(Alpha(768.0 * std::sin(f * M_PI)), WHITE));
}

// Two red lights over the pylons, turning once every two seconds.
void RenderLightCircles()
{
    // While loading, the circles wait 0.75 s; in every other state they show at once.
    if (!hLightCircleSprite || (IntroState == INTRO_LOADING && dStateTime < LIGHT_CIRCLES_DELAY))
        return;
    const double t = IntroState == INTRO_LOADING ? dStateTime - LIGHT_CIRCLES_DELAY : dStateTime;
    // Gains 120 alpha per second while loading, so it is full about 2.1 s after appearing.
    const int a = IntroState == INTRO_LOADING ? Alpha(t * 120.0) : 255;
    const double dTurns = t / LIGHT_CIRCLE_TURN_SECONDS;
    for (int x : LIGHT_CIRCLE_X)
    {
        strDrawSpriteParams s;
        s.Init();
        s.pTexture = hLightCircleSprite;
        s.iX = x;
        s.iY = LIGHT_CIRCLE_Y;
        s.iWidth = s.iHeight = LIGHT_CIRCLE_SIZE;
        s.bTransform = true;
        s.dPivotX = x + LIGHT_CIRCLE_SIZE / 2;
        s.dPivotY = LIGHT_CIRCLE_Y + LIGHT_CIRCLE_SIZE / 2;
        // Only the fraction of a turn is used, keeping the angle within 0..2π: at 3 s, 1.5 turns
        // give π.
        s.dAngle = 2.0 * M_PI * (dTurns - std::floor(dTurns));
        s.dwColor = Colour(a, RED);
        rDrawSprite(&s);
    }
}

void RenderTitle()
{
    // While loading, the title fades in over about one second; later it is drawn opaque.
    DrawCentred(hTitleScreen, Colour(IntroState == INTRO_LOADING ? Alpha(dStateTime * 256.0) : 255, WHITE));
    // The glow pulses every two seconds: 128 at the start, 255 (clamped from 256) at 0.5 s, 0 at
    // 1.5 s.
    DrawWhole(hTitleScreenAdd, 0, GLOW_Y, Colour(Alpha(128.0 + 128.0 * std::sin(dStateTime * M_PI)), RED));
    RenderLightCircles();
}

// The bar is uncovered from the left, never stretched.
void RenderBar()
{
    if (!hPasekLoaded)
        return;
    strDrawSpriteParams s;
    s.Init();
    s.pTexture = hPasekLoaded;
    s.iX = BAR_X;
    s.iY = BAR_Y;
    s.iHeight = s.iSrcHeight = hPasekLoaded->iHeight;
    if (IntroState == INTRO_LOADING)
    {
        // Source and target widths are equal, so the picture is uncovered, not squeezed: a
        // coefficient of 0.5 shows its left 192 pixels.
        s.iWidth = s.iSrcWidth = (int)(dLoadingCoef * BAR_WIDTH);
        s.dwColor = Colour(Alpha(dStateTime * 256.0), WHITE);
    }
    else
    {
        s.iWidth = s.iSrcWidth = hPasekLoaded->iWidth;
        // While leaving, the bar fades out in about one second; after loading it stays opaque.
        s.dwColor = Colour(IntroState == INTRO_LEAVING ? Alpha(255.0 - dStateTime * 256.0) : 255, WHITE);
    }
    rDrawSprite(&s);
}

// Six copies of the ring turn and grow at their own rates: a tunnel that flashes in and out.
void RenderTunnel()
{
    if (!hTunel)
        return;
    const double t = dStateTime;
    // Rises at 512 per second to full near 0.5 s, holds until 1.5 s, then falls to zero near 2 s,
    // as the leaving state ends.
    const int a = t < 1.5 ? Alpha(2.0 * t * 256.0) : Alpha(255.0 - 2.0 * (t - 1.5) * 256.0);
    for (int i = TUNNEL_COPIES - 1; i >= 0; i--)
    {
        // Higher copies are smaller and turn faster: copy 0 starts at scale 1 and turns one radian
        // per second, copy 5 turns about 2.67.
        const double dScale = (1.0 + 0.8 * t) - i / 4.9;
        rDrawSpriteCentredTurned(hTunel, SCREEN_CX, SCREEN_CY, (i / 3.0 + 1.0) * t, dScale, dScale, Colour(a, WHITE));
    }
}
} // namespace

void GAME_INTRO___Init()
{
    // A second call changes nothing, so nothing is loaded twice.
    if (bInitted)
        return;
    bInitted = true;
    LoadLogos();
    hTitleScreen = MENU_WIDGETS___LoadPicture(TITLE_PICTURE, INTRO_RENDER_ORDER_TITLE, false, false);
    hTitleScreenAdd = MENU_WIDGETS___LoadPicture(GLOW_PICTURE, INTRO_RENDER_ORDER_GLOW, false, true);
    hPasekLoaded = MENU_WIDGETS___LoadPicture(BAR_PICTURE, INTRO_RENDER_ORDER_BAR, false, false);
    hLightCircleSprite = GenerateTexture_LightCircle(LIGHT_CIRCLE_SIZE, LIGHT_CIRCLE_SIZE);
    PARTICLE_SYSTEM___PrepareTexture(hLightCircleSprite, "intro_light_circle", INTRO_RENDER_ORDER_GLOW);
    hTunel = MENU_WIDGETS___LoadPicture(TUNNEL_PICTURE, INTRO_RENDER_ORDER_TUNNEL, true, false);
    WAHADLA_NA_SCREENACH___Init();
    CreateSparkTemplate();
    CreateButton();
    dLoadingCoef = 0.0;
    // Update leaves this state on the next frame.
    SetState(INTRO_CREATED);
}

void GAME_INTRO___DeInit()
{
    if (!bInitted)
        return;
    // The sparks go first, while the texture they point to still exists.
    DestroySparks();
    for (int i = 0; i < iNumLoadedScreens; i++)
        rDestroyTexture(&hLoadingScreens[i]);
    iNumLoadedScreens = 0;
    rDestroyTexture(&hTitleScreen);
    rDestroyTexture(&hTitleScreenAdd);
    rDestroyTexture(&hPasekLoaded);
    rDestroyTexture(&hLightCircleSprite);
    rDestroyTexture(&hTunel);
    GAMEBUTTON___Destroy(&Button_ClickHereToPlay);
    WAHADLA_NA_SCREENACH___DeInit();
    particle_params.Init();
    bInitted = false;
}

void GAME_INTRO___Update(double dt)
{
    if (!bInitted)
        return;
    switch (IntroState)
    {
    case INTRO_CREATED:
        // Both changes happen in one frame, so with no logos the title starts at once.
        SetState(INTRO_LOGOS);
        if (iNumLoadedScreens == 0)
            SetState(INTRO_LOADING);
        break;
    case INTRO_LOGOS:
        dStateTime += dt;
        // Two logos keep this state for eight seconds.
        if (dStateTime > LOGO_SECONDS * iNumLoadedScreens)
            SetState(INTRO_LOADING);
        break;
    // The time only drives the fades; this state is left through
    // GAME_INTRO___LoadingResourcesFinished.
    case INTRO_LOADING:
        dStateTime += dt;
        break;
    case INTRO_LOADED:
        // LOADED lasts one frame; the wait then starts with a zero timer, so the pendulum fades in
        // from nothing.
        SetState(INTRO_CLICK_TO_PLAY);
        break;
    case INTRO_CLICK_TO_PLAY:
        UpdateClickToPlay(dt);
        break;
    case INTRO_LEAVING:
        dStateTime += dt;
        WAHADLA_NA_SCREENACH___Update(dt);
        if (dStateTime > LEAVING_SECONDS)
            SetState(INTRO_FINISHED);
        break;
    default:
        // The finished state frees everything once; after that bInitted is false, so Update
        // returns at its start.
        GAME_INTRO___DeInit();
        break;
    }
}

void GAME_INTRO___Render()
{
    if (!bInitted)
        return;
    switch (IntroState)
    {
    case INTRO_LOGOS:
        RenderLogo();
        break;
    case INTRO_LOADING:
    case INTRO_LOADED:
        RenderTitle();
        RenderBar();
        break;
    case INTRO_CLICK_TO_PLAY:
        RenderTitle();
        RenderBar();
        // The pendulum is fully visible after half a second.
        WAHADLA_NA_SCREENACH___Render(Alpha(2.0 * dStateTime * 256.0));
        GAMEBUTTON___Render(Button_ClickHereToPlay);
        break;
    case INTRO_LEAVING:
        RenderBar();
        WAHADLA_NA_SCREENACH___Render(Alpha(255.0 - dStateTime * 256.0));
        DrawCentred(hTitleScreen, Colour(Alpha(255.0 - dStateTime * 256.0), WHITE));
        // The tunnel is drawn last and on the highest order, over the fading title.
        RenderTunnel();
        break;
    default:
        break;
    }
}

bool GAME_INTRO___AllowLoadingResources()
{
    // Loading steps wait out the logos and stop once the loading has been reported done.
    return IntroState == INTRO_LOADING;
}

bool GAME_INTRO___AllowProgress()
{
    // True from leaving on, so the menu may start during the two-second hand-over.
    return IntroState > INTRO_CLICK_TO_PLAY;
}

void GAME_INTRO___LoadingResourcesFinished()
{
    // Outside loading, the call only prints and leaves the state as it is.
    if (IntroState != INTRO_LOADING)
    {
        Console.Print(" ");
        Console.Print("INTERNAL ERROR in GAME_INTRO___LoadingResourcesFinished(): bad actual state!");
        Console.Print(" ");
        return;
    }
    SetState(INTRO_LOADED);
    GAMEBUTTON___ChangeText(Button_ClickHereToPlay, LOCALIZATION___GetText(CAPTION_KEY));
}

void GAME_INTRO___SetLoadingCoef(double dCoef)
{
    // Examples: 1.3 gives 1.0, and -0.2 gives 0.0.
    dLoadingCoef = dCoef < 0.0 ? 0.0 : (dCoef > 1.0 ? 1.0 : dCoef);
}

int GAME_INTRO___State()
{
    return IntroState;
}

double GAME_INTRO___StateTime()
{
    return dStateTime;
}

bool GAME_INTRO___ClickToPlayPoint(int* pX, int* pY)
{
    // Reports a point only while the screen waits for the click and the button exists.
    if (!bInitted || IntroState != INTRO_CLICK_TO_PLAY || !Button_ClickHereToPlay)
        return false;
    if (pX)
        *pX = (BUTTON_X1 + BUTTON_X2) / 2;
    if (pY)
        *pY = (BUTTON_Y1 + BUTTON_Y2) / 2;
    return true;
}

strTexture* GAME_INTRO___BarTexture()
{
    return hPasekLoaded;
}
