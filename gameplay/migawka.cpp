// The shutter: its states and openness, the eight blades cut from the level background, the
// sparks along their edges and the three sounds.
#include "gameplay/migawka.h"

#include <cmath>

#include "audio/sound_system.h"
#include "engine/graphics_device.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "audio/sound_effect.h"
#include "ui/generated_textures.h"
#include "ui/particle_system.h"

namespace {

// Openness gained per second, so opening from fully shut to fully open takes about 1 / 0.7625 =
// 1.3 s.
const double OPENING_PER_SECOND = 0.7625;
const double CLOSING_PER_SECOND = 0.55;
// Closing speed multiplier added per second; starting from 1 with a small dt, closing from fully
// open takes about 1.6 s.
const double CLOSING_ACCELERATION = 0.15;

const int PART_COUNT = 8;
const int CENTRE_X = 400;
const int CENTRE_Y = 300;
// At full openness r = 145, so the outer radius is 100 + 3.2 * 145 = 564 and the inner one 50 + 3
// * 145 = 485; fully shut they are 100 and 50.
const double OPENING = 145.0;           // blade travel at full openness
const double OUTER_RADIUS = 100.0;
const double OUTER_RADIUS_PER_OPENING = 3.2;
const double INNER_RADIUS = 50.0;
const double INNER_RADIUS_PER_OPENING = 3.0;
const double TWIST_OUTER = 0.001;          // the blades turn a little as they open
const double TWIST_INNER = 0.005;

const char* const BLADES_BACKGROUND = "level_tlo_03.bmp";
const int ORDER_BLADES = 500;
const int ORDER_SPARKS = 501;
const int SPARK_SIZE = 64;

const double SPARK_GAP = 0.04;
const double SPARK_FADE_IN = 0.05;
const double SPARK_LIFE = 0.08;
const double SPARK_FADE_OUT = 0.7;
const uint32_t SPARK_OUTER = 0xFFFF2F2F;
const double GREY_THRESHOLD = 0.3;
const double GREY_GAIN = 1.7;

const double CLOSE_VOLUME = 0.95;

struct strStraznikCzesc
{
    double dOuterX, dOuterY; // outer point: the blade's corner
    double dInnerX, dInnerY; // inner point: the direction of its edge
    // Far off-screen points, used until the first SetGeometry call places the blades.
    void Init()
    {
        dOuterX = 1800;
        dOuterY = 1600;
        dInnerX = 2800;
        dInnerY = 2600;
    }
};

strStraznikCzesc g_Parts[PART_COUNT];
strTexture* g_pBlade = nullptr;
strTexture* g_pSpark = nullptr;
strParticleParams g_Spark;
double g_dSparkCountdown = 0.0;
double g_dMovingSpeed = 1.0;
int g_iStateBeforePause = MIGAWKA_OPEN;
strEffectSound g_ClosingSound;
strEffectSound g_CloseSound;
strEffectSound g_OpeningSound;

// Tiles the background over a screen-sized texture with modulo wrapping. When the picture fails to
// load, the blank texture is kept as created; the source is destroyed once copied.
strTexture* MakeBlade()
{
    strTexture* pSource = rLoadTexture(BLADES_BACKGROUND);
    strTexture* t = rCreateBlankTexture(GRAPHICS_SCREEN_WIDTH, GRAPHICS_SCREEN_HEIGHT);
    if (t && t->data && pSource && pSource->data && pSource->iWidth > 0 && pSource->iHeight > 0)
        for (int y = 0; y < t->iHeight; ++y)
            for (int x = 0; x < t->iWidth; ++x)
                t->data[y * t->iWidth + x] =
                    pSource->data[(y % pSource->iHeight) * pSource->iWidth + x % pSource->iWidth];
    rDestroyTexture(&pSource);
    rUpdateTexture(t);
    rSetRenderOrderIndex(t, ORDER_BLADES);
    return t;
}

void SetGeometry()
{
    const double r = MIGAWKA_COEF * OPENING;
    const double dOuter = OUTER_RADIUS + OUTER_RADIUS_PER_OPENING * r;
    const double dInner = INNER_RADIUS + INNER_RADIUS_PER_OPENING * r;
    for (int i = 0; i < PART_COUNT; ++i)
    {
        // Blades are spaced 45 degrees apart. The twist adds 0.001 * r to the outer angle and
        // 0.005 * r to the inner one: 0.145 and 0.725 rad at full openness.
        const double b = 2.0 * M_PI * i / PART_COUNT;
        strStraznikCzesc& c = g_Parts[i];
        c.dOuterX = CENTRE_X + dOuter * sin(TWIST_OUTER * r + b);
        c.dOuterY = CENTRE_Y + dOuter * cos(TWIST_OUTER * r + b);
        c.dInnerX = CENTRE_X + dInner * sin(TWIST_INNER * r + b);
        c.dInnerY = CENTRE_Y + dInner * cos(TWIST_INNER * r + b);
    }
}

double Clamp01(double v) { return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v); }

