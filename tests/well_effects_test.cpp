// The well's effects: column arrows, terrain sparks, side particles, the bomb's lines and
// timing, the stop gauge, and their save blocks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/engine.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "gameplay/bomba_effects.h"
#include "gameplay/gameplay_particles.h"
#include "gameplay/levels_params.h"
#include "gameplay/level_success_effect.h"
#include "gameplay/odliczanie_wstrzymywacza.h"
#include "gameplay/prowadnice.h"
#include "gameplay/prowadnice_particles.h"
#include "gameplay/prowadnice_zagrozenie.h"
#include "gameplay/rodedize_gameplay.h"
#include "gameplay/teren_particles.h"
#include "ui/lightning.h"
#include "test_log.h"
#include "ui/particle_system.h"

namespace
{
const int COLUMNS_12 = 12;

class WellEffects : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TEST_LOG___Begin();
        rInitTextures();
        ParticleSystem___DeInit();
        ParticleSystem___Init();
        RANDOM___Seed(99);
        GameState.dFrameTime = 0.05;
        Columns(5);
    }
    void TearDown() override
    {
        RANDOM___ClearScript();
        ParticleSystem___DeInit();
        rDeInitTextures();
    }
    static void Columns(int n)
    {
        iNumProwadnic = n;
        for (int c = 0; c < MAX_GUIDES; ++c)
            Prowadnice[c] = c < n ? 400 - (n - 1) * GUIDE_GAP / 2 + c * GUIDE_GAP : 0;
    }
    static std::vector<const strParticle*> Active()
    {
        std::vector<const strParticle*> v;
        for (const strParticle& p : Particles)
            if (p.bActive)
                v.push_back(&p);
        return v;
    }
};

TEST_F(WellEffects, ColumnArrowsSweepUpFromTheScreenBottomInAboutASecond)
{
    PROWADNICE_PARTICLES___Init();
    PROWADNICE_PARTICLES___Reset();
    PROWADNICE_PARTICLES___SetParams(700, 100);  // terrain below the screen: starts at 600
    PROWADNICE_PARTICLES___StartMoving();
    PROWADNICE_PARTICLES___Update(0.05);
    std::vector<const strParticle*> v = Active();
    ASSERT_EQ(v.size(), 5u);  // one arrow per column at once
    const strTexture* t = v[0]->params.pTexture;
    const int iShift = t ? t->iWidth : 0;
    // 0.045 of the way from 600 to 100 (truncated), moved down by the arrow; then it has
    // already flown one frame at 80 px/s.
    EXPECT_NEAR(v[0]->dPosY, 600 - 22 + iShift - 80 * 0.05, 1e-9);
    EXPECT_EQ((v[0]->dwColor >> 24), 0x50u);
    int iSteps = 1;
    while (PROWADNICE_PARTICLES___State() != PROWADNICE_PARTICLES_STOI && iSteps < 100)
    {
        PROWADNICE_PARTICLES___Update(0.05);
        ++iSteps;
    }
    EXPECT_EQ(iSteps, 23);  // progress passes 1.0 at 23 x 0.045
    // A new start restarts the sweep from the bottom even while one is running.
    PROWADNICE_PARTICLES___StartMoving();
    PROWADNICE_PARTICLES___Update(0.5);
    PROWADNICE_PARTICLES___StartMoving();
    PROWADNICE_PARTICLES___Update(0.05);
    EXPECT_EQ(PROWADNICE_PARTICLES___State(), PROWADNICE_PARTICLES_MOVE);
    PROWADNICE_PARTICLES___DeInit();
}

TEST_F(WellEffects, TerrainSparksRowEveryFifthOfASecondAcrossTheWell)
{
    strGamePlayParameters gp;
    gp.Init();
    gp.iLewaKrawedz = 285;
    gp.iPrawaKrawedz = 515;
    TerenParticles___Init();
    TerenParticles___SetY(450);
    TerenParticles___Update(1.0, &gp);
    EXPECT_TRUE(Active().empty());  // not lit yet
    TerenParticles___StartLightning();
    GameState.dFrameTime = 0.0;
    for (int i = 0; i < 3; ++i)
        TerenParticles___Update(0.05, &gp);
    EXPECT_TRUE(Active().empty());
    TerenParticles___Update(0.05, &gp);
    std::vector<const strParticle*> v = Active();
    ASSERT_EQ(v.size(), 100u);
    EXPECT_DOUBLE_EQ(v[0]->dPosX, 285.0);
    EXPECT_DOUBLE_EQ(v[99]->dPosX, 285 + 230 * 99 / 100);
    EXPECT_DOUBLE_EQ(v[50]->dPosY, 450.0);
    TerenParticles___StopLightning();
    ParticleSystem___ClearEverything();
    TerenParticles___Update(1.0, &gp);
    EXPECT_TRUE(Active().empty());
    TerenParticles___DeInit();
}

