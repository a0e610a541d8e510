// Drawing the balls, their shadows and the rope.
#include "gameplay/gameplay_render.h"

#include <cmath>
#include <cstdio>

#include "data/player.h"
#include "engine/file_system.h"
#include "engine/graphics_device.h"
#include "engine/interpolation.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "gameplay/level_state.h"
#include "ui/particle_system_params.h"

// Layers from back to front: shadows 20, rope 27, balls 28, symbols 29.
static const int RENDER_ORDER_CIEN = 20;
static const int RENDER_ORDER_ROPE = 27;
static const int RENDER_ORDER_BALL = 28;
static const int RENDER_ORDER_ZNAKU = 29; // over every ball, so a neighbour never covers a symbol
static const uint32_t SPECIAL_COLOUR = 0xFF9B9B9Bu;     // bomb and stop marks are greyed in play
static const uint32_t ROPE_SHADOW_COLOUR = 0x78000000u; // the rope's copy darkens what lies under it
static const int BLINK_AMPLITUDE = 110;
static const int BLINK_BASE = 80;
static const char* const ROPE_FILE = "wahadlo_render.bmp";
static const char* const SHADOW_FILE = "big_texture_cien_kulki.bmp";

// Per colour, indexed by the ball's iKolor; filled by Init_3 and read only after
// LEVEL_STATE___ColourValid.
static strTexture* g_pBalls[BALL_COLOUR_COUNT];
static strTexture* g_pZnaki[BALL_COLOUR_COUNT];
static strTexture* g_pBallShadow = nullptr;
static strTexture* g_pRope = nullptr;
// Loaded from the rope's picture but kept in the shadow layer, and drawn with a dark tint as the
// rope's shadow.
static strTexture* g_pRopeShadow = nullptr;

// Sparks of the balls: a vanishing ball bursts with the explosion sparks and its own colour, a
// hanging one trails light. Each emission has its own countdown in the ball.
const int FADE_PARTICLES = 4;
const int HANG_PARTICLES = 3;
static_assert(FADE_PARTICLES + HANG_PARTICLES == KULKA_PARTICLE_TIMERS, "one countdown per emission");
// Seconds between emissions: FADE_GAPS drive countdowns 0..3 of a vanishing ball, HANG_GAPS
// countdowns 4..6 of a hanging one.
static const double FADE_GAPS[FADE_PARTICLES] = {0.049, 0.098, 0.018, 0.02};
static const double HANG_GAPS[HANG_PARTICLES] = {0.039, 0.078, 0.02};
// Copies of the named templates, filled in Init_2; Emission only moves their position before
// starting a particle.
static strParticleParams g_Explosion[3];
static strParticleParams g_Streak;
static strParticleParams g_Coloured[BALL_COLOUR_COUNT];

// Loads a picture, takes its mask when one ships with it, and uploads it in its layer.
static strTexture* LoadLayer(const char* szName, int iRenderOrder, bool bMask)
{
    strTexture* t = rLoadTexture(szName);
    if (!t)
        return nullptr;
    if (bMask)
        rAddAlphaMaskToTextureBMP(t);
    rSetRenderOrderIndex(t, iRenderOrder);
    rUpdateTexture(t);
    return t;
}

static bool MaskExists(const char* szName)
{
    // True when the mask's file name can be built and that file is not empty.
    char szMask[TEXTURE_NAME_SIZE];
    return rCreateAlphaMaskFileNameBMP(szName, szMask, sizeof(szMask)) && Oblicz_Wielkosc_Pliku(szMask) > 0;
}

void GAMEPLAY_RENDER___Init_1()
{
    // Clears every texture and particle template first, so Init_1 must come before Init_2 and
    // before Init_3 for each colour.
    GAMEPLAY_RENDER___DeInit();
    g_pRopeShadow = LoadLayer(ROPE_FILE, RENDER_ORDER_CIEN, false);
    // The shadow is drawn white over the scene: without its mask it would be a dark square.
    g_pBallShadow = LoadLayer(SHADOW_FILE, RENDER_ORDER_CIEN, MaskExists(SHADOW_FILE));
}