void StartSpark(double x, double y, uint32_t dwColour)
{
    // Spark positions are truncated to whole pixels.
    g_Spark.dPosX = static_cast<int>(x);
    g_Spark.dPosY = static_cast<int>(y);
    g_Spark.dwColor = dwColour;
    g_Spark.bRandomColor = false;
    StartParticle(&g_Spark);
}

// Sparks fly from the blades' edges while they move; closing, the inner ones dim and shorten
// as the iris shuts.
void EmitSparks(double dt)
{
    const bool bOpens = MigawkaState == MIGAWKA_OPENING;
    g_dSparkCountdown -= dt;
    if (g_dSparkCountdown > 0.0)
        return;
    g_dSparkCountdown = SPARK_GAP;
    uint32_t g = 255;
    double dScale = 1.0;
    if (!bOpens)
    {
        // Example: openness 0.8 gives k = 0.85, grey 216 and lifetimes scaled by 0.15; openness
        // 0.5 gives k = 0.34, grey 86 and scale 0.66. At openness 0.3 or below, k is 0 or less, so
        // the grey clamps to 0 and the scale to 1.
        const double k = (MIGAWKA_COEF - GREY_THRESHOLD) * GREY_GAIN;
        int iG = static_cast<int>(k * 255);
        g = static_cast<uint32_t>(iG < 0 ? 0 : (iG > 255 ? 255 : iG));
        dScale = Clamp01(1.0 - k);
    }
    g_Spark.dFadeInTime = SPARK_FADE_IN * dScale;
    g_Spark.dLiveTime = SPARK_LIFE * dScale;
    g_Spark.dFadeOutTime = SPARK_FADE_OUT * dScale;
    const uint32_t dwGrey = 0xFF000000 | (g << 16) | (g << 8) | g;
    for (const strStraznikCzesc& c : g_Parts)
    {
        // Red outer sparks leave only while opening; the grey inner ones leave in both directions
        // of travel.
        if (bOpens)
            StartSpark(c.dOuterX, c.dOuterY, SPARK_OUTER);
        StartSpark(c.dInnerX, c.dInnerY, dwGrey);
    }
}

void Restore()
{
    MigawkaState = MIGAWKA_OPEN;
    LastRenderedMigawkaState = MIGAWKA_OPEN;
    g_iStateBeforePause = MIGAWKA_OPEN;
    MIGAWKA_COEF = 1.0;
    g_dMovingSpeed = 1.0;
    g_dSparkCountdown = 0.0;
    for (strStraznikCzesc& c : g_Parts)
        c.Init();
}

} // namespace

int MigawkaState = MIGAWKA_OPEN;
int LastRenderedMigawkaState = MIGAWKA_OPEN;
double MIGAWKA_COEF = 1.0;

void MIGAWKA___Init()
{
    // DeInit first, so a repeated Init frees the earlier textures and sounds before making new
    // ones.
    MIGAWKA___DeInit();
    Restore();
    g_pBlade = MakeBlade();
    g_pSpark = GenerateTexture_Circle(SPARK_SIZE, SPARK_SIZE);
    PARTICLE_SYSTEM___PrepareTexture(g_pSpark, "texture_migawka_lightsprite", ORDER_SPARKS);
    PARTICLE_SYSTEM___InitTemplate(&g_Spark, "gameplay_particle1", g_pSpark, SPARK_FADE_IN, SPARK_LIFE, SPARK_FADE_OUT);
    g_Spark.dSpeedChange = 0.0;
    g_Spark.bRandomColor = false;
    g_Spark.bRandomDirection = false;
    g_Spark.dwColor = 0xFFFFFFFF;
    SOUND_EFFECT___Load(&g_ClosingSound, "wood_sliding_gate08_edited_timewarp150procent.wav", 1.0);
    SOUND_EFFECT___Load(&g_CloseSound, "low_metal_bang_06_edited.wav",
                        rConvertVolume_from_DirectSound_to_OpenAL(CLOSE_VOLUME));
    SOUND_EFFECT___Load(&g_OpeningSound, "otwieranie_migawki_2.wav", 1.0);
}

void MIGAWKA___DeInit()
{
    rDestroyTexture(&g_pBlade);
    rDestroyTexture(&g_pSpark);
    SOUND_EFFECT___Destroy(&g_ClosingSound);
    SOUND_EFFECT___Destroy(&g_CloseSound);
    SOUND_EFFECT___Destroy(&g_OpeningSound);
}

