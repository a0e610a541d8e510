// Level particles: 40 emitters in two columns beside the well, each restarting at a random
// 0.2..0.7 s; where the columns stand depends on the background picture.
#include "gameplay/gameplay_particles.h"

#include "engine/engine.h"
#include "engine/random.h"
#include "engine/texture.h"
#include "gameplay/levels_params.h"
#include "ui/generated_textures.h"
#include "ui/particle_system.h"

#include <algorithm>
#include <cstdint>

namespace {

const int RENDER_ORDER = 30;
const int SPARK_SIZE = 78;
const int SUKCES_SIZE = 48;
const uint32_t SPARK_COLOUR = 0xFF500909u;
const uint32_t SUKCES_COLOUR = 0xFF640909u;
const int PER_PAGE = GAMEPLAY_PARTICLES_EMITTERS / 2;
const int GAP_ROLL = 1000;
const double GAP_DIVISOR = 2000.0;
const double GAP_MIN = 0.2;
const double SUCCESS_GAP = 0.1;
const int BACKGROUND_WITH_SUCCESS = 2;
const int SUKCES_X = 429;
const int SUKCES_Y = 195;

// Where the two columns of one background stand: x = base + rand() mod range (no draw for a
// range of 0), y = k x step + top, truncated.
struct strBackgroundColumns
{
    int iBackground;
    int iLeftX, iLeftRange;
    int iRightX, iRightRange;
    double dStepY;
    int iTopY;
};

const strBackgroundColumns DEFAULT = {0, 62, 0, 738, 0, 26.5, 35};
const strBackgroundColumns COLUMNS[] = {
    {14, 52, 40, 708, 40, 21.0, 130}, {12, 68, 0, 733, 0, 26.5, 35},   {5, 85, 0, 725, 0, 26.5, 35},
    {2, 96, 0, 704, 0, 26.5, 35},     {9, 96, 0, 704, 0, 26.5, 35},    {7, 80, 120, 600, 120, 26.5, 35},
    {13, 75, 0, 725, 0, 26.5, 35},    {1, 80, 120, 600, 120, 26.5, 35}, {8, 80, 120, 600, 120, 26.5, 35},
    {4, 80, 90, 630, 90, 26.5, 35},
};

bool g_bInitted = false;
strTexture* g_pSpark = nullptr;
strTexture* g_pSuccess = nullptr;
strParticleParams g_Spark;
strParticleParams g_Success;
double g_dEmitters[GAMEPLAY_PARTICLES_EMITTERS];
double g_dSuccess = 0.0;
int g_iLevelBackgroundCode = -1;
bool g_bLevelSuccess = false;

const strBackgroundColumns& BackgroundColumns(int iBackground)
{
    for (const strBackgroundColumns& k : COLUMNS)
        if (k.iBackground == iBackground)
            return k;
    return DEFAULT;
}

int Roll(int iBase, int iRange) { return iRange > 0 ? iBase + RANDOM___Next() % iRange : iBase; }

void Template(strParticleParams* t, const char* szName, strTexture* pTex, double dIn, double dLive, double dOut,
             uint32_t dwColor, double dSpeed)
{
    PARTICLE_SYSTEM___InitTemplate(t, szName, pTex, dIn, dLive, dOut);
    t->dwColor = dwColor;
    PARTICLE_SYSTEM___RandomDirection(t, dSpeed, dSpeed);
}

// What a spot pixel of brightness v adds to the screen, drawn additively with colour channel c
// at full alpha: the renderer scales the colour and then by the alpha, truncating each time.
int Adds(int v, int c) { return (v * c / 255) * v / 255; }

// How many rows and columns at each edge of the spot add nothing in any channel of the colour,
// even at full strength: the dim rim of a soft spot under a dark tint.
int EmptyEdge(const strTexture* t, uint32_t dwColor)
{
    const int c = static_cast<int>(std::max({(dwColor >> 16) & 0xFF, (dwColor >> 8) & 0xFF, dwColor & 0xFF}));
    const int iCentre = t->iWidth / 2;
    int m = 0;
    // The spot is round and brightest at its centre: the middle row decides each column.
    while (m < iCentre && Adds(static_cast<int>(t->data[iCentre * t->iWidth + m] & 0xFF), c) == 0 &&
           Adds(static_cast<int>(t->data[iCentre * t->iWidth + t->iWidth - 1 - m] & 0xFF), c) == 0)
        m++;
    return m;
}

// A soft spot of that size, less the rim that the colour would not show: the same picture
// where the sparks are drawn (the cut is equal on every side, so the centre stays put), for
// half the pixels.
strTexture* Spot(int iSize, const char* szName, uint32_t dwColor)
{
    strTexture* pWhole = GenerateTexture_Circle(iSize, iSize);
    if (!pWhole)
        return nullptr;
    const int m = EmptyEdge(pWhole, dwColor);
    const int iSide = iSize - 2 * m;
    strTexture* t = m > 0 ? rCreateBlankTexture(iSide, iSide) : nullptr;
    if (t)
        for (int y = 0; y < iSide; y++)
            for (int x = 0; x < iSide; x++)
                t->data[y * iSide + x] = pWhole->data[(y + m) * iSize + x + m];
    if (t)
        rDestroyTexture(&pWhole);
    else
        t = pWhole;
    PARTICLE_SYSTEM___PrepareTexture(t, szName, RENDER_ORDER);
    return t;
}

} // namespace

