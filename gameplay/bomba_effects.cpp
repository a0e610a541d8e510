// Bomb effects: 41 thunder lines, corner sparks, the armed glow.
#include "gameplay/bomba_effects.h"

#include <cmath>
#include <cstring>

#include "engine/console.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "audio/sound_system.h"
#include "engine/texture.h"
#include "audio/sound_effect.h"
#include "gameplay/effects_save.h"
#include "gameplay/level_state.h"
#include "ui/lightning.h"
#include "ui/particle_system.h"

namespace {

const int RENDER_ORDER_LINE = 35;
const int RENDER_ORDER_THICK = 34;       // the wide glow under the marking lines
const int RENDER_ORDER_SPARKS = 36;
const int RENDER_ORDER_GLOW = 29;
const int SPARK_COUNT = 3;
const char* const SPARK_FILES[SPARK_COUNT] = {"fire_sprite_04.bmp", "fire_sprite_07.bmp", "fire_sprite_08.bmp"};
const char* const GLOW_FILE = "kulki_alpha.bmp";
const int CORNERS = 4;
// The four corners, in order, are (70, 90), (70, 510), (730, 510) and (730, 90); each sends three
// marking lines and one burst of sparks.
const int CORNERS_X[CORNERS] = {70, 70, 730, 730};
const int CORNERS_Y[CORNERS] = {90, 510, 510, 90};
const int LINES_PER_CORNER = 3;
const int RING_RADIUS = 22;
const int HALF_BAR = 21;
const int CELL = 44;                      // the area bomb's reach, in cells of this size
const int STEP_HORIZONTAL = 46;           // the horizontal bomb's reach, one column per step
const int STEPS_HORIZONTAL = 12;
const int AREA_TARGETS = 8;
// Cell offsets of the eight targets form a diamond two cells wide around the ball. Each target
// takes two explosion lines, which gives the area bomb's 16 lines out of 26.
const int TARGETS_DX[AREA_TARGETS] = {-1, 0, 1, -2, 2, -1, 0, 1};
const int TARGETS_DY[AREA_TARGETS] = {1, 2, 1, 0, 0, -1, -2, -1};
const int AREA_LINES = 2 * AREA_TARGETS;
const double MARKING_TIME = 0.4;
const double EXPLOSION_TIME = 0.28;
const double MARKING_GLOW = 18.0;  // glow phase, radians per second
const double ARMED_GLOW = 20.0;
const double FULL_ANGLE = 2.0 * M_PI;
const double SPARK_GAP = 0.08;
const int SPARK_BRIGHTNESS_MIN = 32;
const int SPARK_BRIGHTNESS_RANGE = 16;
// The bytes of strState in the save block: 4 + 8 + 4 + 4 + 4 + 4 + 8 = 36. The line records follow
// directly after them.
const int HEADER_BYTES = 36;
const char* const WARNING_FILE = "scifi_general23_edited_3.wav";
const double WARNING_VOLUME = 0.81;
const char* const MARKING_FILE = "naznaczenie_kulki_401ms_echo.wav";
const char* const BLAST_FILE = "thunder09_edited.wav";

// One group of lines of the table: shape, thickness, spread, colour, divisions, layer.
struct strLineKind
{
    int iShape, iThickness, iSpread;
    uint32_t dwColor;
    int iDivisions, iRenderOrder;
};

// These three kinds repeat for each of the four corners, which makes the 12 marking lines.
const strLineKind MARKING[LINES_PER_CORNER] = {
    {THUNDERLINE_SHAPE_LINE, 6, 13, 0x60B0B0B0u, 20, RENDER_ORDER_LINE},
    {THUNDERLINE_SHAPE_LINE, 8, 9, 0x60FFFFFFu, 20, RENDER_ORDER_LINE},
    {THUNDERLINE_SHAPE_LINE, 22, 3, 0x901F1FFFu, 20, RENDER_ORDER_THICK},
};
const strLineKind ARMING[BOMBA_ARMING_LINES] = {
    {THUNDERLINE_SHAPE_CIRCLE, 12, 3, 0x902929D0u, 20, RENDER_ORDER_LINE},
    {THUNDERLINE_SHAPE_LINE, 5, 5, 0x509F9F9Fu, 7, RENDER_ORDER_LINE},
    {THUNDERLINE_SHAPE_LINE, 15, 7, 0x504F4F4Fu, 6, RENDER_ORDER_LINE},
};
// The explosion lines alternate by i % 2, so each pair aimed at a target holds one thick red line
// and one thin white one.
const strLineKind EXPLOSION[2] = {
    {THUNDERLINE_SHAPE_LINE, 22, 4, 0xFF1F1FFFu, 4, RENDER_ORDER_LINE},
    {THUNDERLINE_SHAPE_LINE, 7, 8, 0xA0FFFFFFu, 6, RENDER_ORDER_LINE},
};
const int RING = 0;

// What the save game keeps besides the lines.
struct strState
{
    int32_t state;
    double dStateCoef;
    int32_t kulkaX, kulkaY;
    int32_t iKolorNaznaczonejKulki;
    int32_t iBombaType;
    double dRozwietlenieTime;
    void Init() { *this = {BOMBA_EFFECTS_OFF, 0.0, 0, 0, 0, BOMBA_TYPE_AREA, 0.0}; }
};

bool g_bInitted = false;
strState g;
int g_iLeft = 0, g_iRight = 0, g_iLineY = 0;
strThunderLine* g_pMarking[BOMBA_MARKING_LINES];
strThunderLine* g_pArming[BOMBA_ARMING_LINES];
// A pad in the player's hands shakes with the blast.
const double WYBUCH_WSTRZAS_SILA = 0.8;
const int WYBUCH_WSTRZAS_MS = 400;

strThunderLine* g_pExplosion[BOMBA_EXPLOSION_LINES];
strTexture* g_pSparks[SPARK_COUNT];
strTexture* g_pGlow = nullptr;
strParticleParams g_Spark;
strEffectSound g_Warning, g_Marking, g_Blast;

// The new line belongs to the caller and is freed with THUNDERLINE___Destroy.
strThunderLine* Linia(const strLineKind& r)
{
    strThunderLineCreationParams cp;
    cp.Init();
    cp.iShape = r.iShape;
    cp.iThickness = r.iThickness;
    cp.iRenderOrderIndex = r.iRenderOrder;
    strThunderLine* p = THUNDERLINE___Create(&cp);
    THUNDERLINE___SetRozrzut(p, r.iSpread);
    THUNDERLINE___SetColor(p, r.dwColor);
    THUNDERLINE___SetNumPodzialow(p, r.iDivisions);
    return p;
}

// Every line of the module in save-game order.
template <class F> void EachLine(F f)
{
    for (strThunderLine*& p : g_pMarking)
        f(p);
    for (strThunderLine*& p : g_pArming)
        f(p);
    for (strThunderLine*& p : g_pExplosion)
        f(p);
}

void Wylacz(strThunderLine* const* pp, int n)
{
    for (int i = 0; i < n; ++i)
        THUNDERLINE___OFF(pp[i]);
}

void Wlacz(strThunderLine* const* pp, int n)
{
    for (int i = 0; i < n; ++i)
        THUNDERLINE___ON(pp[i]);
}

void Draw(strThunderLine* const* pp, int n)
{
    for (int i = 0; i < n; ++i)
        THUNDERLINE___Render(pp[i]);
}

// Both edges count as inside the well.
bool InWell(int x) { return x >= g_iLeft && x <= g_iRight; }

void ExplosionLine(int i, int x2, int y2)
{
    THUNDERLINE___SetParamsLine(g_pExplosion[i], g.kulkaX, g.kulkaY, x2, y2);
}

void SetAreaExplosions()
{
    for (int t = 0; t < AREA_TARGETS; ++t)
    {
        int dx = TARGETS_DX[t];
        int tx = g.kulkaX + dx * CELL;
        // Only the two ±2 targets pull back one cell when they fall outside the well. For example,
        // with the ball at x 100 and the left edge at 70: 100 - 88 = 12 is outside, so the target
        // becomes 56, which is still outside and is switched off below.
        if (!InWell(tx) && (dx == 2 || dx == -2))
        {
            dx /= 2;
            tx = g.kulkaX + dx * CELL;
        }
        const int ty = g.kulkaY + TARGETS_DY[t] * CELL;
        for (int i = 2 * t; i < 2 * t + 2; ++i)
        {
            ExplosionLine(i, tx, ty);
            // Eksplozja switches these lines on before SetLines runs. Here, lines aimed outside
            // the well or above g_iLineY are switched back off.
            if (!InWell(tx) || ty < g_iLineY)
                THUNDERLINE___OFF(g_pExplosion[i]);
        }
    }
    // The ten lines beyond the area bomb's 16 stay off.
    Wylacz(g_pExplosion + AREA_LINES, BOMBA_EXPLOSION_LINES - AREA_LINES);
}

// Two lines to the point; false (and logged) when the table has no room for them.
bool TwoLines(int* pi, int x2, int y2)
{
    // With 26 slots, a pair needs index i + 2 to be at most 26. For example, once i reaches 24,
    // one side can take 24 and 25, but the other side's pair is refused and the loop stops.
    if (*pi + 2 > BOMBA_EXPLOSION_LINES)
    {
        Console.Print("FATAL INTERNAL ERROR in UpdateEksplozjaThunders(): bad index i");
        return false;
    }
    for (int k = 0; k < 2; ++k)
        ExplosionLine((*pi)++, x2, y2);
    return true;
}

void SetHorizontalExplosions()
{
    int i = 0;
    for (int j = 0; j < STEPS_HORIZONTAL; ++j)
    {
        const int xl = g.kulkaX - STEP_HORIZONTAL * j;
        const int xp = g.kulkaX + STEP_HORIZONTAL * j;
        // The loop stops only when both sides have left the well; while one side is still inside,
        // that side keeps gaining lines.
        if (!InWell(xl) && !InWell(xp))
            break;
        if (InWell(xl) && !TwoLines(&i, xl, g.kulkaY))
            break;
        if (InWell(xp) && !TwoLines(&i, xp, g.kulkaY))
            break;
    }
    // Every slot from i onward stays off, so only the pairs actually placed are shown.
    Wylacz(g_pExplosion + i, BOMBA_EXPLOSION_LINES - i);
}

void SetLines()
{
    for (int r = 0; r < CORNERS; ++r)
        for (int k = 0; k < LINES_PER_CORNER; ++k)
            THUNDERLINE___SetParamsLine(g_pMarking[r * LINES_PER_CORNER + k], CORNERS_X[r], CORNERS_Y[r], g.kulkaX,
                                        g.kulkaY);
    BOMBA_EFFECTS___PlaceArmedLines(g_pArming, g.kulkaX, g.kulkaY);
    if (g.iBombaType == BOMBA_TYPE_HORIZONTAL)
        SetHorizontalExplosions();
    else
        SetAreaExplosions();
}

void Sparks(double dt)
{
    // The timer counts down and, once below zero, restarts at 0.08 s. That gives about 12.5 bursts
    // a second, each of four sparks (one per corner) sharing one colour.
    g_Spark.dUserTimer -= dt;
    if (g_Spark.dUserTimer >= 0.0)
        return;
    g_Spark.dUserTimer = SPARK_GAP;
    const uint32_t r = static_cast<uint32_t>(SPARK_BRIGHTNESS_MIN + RANDOM___Next() % SPARK_BRIGHTNESS_RANGE);
    const uint32_t gr = static_cast<uint32_t>(SPARK_BRIGHTNESS_MIN + RANDOM___Next() % SPARK_BRIGHTNESS_RANGE);
    const uint32_t b = static_cast<uint32_t>(SPARK_BRIGHTNESS_MIN + RANDOM___Next() % SPARK_BRIGHTNESS_RANGE);
    // Each channel is 32..47; for example, r 40, g 32, b 47 gives 0xFF28202F.
    g_Spark.dwColor = 0xFF000000u | r << 16 | gr << 8 | b;
    for (int k = 0; k < CORNERS; ++k)
    {
        g_Spark.pTexture = g_pSparks[RANDOM___Next() % SPARK_COUNT];
        g_Spark.dPosX = CORNERS_X[k];
        g_Spark.dPosY = CORNERS_Y[k];
        StartParticle(&g_Spark);
    }
}

void Glow(double dt, double dTempo)
{
    // The phase wraps by one full turn so that it stays near 0..2π; only its sine is used.
    g.dRozwietlenieTime += dt * dTempo;
    if (g.dRozwietlenieTime >= FULL_ANGLE)
        g.dRozwietlenieTime -= FULL_ANGLE;
}

void DrawGlow()
{
    if (!g_pGlow)
        return;
    // The glow is drawn centred on the ball by offsetting half the texture's size.
    rDrawSpriteAt(g_pGlow, g.kulkaX - g_pGlow->iWidth / 2, g.kulkaY - g_pGlow->iHeight / 2,
                  BOMBA_EFFECTS___GlowColour(g.iKolorNaznaczonejKulki, g.dRozwietlenieTime));
}

strTexture* Picture(const char* szPlik, int iRenderOrder)
{
    strTexture* t = rLoadTexture(szPlik);
    PARTICLE_SYSTEM___PrepareTexture(t, nullptr, iRenderOrder);
    return t;
}

// The lines of a block about to be read: every shape and point count must be usable.
bool SavedLinesValid(const char* pBlock)
{
    // Byte offsets of shape, division count and time within each line's save record. They are read
    // with memcpy, so the buffer needs no alignment.
    const int SHAPE = 0, DIVISIONS = 18, TIME = 50;
    for (int i = 0; i < BOMBA_MARKING_LINES + BOMBA_ARMING_LINES + BOMBA_EXPLOSION_LINES; ++i)
    {
        const char* p = pBlock + i * THUNDERLINE_SAVE_BYTES;
        int32_t iShape, iDivisions;
        double dCzas;
        memcpy(&iShape, p + SHAPE, 4);
        memcpy(&iDivisions, p + DIVISIONS, 4);
        memcpy(&dCzas, p + TIME, 8);
        // One bad record rejects the whole block before any of it is read into the live lines.
        if (iShape < THUNDERLINE_SHAPE_LINE || iShape > THUNDERLINE_SHAPE_CIRCLE_WITH_LIGHTNING || iDivisions < 1 ||
            iDivisions > THUNDERLINE_MAX_DIVISIONS || !std::isfinite(dCzas))
            return false;
    }
    return true;
}

} // namespace

