// Thunder lines and light lines: beam thickness and profile, divisions, when a bolt shows, the
// sprites a segment becomes, the scrolling window of a light line, and the saved block.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "test_files.h"

#include "engine/memory_system.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "ui/lightning.h"

namespace
{
// Each test gets fresh texture and sprite lists, so g_iNumSprites starts at 0, and a fixed seed of
// 7 makes the random bends of a bolt repeat between runs.
class LightningTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rInitTextures();
        rInitSprites();
        RANDOM___Seed(7);
    }
    void TearDown() override
    {
        rDeInitTextures();
        rDeInitSprites();
    }
    // Render order 33 is distinctive, so the beam texture can be checked to have received it.
    static strThunderLine* MakeLine(int iShape, int iThickness)
    {
        strThunderLineCreationParams p;
        p.Init();
        p.iShape = iShape;
        p.iThickness = iThickness;
        p.iRenderOrderIndex = 33;
        return THUNDERLINE___Create(&p);
    }
};

// A requested thickness below 3 is raised to 3. In every case iHalfThickness equals (thickness -
// 1) / 2, so 4 gives 1 and 40 gives 19. The glow width is thickness * 4 / 5 in integer arithmetic,
// so 40 gives 32 and 3 gives 2.
TEST_F(LightningTest, ThinLinesBecomeThreePixelsAndEvenOnesCentreOneRowHigh)
{
    struct
    {
        int iAsked, iThickness, iHalf;
    } cases[] = {{1, 3, 1}, {2, 3, 1}, {3, 3, 1}, {4, 4, 1}, {5, 5, 2}, {40, 40, 19}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.iAsked);
        strThunderLine* p = MakeLine(THUNDERLINE_SHAPE_LINE, c.iAsked);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->CreationParams.iThickness, c.iThickness);
        EXPECT_EQ(p->iHalfThickness, c.iHalf);
        EXPECT_EQ(p->pBeam->iWidth, 1);
        EXPECT_EQ(p->pBeam->iHeight, c.iThickness);
        EXPECT_TRUE(p->pBeam->bAdditive && p->pGlow->bAdditive);
        EXPECT_EQ(p->pBeam->render_order_index, 33);
        EXPECT_EQ(p->pGlow->iWidth, c.iThickness * 4 / 5);
        THUNDERLINE___Destroy(&p);
        EXPECT_EQ(p, nullptr);
    }
}

// LIGHTNING___BeamAlpha(row, h) is 255 at row h and 0 at row 0 and at 2h or beyond.
TEST_F(LightningTest, BeamProfileIsOpaqueInTheMiddleAndEmptyAtAndBeyondTheEdges)
{
    // Thickness 4 (h = 1): rows 0 and 2 are edges, row 3 lies past 2h.
    EXPECT_EQ(LIGHTNING___BeamAlpha(0, 1), 0);
    EXPECT_EQ(LIGHTNING___BeamAlpha(1, 1), 255);
    EXPECT_EQ(LIGHTNING___BeamAlpha(2, 1), 0);
    EXPECT_EQ(LIGHTNING___BeamAlpha(3, 1), 0);
    // h = 19: symmetric, falling off towards the edges.
    EXPECT_EQ(LIGHTNING___BeamAlpha(19, 19), 255);
    // Rows 10 and 28 are both 9 away from the middle row 19, so equal alpha shows the profile is
    // symmetric.
    EXPECT_EQ(LIGHTNING___BeamAlpha(10, 19), LIGHTNING___BeamAlpha(28, 19));
    EXPECT_GT(LIGHTNING___BeamAlpha(15, 19), LIGHTNING___BeamAlpha(5, 19));
    // Row 39 lies past 2h = 38.
    EXPECT_EQ(LIGHTNING___BeamAlpha(39, 19), 0);
}

// SetNumPodzialow clamps the count: 80 becomes 50 and 0 becomes 1.
TEST_F(LightningTest, EightyDivisionsKeepFiftyAndZeroKeepsOne)
{
    strThunderLine* p = MakeLine(THUNDERLINE_SHAPE_CIRCLE_WITH_LIGHTNING, 6);
    THUNDERLINE___SetNumPodzialow(p, 80);
    EXPECT_EQ(p->iNumDivisions, 50);
    THUNDERLINE___SetNumPodzialow(p, 0);
    EXPECT_EQ(p->iNumDivisions, 1);
    THUNDERLINE___SetRozrzut(p, 0); // kinks are taken modulo the spread
    // A spread of 0 is raised to 1, so the modulo taken when the points are rebuilt never divides
    // by zero.
    EXPECT_EQ(p->iSpread, 1);
    // No expectation follows: rebuilding with one division and spread 1 must simply finish.
    THUNDERLINE___UpdatePoints(p);
    THUNDERLINE___Destroy(&p);
}

