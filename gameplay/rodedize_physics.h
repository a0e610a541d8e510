// The pendulum the hanging ball swings on: one integration step on the arc with an amplitude
// clamp, and the sampled mode play uses (one half swing integrated once with a fine step and
// then replayed by time, forward and mirrored, so it moves the same at every frame rate).
#pragma once
#include <cstdint>

struct strTexture;

const double WAHADLO_GRAVITY = 1600.0;
const double WAHADLO_SAMPLE_STEP = 0.002;
const int MAX_PENDULUM_SAMPLES = 1000;

struct strRVector2D
{
    double x, y;
    void Init();
};

// Ten doubles in this order: the save-game block stores them as they are.
struct strWahadlo
{
    double dPivotX, dPivotY;
    double dDlugosc;
    double dAmplituda;
    double dPredkosc;
    double dPrzyspieszenie;
    double dLuk;
    double dBobX, dBobY;
    double dCzasProbki;
    void Init();
};
static_assert(sizeof(strWahadlo) == 80, "the pendulum is stored as ten doubles");

struct strPendulumSample
{
    int32_t iBobX, iBobY;
    double dLuk;
    double dPredkosc;
    double dPrzyspieszenie;
};

// The half swing shared by every sampled pendulum (there is one during play).
extern strPendulumSample ProbkiWahadla[MAX_PENDULUM_SAMPLES];
extern int IleProbek;
extern double dTotalTimeOfProbki;

// Starts a pendulum at its right extreme; with bSampled the half-swing table is filled too.
void InitSimpleWahadloPhysics(strWahadlo* p, const strRVector2D* pPivot, double dLength, double dAmplitude, bool bSampled);
// One semi-implicit Euler step of dt seconds (free swing, used by the menus' little pendulums).
void UpdateSimpleWahadloPhysics(strWahadlo* p, double dt);
// Integrates one half swing, right extreme to left extreme, into ProbkiWahadla.
void FillProbkiWahadla(strWahadlo* p);
// Advances a sampled pendulum by dt, looking its state up in the table.
void UpdateProbkowaneWahadloPhysics(strWahadlo* p, double dt);
// Draws the rope of a small decorative pendulum as one picture hanging from the pivot down to
// the rope's length, turned with the swing (the menus' little pendulums).
void RenderSimpleWahadlo(const strWahadlo* p, strTexture* pRope, uint32_t dwColor);
