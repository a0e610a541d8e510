// Danger marks per column: each marked column has its own countdown and, when it runs out,
// sends one spark from the top line: bluish while the column only warns, red once it has lost
// the level. The particle pool moves and draws the sparks.
#include "gameplay/prowadnice_zagrozenie.h"

#include "engine/random.h"
#include "engine/texture.h"
#include "gameplay/effects_save.h"
#include "gameplay/level_state.h"
#include "gameplay/prowadnice.h"
#include "ui/generated_textures.h"
#include "ui/particle_system.h"

#include <cstdint>

namespace {
// The longest wait between two sparks of a marked column (a warning's; a failure sparks faster).
const double DANGER_GAP_SPARKS = 0.06;
const double DANGER_GAP_SPARKS_LOSS = 0.03;
// The sparks sit just above the line.
const int SPARK_ABOVE_LINE = 2;
const int SPARK_SIZE = 32;
// Above the balls (28) and the terrain sparks (29), below the fade (42).
const int SPARK_RENDER_ORDER = 31;
const double SPARK_APPEARING = 0.05;
const double SPARK_DURATION = 0.15;
const double SPARK_FADE = 0.35;
const double SPARK_SPEED_MIN = 20.0;
const double SPARK_SPEED_MAX = 60.0;
const double SPARK_BRAKING = -1.0;  // the sparks slow down and stay near the line
// A warning spark: a random blue of at least this much, red and green half of it.
const int BLUE_MIN = 64;
const int BLUE_RANGE = 192;
const uint32_t LOSS_COLOUR = 0xFFFF0000u;
const uint32_t OPAQUE = 0xFF000000u;

struct strState
{
    int32_t iZagrozenieActive[MAX_GUIDES];
    double dNextParticleTime[MAX_GUIDES]; // each column's countdown to its next spark
    int32_t GranicaY;
};
strState g = {};
strTexture* g_pSpark = nullptr;
strParticleParams g_Template;

bool DANGER_Valid(int c) { return c >= 0 && c < MAX_GUIDES; }

uint32_t WarningColour()
{
    const uint32_t b = static_cast<uint32_t>(BLUE_MIN + RANDOM___Next() % BLUE_RANGE);
    return OPAQUE | (b / 2) << 16 | (b / 2) << 8 | b;
}

void StartSparks(int c)
{
    g_Template.dwColor = g.iZagrozenieActive[c] == DANGER_LOSS ? LOSS_COLOUR : WarningColour();
    g_Template.dPosX = Prowadnice[c];
    g_Template.dPosY = g.GranicaY - SPARK_ABOVE_LINE;
    StartParticle(&g_Template);
}
} // namespace

void PROWADNICE_ZAGROZENIE___Init()
{
    PROWADNICE_ZAGROZENIE___Reset();
    if (g_pSpark)
        return;
    g_pSpark = GenerateTexture_Circle(SPARK_SIZE, SPARK_SIZE);
    PARTICLE_SYSTEM___PrepareTexture(g_pSpark, "texture_prowadnice_zagrozenie", SPARK_RENDER_ORDER);
    PARTICLE_SYSTEM___InitTemplate(&g_Template, "prowadnice_zagrozenie", g_pSpark, SPARK_APPEARING, SPARK_DURATION,
                                   SPARK_FADE);
    g_Template.dSpeedChange = SPARK_BRAKING;
    PARTICLE_SYSTEM___RandomDirection(&g_Template, SPARK_SPEED_MIN, SPARK_SPEED_MAX);
}

void PROWADNICE_ZAGROZENIE___DeInit()
{
    rDestroyTexture(&g_pSpark);
    g_Template.Init();
    PROWADNICE_ZAGROZENIE___Reset();
}

void PROWADNICE_ZAGROZENIE___Reset()
{
    PROWADNICE_ZAGROZENIE___WylaczWszystkieZagrozenia();
    for (double& d : g.dNextParticleTime)
        d = 0.0;
}

void PROWADNICE_ZAGROZENIE___SetParams(int iLiniaY) { g.GranicaY = iLiniaY; }

void PROWADNICE_ZAGROZENIE___WlaczZagrozenie(int c)
{
    if (DANGER_Valid(c) && g.iZagrozenieActive[c] == DANGER_NONE)
        g.iZagrozenieActive[c] = DANGER_WARNING;
}

void PROWADNICE_ZAGROZENIE___WylaczWszystkieZagrozenia()
{
    for (int32_t& i : g.iZagrozenieActive)
        i = DANGER_NONE;
}

void PROWADNICE_ZAGROZENIE___GameOver(int c)
{
    if (DANGER_Valid(c))
        g.iZagrozenieActive[c] = DANGER_LOSS;
}

int PROWADNICE_ZAGROZENIE___State(int c) { return DANGER_Valid(c) ? g.iZagrozenieActive[c] : DANGER_NONE; }

void PROWADNICE_ZAGROZENIE___Update(double dt)
{
    for (int c = 0; c < iNumProwadnic && c < MAX_GUIDES; ++c)
    {
        if (g.iZagrozenieActive[c] == DANGER_NONE)
            continue;
        g.dNextParticleTime[c] -= dt;
        if (g.dNextParticleTime[c] > 0.0)
            continue;
        g.dNextParticleTime[c] =
            g.iZagrozenieActive[c] == DANGER_LOSS ? DANGER_GAP_SPARKS_LOSS : DANGER_GAP_SPARKS;
        StartSparks(c);
    }
}

// The pool draws the sparks at their picture's render order; the marks have nothing of their own.
void PROWADNICE_ZAGROZENIE___Render() {}

bool PROWADNICE_ZAGROZENIE___SaveGame(int iMode, char* pBuffer, int* piPosition, int iCapacity)
{
    strEffectBlock b;
    if (!EFFECTS_SAVE___Begin(&b, iMode, pBuffer, piPosition, iCapacity))
        return false;
    strState s = g;
    for (int32_t& i : s.iZagrozenieActive)
        EFFECTS_SAVE___Int(&b, &i, DANGER_NONE, DANGER_LOSS);
    for (double& d : s.dNextParticleTime)
        EFFECTS_SAVE___NumberInRange(&b, &d, 0.0, DANGER_GAP_SPARKS);
    EFFECTS_SAVE___Int(&b, &s.GranicaY, -EFFECTS_SAVE_MAX_POSITION, EFFECTS_SAVE_MAX_POSITION);
    if (!EFFECTS_SAVE___End(&b, PROWADNICE_ZAGROZENIE_SAVE_BYTES, "PROWADNICE_ZAGROZENIE___SaveGame()"))
        return false;
    if (EFFECTS_SAVE___Read(&b))
        g = s;
    return true;
}
