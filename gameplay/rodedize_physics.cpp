// The pendulum: semi-implicit Euler on the arc, an amplitude clamp that keeps every half swing
// starting at rest at the same extreme, and a table of one sampled half swing for play.
#include "gameplay/rodedize_physics.h"

#include <cmath>

#include "engine/console.h"
#include "engine/sprite.h"
#include "engine/texture.h"

// The one half swing shared by all sampled pendulums. IleProbek counts the valid entries, and
// dTotalTimeOfProbki is the time that half swing lasts: IleProbek times WAHADLO_SAMPLE_STEP, since
// FillProbkiWahadla adds to both together.
strPendulumSample ProbkiWahadla[MAX_PENDULUM_SAMPLES];
int IleProbek = 0;
double dTotalTimeOfProbki = 0.0;

void strRVector2D::Init()
{
    x = 0.0;
    y = 0.0;
}

void strWahadlo::Init()
{
    dPivotX = 0.0;
    dPivotY = 0.0;
    dDlugosc = 1.0;
    dAmplituda = 1.0;
    dPredkosc = 0.0;
    dPrzyspieszenie = 0.0;
    dLuk = 0.0;
    dBobX = 0.0;
    dBobY = 0.0;
    dCzasProbki = 0.0;
}

// Arc position of the right extreme; a swing wider than the rope hangs it horizontal.
static double WAHADLO_OutermostArc(const strWahadlo* p)
{
    // The amplitude is a horizontal offset, so the arc to the extreme is L·asin(A/L). Example: L
    // 200 and A 100 give ratio 0.5 and an arc of 200·π/6 ≈ 104.7, whose bob lies exactly 100 right
    // of the pivot.
    double dRatio = p->dAmplituda / p->dDlugosc;
    if (dRatio < 0.0)
        dRatio = 0.0;
    if (dRatio > 1.0)
        dRatio = 1.0;
    return p->dDlugosc * asin(dRatio);
}

void InitSimpleWahadloPhysics(strWahadlo* p, const strRVector2D* pPivot, double dLength, double dAmplitude, bool bSampled)
{
    if (!p)
        return;
    p->Init();
    if (pPivot)
    {
        p->dPivotX = pPivot->x;
        p->dPivotY = pPivot->y;
    }
    // A length below 1 is raised to 1, so the divisions by the length in the steps stay finite.
    p->dDlugosc = dLength < 1.0 ? 1.0 : dLength;
    p->dAmplituda = dAmplitude;
    p->dPrzyspieszenie = 0.0;
    p->dPredkosc = 0.0;
    // The bob starts hanging straight down while the arc is already at the right extreme; the
    // first update moves the bob to match the arc.
    p->dBobX = p->dPivotX;
    p->dBobY = p->dPivotY + p->dDlugosc;
    p->dLuk = WAHADLO_OutermostArc(p);
    if (bSampled)
    {
        FillProbkiWahadla(p);
        p->dCzasProbki = 0.0;
    }
}

void UpdateSimpleWahadloPhysics(strWahadlo* p, double dt)
{
    if (!p)
        return;
    const double L = p->dDlugosc;
    // Semi-implicit Euler: the velocity takes the acceleration at the current arc first, then the
    // arc moves by the new velocity. θ = arc / L in radians.
    p->dPrzyspieszenie = -WAHADLO_GRAVITY * sin(p->dLuk / L);
    p->dPredkosc += p->dPrzyspieszenie * dt;
    p->dLuk += p->dPredkosc * dt;

    const double dTheta = p->dLuk / L;
    p->dBobX = p->dPivotX + L * sin(dTheta);
    p->dBobY = p->dPivotY + L * cos(dTheta);

    // The bob of this step stays where it is; the next step starts from the clamped arc.
    if (fabs(p->dBobX - p->dPivotX) > p->dAmplituda)
    {
        // Passing the amplitude zeroes the speed and puts the arc at the extreme on the side the
        // bob crossed. Example: pivot x 0, amplitude 100, bob x -103 gives the negative extreme
        // arc, so the next half swing starts at rest there.
        p->dPredkosc = 0.0;
        p->dLuk = WAHADLO_OutermostArc(p);
        if (p->dBobX < p->dPivotX)
            p->dLuk = -p->dLuk;
    }
}