void GAMEPLAY_RENDER___Init_2()
{
    rDestroyTexture(&g_pRope);
    g_pRope = LoadLayer(ROPE_FILE, RENDER_ORDER_ROPE, false);
    CreateEmiterParams___Eksplozja01();
    CreateEmiterParams___Smuga01();
    CreateParticlesParams___KoloryKulek(KOLORY_KULEK, BALL_COLOUR_COUNT);
    // The templates are created and then copied by name; colour i uses the number i + 1, so colour
    // 0 takes particle05_kolor1.
    const char* EXPLOSION[3] = {"particle01", "particle02", "particle03"};
    for (int i = 0; i < 3; ++i)
        FindParticleParams(EXPLOSION[i], &g_Explosion[i]);
    FindParticleParams("particle04", &g_Streak);
    for (int i = 0; i < BALL_COLOUR_COUNT; ++i)
    {
        char szName[PARTICLE_NAME_SIZE];
        snprintf(szName, sizeof(szName), "particle05_kolor%d", i + 1);
        FindParticleParams(szName, &g_Coloured[i]);
    }
}

void GAMEPLAY_RENDER___Init_3(int iKolor)
{
    // Invalid colours are ignored. Files are numbered from 1 in three digits: colour 0 loads
    // big_texture_kulka_001.bmp. Old textures are destroyed first, so a repeated call replaces
    // them.
    if (!LEVEL_STATE___ColourValid(iKolor))
        return;
    char szName[64];
    snprintf(szName, sizeof(szName), "big_texture_kulka_%03d.bmp", iKolor + 1);
    rDestroyTexture(&g_pBalls[iKolor]);
    g_pBalls[iKolor] = LoadLayer(szName, RENDER_ORDER_BALL, true);
    snprintf(szName, sizeof(szName), "big_texture_znak_kulki_%03d.bmp", iKolor + 1);
    rDestroyTexture(&g_pZnaki[iKolor]);
    g_pZnaki[iKolor] = LoadLayer(szName, RENDER_ORDER_ZNAKU, true);
}

void GAMEPLAY_RENDER___DeInit()
{
    for (strTexture*& t : g_pBalls)
        rDestroyTexture(&t);
    for (strTexture*& t : g_pZnaki)
        rDestroyTexture(&t);
    rDestroyTexture(&g_pBallShadow);
    rDestroyTexture(&g_pRope);
    rDestroyTexture(&g_pRopeShadow);
    ParticleSystemParams___DestroyResources();
    for (strParticleParams& t : g_Explosion)
        t.Init();
    g_Streak.Init();
    for (strParticleParams& t : g_Coloured)
        t.Init();
}

// ------------------------------------------------------------------------------ shared rules

int GAMEPLAY_RENDER___Pixel(double v)
{
    // Every drawn coordinate passes through this clamp to ±GAMEPLAY_RENDER_REACH.
    return rClampToInt(v, -GAMEPLAY_RENDER_REACH, GAMEPLAY_RENDER_REACH);
}

void TransformByLight(int x, int y, int* pX, int* pY)
{
    // Moves a point away from the light by an eighth of its distance: 80 px right of LIGHT_X lands
    // 90 px right of it; the division truncates towards zero.
    if (pX)
        *pX = LIGHT_X + (GAMEPLAY_RENDER___Pixel(x) - LIGHT_X) * 9 / 8;
    if (pY)
        *pY = LIGHT_Y + (GAMEPLAY_RENDER___Pixel(y) - LIGHT_Y) * 9 / 8;
}

static int ClampByte(double v)
{
    return rClampToInt(v, 0, 255);
}

// Appearing balls fade in, vanishing ones fade out; the rest are opaque.
static int BallAlpha(const strKulka* k)
{
    // dPojawianie 0.5 gives alpha 128; 1.0 gives 256, clamped to 255.
    if (k->iStan == KULKA_POJAWIA_SIE)
        return ClampByte(k->dPojawianie * 256.0);
    if (k->iStan == KULKA_ZANIKA)
        return ClampByte((1.0 - k->dZanikanie) * 256.0);
    return 255;
}