void BOMBA_EFFECTS___CreateArmedLines(strThunderLine* pLines[BOMBA_ARMING_LINES])
{
    for (int k = 0; k < BOMBA_ARMING_LINES; ++k)
        pLines[k] = Linia(ARMING[k]);
}

void BOMBA_EFFECTS___PlaceArmedLines(strThunderLine* const pLines[BOMBA_ARMING_LINES], int x, int y)
{
    // The bars run from x - 21 to x + 21 through the ring's centre, just inside its radius of 22.
    THUNDERLINE___SetParamsCircle(pLines[RING], x, y, RING_RADIUS);
    for (int k = RING + 1; k < BOMBA_ARMING_LINES; ++k)
        THUNDERLINE___SetParamsLine(pLines[k], x - HALF_BAR, y, x + HALF_BAR, y);
}

uint32_t BOMBA_EFFECTS___GlowColour(int iKolor, double dPhase)
{
    // The alpha is sin * 50 + 50, which spans 0..100: a phase of π/2 gives 100 (0x64) and a phase
    // of 0 gives 50. An invalid colour falls back to white.
    int v = static_cast<int>(std::sin(dPhase) * 50.0 + 50.0);
    v = v < 0 ? 0 : (v > 255 ? 255 : v);
    const uint32_t rgb = LEVEL_STATE___ColourValid(iKolor) ? KOLORY_KULEK[iKolor] & 0x00FFFFFFu : 0x00FFFFFFu;
    return static_cast<uint32_t>(v) << 24 | rgb;
}