static void WAHADLO_SaveSample(const strWahadlo* p, strPendulumSample* pOut)
{
    pOut->iBobX = static_cast<int32_t>(p->dBobX);
    pOut->iBobY = static_cast<int32_t>(p->dBobY);
    pOut->dLuk = p->dLuk;
    pOut->dPredkosc = p->dPredkosc;
    pOut->dPrzyspieszenie = p->dPrzyspieszenie;
}

void FillProbkiWahadla(strWahadlo* p)
{
    if (!p)
        return;
    // A step with dt 0 only computes the bob from the starting arc, so sample 0 holds the right
    // extreme.
    UpdateSimpleWahadloPhysics(p, 0.0);
    IleProbek = 0;
    dTotalTimeOfProbki = 0.0;
    while (IleProbek < MAX_PENDULUM_SAMPLES)
    {
        WAHADLO_SaveSample(p, &ProbkiWahadla[IleProbek]);
        ++IleProbek;
        UpdateSimpleWahadloPhysics(p, WAHADLO_SAMPLE_STEP);
        dTotalTimeOfProbki += WAHADLO_SAMPLE_STEP;
        // A non-negative velocity with the bob left of the pivot means the left extreme was
        // reached. The state after this step is not stored.
        if (p->dPredkosc >= 0.0 && p->dBobX < p->dPivotX)
            return;
    }
    // Reached only when 1000 steps (2 s) do not cover a half swing; the full table is still used
    // as it is.
    Console.Print("INTERNAL ERROR in FillProbkiWahadla(): za malo miejsca na probki!");
}

static int WAHADLO_SampleIndex(double dTime)
{
    // Index = floor(time / step), clamped to 0 and to the last sample. Example: 0.0105 s gives 5.
    int i = static_cast<int>(dTime / WAHADLO_SAMPLE_STEP);
    if (i > IleProbek - 1)
        i = IleProbek - 1;
    if (i < 0)
        i = 0;
    return i;
}

void UpdateProbkowaneWahadloPhysics(strWahadlo* p, double dt)
{
    if (!p || IleProbek < 1)
        return;
    const double T = dTotalTimeOfProbki;
    // The time runs over a whole swing of 2T. One wrap is taken; if dt was more than twice that
    // long, the time restarts at 0.
    double t = p->dCzasProbki + dt;
    if (t >= 2.0 * T)
    {
        t -= 2.0 * T;
        if (t >= 2.0 * T)
            t = 0.0;
    }
    p->dCzasProbki = t;

    double dSign = 1.0;
    int i;
    if (t <= T)
        i = WAHADLO_SampleIndex(t);
    else
    {
        // The way back replays the way there in reverse with the motion mirrored.
        i = IleProbek - WAHADLO_SampleIndex(t - T) - 1;
        if (i < 0)
            i = 0;
        dSign = -1.0;
    }
    const strPendulumSample& s = ProbkiWahadla[i];
    p->dBobX = s.iBobX;
    p->dBobY = s.iBobY;
    p->dLuk = s.dLuk;
    p->dPredkosc = dSign * s.dPredkosc;
    p->dPrzyspieszenie = dSign * s.dPrzyspieszenie;
}

void RenderSimpleWahadlo(const strWahadlo* p, strTexture* pRope, uint32_t dwColor)
{
    if (!p || !pRope || pRope->iHeight <= 0)
        return;
    // The rope picture is scaled so its height equals the rope length, with the width scaled by
    // the same factor. Example: length 200 and a 10×100 picture give a 20 px width drawn from
    // pivot x − 10, turned by −θ about the pivot.
    const double dScale = p->dDlugosc / pRope->iHeight;
    strDrawSpriteParams s;
    s.Init();
    s.pTexture = pRope;
    s.iWidth = (int)(pRope->iWidth * dScale);
    s.iHeight = (int)p->dDlugosc;
    s.iX = (int)(p->dPivotX - s.iWidth / 2);
    s.iY = (int)p->dPivotY;
    s.bTransform = true;
    s.dPivotX = p->dPivotX;
    s.dPivotY = p->dPivotY;
    s.dAngle = -(p->dLuk / p->dDlugosc);
    s.dwColor = dwColor;
    rDrawSprite(&s);
}
