// The column arrows: one countdown per column, an arrow every 0.085 s at the sweep's height.
#include "gameplay/prowadnice_particles.h"

#include "engine/console.h"
#include "engine/graphics_device.h"
#include "engine/interpolation.h"
#include "engine/random.h"
#include "engine/texture.h"
#include "gameplay/effects_save.h"
#include "gameplay/prowadnice.h"
#include "ui/particle_system.h"

namespace {

const char* const ARROW_FILE = "strzalka_kierunek_ruchu_kulek_gauss.bmp";
const int ARROW_RENDER_ORDER = 21;
// Progress grows by dt times the tempo, so a move sweep lasts about 1/0.9 ≈ 1.11 s and a success
// sweep 1/0.75 ≈ 1.33 s.
const double TEMPO_MOVE = 0.9;        // sweeps per second
const double TEMPO_SUCCESS = 0.75;
const double ARROW_GAP = 0.085;
// Negative y velocity makes each arrow drift up the screen at 80 px/s after it is emitted.
const double ARROW_SPEED = -80.0;
const uint32_t ALPHA_ARROWS = 0x50u;
// Each colour channel is drawn from 50..65, so arrows stay dim with a slight random tint, at alpha
// 0x50.
const int BRIGHTNESS_MIN = 50;
const int BRIGHTNESS_RANGE = 16;

struct strState
{
    // Sweep progress from 0 to 1; going past 1 ends the sweep.
    double dStateCoef;
    int32_t state;
    double dNextParticleTime[MAX_GUIDES];
    int32_t StartY;
    // The sweep runs from StartY, which SetParams clamps to the screen height, towards GranicaY.
    int32_t GranicaY;
    void Init()
    {
        dStateCoef = 0.0;
        state = PROWADNICE_PARTICLES_STOI;
        for (double& d : dNextParticleTime)
            d = 0.0;
        StartY = GRAPHICS_SCREEN_HEIGHT;
        GranicaY = 0;
    }
};

bool g_bInitted = false;
strState g;
strTexture* g_pArrow = nullptr;
strParticleParams g_Template;

void StartArrows(int x, int y)
{
    const int r = BRIGHTNESS_MIN + RANDOM___Next() % BRIGHTNESS_RANGE;
    const int gr = BRIGHTNESS_MIN + RANDOM___Next() % BRIGHTNESS_RANGE;
    const int b = BRIGHTNESS_MIN + RANDOM___Next() % BRIGHTNESS_RANGE;
    // Packs ARGB; for example, channels 50, 60 and 65 give 0x50323C41.
    g_Template.dwColor = ALPHA_ARROWS << 24 | static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(gr) << 8 |
                        static_cast<uint32_t>(b);
    g_Template.dPosX = x;
    g_Template.dPosY = y;
    StartParticle(&g_Template);
}

} // namespace

void PROWADNICE_PARTICLES___Init()
{
    // The flag makes a second Init a logged no-op until DeInit clears it.
    if (g_bInitted)
    {
        Console.Print("FATAL INTERNAL ERROR in PROWADNICE_PARTICLES___Init(): already initted!");
        return;
    }
    g.Init();
    g_pArrow = rLoadTexture(ARROW_FILE);
    PARTICLE_SYSTEM___PrepareTexture(g_pArrow, nullptr, ARROW_RENDER_ORDER);
    PARTICLE_SYSTEM___InitTemplate(&g_Template, "gameplay_particle3", g_pArrow, 0.1, 0.3, 0.7);
    g_Template.dVelY = ARROW_SPEED;
    g_bInitted = true;
}

void PROWADNICE_PARTICLES___DeInit()
{
    rDestroyTexture(&g_pArrow);
    g_Template.Init();
    g_bInitted = false;
}

void PROWADNICE_PARTICLES___Reset()
{
    g.state = PROWADNICE_PARTICLES_STOI;
    g.dStateCoef = 0.0;
}