void BOMBA_EFFECTS___Init()
{
    if (g_bInitted)
        return;
    g.Init();
    for (int r = 0; r < CORNERS; ++r)
        for (int k = 0; k < LINES_PER_CORNER; ++k)
            g_pMarking[r * LINES_PER_CORNER + k] = Linia(MARKING[k]);
    BOMBA_EFFECTS___CreateArmedLines(g_pArming);
    // The line kinds alternate by index, which is the pairing SetAreaExplosions and TwoLines rely
    // on.
    for (int i = 0; i < BOMBA_EXPLOSION_LINES; ++i)
        g_pExplosion[i] = Linia(EXPLOSION[i % 2]);
    for (int i = 0; i < SPARK_COUNT; ++i)
        g_pSparks[i] = Picture(SPARK_FILES[i], RENDER_ORDER_SPARKS);
    g_pGlow = Picture(GLOW_FILE, RENDER_ORDER_GLOW);
    SOUND_EFFECT___Load(&g_Warning, WARNING_FILE, rConvertVolume_from_DirectSound_to_OpenAL(WARNING_VOLUME));
    SOUND_EFFECT___Load(&g_Marking, MARKING_FILE, 1.0);
    SOUND_EFFECT___Load(&g_Blast, BLAST_FILE, 1.0);
    // One template serves every spark; Sparks sets texture, colour and position before each
    // StartParticle.
    PARTICLE_SYSTEM___InitTemplate(&g_Spark, "bomba_prepare1", nullptr, 0.14, 0.2, 2.5);
    g_Spark.bScaleWithPhase = true;
    PARTICLE_SYSTEM___RandomDirection(&g_Spark, 10.0, 30.0);
    PARTICLE_SYSTEM___Rotation(&g_Spark, -7.0, 7.0);
    g_bInitted = true;
}