bool GAMEPLAY_RENDER___BallVisible(const strKulka* k)
{
    if (!k)
        return false;
    switch (k->iStan)
    {
    case KULKA_POJAWIA_SIE:
    case KULKA_ZANIKA:
    case KULKA_WISI:
    case KULKA_SPADA:
    case KULKA_ODPOCZYWA:
        // Visible while the ball's top edge is not below the screen's bottom.
        return GAMEPLAY_RENDER___Pixel(k->iY) - KULKA_SIZE / 2 <= GRAPHICS_SCREEN_HEIGHT;
    default:
        return false; // free slots and guards are never drawn
    }
}

uint32_t GAMEPLAY_RENDER___BallColour(const strKulka* k, int iPhase)
{
    const int a = BallAlpha(k);
    if (iPhase == PORAZKA_MIGANIE && k->bMiga)
    {
        // Blinking balls are grey with v from 80 to 190: the sine's positive half lifts v, its
        // negative half is clamped to 0 and holds v at 80.
        const int v = rClampToInt(sin(k->dMiganie * M_PI) * BLINK_AMPLITUDE, 0, BLINK_AMPLITUDE) +
                      BLINK_BASE;
        return rMakeColor(a, v, v, v);
    }
    // During play bombs and stop balls keep their alpha but take the grey tint.
    if (iPhase == GRA_TRWA && (k->bBomba || k->bWstrzymywacz))
        return ((uint32_t)a << 24) | (SPECIAL_COLOUR & 0x00FFFFFFu);
    return ((uint32_t)a << 24) | 0x00FFFFFFu;
}

// ------------------------------------------------------------------------------ balls

static int PositiveMod(int v, int m)
{
    // Keeps frame indices in range for negative counters: -1 mod 8 gives 7, not -1.
    int r = v % m;
    return r < 0 ? r + m : r;
}

static void RenderBallShadow(const strKulka* k)
{
    if (!g_pBallShadow)
        return;
    int cx = 0, cy = 0;
    // The shadow sits at the ball's position pushed away from the light, takes one frame from a
    // single row of SHADOW_FRAMES, and fades with the ball.
    TransformByLight(k->iX, k->iY, &cx, &cy);
    strDrawSpriteParams s;
    s.Init();
    s.pTexture = g_pBallShadow;
    s.iX = cx - KULKA_SIZE / 2;
    s.iY = cy - KULKA_SIZE / 2;
    s.iWidth = KULKA_SIZE;
    s.iHeight = KULKA_SIZE;
    s.iSrcX = PositiveMod(k->iKlatka, SHADOW_FRAMES) * KULKA_SIZE;
    s.iSrcY = 0;
    s.iSrcWidth = KULKA_SIZE;
    s.iSrcHeight = KULKA_SIZE;
    s.dwColor = ((uint32_t)BallAlpha(k) << 24) | 0x00FFFFFFu;
    rDrawSprite(&s);
}

strTexture* GAMEPLAY_RENDER___BallSheet(int iKolor)
{
    return LEVEL_STATE___ColourValid(iKolor) ? g_pBalls[iKolor] : nullptr;
}

void GAMEPLAY_RENDER___RenderZnak(int iKolor, int iKlatka, int x, int y, uint32_t dwColor, double dObrot)
{
    // Symbols appear only in colour-blind mode, for a valid colour whose symbol picture loaded.
    if (!Player.bColourBlindMode || !LEVEL_STATE___ColourValid(iKolor) || !g_pZnaki[iKolor])
        return;
    const int f = PositiveMod(iKlatka, KULKA_FRAMES);
    strDrawSpriteParams s;
    s.Init();
    s.pTexture = g_pZnaki[iKolor];
    s.iX = x - ZNAK_ROZMIAR / 2;
    s.iY = y - ZNAK_ROZMIAR / 2;
    s.iWidth = s.iHeight = s.iSrcWidth = s.iSrcHeight = ZNAK_ROZMIAR;
    // Frames lie in rows of KULKA_FRAMES_IN_ROW: frame f is at column f mod that count, row f
    // divided by it.
    s.iSrcX = (f % KULKA_FRAMES_IN_ROW) * ZNAK_ROZMIAR;
    s.iSrcY = (f / KULKA_FRAMES_IN_ROW) * ZNAK_ROZMIAR;
    s.dwColor = dwColor;
    // The turn is about the symbol's centre and is set up only for a non-zero angle.
    if (dObrot != 0.0)
    {
        s.bTransform = true;
        s.dAngle = dObrot;
        s.dPivotX = x;
        s.dPivotY = y;
    }
    rDrawSprite(&s);
}