TEST_F(LightningTest, ASwitchedOnBoltShowsOnlyFromItsNextReshaping)
{
    strThunderLine* p = MakeLine(THUNDERLINE_SHAPE_LINE, 8);
    THUNDERLINE___SetParamsLine(p, 100, 100, 300, 100);
    THUNDERLINE___SetNumPodzialow(p, 4);
    // A line that is off draws nothing, even with its ends set.
    THUNDERLINE___Render(p);
    EXPECT_EQ(g_iNumSprites, 0) << "off";
    THUNDERLINE___ON(p);
    THUNDERLINE___Render(p);
    EXPECT_EQ(g_iNumSprites, 0) << "on, not yet reshaped";
    // The first update after switching on builds the points and restarts the countdown at the full
    // rebuild time.
    THUNDERLINE___Update(p, 0.001);
    EXPECT_DOUBLE_EQ(p->dTimeToReshape, THUNDERLINE_REBUILD_TIME);
    THUNDERLINE___Render(p);
    // Four segments with a glow after each, and the glow on the far end.
    EXPECT_EQ(g_iNumSprites, 4 + 4 + 1);
    // The first point is the start of the line, unmoved by the random bends.
    EXPECT_EQ(p->Points[0].x, 100);
    EXPECT_EQ(p->Points[0].y, 100);
    THUNDERLINE___ON(p); // switching on again hides it until the next reshaping
    // The sprite list is emptied so that only the next Render is counted.
    rClearAllSprites();
    THUNDERLINE___Render(p);
    EXPECT_EQ(g_iNumSprites, 0);
    THUNDERLINE___Destroy(&p);
}

TEST_F(LightningTest, ASegmentIsOneStretchedBeamTurnedAboutItsStart)
{
    strThunderLine* p = MakeLine(THUNDERLINE_SHAPE_LINE, 5);
    THUNDERLINE___SetParamsLine(p, 50, 60, 50, 160); // straight down
    THUNDERLINE___SetNumPodzialow(p, 1);
    // The colour, alpha byte included, must reach the beam sprite unchanged.
    THUNDERLINE___SetColor(p, 0x80112233u);
    THUNDERLINE___ON(p);
    THUNDERLINE___Update(p, 0.02);
    THUNDERLINE___Render(p);
    ASSERT_EQ(g_iNumSprites, 3);
    const strDrawSpriteParams& s = g_Sprites[0];
    EXPECT_EQ(s.pTexture, p->pBeam);
    EXPECT_EQ(s.iX, 50);
    // The beam is drawn from the start point, lifted by half the thickness: thickness 5 gives half
    // 2, so 60 - 2.
    EXPECT_EQ(s.iY, 60 - 2);
    // The 1-pixel beam texture is stretched to the segment length, 160 - 60 = 100, then turned by
    // pi / 2 about the start point to point down.
    EXPECT_EQ(s.iWidth, 100);
    EXPECT_EQ(s.iHeight, 5);
    EXPECT_TRUE(s.bTransform);
    EXPECT_NEAR(s.dAngle, M_PI / 2, 1e-9);
    EXPECT_EQ(s.dPivotX, 50);
    EXPECT_EQ(s.dPivotY, 60);
    EXPECT_EQ(s.dwColor, 0x80112233u);
    EXPECT_EQ(g_Sprites[1].pTexture, p->pGlow);
    // The glow sprite is centred on x by moving it left by half its width.
    EXPECT_EQ(g_Sprites[1].iX, 50 - p->pGlow->iWidth / 2);
    THUNDERLINE___Destroy(&p);
}

TEST_F(LightningTest, SavedBlockIs858BytesAndReadsBack)
{
    strThunderLine* p = MakeLine(THUNDERLINE_SHAPE_CIRCLE, 7);
    THUNDERLINE___SetParamsCircle(p, 200, 210, 30);
    THUNDERLINE___SetRozrzut(p, 4);
    THUNDERLINE___ON(p);
    THUNDERLINE___Update(p, 0.5);
    std::vector<char> buf(2000);
    int iPos = 0;
    // Mode 0 writes the block and advances iPos by exactly THUNDERLINE_SAVE_BYTES.
    THUNDERLINE___SaveGame(p, 0, buf.data(), &iPos, (int)buf.size());
    EXPECT_EQ(iPos, THUNDERLINE_SAVE_BYTES);

    strThunderLine* q = MakeLine(THUNDERLINE_SHAPE_LINE, 3);
    iPos = 0;
    // Mode 1 reads the same bytes into q, so q's own shape, radius and spread are replaced by p's.
    THUNDERLINE___SaveGame(q, 1, buf.data(), &iPos, (int)buf.size());
    EXPECT_EQ(iPos, THUNDERLINE_SAVE_BYTES);
    EXPECT_EQ(q->CreationParams.iShape, THUNDERLINE_SHAPE_CIRCLE);
    EXPECT_EQ(q->iRadius, 30);
    EXPECT_EQ(q->iSpread, 4);
    EXPECT_TRUE(q->bOn && q->bPointsReady);
    for (int i = 0; i < THUNDERLINE_MAX_DIVISIONS; i++)
        EXPECT_EQ(q->Points[i].x, p->Points[i].x);
    EXPECT_DOUBLE_EQ(q->dTimeToReshape, p->dTimeToReshape);

    // A damaged save's flag byte other than 0 or 1 reads as on (never a bool holding 4).
    const int FLAG_ON_OFFSET = 12;
    // Writes a 4 into the flag byte for "on" to show that the read stores only a true or false in
    // bOn.
    buf[FLAG_ON_OFFSET] = 4;
    iPos = 0;
    THUNDERLINE___SaveGame(q, 1, buf.data(), &iPos, (int)buf.size());
    EXPECT_TRUE(q->bOn);
    THUNDERLINE___Destroy(&p);
    THUNDERLINE___Destroy(&q);
}