void BOMBA_EFFECTS___DeInit()
{
    // Each line and texture is destroyed through its pointer, which the calls take by address.
    EachLine([](strThunderLine*& p) { THUNDERLINE___Destroy(&p); });
    for (strTexture*& t : g_pSparks)
        rDestroyTexture(&t);
    rDestroyTexture(&g_pGlow);
    SOUND_EFFECT___Destroy(&g_Warning);
    SOUND_EFFECT___Destroy(&g_Marking);
    SOUND_EFFECT___Destroy(&g_Blast);
    g_Spark.Init();
    g.Init();
    g_bInitted = false;
}

// The well's edges and g_iLineY feed InWell and the area bomb's cutoff, so they must be set for
// each level before any explosion.
void BOMBA_EFFECTS___Reset(int iLewaKrawedz, int iPrawaKrawedz, int iLiniaY)
{
    if (!g_bInitted)
        return;
    g.Init();
    g_iLeft = iLewaKrawedz;
    g_iRight = iPrawaKrawedz;
    g_iLineY = iLiniaY;
    EachLine([](strThunderLine*& p) { THUNDERLINE___OFF(p); });
}

void BOMBA_EFFECTS___StartPreparing()
{
    // A repeated call during the warning keeps its timer running and does not replay the sound.
    if (!g_bInitted || g.state == BOMBA_EFFECTS_WARNING)
        return;
    g.state = BOMBA_EFFECTS_WARNING;
    g.dStateCoef = 0.0;
    SOUND_EFFECT___Play(&g_Warning);
}

