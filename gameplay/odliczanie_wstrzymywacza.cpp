// Stop countdown display.
#include "gameplay/odliczanie_wstrzymywacza.h"

#include <cmath>

#include "engine/interpolation.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "audio/sound_effect.h"
#include "gameplay/effects_save.h"
#include "gameplay/level_state.h"
#include "ui/generated_textures.h"
#include "ui/interface_common_resources.h"
#include "ui/particle_system.h"

namespace {

// Init loads both bitmaps: the pointer gets an alpha mask and is drawn normally, and the glow gets
// no mask and is drawn additively.
const char* const POINTER_FILE = "wstrzymywacz_render.bmp";
const char* const GLOW_FILE = "kulki_alpha.bmp";
const int RENDER_ORDER_POINTER = 31;
const int RENDER_ORDER_BAR = 32;
const int RENDER_ORDER_SPARKS = 33;
const int RENDER_ORDER_GLOW = 29;
const int RENDER_ORDER_RINGS = 25;
const int SPARK_SIZE = 64;
const double FULL_ANGLE = 2.0 * M_PI;
// The gauge at the left edge: its centre, and the bar from the bottom up.
const int POINTER_X = 65, POINTER_Y = 300;
const int BAR_X = 54, BAR_WIDTH = 22, BAR_BOTTOM = 395, BAR_HEIGHT = 187;
// ARGB white at alpha 0xB0, the same alpha as the bar, so that DrawPointer fades both colours
// together during the trail and the fade-out.
const uint32_t POINTER_COLOUR = 0xB0FFFFFFu;
const int ALPHA_BAR = 0xB0;
// Where the trail ends, and the path the fading sparks run along.
const int TARGET_X = 65, TARGET_Y = 395;
const int FADE_FROM_Y = 200, FADE_TO_Y = 400;
const double TEMPO_TRAIL = 3.3;          // the trail and the fade last about 0.3 s
// The trail drops one cluster of sparks every 10 px of the path from the ball to the gauge. If the
// ball already sits on the target there is no distance, so a fixed step of 0.02 of the path is
// used instead, which gives 50 clusters.
const double TRAIL_STEP_PX = 10.0;
const double TRAIL_STEP_IN_PLACE = 0.02;
// During the fade, a burst of FADE_SPARKS sparks comes every 0.02 s. Rozrzut(2 * 5) puts each
// spark within ±5 px.
const double FADE_GAP = 0.02;
const double MAX_STEP = 0.1;             // the longest frame time
const int FADE_SPARKS = 5;
const int FADE_SPREAD = 5;
// Phases of the marked ball's glow and rings, radians per second.
const double TEMPO_GLOW = 16.0, TEMPO_PIERSCIENIA1 = 2.0, TEMPO_PIERSCIENIA2 = 3.0;
// The big ring is drawn at half its phase, so with 2 rad/s it turns at 1 rad/s.
const double BIG_TURN = 0.5;
// Marking plays in NaznaczKulke when asked, start plays in StartCounting, tick plays at each
// eighth of the count, and end plays in CountingEnd.
const char* const MARKING_FILE = "percussion_flourish_02.wav";
const char* const START_FILE = "scifi_general24_edited_3.wav";
const char* const TICK_FILE = "generalclick20_stereo_only_left.wav";
const char* const END_FILE = "scifi_general24_edited_4_zanikanie_wstrzymywacza.wav";

// The whole display state is one struct, so SaveGame can copy, check and swap it as a unit. Init
// assigns it in declaration order.
struct strState
{
    // dValue is the count's progress from 0 to 1, and dSpeed is progress per second. The fade
    // coefficients hold the progress of the trail and of the fade-out.
    double dValue, dSpeed, dFadeInCoef, dFadeOutCoef;
    int32_t kulkaX, kulkaY, kulkaKolor, state;
    // dNextParticleTime has two meanings. In the trail it is the fraction of the path where the
    // next cluster goes. In the fade it is the seconds left until the next burst.
    double dNextParticleTime, dRozwietlenieTime, dSzachownicaTime1, dSzachownicaTime2;
    void Init() { *this = {0.0, 0.0, 0.0, 0.0, 0, 0, 0, ODLICZANIE_OFF, 0.0, 0.0, 0.0, 0.0}; }
};

bool g_bInitted = false;
strState g;
// These counters only grow, and only Init zeroes them. They are not part of the save block.
int g_iTick = 0, g_iEnding = 0;
strTexture* g_pPointer = nullptr;
strTexture* g_pBar = nullptr;
strTexture* g_pSpark = nullptr;
strTexture* g_pGlow = nullptr;
strTexture* g_pBigRing = nullptr;
strTexture* g_pSmallRing = nullptr;
// One template serves every spark. Spark overwrites its position and colour before each
// StartParticle.
strParticleParams g_Spark;
strEffectSound g_Marking, g_Start, g_Tick, g_End;

void Turn(double* pd, double dIncrement)
{
    *pd += dIncrement;
    if (*pd >= FULL_ANGLE)
        *pd -= FULL_ANGLE;
}

// A random offset within +-(iSpread / 2); a spread of 0 draws nothing.
int Rozrzut(int iSpread) { return iSpread > 0 ? RANDOM___Next() % (iSpread + 1) - iSpread / 2 : 0; }

// Sets the position and the ARGB colour on the shared template, then starts one particle from it.
void Spark(int x, int y, uint32_t dwColor)
{
    g_Spark.dPosX = x;
    g_Spark.dPosY = y;
    g_Spark.dwColor = dwColor;
    StartParticle(&g_Spark);
}

// Both the natural end in Counting and FinishCounting use this. It pins the gauge full and
// restarts the fade with the timer at 0, so the first burst comes on the next Zanik with a
// positive dt.
void CountingEnd()
{
    g.dValue = 1.0;
    g.state = ODLICZANIE_FADING;
    g.dFadeOutCoef = 0.0;
    g.dNextParticleTime = 0.0;
    ++g_iEnding;
    SOUND_EFFECT___Play(&g_End);
}

// One cluster of the trail, f of the way from the ball to the gauge.
void Cluster(double f, double dWhere)
{
    // f is the trail's front, which grows every frame, and dWhere is the cluster's place on the
    // path, so later clusters are bigger.
    int x = 0, y = 0;
    GetPointBetweenLinear(g.kulkaX, g.kulkaY, TARGET_X, TARGET_Y, dWhere, &x, &y);
    // At f 0 a cluster has 5 sparks within ±1 px, red/green 63 and blue 163. At f 1 it has 10
    // sparks within ±11 px, red/green 153 and blue 253.
    const int iCount = 5 + static_cast<int>(5.0 * f);
    const int iSpread = 2 + static_cast<int>(20.0 * f);
    const uint32_t rg = static_cast<uint32_t>((static_cast<int>(90.0 * f) + 63) % 256);
    const uint32_t b = static_cast<uint32_t>((static_cast<int>(90.0 * f) + 163) % 256);
    for (int i = 0; i < iCount; ++i)
    {
        const int dx = Rozrzut(iSpread);
        const int dy = Rozrzut(iSpread);
        Spark(x + dx, y + dy, 0xFF000000u | rg << 16 | rg << 8 | b);
    }
}

void Trail(double dt)
{
    const double dx = TARGET_X - g.kulkaX, dy = TARGET_Y - g.kulkaY;
    const double dDistance = std::sqrt(dx * dx + dy * dy);
    // For example, a 200 px path gives a step of 10/200 = 0.05, so at most 20 clusters fill it.
    const double dStep = dDistance > 0.0 ? TRAIL_STEP_PX / dDistance : TRAIL_STEP_IN_PLACE;
    // Emits a cluster at every position the front has passed, so a long frame makes several
    // clusters at once, all sized by the current front.
    while (g.dNextParticleTime < g.dFadeInCoef)
    {
        Cluster(g.dFadeInCoef, g.dNextParticleTime);
        g.dNextParticleTime += dStep;
    }
    // The front grows only after emitting, so the first call emits nothing, since both values
    // start at 0. Once past 1 it is pinned and the gauge counts alone.
    g.dFadeInCoef += dt * TEMPO_TRAIL;
    if (g.dFadeInCoef > 1.0)
    {
        g.dFadeInCoef = 1.0;
        g.state = ODLICZANIE_COUNTS;
    }
}

void Zanik(double dt)
{
    g.dNextParticleTime -= dt;
    if (g.dNextParticleTime < 0.0)
    {
        g.dNextParticleTime = FADE_GAP;
        int y = 0;
        // Only y is wanted here: the bursts move down the column x = 65 from y 200 to y 400 as
        // dFadeOutCoef goes from 0 to 1.
        GetPointBetweenLinear(TARGET_X, FADE_FROM_Y, TARGET_X, FADE_TO_Y, g.dFadeOutCoef, nullptr, &y);
        for (int i = 0; i < FADE_SPARKS; ++i)
        {
            const int dx = Rozrzut(2 * FADE_SPREAD);
            const int dy = Rozrzut(2 * FADE_SPREAD);
            // Red and green are equal, in 63..122, with blue at full.
            const uint32_t rg = static_cast<uint32_t>(63 + RANDOM___Next() % 60);
            Spark(TARGET_X + dx, y + dy, 0xFF0000FFu | rg << 16 | rg << 8);
        }
    }
    // dFadeOutCoef can pass 1 by one frame's step before the display turns off. SaveGame allows
    // for that margin.
    g.dFadeOutCoef += dt * TEMPO_TRAIL;
    if (g.dFadeOutCoef > 1.0)
        g.state = ODLICZANIE_OFF;
}

void Counting(double dt)
{
    // A tick sounds whenever floor(value * 8) changes, at 0.125, 0.25 and so on up to 1.0. A full
    // count therefore ticks 8 times, the last at the end. A frame that jumps several eighths still
    // plays only one tick.
    const int iBefore = static_cast<int>(std::floor(g.dValue * ODLICZANIE_TICKS));
    g.dValue += g.dSpeed * dt;
    // The clamps keep dValue in 0..1 whatever dSpeed holds.
    if (g.dValue < 0.0)
        g.dValue = 0.0;
    const bool bKoniec = g.dValue >= 1.0;
    if (bKoniec)
        g.dValue = 1.0;
    if (static_cast<int>(std::floor(g.dValue * ODLICZANIE_TICKS)) != iBefore)
    {
        ++g_iTick;
        SOUND_EFFECT___Play(&g_Tick);
    }
    if (bKoniec)
        CountingEnd();
}

// Draws the texture centred on (x, y). Rotation is switched on only for a nonzero angle, and it
// turns about that same centre.
void Centred(strTexture* t, int x, int y, uint32_t dwColor, double dKat)
{
    if (!t)
        return;
    strDrawSpriteParams s;
    s.Init();
    s.pTexture = t;
    s.iX = x - t->iWidth / 2;
    s.iY = y - t->iHeight / 2;
    s.dwColor = dwColor;
    s.bTransform = dKat != 0.0;
    s.dAngle = dKat;
    s.dPivotX = x;
    s.dPivotY = y;
    rDrawSprite(&s);
}

void DrawPointer()
{
    const double v = g.dValue;
    uint32_t dwBackground = POINTER_COLOUR;
    // At v 0 the bar colour is red 223 with green/blue 15. At v 1 it is red 253 with green/blue
    // 85, so the bar lightens as it fills.
    uint32_t dwBar = rMakeColor(ALPHA_BAR, (static_cast<int>(30.0 * v) + 223) % 256,
                                  (static_cast<int>(70.0 * v) + 15) % 256, (static_cast<int>(70.0 * v) + 15) % 256);
    if (g.state == ODLICZANIE_TRAIL || g.state == ODLICZANIE_FADING)
    {
        // The trail fades the gauge in by dFadeInCoef, and the fade-out fades it by 1 -
        // dFadeOutCoef. In COUNTS the gauge is at full alpha.
        const double f = g.state == ODLICZANIE_TRAIL ? g.dFadeInCoef : 1.0 - g.dFadeOutCoef;
        FadeAlphaValue(&dwBackground, f);
        FadeAlphaValue(&dwBar, f);
    }
    if (g_pPointer)
        Centred(g_pPointer, POINTER_X, POINTER_Y, dwBackground, 0.0);
    // The bar grows up from BAR_BOTTOM. At v 0.5 it is 93 px tall with its top at y 301.
    const int h = static_cast<int>(BAR_HEIGHT * v);
    if (h > 0)
        rDrawSpriteRect(g_pBar, BAR_X, static_cast<int>(BAR_BOTTOM - BAR_HEIGHT * v), BAR_WIDTH, h,
                                              dwBar);
}

void DrawMarked()
{
    // A colour that is not valid draws the glow and the rings in white.
    const uint32_t rgb = LEVEL_STATE___ColourValid(g.kulkaKolor) ? KOLORY_KULEK[g.kulkaKolor] & 0x00FFFFFFu
                                                                         : 0x00FFFFFFu;
    // The glow alpha pulses between 0 and 100 at 16 rad/s, about 2.5 pulses a second.
    int v = static_cast<int>(std::sin(g.dRozwietlenieTime) * 50.0 + 50.0);
    v = v < 0 ? 0 : (v > 255 ? 255 : v);
    Centred(g_pGlow, g.kulkaX, g.kulkaY, static_cast<uint32_t>(v) << 24 | rgb, 0.0);
    Centred(g_pBigRing, g.kulkaX, g.kulkaY, 0xFF000000u | rgb, g.dSzachownicaTime1 * BIG_TURN);
    Centred(g_pSmallRing, g.kulkaX, g.kulkaY, 0xFF000000u | rgb, g.dSzachownicaTime2);
}

// Returns null if loading fails. Centred skips null textures.
strTexture* Loaded(const char* szPlik, int iRenderOrder, bool bMask, bool bAdditive)
{
    strTexture* t = rLoadTexture(szPlik);
    if (!t)
        return nullptr;
    if (bMask)
        rAddAlphaMaskToTextureBMP(t);
    t->bAdditive = bAdditive;
    rSetRenderOrderIndex(t, iRenderOrder);
    rUpdateTexture(t);
    return t;
}

strTexture* Ring(int iSize, int iSpots, int iRadius, int iSpot, const char* szName)
{
    strTexture* t = GenerateTexture_Szachownica2Circle(iSize, iSpots, iRadius, iSpot);
    PARTICLE_SYSTEM___PrepareTexture(t, szName, RENDER_ORDER_RINGS);
    return t;
}

} // namespace

