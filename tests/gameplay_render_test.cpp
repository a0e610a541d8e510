// Rules of the well's picture that do not need the pictures themselves: where shadows fall,
// which balls are drawn and in what tint, the light rays' look, and the top line's bands.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <string>

#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "gameplay/gameover.h"
#include "gameplay/gameplay_render.h"
#include "gameplay/promienie_swietlne.h"
#include "gameplay/rodedize_gameplay.h"
#include "ui/lightning.h"

namespace
{
// SetUp reinitialises textures, sprites and the level parameters and puts play in the running
// phase. TearDown frees the rays, the top line and the textures, and resets GameOver, so a test
// that changes the phase does not leak it into the next one.
class GameplayRenderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rInitTextures();
        rInitSprites();
        GamePlayParams.Init();
        GameOver = GRA_TRWA;
    }
    void TearDown() override
    {
        DeInitLightRays();
        GAMEOVER___DeInit();
        rDeInitTextures();
        GameOver = GRA_TRWA;
    }
    // Builds a ball in slot 0 with colour 0 at x 300. Only its state and height vary. They are set
    // after Init, so whatever Init gave them is replaced.
    static strKulka Ball(int iStan, int iY)
    {
        strKulka k;
        k.iIndex = 0;
        k.iKolor = 0;
        k.Init();
        k.iStan = iStan;
        k.iX = 300;
        k.iY = iY;
        return k;
    }
};

// The offset from (400,300) grows by an eighth, truncated. (480,300) is 80 to the right and moves
// 10 further, to 490. (320,220) moves 10 further out on both axes. (404,300) stays put because 4/8
// truncates to 0.
TEST_F(GameplayRenderTest, ShadowsArePushedAwayFromTheLightByAnEighth)
{
    struct
    {
        int x, y, sx, sy;
    } cases[] = {{400, 300, 400, 300}, {480, 300, 490, 300}, {400, 380, 400, 390}, {320, 220, 310, 210}, {404, 300, 404, 300}};
    for (const auto& c : cases)
    {
        int sx = 0, sy = 0;
        TransformByLight(c.x, c.y, &sx, &sy);
        EXPECT_EQ(sx, c.sx) << c.x << "," << c.y;
        EXPECT_EQ(sy, c.sy) << c.x << "," << c.y;
    }
}

// Appearing, fading, hanging and falling balls are drawn at any height. A resting ball is drawn at
// y 632 but not at 633. Free slots and guards are never drawn.
TEST_F(GameplayRenderTest, OnlyBallsInPlayWithTheirSpriteReachingTheScreenAreDrawn)
{
    struct
    {
        int iStan, iY;
        bool bDrawn;
    } cases[] = {{KULKA_POJAWIA_SIE, 100, true}, {KULKA_ZANIKA, 100, true},  {KULKA_WISI, 100, true},
                 {KULKA_SPADA, 100, true},       {KULKA_ODPOCZYWA, 632, true}, {KULKA_ODPOCZYWA, 633, false},
                 {KULKA_WOLNA, 100, false},      {KULKA_STRAZNIK, 500, false}};
    for (const auto& c : cases)
    {
        strKulka k = Ball(c.iStan, c.iY);
        EXPECT_EQ(GAMEPLAY_RENDER___BallVisible(&k), c.bDrawn) << "state " << c.iStan << " y " << c.iY;
    }
}