static void RenderKulka(strKulka* k)
{
    strTexture* t = LEVEL_STATE___ColourValid(k->iKolor) ? g_pBalls[k->iKolor] : nullptr;
    k->iLastFrame = k->iKlatka;
    const int f = PositiveMod(k->iKlatka, KULKA_FRAMES);
    strDrawSpriteParams s;
    s.Init();
    s.pTexture = t;
    s.iX = GAMEPLAY_RENDER___Pixel(k->iX) - KULKA_SIZE / 2;
    s.iY = GAMEPLAY_RENDER___Pixel(k->iY) - KULKA_SIZE / 2;
    s.iWidth = KULKA_SIZE;
    s.iHeight = KULKA_SIZE;
    s.iSrcX = (f % KULKA_FRAMES_IN_ROW) * KULKA_SIZE;
    s.iSrcY = (f / KULKA_FRAMES_IN_ROW) * KULKA_SIZE;
    s.iSrcWidth = KULKA_SIZE;
    s.iSrcHeight = KULKA_SIZE;
    s.dwColor = GAMEPLAY_RENDER___BallColour(k, GameOver);
    // A vanishing ball turns about its centre, one whole turn as its clamped fade goes from 0 to
    // 1.
    if (k->iStan == KULKA_ZANIKA)
    {
        s.bTransform = true;
        s.dAngle = rClampUnit(k->dZanikanie) * 2.0 * M_PI;
        s.dPivotX = GAMEPLAY_RENDER___Pixel(k->iX);
        s.dPivotY = GAMEPLAY_RENDER___Pixel(k->iY);
    }
    // Without a texture the ball is skipped, but its symbol and shadow are still drawn.
    if (t)
        rDrawSprite(&s);
    // The symbol takes the ball's colour and angle, so it turns and fades with the ball.
    GAMEPLAY_RENDER___RenderZnak(k->iKolor, k->iKlatka, GAMEPLAY_RENDER___Pixel(k->iX), GAMEPLAY_RENDER___Pixel(k->iY),
                                 s.dwColor, s.bTransform ? s.dAngle : 0.0);
    RenderBallShadow(k);
}

// Counts one emission's countdown down and starts its particle at the ball when it runs out.
static void Emission(strKulka* k, int iTimer, double dGap, strParticleParams* t, double dt)
{
    k->dParticleTimer[iTimer] -= dt;
    if (k->dParticleTimer[iTimer] >= 0.0)
        return;
    // The countdown restarts at the full gap, dropping any overshoot, so each call starts at most
    // one particle per countdown.
    k->dParticleTimer[iTimer] = dGap;
    t->dPosX = k->iX;
    t->dPosY = k->iY;
    StartParticle(t);
}

void GAMEPLAY_RENDER___UpdateBallParticles(double dt)
{
    for (strKulka& k : Kulki)
    {
        // Only visible balls of a valid colour emit; in other states their countdowns stand still.
        if (!LEVEL_STATE___ColourValid(k.iKolor) || !GAMEPLAY_RENDER___BallVisible(&k))
            continue;
        if (k.iStan == KULKA_ZANIKA)
        {
            strParticleParams* t[FADE_PARTICLES] = {&g_Explosion[0], &g_Explosion[1], &g_Explosion[2],
                                                        &g_Coloured[k.iKolor]};
            for (int i = 0; i < FADE_PARTICLES; ++i)
                Emission(&k, i, FADE_GAPS[i], t[i], dt);
        }
        else if (k.iStan == KULKA_WISI)
        {
            // Hanging balls run the streak on two countdowns with different gaps, plus their
            // colour's particle.
            strParticleParams* t[HANG_PARTICLES] = {&g_Streak, &g_Streak, &g_Coloured[k.iKolor]};
            for (int i = 0; i < HANG_PARTICLES; ++i)
                Emission(&k, FADE_PARTICLES + i, HANG_GAPS[i], t[i], dt);
        }
    }
}

