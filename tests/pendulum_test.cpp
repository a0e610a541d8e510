/*
 * Tests the pendulum physics in two forms: a sampled swing, which reads its state from a table of
 * samples, and a simple swing, which works its state out from the arc each step. Both are set up
 * by InitSimpleWahadloPhysics from a pivot, a rope length and an amplitude. Sampled records replay
 * the table forward and then mirrored, so the way back has negated velocity and acceleration.
 * Every entry point accepts null records.
 */
#include "gameplay/rodedize_physics.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

// Sets up a pendulum hanging from (400, 0) with the last flag true, which is how every sampled
// test here sets up its record.
strWahadlo Sampled(double dLength, double dAmplitude)
{
    strWahadlo w;
    strRVector2D pivot;
    pivot.x = 400.0;
    pivot.y = 0.0;
    InitSimpleWahadloPhysics(&w, &pivot, dLength, dAmplitude, true);
    return w;
}

} // namespace

TEST(Pendulum, StartsAtTheRightExtremeAndNeverSwingsWider)
{
    strWahadlo w = Sampled(202.0, 185.0);
    UpdateProbkowaneWahadloPhysics(&w, 0.0);
    // 400 + 185 = 585: the bob starts one amplitude right of the pivot, at rest.
    EXPECT_EQ(w.dBobX, 585.0);
    EXPECT_EQ(w.dPredkosc, 0.0);

    double dMin = 400.0, dMax = 400.0;
    for (int i = 0; i < 3000; ++i)
    {
        // Each step is 0.0125 s, so the loop covers 37.5 s of swinging.
        UpdateProbkowaneWahadloPhysics(&w, 1.0 / 60.0 * 0.75);
        dMin = std::min(dMin, w.dBobX);
        dMax = std::max(dMax, w.dBobX);
    }
    EXPECT_EQ(dMax, 585.0);
    // 400 - 185 = 215: the left extreme mirrors the right one exactly.
    EXPECT_EQ(dMin, 215.0);
}

TEST(Pendulum, AmplitudeWiderThanTheRopeHoldsItHorizontal)
{
    strWahadlo w;
    strRVector2D pivot;
    pivot.x = 400.0;
    pivot.y = 0.0;
    InitSimpleWahadloPhysics(&w, &pivot, 100.0, 150.0, false);
    // An amplitude past the rope length is clamped to a quarter circle, 100·π/2, which holds the
    // rope horizontal.
    EXPECT_DOUBLE_EQ(w.dLuk, 100.0 * M_PI / 2.0);
    // The bob stays within 150 px, so the clamp never stops it.
    for (int i = 0; i < 10; ++i)
        UpdateSimpleWahadloPhysics(&w, 0.01);
    // Released on the right, the bob moves left, so its velocity is negative.
    EXPECT_LT(w.dPredkosc, 0.0);

    // Levels without a pendulum have length 0: the rope is raised to 1 px.
    InitSimpleWahadloPhysics(&w, &pivot, 0.0, 185.0, false);
    EXPECT_EQ(w.dDlugosc, 1.0);
    EXPECT_DOUBLE_EQ(w.dLuk, M_PI / 2.0);
}

TEST(Pendulum, TheWayBackReplaysTheWayThereMirrored)
{
    strWahadlo w = Sampled(158.0, 116.0);
    const double T = dTotalTimeOfProbki;
    ASSERT_GT(IleProbek, 10);
    for (int i = 0; i < IleProbek; i += 7)
    {
        const int j = IleProbek - 1 - i;
        // Half a step past the sample's start keeps the time inside sample i of the return, which
        // mirrors sample j.
        w.dCzasProbki = T + (i + 0.5) * WAHADLO_SAMPLE_STEP;
        UpdateProbkowaneWahadloPhysics(&w, 0.0);
        EXPECT_EQ(w.dBobX, ProbkiWahadla[j].iBobX) << i;
        EXPECT_EQ(w.dBobY, ProbkiWahadla[j].iBobY) << i;
        EXPECT_EQ(w.dLuk, ProbkiWahadla[j].dLuk) << i;
        EXPECT_EQ(w.dPredkosc, -ProbkiWahadla[j].dPredkosc) << i;
        EXPECT_EQ(w.dPrzyspieszenie, -ProbkiWahadla[j].dPrzyspieszenie) << i;

        // The same place is passed on the way there.
        strWahadlo v = w;
        v.dCzasProbki = (j + 0.5) * WAHADLO_SAMPLE_STEP;
        UpdateProbkowaneWahadloPhysics(&v, 0.0);
        EXPECT_EQ(v.dBobX, w.dBobX) << i;
        EXPECT_EQ(v.dPredkosc, -w.dPredkosc) << i;
    }
}

TEST(Pendulum, ATooLongFrameRestartsTheSwing)
{
    strWahadlo w = Sampled(202.0, 185.0);
    const double T = dTotalTimeOfProbki;
    w.dCzasProbki = 0.3;
    // A step of five sample spans resets the clock to 0 and the bob to its start.
    UpdateProbkowaneWahadloPhysics(&w, 5.0 * T);
    EXPECT_EQ(w.dCzasProbki, 0.0);
    EXPECT_EQ(w.dBobX, 585.0);

    // One full period later the swing is where it was.
    w.dCzasProbki = 0.3;
    // A step of 2T brings the clock back to 0.3, so one full period is 2T: once there and once
    // back.
    UpdateProbkowaneWahadloPhysics(&w, 2.0 * T);
    EXPECT_NEAR(w.dCzasProbki, 0.3, 1e-9);
}

TEST(Pendulum, AZeroStepKeepsArcAndVelocity)
{
    strWahadlo w;
    strRVector2D pivot;
    pivot.x = 400.0;
    pivot.y = 10.0;
    InitSimpleWahadloPhysics(&w, &pivot, 132.0, 116.0, false);
    UpdateSimpleWahadloPhysics(&w, 0.013);
    const double dLuk = w.dLuk, dPredkosc = w.dPredkosc;
    // These are cleared so that the zero step has to rebuild them from the arc alone.
    w.dBobX = w.dBobY = w.dPrzyspieszenie = 0.0;
    UpdateSimpleWahadloPhysics(&w, 0.0);
    EXPECT_EQ(w.dLuk, dLuk);
    EXPECT_EQ(w.dPredkosc, dPredkosc);
    EXPECT_DOUBLE_EQ(w.dBobX, 400.0 + 132.0 * sin(dLuk / 132.0));
    EXPECT_DOUBLE_EQ(w.dBobY, 10.0 + 132.0 * cos(dLuk / 132.0));
    EXPECT_DOUBLE_EQ(w.dPrzyspieszenie, -WAHADLO_GRAVITY * sin(dLuk / 132.0));
}

TEST(Pendulum, NullRecordsAreIgnored)
{
    InitSimpleWahadloPhysics(nullptr, nullptr, 100.0, 50.0, true);
    UpdateSimpleWahadloPhysics(nullptr, 0.1);
    UpdateProbkowaneWahadloPhysics(nullptr, 0.1);
    FillProbkiWahadla(nullptr);

    strWahadlo w;
    InitSimpleWahadloPhysics(&w, nullptr, 100.0, 50.0, false);
    EXPECT_EQ(w.dPivotX, 0.0);
    EXPECT_EQ(w.dBobY, 100.0);
}