// A warning column sparks bluish every 0.06 s, a lost one red every 0.03 s, both just above
// the line; unmarked columns and marks past the placed columns stay dark, and the countdowns
// stay within what a save block accepts after every update.
TEST_F(WellEffects, DangerMarksSparkAtTheLineBlueWhileWarningRedOnceLost)
{
    PROWADNICE_ZAGROZENIE___Init();
    PROWADNICE_ZAGROZENIE___SetParams(110);
    PROWADNICE_ZAGROZENIE___WlaczZagrozenie(1);
    PROWADNICE_ZAGROZENIE___GameOver(3);
    PROWADNICE_ZAGROZENIE___WlaczZagrozenie(7);  // only five columns are placed
    int iWarnings = 0, iLosses = 0;
    std::vector<char> buf(2 * PROWADNICE_ZAGROZENIE_SAVE_BYTES);
    for (int i = 0; i < 12; ++i)
    {
        ParticleSystem___ClearEverything();
        PROWADNICE_ZAGROZENIE___Update(0.025);
        for (const strParticle* p : Active())
        {
            EXPECT_EQ(p->dwColor >> 24, 0xFFu);
            EXPECT_NEAR(p->dPosY, 108.0, 3.0);
            const uint32_t r = (p->dwColor >> 16) & 0xFF, gr = (p->dwColor >> 8) & 0xFF, b = p->dwColor & 0xFF;
            if (p->dwColor == 0xFFFF0000u)
            {
                EXPECT_NEAR(p->dPosX, Prowadnice[3], 3.0);
                ++iLosses;
                continue;
            }
            EXPECT_NEAR(p->dPosX, Prowadnice[1], 3.0);
            EXPECT_GE(b, 64u);
            EXPECT_EQ(r, b / 2);
            EXPECT_EQ(gr, b / 2);
            ++iWarnings;
        }
        int pos = 0;
        ASSERT_TRUE(PROWADNICE_ZAGROZENIE___SaveGame(0, buf.data(), &pos, (int)buf.size()));
        pos = 0;
        ASSERT_TRUE(PROWADNICE_ZAGROZENIE___SaveGame(1, buf.data(), &pos, (int)buf.size())) << "update " << i;
    }
    EXPECT_EQ(iWarnings, 4);   // updates 0, 3, 6, 9
    EXPECT_EQ(iLosses, 6);     // every second update
    PROWADNICE_ZAGROZENIE___WylaczWszystkieZagrozenia();
    ParticleSystem___ClearEverything();
    PROWADNICE_ZAGROZENIE___Update(1.0);
    EXPECT_TRUE(Active().empty());
    PROWADNICE_ZAGROZENIE___DeInit();
}

TEST_F(WellEffects, SideParticlesAllStartOnTheFirstUpdateWhereTheBackgroundWantsThem)
{
    struct
    {
        int iBackground;
        int iLeftX, iRightX;
        double dStepY;
        int iTopY;
    } cases[] = {
        {3, 62, 738, 26.5, 35},
        {5, 85, 725, 26.5, 35},
        {14, 52 + 7, 708 + 7, 21.0, 130},  // scripted x draws of 7
    };
    for (const auto& c : cases)
    {
        ParticleSystem___ClearEverything();
        GAMEPLAY_PARTICLES___DeInit();
        GAMEPLAY_PARTICLES___Init();
        GAMEPLAY_PARTICLES___Level_Init(PodajNazwePlikuZGrafikaPrzypisanaDoNumeru(c.iBackground), 230, 120);
        std::vector<int> script(200, 7);
        RANDOM___SetScript(script.data(), (int)script.size());
        GAMEPLAY_PARTICLES___Update();
        RANDOM___ClearScript();
        std::vector<const strParticle*> v = Active();
        ASSERT_EQ(v.size(), 40u) << c.iBackground;
        // The particles have drifted one frame from where they started.
        const double dDrift = 20.0 * 0.05 + 1e-9;
        EXPECT_NEAR(v[0]->dPosX, c.iLeftX, dDrift) << c.iBackground;
        EXPECT_NEAR(v[19]->dPosY, (int)(19 * c.dStepY + c.iTopY), dDrift) << c.iBackground;
        EXPECT_NEAR(v[20]->dPosX, c.iRightX, dDrift) << c.iBackground;
        EXPECT_EQ(v[0]->dwColor, 0xFF500909u);
        // Nothing more until a countdown runs out (at least 0.2 s).
        GAMEPLAY_PARTICLES___Update();
        EXPECT_EQ(Active().size(), 40u);
    }
    GAMEPLAY_PARTICLES___DeInit();
}