void ODLICZANIE_WSTRZYMYWACZA___Init()
{
    if (g_bInitted)
        return;
    g.Init();
    g_pPointer = Loaded(POINTER_FILE, RENDER_ORDER_POINTER, true, false);
    g_pGlow = Loaded(GLOW_FILE, RENDER_ORDER_GLOW, false, true);
    // A blank 2×2 texture that rDrawSpriteRect stretches over the bar's rectangle and tints with
    // dwBar.
    g_pBar = rCreateBlankTexture(2, 2);
    if (g_pBar)
    {
        rSetRenderOrderIndex(g_pBar, RENDER_ORDER_BAR);
        rUpdateTexture(g_pBar);
    }
    g_pSpark = GenerateTexture_Circle(SPARK_SIZE, SPARK_SIZE);
    PARTICLE_SYSTEM___PrepareTexture(g_pSpark, "texture_odliczanie_particle", RENDER_ORDER_SPARKS);
    g_pBigRing = Ring(96, 8, 23, 10, "texture_odliczanie_ring_large");
    g_pSmallRing = Ring(64, 20, 25, 4, "texture_odliczanie_ring_small");
    SOUND_EFFECT___Load(&g_Marking, MARKING_FILE, 1.0);
    SOUND_EFFECT___Load(&g_Start, START_FILE, 1.0);
    SOUND_EFFECT___Load(&g_Tick, TICK_FILE, 1.0);
    SOUND_EFFECT___Load(&g_End, END_FILE, 1.0);
    PARTICLE_SYSTEM___InitTemplate(&g_Spark, "odliczanie_particle", g_pSpark, 0.02, 0.1, 0.35);
    g_Spark.bScaleWithPhase = true;
    PARTICLE_SYSTEM___RandomDirection(&g_Spark, 5.0, 20.0);
    g_iTick = g_iEnding = 0;
    g_bInitted = true;
}

