// The terrain breaking into bricks at the end of a won level: layout and whole-pixel motion.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/random.h"
#include "gameplay/teren_cegielki.h"

namespace {

// SetParams(9, 420, 46, 46) gives 9 bricks a row and rows 46 apart from y 420, so four rows show
// and 9 * 4 = 36 bricks are active.
TEST(TerrainBricks, CoverTheVisibleStripOnly)
{
    RANDOM___Seed(5);
    // The draw counter is read after seeding, so the difference below counts only the draws
    // SetParams made.
    uint64_t before = RANDOM___DrawCount();
    TEREN_CEGIELKI___SetParams(9, 420, 46, 46);
    // Rows at 420, 466, 512 and 558; the row at 604 is below the screen.
    EXPECT_EQ(TEREN_CEGIELKI___ActiveCount(), 36);
    // Each active brick takes four random draws: 36 * 4 = 144.
    EXPECT_EQ(RANDOM___DrawCount() - before, 36u * 4u);
    const strCegielkaTerenu& first = TablicaCegielek[0];
    // The 9 columns are centred on x 400: 9 * 46 / 2 = 414 / 2 = 207, so the first brick starts at
    // x 193.
    EXPECT_EQ(first.iX, 400 - 9 * 46 / 2);
    EXPECT_EQ(first.iY, 420);
    // The table is laid out row by row with BRICK_COLUMNS slots a row, so row 3, column 8 is the
    // last active brick.
    const strCegielkaTerenu& last = TablicaCegielek[3 * BRICK_COLUMNS + 8];
    EXPECT_TRUE(last.bAktywna);
    // 193 + 8 * 46 = 561.
    EXPECT_EQ(last.iX, 400 - 9 * 46 / 2 + 8 * 46);
    EXPECT_EQ(last.iY, 558);
    for (const strCegielkaTerenu& c : TablicaCegielek)
    {
        if (!c.bAktywna)
            continue;
        // Horizontal speed may point either way but its size stays in [250, 500); vertical speed
        // is never below 250, and spin stays in [14, 19).
        EXPECT_GE(std::abs(c.dVX), 250.0);
        EXPECT_LT(std::abs(c.dVX), 500.0);
        EXPECT_GE(c.dVY, 250.0);
        EXPECT_GE(c.dPredkoscKatowa, 14.0);
        EXPECT_LT(c.dPredkoscKatowa, 19.0);
    }
}

TEST(TerrainBricks, MoveByWholePixelsRoundedDown)
{
    struct Case
    {
        double dVX;
        int iDX;
    };
    // At a 1/60 s step, 300 moves 5 pixels and 310 moves 5.17, kept as 5. At -310 the move is
    // -5.17, which becomes -6 because it rounds toward minus infinity, not toward zero.
    for (Case p : {Case{300.0, 5}, {-300.0, -5}, {310.0, 5}, {-310.0, -6}})
    {
        // Init empties the table between cases, so only the hand-set brick moves.
        TEREN_CEGIELKI___Init();
        strCegielkaTerenu& c = TablicaCegielek[0];
        c.bAktywna = true;
        c.iX = 100;
        c.dVX = p.dVX;
        TEREN_CEGIELKI___Update(1.0 / 60.0);
        EXPECT_EQ(c.iX, 100 + p.iDX) << p.dVX;
    }
}

} // namespace