TEST_F(WellEffects, SuccessRingCirclesTheScreenInPairs)
{
    LEVEL_SUCCESS_EFFECT___Init();
    LEVEL_SUCCESS_EFFECT___Init();  // a second call only complains
    EXPECT_NE(TEST_LOG___Bytes().find("already initted!"), std::string::npos);
    LEVEL_SUCCESS_EFFECT___ON();
    GameState.dFrameTime = 0.0;
    LEVEL_SUCCESS_EFFECT___Update(0.01);
    std::vector<const strParticle*> v = Active();
    ASSERT_EQ(v.size(), 2u);
    const double t = 0.0107;
    EXPECT_NEAR(v[0]->dPosX, 400 + 320 * std::sin(t), 1e-9);
    EXPECT_NEAR(v[1]->dPosY, 300 + 230 * std::cos(t + M_PI), 1e-9);
    EXPECT_EQ(v[0]->dwColor & 0xFFFFFF00u, 0xFF1F1F00u);
    EXPECT_GE(v[0]->dwColor & 0xFFu, 143u);
    LEVEL_SUCCESS_EFFECT___Update(0.01);
    EXPECT_EQ(Active().size(), 2u);  // next pair after 0.025 s
    LEVEL_SUCCESS_EFFECT___Update(6.0);
    EXPECT_LT(LEVEL_SUCCESS_EFFECT___Angle(), 2 * M_PI);
    LEVEL_SUCCESS_EFFECT___OFF();
    LEVEL_SUCCESS_EFFECT___DeInit();
}

class BombEffects : public WellEffects
{
protected:
    int L = 0, R = 0;
    void SetUp() override
    {
        WellEffects::SetUp();
        BOMBA_EFFECTS___Init();
        // A well of 12 columns.
        L = 400 - COLUMNS_12 * GUIDE_GAP / 2;
        R = 400 + COLUMNS_12 * GUIDE_GAP / 2;
        BOMBA_EFFECTS___Reset(L, R, 100);
    }
    void TearDown() override
    {
        BOMBA_EFFECTS___DeInit();
        WellEffects::TearDown();
    }
    int Enabled()
    {
        int n = 0;
        for (int i = 0; i < BOMBA_EXPLOSION_LINES; ++i)
            n += BOMBA_EFFECTS___ExplosionLine(i)->bOn ? 1 : 0;
        return n;
    }
    int Column(int c) { return L + GUIDE_GAP / 2 + c * GUIDE_GAP; }
};

TEST_F(BombEffects, HorizontalBlastReachesEveryColumnOfItsRowWithinTheLines)
{
    struct
    {
        int iColumn;
        int iLine;
    } cases[] = {{0, 26}, {11, 26}, {5, 26}, {6, 26}};
    for (const auto& c : cases)
    {
        BOMBA_EFFECTS___NaznaczKulke(2, BOMBA_TYPE_HORIZONTAL);
        BOMBA_EFFECTS___Eksplozja(Column(c.iColumn), 300);
        EXPECT_EQ(Enabled(), c.iLine) << c.iColumn;
        // Step 0: four lines of no length at the bomb itself.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(BOMBA_EFFECTS___ExplosionLine(i)->x2, Column(c.iColumn));
        int iFurthest = 0;
        for (int i = 0; i < BOMBA_EXPLOSION_LINES; ++i)
        {
            const strThunderLine* p = BOMBA_EFFECTS___ExplosionLine(i);
            EXPECT_TRUE(p->x2 >= L && p->x2 <= R);
            iFurthest = std::max(iFurthest, std::abs(p->x2 - p->x1));
        }
        EXPECT_EQ(iFurthest, std::max(c.iColumn, 11 - c.iColumn) * GUIDE_GAP);
    }
    EXPECT_EQ(TEST_LOG___Bytes().find("bad index"), std::string::npos);
}