// DeInit runs the same cleanup whether or not Init ran, and the next Init then loads everything
// again.
void ODLICZANIE_WSTRZYMYWACZA___DeInit()
{
    strTexture** TEXTURES[] = {&g_pPointer, &g_pBar, &g_pSpark, &g_pGlow, &g_pBigRing, &g_pSmallRing};
    for (strTexture** pp : TEXTURES)
        rDestroyTexture(pp);
    strEffectSound* SOUNDS[] = {&g_Marking, &g_Start, &g_Tick, &g_End};
    for (strEffectSound* d : SOUNDS)
        SOUND_EFFECT___Destroy(d);
    g_Spark.Init();
    g.Init();
    g_bInitted = false;
}

// Position, colour, speed, phases and counters stay as they are. NaznaczKulke and StartCounting
// overwrite what they need.
void ODLICZANIE_WSTRZYMYWACZA___Reset()
{
    g.state = ODLICZANIE_OFF;
    g.dValue = g.dFadeInCoef = g.dFadeOutCoef = g.dNextParticleTime = 0.0;
}

void ODLICZANIE_WSTRZYMYWACZA___NaznaczKulke(int x, int y, int iKolor, bool bSound)
{
    if (bSound)
        SOUND_EFFECT___Play(&g_Marking);
    g.state = ODLICZANIE_MARKED;
    g.kulkaX = x;
    g.kulkaY = y;
    g.kulkaKolor = iKolor;
    // The phases restart, so each mark begins with the glow at alpha 50, since sin(0) * 50 + 50 =
    // 50.
    g.dRozwietlenieTime = g.dSzachownicaTime1 = g.dSzachownicaTime2 = 0.0;
}