void BOMBA_EFFECTS___DisablePreparing()
{
    // Only the warning is cleared; a marked, armed or exploding bomb is left alone.
    if (g_bInitted && g.state == BOMBA_EFFECTS_WARNING)
        g.state = BOMBA_EFFECTS_OFF;
}

void BOMBA_EFFECTS___NaznaczKulke(int iKolor, int iTypBomby)
{
    if (!g_bInitted)
        return;
    g.state = BOMBA_EFFECTS_MARKING;
    g.dStateCoef = 0.0;
    g.dRozwietlenieTime = 0.0;
    g.iKolorNaznaczonejKulki = iKolor;
    // Any type other than horizontal is treated as the area bomb.
    g.iBombaType = iTypBomby == BOMBA_TYPE_HORIZONTAL ? BOMBA_TYPE_HORIZONTAL : BOMBA_TYPE_AREA;
    // The lines are switched on here, but their ends come from SetPositionNaznaczonejKulki.
    Wlacz(g_pMarking, BOMBA_MARKING_LINES);
    SOUND_EFFECT___Play(&g_Marking);
}

void BOMBA_EFFECTS___SetPositionNaznaczonejKulki(int x, int y)
{
    if (!g_bInitted)
        return;
    g.kulkaX = x;
    g.kulkaY = y;
    SetLines();
}