TEST_F(LightningTest, LightLineScrollsAHalfPatternWindowAndSkipsZeroLength)
{
    strLightLineCreationParams lp;
    lp.Init();
    lp.iThickness = 2;
    lp.iPatternWidth = 200;
    lp.iRenderOrderIndex = 25;
    strLightLine* p = LIGHTLINE___Create(&lp);
    ASSERT_NE(p, nullptr);
    // No pattern file: a white beam one pixel wide.
    EXPECT_EQ(p->CreationParams.iPatternWidth, 1);
    EXPECT_EQ(p->CreationParams.iThickness, 3);
    EXPECT_EQ(p->pBeam->iWidth, 1);
    LIGHTLINE___Render(p);
    // SetParams was never called, so the line has zero length and draws nothing.
    EXPECT_EQ(g_iNumSprites, 0) << "zero length";
    LIGHTLINE___Destroy(&p);

    // A 200-pixel pattern scrolls through a 100-pixel window.
    strTexture* pPattern = rCreateBlankTexture(200, 10);
    const std::string sFolder = TEST_FILES___MakeTempFolder("velmora_lightline_");
    ASSERT_FALSE(sFolder.empty());
    const std::string sPattern = sFolder + "/pattern.bmp";
    ASSERT_TRUE(rSaveTextureBMP(pPattern, sPattern.c_str()));
    rDestroyTexture(&pPattern);
    lp.iThickness = 40;
    snprintf(lp.szPatternFile, sizeof(lp.szPatternFile), "%s", sPattern.c_str());
    p = LIGHTLINE___Create(&lp);
    ASSERT_NE(p, nullptr);
    // The beam takes the pattern's width of 200 and the line's thickness of 40 as its height.
    EXPECT_EQ(p->pBeam->iWidth, 200);
    EXPECT_EQ(p->pBeam->iHeight, 40);
    // Only the beam texture may remain, so the loaded pattern must already have been destroyed.
    int iLive = 0;
    for (int i = 0; i < g_iNumTextures; i++)
        iLive += g_Textures[i] != nullptr;
    EXPECT_EQ(iLive, 1) << "the pattern is released once the beam is made";
    LIGHTLINE___SetParams(p, 10, 20, 10, 120);
    LIGHTLINE___SetSpeed(p, 50.0);
    // Phase = speed * time = 50 * 5.3 = 265.
    LIGHTLINE___Update(p, 5.3); // phase 265
    LIGHTLINE___Render(p);
    ASSERT_EQ(g_iNumSprites, 1);
    // The source window starts at 265 mod 200 = 65 and is half the pattern wide, 100 pixels.
    EXPECT_EQ(g_Sprites[0].iSrcX, 65);
    EXPECT_EQ(g_Sprites[0].iSrcWidth, 100);
    // The sprite is lifted by half the thickness, (40 - 1) / 2 = 19.
    EXPECT_EQ(g_Sprites[0].iY, 20 - 19);
    // The destination width is the line length, 120 - 20 = 100.
    EXPECT_EQ(g_Sprites[0].iWidth, 100);
    LIGHTLINE___Destroy(&p);
    TEST_FILES___RemoveFolder(sFolder);
}

TEST_F(LightningTest, EveryOperationAcceptsNoLine)
{
    EXPECT_EQ(THUNDERLINE___Create(nullptr), nullptr);
    EXPECT_EQ(LIGHTLINE___Create(nullptr), nullptr);
    // The block count is taken after the failed Creates, so any allocation by the null calls below
    // would show up as a difference.
    int iBlocks = rMEMORY_SYSTEM_UsedBlocks();
    THUNDERLINE___Update(nullptr, 1.0);
    THUNDERLINE___Render(nullptr);
    THUNDERLINE___ON(nullptr);
    THUNDERLINE___SetNumPodzialow(nullptr, 3);
    THUNDERLINE___Destroy(nullptr);
    LIGHTLINE___Update(nullptr, 1.0);
    LIGHTLINE___Render(nullptr);
    LIGHTLINE___Destroy(nullptr);
    EXPECT_EQ(rMEMORY_SYSTEM_UsedBlocks(), iBlocks);
}
} // namespace