void GAMEPLAY_RENDER___RenderBalls()
{
    for (strKulka& k : Kulki)
        if (GAMEPLAY_RENDER___BallVisible(&k))
            RenderKulka(&k);
}

// ------------------------------------------------------------------------------ the rope

// One rope sprite hanging from (px, py) for dLength pixels, turned by dAngle about its top. A
// rope longer than the drawing's reach, or an angle that is not a number, is not drawn.
static void RenderRopeSprite(strTexture* t, double px, double py, double dLength, double dAngle, uint32_t dwColor)
{
    // The negated range test also rejects a length that is NaN.
    if (!t || t->iHeight < 1 || !(dLength >= 1.0 && dLength <= GAMEPLAY_RENDER_REACH) || !std::isfinite(dAngle))
        return;
    // Width scales with length: a picture 100 px tall drawn 250 px long is 2.5 times its width, at
    // least 1 px.
    const double dScale = dLength / t->iHeight;
    strDrawSpriteParams s;
    s.Init();
    s.pTexture = t;
    s.iWidth = rClampToInt(t->iWidth * dScale, 1, GAMEPLAY_RENDER_REACH);
    s.iHeight = (int)dLength;
    s.iX = GAMEPLAY_RENDER___Pixel(px) - s.iWidth / 2;
    s.iY = GAMEPLAY_RENDER___Pixel(py);
    // The pivot is the sprite's top centre, its hanging point.
    s.bTransform = true;
    s.dAngle = dAngle;
    s.dPivotX = GAMEPLAY_RENDER___Pixel(px);
    s.dPivotY = s.iY;
    s.dwColor = dwColor;
    rDrawSprite(&s);
}

// Seen during play; fading with the end phase on a lost or won level; gone after that.
static int RopeAlpha()
{
    if (GameOver == GRA_TRWA)
        return 255;
    // While fading, alpha falls with dGameOverStateCoef: 0.25 gives 191.
    if (GameOver == PORAZKA_MIGANIE || GameOver == SUKCES_CEGIELKI)
        return ClampByte((1.0 - rClampUnit(dGameOverStateCoef)) * 255.0);
    return 0;
}

void Render_Lina()
{
    // Only levels with bRodedizeLevel have a rope.
    if (!GamePlayParams.bRodedizeLevel)
        return;
    const int a = RopeAlpha();
    if (a <= 0)
        return;
    const double L = w.dDlugosc;
    // dLuk over dDlugosc is the swing angle in radians (arc over radius), negated for the sprite's
    // turn.
    RenderRopeSprite(g_pRope, w.dPivotX, w.dPivotY, L, -(w.dLuk / L), ((uint32_t)a << 24) | 0x00FFFFFFu);
    // The shadow joins the pivot's and the bob's shadows.
    int sx1 = 0, sy1 = 0, sx2 = 0, sy2 = 0;
    TransformByLight(GAMEPLAY_RENDER___Pixel(w.dPivotX), GAMEPLAY_RENDER___Pixel(w.dPivotY), &sx1, &sy1);
    TransformByLight(GAMEPLAY_RENDER___Pixel(w.dBobX), GAMEPLAY_RENDER___Pixel(w.dBobY), &sx2, &sy2);
    // The shadow runs between the two moved ends; atan2(dx, dy) measures from straight down, so dx
    // = 0 with dy > 0 gives angle 0.
    const double dx = sx2 - sx1, dy = sy2 - sy1;
    uint32_t dwCien = ROPE_SHADOW_COLOUR;
    // The shadow's dark tint fades with the rope by a / 255.
    FadeAlphaValue(&dwCien, a / 255.0);
    RenderRopeSprite(g_pRopeShadow, sx1, sy1, sqrt(dx * dx + dy * dy), -atan2(dx, dy), dwCien);
}