void BOMBA_EFFECTS___Eksplozja(int x, int y)
{
    if (!g_bInitted)
        return;
    g.kulkaX = x;
    g.kulkaY = y;
    Wylacz(g_pMarking, BOMBA_MARKING_LINES);
    Wylacz(g_pArming, BOMBA_ARMING_LINES);
    g.state = BOMBA_EFFECTS_EXPLOSION;
    g.dStateCoef = 0.0;
    // All 26 lines go off, and then the bomb's range comes on: 26 for horizontal, 16 for area.
    // SetLines then switches off the lines in that range that do not apply.
    Wylacz(g_pExplosion, BOMBA_EXPLOSION_LINES);
    Wlacz(g_pExplosion, g.iBombaType == BOMBA_TYPE_HORIZONTAL ? BOMBA_EXPLOSION_LINES : AREA_LINES);
    SetLines();
    SOUND_EFFECT___Play(&g_Blast);
    rRumble(WYBUCH_WSTRZAS_SILA, WYBUCH_WSTRZAS_MS);
}

void BOMBA_EFFECTS___TurnOFF()
{
    if (!g_bInitted)
        return;
    g.state = BOMBA_EFFECTS_OFF;
    EachLine([](strThunderLine*& p) { THUNDERLINE___OFF(p); });
}

void BOMBA_EFFECTS___Update(double dt)
{
    if (!g_bInitted || g.state == BOMBA_EFFECTS_OFF)
        return;
    // Lines are updated in every state except off, including lines that are currently switched
    // off.
    EachLine([dt](strThunderLine*& p) { THUNDERLINE___Update(p, dt); });
    g.dStateCoef += dt;
    switch (g.state)
    {
    case BOMBA_EFFECTS_WARNING:
        Sparks(dt);
        break;
    case BOMBA_EFFECTS_MARKING:
        Glow(dt, MARKING_GLOW);
        Sparks(dt);
        // After 0.4 s of marking, the marking lines give way to the armed ring and bars.
        if (g.dStateCoef > MARKING_TIME)
        {
            Wylacz(g_pMarking, BOMBA_MARKING_LINES);
            Wlacz(g_pArming, BOMBA_ARMING_LINES);
            g.state = BOMBA_EFFECTS_ARMED;
            g.dStateCoef = 0.0;
        }
        break;
    case BOMBA_EFFECTS_ARMED:
        Glow(dt, ARMED_GLOW);
        break;
    case BOMBA_EFFECTS_EXPLOSION:
        // After 0.28 s, TurnOFF ends the blast and switches every line off.
        if (g.dStateCoef > EXPLOSION_TIME)
            BOMBA_EFFECTS___TurnOFF();
        break;
    }
}

