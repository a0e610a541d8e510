// The six light rays: light lines from the well's edges and top to the hanging ball, tinted
// with its colour, scrolling slowly, brightening as a new ball appears.
#include "gameplay/promienie_swietlne.h"

#include <cstdio>

#include "engine/interpolation.h"
#include "engine/random.h"
#include "engine/texture.h"
#include "gameplay/gameplay_render.h"
#include "gameplay/level_state.h"
#include "ui/lightning.h"

// The base scroll speed of each ray is drawn once in Init, in 20..49.97 with steps of 0.03.
double dOriginalSpeed[RAY_COUNT];
double PromienieSwietlne_dVisibilityCoef = 0.0;
bool PromienieSwietlne_bActive = false;
// The ray colour as red, green and blue bytes. Alpha comes from the visibility.
int PromienieSwietlne_Color[3] = {255, 255, 255};

static strLightLine* g_pRays[RAY_COUNT];

static const int RAY_THICKNESS = 40;
static const int RAY_PATTERN_WIDTH = 200;
static const int RAY_RENDER_ORDER = 25;
static const char* const RAY_PATTERN = "gameplay_promienie_swietlne.bmp";
static const int RAY_MAX_ALPHA = 65;
static const double RAY_SPEED_MIN = 20.0;
static const double RAY_SPEED_RANGE = 30.0;
static const double RAY_SPEED_MAX = RAY_SPEED_MIN + RAY_SPEED_RANGE;
static const int RAY_TOP_LEFT_X = 320; // the two rays that come straight from above
static const int RAY_TOP_RIGHT_X = 480;

// The rays' colour and speed follow the visibility; a visibility or base speed out of its range
// (a damaged save) is held at the range's ends.
static void PromienieSwietlne_Apply()
{
    // Alpha and speed both scale with the visibility. At 0.5 the alpha is about 32, and a ray with
    // base speed 40 scrolls at 20.
    const double v = rClampUnit(PromienieSwietlne_dVisibilityCoef);
    const uint32_t dwColor = rMakeColor(rClampToInt(v * RAY_MAX_ALPHA, 0, RAY_MAX_ALPHA), PromienieSwietlne_Color[0],
                                        PromienieSwietlne_Color[1], PromienieSwietlne_Color[2]);
    for (int i = 0; i < RAY_COUNT; i++)
    {
        // The base speed is held within 20..50.
        const double dSpeed = dOriginalSpeed[i] > RAY_SPEED_MIN ? dOriginalSpeed[i] : RAY_SPEED_MIN;
        LIGHTLINE___SetColor(g_pRays[i], dwColor);
        LIGHTLINE___SetSpeed(g_pRays[i], (dSpeed < RAY_SPEED_MAX ? dSpeed : RAY_SPEED_MAX) * v);
    }
}

void InitSwietlnePromienie()
{
    // Rays from an earlier Init are destroyed first, so a repeated Init replaces them.
    DeInitLightRays();
    strLightLineCreationParams params;
    params.Init();
    params.iThickness = RAY_THICKNESS;
    params.iPatternWidth = RAY_PATTERN_WIDTH;
    params.iRenderOrderIndex = RAY_RENDER_ORDER;
    snprintf(params.szPatternFile, sizeof(params.szPatternFile), "%s", RAY_PATTERN);
    for (int i = 0; i < RAY_COUNT; i++)
    {
        g_pRays[i] = LIGHTLINE___Create(&params);
        dOriginalSpeed[i] = RAY_SPEED_MIN + RAY_SPEED_RANGE * (RANDOM___Next() % 1000) / 1000.0;
    }
    PromienieSwietlne_bActive = false;
    PromienieSwietlne_dVisibilityCoef = 0.0;
    // The rays start invisible and inactive, with speed 0.
    PromienieSwietlne_Apply();
}

void DeInitLightRays()
{
    for (strLightLine*& p : g_pRays)
        LIGHTLINE___Destroy(&p);
}

void PromienieSwietlne_SetActive(bool bActive) { PromienieSwietlne_bActive = bActive; }

void PromienieSwietlne_SetCel(int x, int y)
{
    // Rays 0 and 1 run level to the left and right edges at the ball's height. Rays 2 and 3 go to
    // fixed points on the top edge, and rays 4 and 5 go to the top ends of the edges.
    x = GAMEPLAY_RENDER___Pixel(x);
    y = GAMEPLAY_RENDER___Pixel(y);
    const int iLewa = GamePlayParams.iLewaKrawedz;
    const int iPrawa = GamePlayParams.iPrawaKrawedz;
    const int cele[RAY_COUNT][2] = {{iLewa, y},
                                         {iPrawa, y},
                                         {RAY_TOP_LEFT_X, 0},
                                         {RAY_TOP_RIGHT_X, 0},
                                         {iLewa, 0},
                                         {iPrawa, 0}};
    for (int i = 0; i < RAY_COUNT; i++)
        LIGHTLINE___SetParams(g_pRays[i], x, y, cele[i][0], cele[i][1]);
}

void PromienieSwietlne_SetColor(uint32_t dwColor)
{
    // Unpacks an ARGB value and drops its alpha.
    PromienieSwietlne_Color[0] = static_cast<int>((dwColor >> 16) & 0xFF);
    PromienieSwietlne_Color[1] = static_cast<int>((dwColor >> 8) & 0xFF);
    PromienieSwietlne_Color[2] = static_cast<int>(dwColor & 0xFF);
    PromienieSwietlne_Apply();
}

void PromienieSwietlne_SetVisibility(double v)
{
    PromienieSwietlne_dVisibilityCoef = rClampUnit(v);
    PromienieSwietlne_Apply();
}

void PromienieSwietlne_Update(double dt)
{
    for (strLightLine* p : g_pRays)
        LIGHTLINE___Update(p, dt);
}

void PromienieSwietlne_Render()
{
    // Drawing stops when the game is not in progress or the rays are inactive, but Update still
    // scrolls them.
    if (GameOver != GRA_TRWA || !PromienieSwietlne_bActive)
        return;
    for (strLightLine* p : g_pRays)
        LIGHTLINE___Render(p);
}

strLightLine* PromienieSwietlne_Ray(int i)
{
    // An index out of range gives null.
    return (i >= 0 && i < RAY_COUNT) ? g_pRays[i] : nullptr;
}