// The grey 0x9B marks bombs and holders only while the game runs. The later cases cover the
// flashing grey and the alpha of appearing and fading balls.
TEST_F(GameplayRenderTest, TintFollowsMarksFlashingAndFades)
{
    strKulka k = Ball(KULKA_ODPOCZYWA, 300);
    EXPECT_EQ(GAMEPLAY_RENDER___BallColour(&k, GRA_TRWA), 0xFFFFFFFFu);
    k.bBomba = true;
    EXPECT_EQ(GAMEPLAY_RENDER___BallColour(&k, GRA_TRWA), 0xFF9B9B9Bu);
    EXPECT_EQ(GAMEPLAY_RENDER___BallColour(&k, SUKCES_CEGIELKI), 0xFFFFFFFFu) << "marks grey only in play";
    k.bBomba = false;
    k.bWstrzymywacz = true;
    EXPECT_EQ(GAMEPLAY_RENDER___BallColour(&k, GRA_TRWA), 0xFF9B9B9Bu);
    k.bWstrzymywacz = false;
    k.bMiga = true;
    k.dMiganie = 0.5; // sin(pi/2) * 110 + 80
    EXPECT_EQ(GAMEPLAY_RENDER___BallColour(&k, PORAZKA_MIGANIE), 0xFFBEBEBEu);
    // With dMiganie 0 the sine term vanishes, leaving the base grey of 80, which is 0x50.
    k.dMiganie = 0.0;
    EXPECT_EQ(GAMEPLAY_RENDER___BallColour(&k, PORAZKA_MIGANIE), 0xFF505050u);

    // Alpha rises with dPojawianie: 0.5 gives 128, and 1.2 is capped at 255.
    strKulka a = Ball(KULKA_POJAWIA_SIE, 300);
    a.dPojawianie = 0.5;
    EXPECT_EQ(GAMEPLAY_RENDER___BallColour(&a, GRA_TRWA) >> 24, 128u);
    a.dPojawianie = 1.2;
    EXPECT_EQ(GAMEPLAY_RENDER___BallColour(&a, GRA_TRWA) >> 24, 255u);
    // Alpha falls as dZanikanie grows: 0.25 leaves 192, and 1.0 leaves nothing.
    strKulka v = Ball(KULKA_ZANIKA, 300);
    v.dZanikanie = 0.25;
    EXPECT_EQ(GAMEPLAY_RENDER___BallColour(&v, GRA_TRWA) >> 24, 192u);
    v.dZanikanie = 1.0;
    EXPECT_EQ(GAMEPLAY_RENDER___BallColour(&v, GRA_TRWA) >> 24, 0u);
}

TEST_F(GameplayRenderTest, LightRaysBrightenWithTheAppearingBallAndShowOnlyInPlay)
{
    // A fixed seed makes the rays' drawn speeds repeatable, and each speed must land in [20, 50).
    RANDOM___Seed(3);
    InitSwietlnePromienie();
    for (int i = 0; i < RAY_COUNT; i++)
    {
        ASSERT_NE(PromienieSwietlne_Ray(i), nullptr);
        EXPECT_GE(dOriginalSpeed[i], 20.0);
        EXPECT_LT(dOriginalSpeed[i], 50.0);
    }
    PromienieSwietlne_SetActive(true);
    PromienieSwietlne_SetCel(300, 200);
    PromienieSwietlne_SetColor(KOLORY_KULEK[1]);
    // Visibility is clamped to [0, 1] first. Alpha is 65 at full visibility and 32 at half, and
    // 3.0 and -1.0 act as 1 and 0. The ray keeps the colour's RGB, and its speed is the original
    // speed times the same clamped value.
    struct
    {
        double v;
        uint32_t uiAlpha;
    } steps[] = {{0.0, 0}, {0.5, 32}, {1.0, 65}, {3.0, 65}, {-1.0, 0}};
    for (const auto& s : steps)
    {
        PromienieSwietlne_SetVisibility(s.v);
        const strLightLine* p = PromienieSwietlne_Ray(0);
        EXPECT_EQ(p->dwColor, (s.uiAlpha << 24) | (KOLORY_KULEK[1] & 0x00FFFFFFu)) << s.v;
        const double dVis = s.v < 0 ? 0 : (s.v > 1 ? 1 : s.v);
        EXPECT_DOUBLE_EQ(p->dSpeed, dOriginalSpeed[0] * dVis) << s.v;
    }
    // With the target at (300, 200), ray 2 runs from the target up to (320, 0), and ray 1 runs
    // level to the well's right edge.
    const strLightLine* pTop = PromienieSwietlne_Ray(2);
    EXPECT_EQ(pTop->x1, 300);
    EXPECT_EQ(pTop->y1, 200);
    EXPECT_EQ(pTop->x2, 320);
    EXPECT_EQ(pTop->y2, 0);
    EXPECT_EQ(PromienieSwietlne_Ray(1)->x2, GamePlayParams.iPrawaKrawedz);
    EXPECT_EQ(PromienieSwietlne_Ray(1)->y2, 200);

    // While playing, rendering adds one sprite per ray. The flashing phase of a lost level draws
    // none, and neither does switching the rays off.
    PromienieSwietlne_Render();
    EXPECT_EQ(g_iNumSprites, RAY_COUNT);
    rClearAllSprites();
    GameOver = PORAZKA_MIGANIE;
    PromienieSwietlne_Render();
    EXPECT_EQ(g_iNumSprites, 0);
    GameOver = GRA_TRWA;
    PromienieSwietlne_SetActive(false);
    PromienieSwietlne_Render();
    EXPECT_EQ(g_iNumSprites, 0);
}