void MIGAWKA___StartOpening()
{
    // Opening starts only from closing or closed, and restarts the speed multiplier at 1.
    if (MigawkaState != MIGAWKA_CLOSING && MigawkaState != MIGAWKA_CLOSED)
        return;
    MigawkaState = MIGAWKA_OPENING;
    SOUND_EFFECT___Play(&g_OpeningSound);
    g_dMovingSpeed = 1.0;
}

void MIGAWKA___StartClosing()
{
    if (MigawkaState != MIGAWKA_OPENING && MigawkaState != MIGAWKA_OPEN)
        return;
    MigawkaState = MIGAWKA_CLOSING;
    SOUND_EFFECT___Play(&g_ClosingSound);
    g_dMovingSpeed = 1.0;
}

// Both finished checks also need a Render that has drawn the final state, so callers see the end
// one frame after Update reaches it.
bool MIGAWKA___IsOpeningFinished() { return MigawkaState == MIGAWKA_OPEN && LastRenderedMigawkaState == MIGAWKA_OPEN; }
bool MIGAWKA___IsClosingFinished()
{
    return MigawkaState == MIGAWKA_CLOSED && LastRenderedMigawkaState == MIGAWKA_CLOSED;
}
bool MIGAWKA___IsClosed() { return MigawkaState == MIGAWKA_CLOSED; }

void MIGAWKA___Pause()
{
    // A second Pause is ignored so that the state saved to resume is not overwritten with PAUSE.
    if (MigawkaState == MIGAWKA_PAUSE)
        return;
    g_iStateBeforePause = MigawkaState;
    MigawkaState = MIGAWKA_PAUSE;
}

void MIGAWKA___Resume()
{
    if (MigawkaState == MIGAWKA_PAUSE)
        MigawkaState = g_iStateBeforePause;
}

void MIGAWKA___SetOpen()
{
    MigawkaState = MIGAWKA_OPEN;
    MIGAWKA_COEF = 1.0;
}

void MIGAWKA___SetSign(strGamePlayParameters*) {}

void MIGAWKA___Update(double dt)
{
    if (MigawkaState == MIGAWKA_PAUSE || MigawkaState == MIGAWKA_NONE)
        return;
    g_iStateBeforePause = MigawkaState;
    switch (MigawkaState)
    {
    case MIGAWKA_OPEN:
        MIGAWKA_COEF = 1.0;
        break;
    case MIGAWKA_OPENING:
        MIGAWKA_COEF += OPENING_PER_SECOND * dt;
        if (MIGAWKA_COEF >= 1.0)
        {
            MIGAWKA_COEF = 1.0;
            MigawkaState = MIGAWKA_OPEN;
        }
        break;
    case MIGAWKA_CLOSED:
        MIGAWKA_COEF = 0.0;
        break;
    case MIGAWKA_CLOSING:
        // Openness drops by the current speed before the speed grows, so closing keeps
        // accelerating until the shutter bangs shut at 0.
        MIGAWKA_COEF -= g_dMovingSpeed * CLOSING_PER_SECOND * dt;
        g_dMovingSpeed += CLOSING_ACCELERATION * dt;
        if (MIGAWKA_COEF <= 0.0)
        {
            MIGAWKA_COEF = 0.0;
            SOUND_EFFECT___Play(&g_CloseSound);
            MigawkaState = MIGAWKA_CLOSED;
        }
        break;
    }
    // The blade points are recomputed on every update that is not paused or in state NONE, in any
    // state.
    SetGeometry();
    if (MigawkaState == MIGAWKA_OPENING || MigawkaState == MIGAWKA_CLOSING)
        EmitSparks(dt);
}

void MIGAWKA___Render()
{
    if (MigawkaState == MIGAWKA_NONE)
        return;
    for (const strStraznikCzesc& c : g_Parts)
    {
        strDrawSpriteParams p;
        p.Init();
        p.pTexture = g_pBlade;
        p.iX = static_cast<int>(c.dOuterX);
        p.iY = static_cast<int>(c.dOuterY);
        const int iDx = static_cast<int>(c.dInnerX) - p.iX, iDy = static_cast<int>(c.dInnerY) - p.iY;
        p.bTransform = true;
        p.dPivotX = p.iX;
        p.dPivotY = p.iY;
        // Each blade is rotated about its outer corner so that its edge points at its inner point;
        // when both points land on the same pixel, the angle is 0.
        p.dAngle = iDx == 0 && iDy == 0 ? 0.0 : atan2(c.dInnerY - c.dOuterY, c.dInnerX - c.dOuterX);
        rDrawSprite(&p);
    }
    // Remembered so that the finished checks can tell whether the latest state has been drawn yet.
    LastRenderedMigawkaState = MigawkaState;
}