void GAMEPLAY_PARTICLES___Init()
{
    if (g_bInitted)
        return;
    g_pSpark = Spot(SPARK_SIZE, "texture_gameplay_particles_lightsprite", SPARK_COLOUR);
    g_pSuccess = Spot(SUKCES_SIZE, "texture_gameplay_particles_successlightsprite", SUKCES_COLOUR);
    Template(&g_Spark, "gameplay_particle2", g_pSpark, 0.8, 0.6, 0.7, SPARK_COLOUR, 20.0);
    Template(&g_Success, "gameplay_particle_success", g_pSuccess, 0.15, 0.1, 0.15, SUKCES_COLOUR, 6.0);
    for (double& d : g_dEmitters)
        d = 0.0;
    g_dSuccess = 0.0;
    g_bInitted = true;
}

void GAMEPLAY_PARTICLES___DeInit()
{
    rDestroyTexture(&g_pSpark);
    rDestroyTexture(&g_pSuccess);
    g_Spark.Init();
    g_Success.Init();
    g_iLevelBackgroundCode = -1;
    g_bInitted = false;
}

// The well's width and top line are part of the call but nothing here depends on them.
void GAMEPLAY_PARTICLES___Level_Init(const char* szPlikTla, int, int)
{
    g_iLevelBackgroundCode = PodajNumerPrzypisanyNazwiePlikuZGrafika(szPlikTla);
    g_bLevelSuccess = false;
}

void GAMEPLAY_PARTICLES___SetLevelSuccess() { g_bLevelSuccess = true; }

void GAMEPLAY_PARTICLES___Update()
{
    if (!g_bInitted)
        return;
    const double dt = GameState.dFrameTime;
    if (g_bLevelSuccess)
    {
        g_dSuccess -= dt;
        if (g_dSuccess <= 0.0)
        {
            g_dSuccess = SUCCESS_GAP;
            if (g_iLevelBackgroundCode == BACKGROUND_WITH_SUCCESS)
            {
                g_Success.dPosX = SUKCES_X;
                g_Success.dPosY = SUKCES_Y;
                StartParticle(&g_Success);
            }
        }
    }
    const strBackgroundColumns& k = BackgroundColumns(g_iLevelBackgroundCode);
    for (int i = 0; i < GAMEPLAY_PARTICLES_EMITTERS; ++i)
    {
        g_dEmitters[i] -= dt;
        if (g_dEmitters[i] >= 0.0)
            continue;
        g_dEmitters[i] = (RANDOM___Next() % GAP_ROLL) / GAP_DIVISOR + GAP_MIN;
        const bool bLeft = i < PER_PAGE;
        const int iLine = bLeft ? i : i - PER_PAGE;
        g_Spark.dPosX = bLeft ? Roll(k.iLeftX, k.iLeftRange) : Roll(k.iRightX, k.iRightRange);
        g_Spark.dPosY = static_cast<int>(iLine * k.dStepY + k.iTopY);
        StartParticle(&g_Spark);
    }
}

void GAMEPLAY_PARTICLES___Render() {}