TEST_F(BombEffects, AreaBlastPullsItsFarSideTargetsIntoTheWell)
{
    BOMBA_EFFECTS___NaznaczKulke(0, BOMBA_TYPE_AREA);
    BOMBA_EFFECTS___Eksplozja(Column(0), 300);
    // Targets: (-1,1) (0,2) (1,1) (-2,0) (2,0) (-1,-1) (0,-2) (1,-1); the ones to the left are
    // outside, except (-2, 0), which becomes (-1, 0) and is then still outside.
    const strThunderLine* p6 = BOMBA_EFFECTS___ExplosionLine(6);
    EXPECT_EQ(p6->x2, Column(0) - 44);
    EXPECT_FALSE(p6->bOn);
    EXPECT_EQ(Enabled(), 10);  // (0,2), (1,1), (2,0), (0,-2), (1,-1)
    // One column further in, (-2, 0) is pulled in to (-1, 0) and lit.
    BOMBA_EFFECTS___NaznaczKulke(0, BOMBA_TYPE_AREA);
    BOMBA_EFFECTS___Eksplozja(Column(1), 300);
    EXPECT_EQ(BOMBA_EFFECTS___ExplosionLine(6)->x2, Column(1) - 44);
    EXPECT_TRUE(BOMBA_EFFECTS___ExplosionLine(6)->bOn);
    // Near the top line the upward targets go dark.
    BOMBA_EFFECTS___NaznaczKulke(0, BOMBA_TYPE_AREA);
    BOMBA_EFFECTS___Eksplozja(Column(5), 120);
    EXPECT_FALSE(BOMBA_EFFECTS___ExplosionLine(12)->bOn);  // (0, -2) is above the line
    EXPECT_TRUE(BOMBA_EFFECTS___ExplosionLine(2)->bOn);
}

TEST_F(BombEffects, StatesRunOnTheirOwnClock)
{
    BOMBA_EFFECTS___StartPreparing();
    BOMBA_EFFECTS___Update(0.1);
    EXPECT_EQ(Active().size(), 4u);  // one spark per corner
    BOMBA_EFFECTS___NaznaczKulke(1, BOMBA_TYPE_AREA);
    BOMBA_EFFECTS___DisablePreparing();  // only ends a warning
    EXPECT_EQ(BOMBA_EFFECTS___State(), BOMBA_EFFECTS_MARKING);
    for (int i = 0; i < 4; ++i)
        BOMBA_EFFECTS___Update(0.1);
    EXPECT_EQ(BOMBA_EFFECTS___State(), BOMBA_EFFECTS_MARKING);  // not more than 0.4 s yet
    BOMBA_EFFECTS___Update(0.01);
    EXPECT_EQ(BOMBA_EFFECTS___State(), BOMBA_EFFECTS_ARMED);
    BOMBA_EFFECTS___Eksplozja(Column(3), 300);
    BOMBA_EFFECTS___Update(0.28);
    EXPECT_EQ(BOMBA_EFFECTS___State(), BOMBA_EFFECTS_EXPLOSION);
    BOMBA_EFFECTS___Update(0.01);
    EXPECT_EQ(BOMBA_EFFECTS___State(), BOMBA_EFFECTS_OFF);
    EXPECT_EQ(Enabled(), 0);
}

class StopGauge : public WellEffects
{
protected:
    void SetUp() override
    {
        WellEffects::SetUp();
        ODLICZANIE_WSTRZYMYWACZA___Init();
        ODLICZANIE_WSTRZYMYWACZA___Reset();
    }
    void TearDown() override
    {
        ODLICZANIE_WSTRZYMYWACZA___DeInit();
        WellEffects::TearDown();
    }
};

