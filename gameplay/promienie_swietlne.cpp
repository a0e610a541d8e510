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

double dOriginalSpeed[ILOSC_PROMIENI];
double PromienieSwietlne_dVisibilityCoef = 0.0;
bool PromienieSwietlne_bActive = false;
int PromienieSwietlne_Color[3] = {255, 255, 255};

static strLightLine* g_pPromienie[ILOSC_PROMIENI];

static const int PROMIEN_GRUBOSC = 40;
static const int PROMIEN_SZEROKOSC_WZORU = 200;
static const int PROMIEN_RENDER_ORDER = 25;
static const char* const PROMIEN_WZOR = "gameplay_promienie_swietlne.bmp";
static const int PROMIEN_MAX_ALPHA = 65;
static const double PROMIEN_PREDKOSC_MIN = 20.0;
static const double PROMIEN_PREDKOSC_ZAKRES = 30.0;
static const double PROMIEN_PREDKOSC_MAX = PROMIEN_PREDKOSC_MIN + PROMIEN_PREDKOSC_ZAKRES;
static const int PROMIEN_GORA_LEWA_X = 320; // the two rays that come straight from above
static const int PROMIEN_GORA_PRAWA_X = 480;

// The rays' colour and speed follow the visibility; a visibility or base speed out of its range
// (a damaged save) is held at the range's ends.
static void PromienieSwietlne_Zastosuj()
{
    const double v = rClampUnit(PromienieSwietlne_dVisibilityCoef);
    const uint32_t dwColor = rMakeColor(rClampToInt(v * PROMIEN_MAX_ALPHA, 0, PROMIEN_MAX_ALPHA), PromienieSwietlne_Color[0],
                                        PromienieSwietlne_Color[1], PromienieSwietlne_Color[2]);
    for (int i = 0; i < ILOSC_PROMIENI; i++)
    {
        const double dSpeed = dOriginalSpeed[i] > PROMIEN_PREDKOSC_MIN ? dOriginalSpeed[i] : PROMIEN_PREDKOSC_MIN;
        LIGHTLINE___SetColor(g_pPromienie[i], dwColor);
        LIGHTLINE___SetSpeed(g_pPromienie[i], (dSpeed < PROMIEN_PREDKOSC_MAX ? dSpeed : PROMIEN_PREDKOSC_MAX) * v);
    }
}

void InitSwietlnePromienie()
{
    DeInitSwietlnePromienie();
    strLightLineCreationParams params;
    params.Init();
    params.iThickness = PROMIEN_GRUBOSC;
    params.iPatternWidth = PROMIEN_SZEROKOSC_WZORU;
    params.iRenderOrderIndex = PROMIEN_RENDER_ORDER;
    snprintf(params.szPatternFile, sizeof(params.szPatternFile), "%s", PROMIEN_WZOR);
    for (int i = 0; i < ILOSC_PROMIENI; i++)
    {
        g_pPromienie[i] = LIGHTLINE___Create(&params);
        dOriginalSpeed[i] = PROMIEN_PREDKOSC_MIN + PROMIEN_PREDKOSC_ZAKRES * (RANDOM___Next() % 1000) / 1000.0;
    }
    PromienieSwietlne_bActive = false;
    PromienieSwietlne_dVisibilityCoef = 0.0;
    PromienieSwietlne_Zastosuj();
}

void DeInitSwietlnePromienie()
{
    for (strLightLine*& p : g_pPromienie)
        LIGHTLINE___Destroy(&p);
}

void PromienieSwietlne_SetActive(bool bActive) { PromienieSwietlne_bActive = bActive; }

void PromienieSwietlne_SetCel(int x, int y)
{
    x = GAMEPLAY_RENDER___Piksel(x);
    y = GAMEPLAY_RENDER___Piksel(y);
    const int iLewa = GamePlayParams.iLewaKrawedz;
    const int iPrawa = GamePlayParams.iPrawaKrawedz;
    const int cele[ILOSC_PROMIENI][2] = {{iLewa, y},
                                         {iPrawa, y},
                                         {PROMIEN_GORA_LEWA_X, 0},
                                         {PROMIEN_GORA_PRAWA_X, 0},
                                         {iLewa, 0},
                                         {iPrawa, 0}};
    for (int i = 0; i < ILOSC_PROMIENI; i++)
        LIGHTLINE___SetParams(g_pPromienie[i], x, y, cele[i][0], cele[i][1]);
}

void PromienieSwietlne_SetColor(uint32_t dwColor)
{
    PromienieSwietlne_Color[0] = static_cast<int>((dwColor >> 16) & 0xFF);
    PromienieSwietlne_Color[1] = static_cast<int>((dwColor >> 8) & 0xFF);
    PromienieSwietlne_Color[2] = static_cast<int>(dwColor & 0xFF);
    PromienieSwietlne_Zastosuj();
}

void PromienieSwietlne_SetVisibility(double v)
{
    PromienieSwietlne_dVisibilityCoef = rClampUnit(v);
    PromienieSwietlne_Zastosuj();
}

void PromienieSwietlne_Update(double dt)
{
    for (strLightLine* p : g_pPromienie)
        LIGHTLINE___Update(p, dt);
}

void PromienieSwietlne_Render()
{
    if (GameOver != GRA_TRWA || !PromienieSwietlne_bActive)
        return;
    for (strLightLine* p : g_pPromienie)
        LIGHTLINE___Render(p);
}

strLightLine* PromienieSwietlne_Promien(int i)
{
    return (i >= 0 && i < ILOSC_PROMIENI) ? g_pPromienie[i] : nullptr;
}