void PROWADNICE_PARTICLES___SetParams(int iStartY, int iLimitY)
{
    g.StartY = iStartY > GRAPHICS_SCREEN_HEIGHT ? GRAPHICS_SCREEN_HEIGHT : iStartY;
    g.GranicaY = iLimitY;
}

void PROWADNICE_PARTICLES___StartMoving()
{
    g.state = PROWADNICE_PARTICLES_MOVE;
    g.dStateCoef = 0.0;
}

void PROWADNICE_PARTICLES___StartLevelSuccess()
{
    g.state = PROWADNICE_PARTICLES_SUCCESS;
    g.dStateCoef = 0.0;
}

int PROWADNICE_PARTICLES___State() { return g.state; }

void PROWADNICE_PARTICLES___Update(double dt)
{
    // While idle, the column countdowns are not advanced and keep whatever they last held.
    if (g.state == PROWADNICE_PARTICLES_STOI)
        return;
    if (iNumProwadnic <= 0)
    {
        Console.Print("FATAL INTERNAL ERROR in PROWADNICE_PARTICLES___Init(): bProwadniceInitted is false");
        return;
    }
    g.dStateCoef += dt * (g.state == PROWADNICE_PARTICLES_MOVE ? TEMPO_MOVE : TEMPO_SUCCESS);
    // Ending uses > 1, so an update that reaches exactly 1.0 still emits arrows at the end line.
    if (g.dStateCoef > 1.0)
    {
        PROWADNICE_PARTICLES___Reset();
        return;
    }
    const int iShift = g_pArrow ? g_pArrow->iWidth : 0;
    for (int c = 0; c < iNumProwadnic && c < MAX_GUIDES; ++c)
    {
        g.dNextParticleTime[c] -= dt;
        // Countdowns start at 0, so every column emits on the first update of a sweep; a reset
        // drops the overshoot, so the real gap rounds up to whole updates.
        if (g.dNextParticleTime[c] >= 0.0)
            continue;
        g.dNextParticleTime[c] = ARROW_GAP;
        int y = 0;
        // Only y is taken; for example, StartY 600, GranicaY 100 and coef 0.5 give y 350 for
        // linear interpolation.
        GetPointBetweenLinear(Prowadnice[c], g.StartY, Prowadnice[c], g.GranicaY, g.dStateCoef, nullptr, &y);
        // The arrow starts one arrow-texture width below the sweep point.
        StartArrows(Prowadnice[c], y + iShift);
    }
}

bool PROWADNICE_PARTICLES___SaveGame(int iMode, char* pBuffer, int* piPosition, int iCapacity)
{
    strEffectBlock b;
    if (!EFFECTS_SAVE___Begin(&b, iMode, pBuffer, piPosition, iCapacity))
        return false;
    // Both directions work on the copy s, and a read lands in g only after End accepts the block,
    // so a broken block leaves the sweep unchanged.
    strState s = g;
    EFFECTS_SAVE___Number(&b, &s.dStateCoef);
    // A read state outside STOI..SUCCESS is refused by the range check.
    EFFECTS_SAVE___Int(&b, &s.state, PROWADNICE_PARTICLES_STOI, PROWADNICE_PARTICLES_SUCCESS);
    EFFECTS_SAVE___Numbers(&b, s.dNextParticleTime, MAX_GUIDES);
    EFFECTS_SAVE___Int(&b, &s.StartY, -EFFECTS_SAVE_MAX_POSITION, EFFECTS_SAVE_MAX_POSITION);
    EFFECTS_SAVE___Int(&b, &s.GranicaY, -EFFECTS_SAVE_MAX_POSITION, EFFECTS_SAVE_MAX_POSITION);
    if (!EFFECTS_SAVE___End(&b, PROWADNICE_PARTICLES_SAVE_BYTES, "PROWADNICE_PARTICLES___SaveGame()"))
        return false;
    if (EFFECTS_SAVE___Read(&b))
        g = s;
    return true;
}