// After SetParams(120, 240) the outer band is 240 wide and ends at y 120. Each next band is 1 px
// narrower on every side and 2 px shorter, ending at 119 and then 118. Their alpha goes 0x20,
// 0x40, 0x60 with lighter reds, and all use draw order 25.
TEST_F(GameplayRenderTest, TopLineIsThreeNestedBandsAboveTheLine)
{
    GAMEOVER___Init();
    GAMEOVER___SetParams(120, 240);
    GAMEOVER___Render();
    ASSERT_EQ(g_iNumSprites, 3);
    const int expected[3][5] = {{280, 112, 240, 8, 0x20FF0000}, {281, 113, 238, 6, 0x40FF4040}, {282, 114, 236, 4, 0x60FF8080}};
    for (int i = 0; i < 3; i++)
    {
        EXPECT_EQ(g_Sprites[i].iX, expected[i][0]);
        EXPECT_EQ(g_Sprites[i].iY, expected[i][1]);
        EXPECT_EQ(g_Sprites[i].iWidth, expected[i][2]);
        EXPECT_EQ(g_Sprites[i].iHeight, expected[i][3]);
        EXPECT_EQ(g_Sprites[i].dwColor, (uint32_t)expected[i][4]);
        EXPECT_EQ(g_Sprites[i].pTexture->render_order_index, 25);
    }
}
TEST_F(GameplayRenderTest, RopeHangsFromThePivotAndItsShadowJoinsThePivotsAndBobsShadows)
{
    // A small rope picture on disk, found by the file lookup like the packed one.
    char szOld[4096];
    ASSERT_NE(getcwd(szOld, sizeof(szOld)), nullptr);
    // The picture is written in the test temp directory so the file lookup finds it during Init.
    // The old working directory is restored afterwards, so later tests look up files where they
    // did before.
    ASSERT_EQ(chdir(::testing::TempDir().c_str()), 0);
    strTexture* pRope = rCreateBlankTexture(8, 256);
    ASSERT_TRUE(rSaveTextureBMP(pRope, "wahadlo_render.bmp"));
    // Only the file on disk is needed, so the texture made for saving is freed before Init loads
    // its own.
    rDestroyTexture(&pRope);
    GAMEPLAY_RENDER___Init_1();
    GAMEPLAY_RENDER___Init_2();
    ASSERT_EQ(chdir(szOld), 0);

    // The rope is drawn only on levels with bRodedizeLevel set; the last check clears it again.
    GamePlayParams.bRodedizeLevel = true;
    strRVector2D pivot;
    pivot.x = 400;
    pivot.y = 0;
    InitSimpleWahadloPhysics(&w, &pivot, 200.0, 100.0, false); // at the right extreme
    UpdateSimpleWahadloPhysics(&w, 0.0);
    Render_Lina();
    ASSERT_EQ(g_iNumSprites, 2);
    const strDrawSpriteParams& rope = g_Sprites[0];
    // The 8x256 picture is scaled to the 200 px rope. Its width 6.25 truncates to 6, and x is
    // moved back by half of that to centre the rope on the pivot at 400. The angle is the arc dLuk
    // over the length, negated.
    EXPECT_EQ(rope.pTexture->render_order_index, 27);
    EXPECT_EQ(rope.iHeight, 200);
    EXPECT_EQ(rope.iWidth, 6); // 8 x 200 / 256
    EXPECT_EQ(rope.iX, 400 - 3);
    EXPECT_EQ(rope.iY, 0);
    EXPECT_DOUBLE_EQ(rope.dAngle, -w.dLuk / 200.0);
    EXPECT_EQ(rope.dwColor, 0xFFFFFFFFu);
    // The shadow sits at draw order 20, under the rope's 27. It pivots at the light-shifted pivot
    // and is as long as the distance from there to the light-shifted bob, both from the integer
    // TransformByLight.
    const strDrawSpriteParams& shadow = g_Sprites[1];
    EXPECT_EQ(shadow.pTexture->render_order_index, 20);
    int sx1 = 0, sy1 = 0, sx2 = 0, sy2 = 0;
    TransformByLight(400, 0, &sx1, &sy1);
    TransformByLight((int)w.dBobX, (int)w.dBobY, &sx2, &sy2);
    EXPECT_EQ(shadow.dPivotX, sx1);
    EXPECT_EQ(shadow.dPivotY, sy1);
    EXPECT_EQ(shadow.iHeight, (int)std::hypot(sx2 - sx1, sy2 - sy1));
    // The rope turned by the shadow's angle ends at the bob's shadow.
    EXPECT_NEAR(sx1 - std::sin(shadow.dAngle) * shadow.iHeight, sx2, 1.0);
    EXPECT_NEAR(sy1 + std::cos(shadow.dAngle) * shadow.iHeight, sy2, 1.0);
    EXPECT_LT(shadow.dwColor & 0x00FFFFFFu, 0x00101010u) << "a shadow darkens";

    // In the phases that still draw, the rope's alpha matches (1 - dGameOverStateCoef) * 255
    // truncated: 0.5 gives 127 and 0.25 gives 191. The fading, end and window phases draw nothing.
    struct
    {
        int iPhase;
        double dCoef;
        int iSprites;
        uint32_t uiAlpha;
    } phases[] = {{PORAZKA_MIGANIE, 0.5, 2, 127}, {SUKCES_CEGIELKI, 0.25, 2, 191}, {PORAZKA_ZANIKANIE, 0.0, 0, 0},
                  {PORAZKA_KONIEC, 0.0, 0, 0},     {SUKCES_OKNO, 0.0, 0, 0},        {SUKCES_KONIEC, 0.0, 0, 0}};
    for (const auto& ph : phases)
    {
        rClearAllSprites();
        GameOver = ph.iPhase;
        dGameOverStateCoef = ph.dCoef;
        Render_Lina();
        ASSERT_EQ(g_iNumSprites, ph.iSprites) << "phase " << ph.iPhase;
        if (ph.iSprites)
        {
            EXPECT_EQ(g_Sprites[0].dwColor >> 24, ph.uiAlpha) << "phase " << ph.iPhase;
        }
    }
    rClearAllSprites();
    GameOver = GRA_TRWA;
    dGameOverStateCoef = 0.0;
    GamePlayParams.bRodedizeLevel = false;
    Render_Lina();
    EXPECT_EQ(g_iNumSprites, 0) << "no rope where the ball follows the cursor";
    GAMEPLAY_RENDER___DeInit();
}
} // namespace