void ODLICZANIE_WSTRZYMYWACZA___SetPositionNaznaczonejKulki(int x, int y)
{
    // The state is not touched. During the trail this also moves the trail's starting point.
    g.kulkaX = x;
    g.kulkaY = y;
}

void ODLICZANIE_WSTRZYMYWACZA___StartCounting(double dDuration, int x, int y)
{
    g.state = ODLICZANIE_TRAIL;
    g.dFadeInCoef = g.dFadeOutCoef = 0.0;
    // A count without length is over at the next update.
    g.dValue = dDuration > 0.0 ? 0.0 : 1.0;
    // For example, 8 s gives 0.125 per second, which is one tick each second.
    g.dSpeed = dDuration > 0.0 ? 1.0 / dDuration : 0.0;
    g.kulkaX = x;
    g.kulkaY = y;
    g.dNextParticleTime = 0.0;
    SOUND_EFFECT___Play(&g_Start);
}

void ODLICZANIE_WSTRZYMYWACZA___FinishCounting()
{
    // Other states are ignored, so a running fade is not restarted and a marked or off display
    // gets no gauge.
    if (g.state == ODLICZANIE_TRAIL || g.state == ODLICZANIE_COUNTS)
        CountingEnd();
}

void ODLICZANIE_WSTRZYMYWACZA___Update(double dt)
{
    switch (g.state)
    {
    case ODLICZANIE_MARKED:
        Turn(&g.dRozwietlenieTime, dt * TEMPO_GLOW);
        Turn(&g.dSzachownicaTime1, dt * TEMPO_PIERSCIENIA1);
        Turn(&g.dSzachownicaTime2, dt * TEMPO_PIERSCIENIA2);
        break;
    case ODLICZANIE_TRAIL:
        Counting(dt);
        // Counting may have ended the count and switched to FADING. The trail then must not run
        // and push the state back to COUNTS.
        if (g.state == ODLICZANIE_TRAIL)
            Trail(dt);
        break;
    case ODLICZANIE_COUNTS:
        Counting(dt);
        break;
    case ODLICZANIE_FADING:
        Zanik(dt);
        break;
    default:
        break;
    }
}