void BOMBA_EFFECTS___Render()
{
    if (!g_bInitted)
        return;
    switch (g.state)
    {
    case BOMBA_EFFECTS_MARKING:
        Draw(g_pMarking, BOMBA_MARKING_LINES);
        DrawGlow();
        break;
    case BOMBA_EFFECTS_ARMED:
        Draw(g_pArming, g.iBombaType == BOMBA_TYPE_HORIZONTAL ? BOMBA_ARMING_LINES : 1);
        DrawGlow();
        break;
    case BOMBA_EFFECTS_EXPLOSION:
        Draw(g_pExplosion, g.iBombaType == BOMBA_TYPE_HORIZONTAL ? BOMBA_EXPLOSION_LINES : AREA_LINES);
        break;
    default:
        break;
    }
}

int BOMBA_EFFECTS___State() { return g.state; }

const strThunderLine* BOMBA_EFFECTS___ExplosionLine(int i)
{
    // Indexes outside 0..25 give null instead of reading past the table.
    return i >= 0 && i < BOMBA_EXPLOSION_LINES ? g_pExplosion[i] : nullptr;
}

bool BOMBA_EFFECTS___SaveGame(int iMode, char* pBuffer, int* piPosition, int iCapacity)
{
    strEffectBlock b;
    if (!g_bInitted || !EFFECTS_SAVE___Begin(&b, iMode, pBuffer, piPosition, iCapacity))
        return false;
    // When reading, the block is rejected unless position + 35214 stays below the capacity and
    // every line record passes SavedLinesValid. Nothing live changes in that case.
    if (EFFECTS_SAVE___Read(&b) &&
        (*piPosition < 0 || static_cast<long long>(*piPosition) + BOMBA_EFFECTS_SAVE_BYTES >= iCapacity ||
         !SavedLinesValid(pBuffer + *piPosition + HEADER_BYTES)))
    {
        b.bValid = false;
        return EFFECTS_SAVE___End(&b, BOMBA_EFFECTS_SAVE_BYTES, "BOMBA_EFFECTS___SaveGame()");
    }
    // Fields are read into the copy s, so g changes only after the whole block passes. When
    // writing, s is simply a copy of g.
    strState s = g;
    EFFECTS_SAVE___Int(&b, &s.state, BOMBA_EFFECTS_OFF, BOMBA_EFFECTS_EXPLOSION);
    EFFECTS_SAVE___Number(&b, &s.dStateCoef);
    EFFECTS_SAVE___Int(&b, &s.kulkaX, -EFFECTS_SAVE_MAX_POSITION, EFFECTS_SAVE_MAX_POSITION);
    EFFECTS_SAVE___Int(&b, &s.kulkaY, -EFFECTS_SAVE_MAX_POSITION, EFFECTS_SAVE_MAX_POSITION);
    // Any colour is accepted here; GlowColour checks the colour's validity when it draws.
    EFFECTS_SAVE___Int(&b, &s.iKolorNaznaczonejKulki, INT32_MIN, INT32_MAX);
    EFFECTS_SAVE___Int(&b, &s.iBombaType, BOMBA_TYPE_AREA, BOMBA_TYPE_HORIZONTAL);
    EFFECTS_SAVE___Number(&b, &s.dRozwietlenieTime);
    // A field outside its range ends the read before any line record is touched.
    if (EFFECTS_SAVE___Read(&b) && !b.bValid)
        return EFFECTS_SAVE___End(&b, BOMBA_EFFECTS_SAVE_BYTES, "BOMBA_EFFECTS___SaveGame()");
    // Line records go straight into the live lines, already checked by SavedLinesValid.
    EachLine([&](strThunderLine*& p) { THUNDERLINE___SaveGame(p, iMode, pBuffer, piPosition, iCapacity); });
    // The block must cover exactly 35214 bytes: the 36-byte header and the 41 line records.
    if (!EFFECTS_SAVE___End(&b, BOMBA_EFFECTS_SAVE_BYTES, "BOMBA_EFFECTS___SaveGame()"))
        return false;
    if (EFFECTS_SAVE___Read(&b))
        g = s;
    return true;
}