TEST_F(StopGauge, AFullCountTicksEightTimesThenEnds)
{
    ODLICZANIE_WSTRZYMYWACZA___NaznaczKulke(300, 200, 2, false);
    ODLICZANIE_WSTRZYMYWACZA___FinishCounting();  // not counting yet: nothing
    EXPECT_EQ(ODLICZANIE_WSTRZYMYWACZA___State(), ODLICZANIE_MARKED);
    const int iTicks = ODLICZANIE_WSTRZYMYWACZA___TickCount();
    const int iEnds = ODLICZANIE_WSTRZYMYWACZA___EndingCount();
    ODLICZANIE_WSTRZYMYWACZA___StartCounting(8.0, 300, 200);
    int iSteps = 0;
    while (ODLICZANIE_WSTRZYMYWACZA___State() != ODLICZANIE_FADING && iSteps < 1000)
    {
        ODLICZANIE_WSTRZYMYWACZA___Update(1.0 / 64);
        ++iSteps;
        if (iSteps == 32)
        {
            EXPECT_EQ(ODLICZANIE_WSTRZYMYWACZA___State(), ODLICZANIE_COUNTS);  // the trail took ~0.3 s
        }
    }
    EXPECT_EQ(iSteps, 512);
    EXPECT_EQ(ODLICZANIE_WSTRZYMYWACZA___TickCount() - iTicks, 8);
    EXPECT_EQ(ODLICZANIE_WSTRZYMYWACZA___EndingCount() - iEnds, 1);
    for (int i = 0; i < 20; ++i)
        ODLICZANIE_WSTRZYMYWACZA___Update(1.0 / 64);
    EXPECT_EQ(ODLICZANIE_WSTRZYMYWACZA___State(), ODLICZANIE_OFF);
}

TEST_F(StopGauge, TrailDropsAClusterEveryTenPixelsOfTheWay)
{
    GameState.dFrameTime = 0.0;
    // 200 px from the gauge's foot: clusters at every 0.05 of the way.
    ODLICZANIE_WSTRZYMYWACZA___StartCounting(8.0, 265, 395);
    ODLICZANIE_WSTRZYMYWACZA___Update(0.1);
    EXPECT_TRUE(Active().empty());  // the first update only opens the trail
    ODLICZANIE_WSTRZYMYWACZA___Update(0.1);
    // 0.33 of the way open: clusters at 0, 0.05 .. 0.30, each of 5 + trunc(5 x 0.33) = 6.
    EXPECT_EQ(Active().size(), 7u * 6u);
    // A ball at the gauge itself steps by 0.02 of the way.
    ParticleSystem___ClearEverything();
    ODLICZANIE_WSTRZYMYWACZA___StartCounting(8.0, 65, 395);
    ODLICZANIE_WSTRZYMYWACZA___Update(0.1);
    ODLICZANIE_WSTRZYMYWACZA___Update(0.1);
    EXPECT_EQ(Active().size(), 17u * 6u);
}

TEST_F(StopGauge, GaugeBarFillsFromTheBottomTurningLighter)
{
    rInitSprites();
    ODLICZANIE_WSTRZYMYWACZA___StartCounting(8.0, 300, 200);
    for (int i = 0; i < 256; ++i)  // 4 s: half way, the trail long done
        ODLICZANIE_WSTRZYMYWACZA___Update(1.0 / 64);
    ASSERT_EQ(ODLICZANIE_WSTRZYMYWACZA___State(), ODLICZANIE_COUNTS);
    rClearAllSprites();
    ODLICZANIE_WSTRZYMYWACZA___Render();
    const strDrawSpriteParams* pBar = nullptr;
    for (int i = 0; i < g_iNumSprites; ++i)
        if (g_Sprites[i].iX == 54)
            pBar = &g_Sprites[i];
    ASSERT_NE(pBar, nullptr);
    EXPECT_EQ(pBar->iY, 301);  // trunc(395 - 187 x 0.5)
    EXPECT_EQ(pBar->iHeight, 93);
    EXPECT_EQ(pBar->iWidth, 22);
    EXPECT_EQ(pBar->dwColor, 0xB0EE3232u);  // red 15 + 223, green and blue 35 + 15
}

