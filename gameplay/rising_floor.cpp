// The rising floor: intensity, the one-pixel rise, and survival's guard-row exchange.
#include "gameplay/rising_floor.h"

#include "engine/console.h"
#include "engine/engine.h"
#include "gameplay/next_ball_colour.h"
#include "gameplay/special_balls.h"
#include "gameplay/symbol_teren.h"

namespace {

const int FRAMES_PER_PIXEL = 8;        // rotation counts per pixel of rise
const int FRAME_COUNT = 1024;
const int MAX_SWAPPED = 25;       // one guard per column at most

bool RaisedBall(const strKulka& k)
{
    return k.iStan == KULKA_SPADA || k.iStan == KULKA_ODPOCZYWA || k.iStan == KULKA_STRAZNIK;
}

double Limit(double v, double lo, double hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

// 0 with an empty well, 1 when the stack's top reaches the line.
double Fill(int top)
{
    int iLinia = GamePlayParams.iLiniaY;
    int iHeight = SCREEN_BOTTOM - iLinia;
    if (iHeight <= 0)
        return 1.0;
    // The stack top is clamped into the band from the line down to the bottom. For example, with
    // the line at 100, the band is 500 px high; a top at 350 gives fill 0.5, an empty well (top
    // 600) gives 0, and any top above the line gives 1.
    int y = top < iLinia ? iLinia : top;
    if (y > SCREEN_BOTTOM)
        y = SCREEN_BOTTOM;
    double dEmpty = static_cast<double>(y - iLinia) / iHeight;
    return Limit(1.0 - dEmpty, 0.0, 1.0);
}

// The rate the floor heads for: slower as the stack grows, a little faster as time passes.
double TargetTimePerPixel(int top)
{
    const strGamePlayParameters& p = GamePlayParams;
    double dSpan = p.dTimeToChangeLineMax - p.dTimeToChangeLineMin;
    if (dSpan < 0.0)
        dSpan = 0.0;
    // A fuller well means more seconds per pixel, so the floor slows as the stack grows.
    double dTarget = p.dTimeToChangeLineMin + dSpan * Fill(top);
    // g falls from 1 at the start to 0 after 168 s. At 84 s in survival the factor is 0.85 + 0.15
    // × 0.5 = 0.925, so the floor rises a little faster.
    double g = Limit(1.0 - dGamePlayTime / INTENSITY_TIME_SCALE, 0.0, 1.0);
    if (LEVEL_STATE___IsSurvival())
        return dTarget * (FINAL_INTENSITY_SURVIVAL + (1.0 - FINAL_INTENSITY_SURVIVAL) * g);
    return dTarget * (FINAL_INTENSITY_ADVENTURE + (1.0 - FINAL_INTENSITY_ADVENTURE) * g);
}

// Where between two pixel steps the floor is, 0..7, so the balls turn smoothly.
int SubStep()
{
    if (dActTimeToChangeLine <= 0.0)
        return 0;
    // This is the elapsed share of the current interval, scaled to eight sub-steps. For example,
    // 0.05 s into a 0.2 s interval gives 2. The result is capped at 7, so the next pixel base is
    // reached only by the actual rise.
    double k = dTimeToChangeLine * FRAMES_PER_PIXEL / dActTimeToChangeLine;
    if (k < 0.0)
        return 0;
    return k >= FRAMES_PER_PIXEL - 1 ? FRAMES_PER_PIXEL - 1 : static_cast<int>(k);
}

void SetFrame(strKulka& k, int iShift)
{
    // The sub-step is dropped back to its multiple of 8 before the shift is added. Adding 8 moves
    // the ball to the next pixel's base: 19 becomes 24. Frames wrap at 1024.
    k.iKlatka = ((k.iKlatka / FRAMES_PER_PIXEL) * FRAMES_PER_PIXEL + iShift) % FRAME_COUNT;
}

void MoveTempoTowardTarget(double dt)
{
    // The current rate moves toward its target by 0.05 s per second and never overshoots it. Going
    // from 0.01 to 0.2 takes 3.8 s.
    double dStep = dt * TEMPO_CHANGE_PER_SECOND;
    if (dActTimeToChangeLine < dDestTimeToChangeLine)
    {
        dActTimeToChangeLine += dStep;
        if (dActTimeToChangeLine > dDestTimeToChangeLine)
            dActTimeToChangeLine = dDestTimeToChangeLine;
    }
    else if (dActTimeToChangeLine > dDestTimeToChangeLine)
    {
        dActTimeToChangeLine -= dStep;
        if (dActTimeToChangeLine < dDestTimeToChangeLine)
            dActTimeToChangeLine = dDestTimeToChangeLine;
    }
}

void RaiseAllByPixel()
{
    for (strKulka& k : Kulki)
    {
        if (!RaisedBall(k))
            continue;
        k.iY -= 1;
        k.dY = k.iY;
        SetFrame(k, FRAMES_PER_PIXEL);
    }
    // Every rise is counted, and Swap_Sentinels_For_Balls reads that count.
    SYMBOL_TEREN___PodniesPoziom();
    ++IlePodnioslemPoziomow;
}

int CollectSlots(int iStan, int* pSlots)
{
    int n = 0;
    // Slots are collected lowest index first and stop at 25, which matches the caller's arrays.
    for (int i = 0; i < MAX_KULEK && n < MAX_SWAPPED; ++i)
        if (Kulki[i].iStan == iStan)
            pSlots[n++] = i;
    return n;
}

// The guard becomes a playable ball and the free slot the new guard 44 px below it.
void SwapSentinel(strKulka& straznik, strKulka& fresh)
{
    fresh.iX = straznik.iX;
    fresh.iY = straznik.iY + KULKA_GAP_Y;
    fresh.dX = straznik.dX;
    fresh.dY = fresh.iY;
    fresh.iProwadnica = straznik.iProwadnica;
    fresh.dPrzesuniecieX = straznik.dPrzesuniecieX;
    fresh.bWyladowala = straznik.bWyladowala;
    fresh.iKlatka = straznik.iKlatka;
    fresh.iKolor = 0;
    fresh.iStan = KULKA_STRAZNIK;
    // The free slot copies the guard's fields before the guard changes state. The guard's slot
    // keeps its place and becomes a resting ball with a newly rolled colour.
    straznik.iStan = KULKA_ODPOCZYWA;
    straznik.iKolor = RollBallColour();
}

} // namespace

int HighestBallY(bool bWithLandingAndFalling)
{
    // Smaller y is higher on screen. Starting at the bottom makes a well with no counted balls
    // report 600.
    int top = SCREEN_BOTTOM;
    for (const strKulka& k : Kulki)
    {
        bool bCounts = k.iStan == KULKA_ODPOCZYWA ||
                      (bWithLandingAndFalling && k.iStan == KULKA_SPADA && k.bWyladowala);
        if (bCounts && k.iY < top)
            top = k.iY;
    }
    return top;
}

void Update_GamePlay_Intensywnosc()
{
    int top = HighestBallY(true);
    double dTarget = TargetTimePerPixel(top);
    // In the first 3 s, while the stack is still below the start line, both rates jump to the fast
    // value at once instead of easing toward it.
    if (dGamePlayTime < PHASE_STARTING && top > GamePlayParams.iStartY)
    {
        dDestTimeToChangeLine = FAST_RAISING;
        dActTimeToChangeLine = FAST_RAISING;
        return;
    }
    // Only the target changes here; Update_Podnies_Poziom eases the actual rate toward it. A top
    // lower than y 520 fills quickly.
    dDestTimeToChangeLine = top > LOW_STACK_Y ? FAST_RAISING : dTarget;
}

void Update_Podnies_Poziom()
{
    // The level's first update shows it as it was set up: nothing moves yet.
    if (GameOver != GRA_TRWA || iUpdateIteration < 1)
        return;
    // Ball rotation follows the sub-step even while ball movement is held.
    int k = SubStep();
    for (strKulka& b : Kulki)
        if (RaisedBall(b))
            SetFrame(b, k);
    if (bWstrzymajRuchKulekIsActive)
        return;
    double dt = GameState.dFrameTime;
    MoveTempoTowardTarget(dt);
    dTimeToChangeLine += dt;
    if (dTimeToChangeLine < dActTimeToChangeLine)
        return;
    // The remainder is kept, but if it still covers a whole interval it is dropped. This keeps the
    // rise to at most one pixel per update: at 0.01 s per pixel, 0.035 s gives one pixel and the
    // rest is cleared to 0.
    dTimeToChangeLine -= dActTimeToChangeLine;
    if (dTimeToChangeLine >= dActTimeToChangeLine)
        dTimeToChangeLine = 0.0;
    RaiseAllByPixel();
}

void Swap_Sentinels_For_Balls()
{
    if (!LEVEL_STATE___IsSurvival() || IlePodnioslemPoziomow < SENTINEL_SWAP_EVERY)
        return;
    int iFree[MAX_SWAPPED];
    int iSentinels[MAX_SWAPPED];
    int nFree = CollectSlots(KULKA_WOLNA, iFree);
    int nStraznikow = CollectSlots(KULKA_STRAZNIK, iSentinels);
    // When there are fewer free slots than guards, nothing is swapped and the counter stays, so
    // the exchange is tried again next update.
    if (nFree < nStraznikow)
    {
        Console.Print("FATAL INTERNAL ERROR in Update_Kulki(): brak kulek do zamiany na straznikow!");
        return;
    }
    for (int i = 0; i < nStraznikow; ++i)
        SwapSentinel(Kulki[iSentinels[i]], Kulki[iFree[i]]);
    IlePodnioslemPoziomow = 0;
    SYMBOL_TEREN___ResetToDown();
}