void ODLICZANIE_WSTRZYMYWACZA___Render()
{
    if (g.state == ODLICZANIE_MARKED)
        DrawMarked();
    else if (g.state != ODLICZANIE_OFF)
        DrawPointer();
}

int ODLICZANIE_WSTRZYMYWACZA___State() { return g.state; }
double ODLICZANIE_WSTRZYMYWACZA___Value() { return g.dValue; }
int ODLICZANIE_WSTRZYMYWACZA___TickCount() { return g_iTick; }
int ODLICZANIE_WSTRZYMYWACZA___EndingCount() { return g_iEnding; }

bool ODLICZANIE_WSTRZYMYWACZA___SaveGame(int iMode, char* pBuffer, int* piPosition, int iCapacity)
{
    strEffectBlock b;
    if (!EFFECTS_SAVE___Begin(&b, iMode, pBuffer, piPosition, iCapacity))
        return false;
    // Works on a copy. In read mode the checked values land in s, and g takes the copy only if End
    // succeeds, so a broken block leaves the display as it was.
    strState s = g;
    // Progress and fades are fractions; the particle timer is a fraction of the trail or a short
    // countdown (a far-off value would make the trail loop run on).
    EFFECTS_SAVE___NumberInRange(&b, &s.dValue, 0.0, 1.0);
    EFFECTS_SAVE___Number(&b, &s.dSpeed);
    EFFECTS_SAVE___NumberInRange(&b, &s.dFadeInCoef, 0.0, 1.0);
    // The fade coefficient may exceed 1 by one step of at most 3.3 * 0.1 = 0.33.
    EFFECTS_SAVE___NumberInRange(&b, &s.dFadeOutCoef, 0.0, 1.0 + TEMPO_TRAIL * MAX_STEP);
    EFFECTS_SAVE___Int(&b, &s.kulkaX, -EFFECTS_SAVE_MAX_POSITION, EFFECTS_SAVE_MAX_POSITION);
    EFFECTS_SAVE___Int(&b, &s.kulkaY, -EFFECTS_SAVE_MAX_POSITION, EFFECTS_SAVE_MAX_POSITION);
    EFFECTS_SAVE___Int(&b, &s.kulkaKolor, INT32_MIN, INT32_MAX);
    EFFECTS_SAVE___Int(&b, &s.state, ODLICZANIE_OFF, ODLICZANIE_FADING);
    // The lower bound is the fade countdown after one frame. The upper bound covers a trail
    // fraction plus a step of at most 10/1 for a path of at least 1 px.
    EFFECTS_SAVE___NumberInRange(&b, &s.dNextParticleTime, -MAX_STEP, 1.0 + TRAIL_STEP_PX);
    EFFECTS_SAVE___Number(&b, &s.dRozwietlenieTime);
    EFFECTS_SAVE___Number(&b, &s.dSzachownicaTime1);
    EFFECTS_SAVE___Number(&b, &s.dSzachownicaTime2);
    if (!EFFECTS_SAVE___End(&b, ODLICZANIE_SAVE_BYTES, "ODLICZANIE_WSTRZYMYWACZA___SaveGame()"))
        return false;
    if (EFFECTS_SAVE___Read(&b))
        g = s;
    return true;
}