// Every block round-trips and a damaged one is refused without changing the module.
TEST_F(StopGauge, SaveBlocksRoundTripAndRefuseDamage)
{
    BOMBA_EFFECTS___Init();
    PROWADNICE_PARTICLES___Init();
    TerenParticles___Init();
    struct strBlock
    {
        const char* szName;
        bool (*pSave)(int, char*, int*, int);
        int iBytes;
        int iBadOffset;  // an int32 field whose value 99 is out of range (-1: a double made NaN)
        int iNanOffset;
    } blocks[] = {
        {"bomb", BOMBA_EFFECTS___SaveGame, BOMBA_EFFECTS_SAVE_BYTES, 0, 4},
        {"stop", ODLICZANIE_WSTRZYMYWACZA___SaveGame, ODLICZANIE_SAVE_BYTES, 44, 0},
        {"arrows", PROWADNICE_PARTICLES___SaveGame, PROWADNICE_PARTICLES_SAVE_BYTES, 8, 0},
        {"terrain", TEREN_PARTICLES___SaveGame, TEREN_PARTICLES_SAVE_BYTES, -1, 1},
        {"danger marks", PROWADNICE_ZAGROZENIE___SaveGame, PROWADNICE_ZAGROZENIE_SAVE_BYTES, 12, 0},
    };
    BOMBA_EFFECTS___Reset(200, 600, 100);
    BOMBA_EFFECTS___NaznaczKulke(3, BOMBA_TYPE_HORIZONTAL);
    BOMBA_EFFECTS___SetPositionNaznaczonejKulki(300, 250);
    ODLICZANIE_WSTRZYMYWACZA___StartCounting(8.0, 300, 200);
    ODLICZANIE_WSTRZYMYWACZA___Update(0.5);
    PROWADNICE_PARTICLES___SetParams(500, 100);
    PROWADNICE_PARTICLES___StartMoving();
    TerenParticles___StartLightning();
    TerenParticles___SetY(480);
    PROWADNICE_ZAGROZENIE___Reset();
    PROWADNICE_ZAGROZENIE___SetParams(110);
    PROWADNICE_ZAGROZENIE___WlaczZagrozenie(1);
    PROWADNICE_ZAGROZENIE___GameOver(24);
    for (const strBlock& b : blocks)
    {
        std::vector<char> buf(100000, 0);
        int pos = 10;
        ASSERT_TRUE(b.pSave(0, buf.data(), &pos, (int)buf.size())) << b.szName;
        EXPECT_EQ(pos, 10 + b.iBytes) << b.szName;
        int rd = 10;
        ASSERT_TRUE(b.pSave(1, buf.data(), &rd, (int)buf.size())) << b.szName;
        EXPECT_EQ(rd, pos);
        std::vector<char> again(buf.size(), 0);
        int pos2 = 10;
        b.pSave(0, again.data(), &pos2, (int)again.size());
        EXPECT_EQ(0, memcmp(buf.data(), again.data(), buf.size())) << b.szName;

        std::vector<char> bad(buf);
        if (b.iBadOffset >= 0)
        {
            const int32_t iBad = 99;
            memcpy(&bad[10 + b.iBadOffset], &iBad, 4);
        }
        else
        {
            const double dNan = NAN;
            memcpy(&bad[10 + b.iNanOffset], &dNan, 8);
        }
        rd = 10;
        EXPECT_FALSE(b.pSave(1, bad.data(), &rd, (int)bad.size())) << b.szName;
        EXPECT_EQ(rd, 10);
        // A block cut short is refused too.
        rd = 10;
        EXPECT_FALSE(b.pSave(1, buf.data(), &rd, 10 + b.iBytes - 1)) << b.szName;
        // Nothing changed: the module writes the same bytes as before.
        std::vector<char> after(buf.size(), 0);
        int pos3 = 10;
        b.pSave(0, after.data(), &pos3, (int)after.size());
        EXPECT_EQ(0, memcmp(buf.data(), after.data(), buf.size())) << b.szName;
    }
    // The bomb's thunder lines: a point count past the table is refused.
    std::vector<char> buf(100000, 0);
    int pos = 0;
    BOMBA_EFFECTS___SaveGame(0, buf.data(), &pos, (int)buf.size());
    const int32_t iDivisions = 51;
    memcpy(&buf[36 + 5 * THUNDERLINE_SAVE_BYTES + 18], &iDivisions, 4);
    int rd = 0;
    EXPECT_FALSE(BOMBA_EFFECTS___SaveGame(1, buf.data(), &rd, (int)buf.size()));
    TerenParticles___DeInit();
    PROWADNICE_PARTICLES___DeInit();
    BOMBA_EFFECTS___DeInit();
}
} // namespace
