// Plays a few simulated seconds of real levels with a fixed frame time and seed, dropping balls
// all the time, and checks the ball table after every frame until the stack reaches the top line.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/prowadnice.h"
#include "gameplay/rising_floor.h"
#include "gameplay_test_util.h"

namespace {

// What must hold in every frame; an empty string when it does.
std::string CheckBallTable(int iGuardY)
{
    std::map<int, std::vector<int>> resting;
    int iGuards = 0;
    for (int i = 0; i < MAX_KULEK; ++i)
    {
        const strKulka& k = Kulki[i];
        if (k.iIndex != i)
            return "slot " + std::to_string(i) + " lost its index";
        if (!LEVEL_STATE___StateValid(k.iStan))
            return "slot " + std::to_string(i) + " has state " + std::to_string(k.iStan);
        if (k.iStan == KULKA_WOLNA)
            continue;
        if (!LEVEL_STATE___ColourValid(k.iKolor) || k.iKolor >= GamePlayParams.iIloscKolorow)
            return "slot " + std::to_string(i) + " has colour " + std::to_string(k.iKolor);
        if (k.iStan == KULKA_SPADA || k.iStan == KULKA_ODPOCZYWA || k.iStan == KULKA_STRAZNIK)
        {
            if (!PROWADNICE___Valid(k.iProwadnica))
                return "slot " + std::to_string(i) + " is in no column";
        }
        if (k.iStan == KULKA_ODPOCZYWA || k.iStan == KULKA_STRAZNIK)
        {
            // A ball that landed mid-glide is snapped to the centre in the next update.
            if (abs(k.iX - Prowadnice[k.iProwadnica]) >= GUIDE_GAP / 2)
                return "slot " + std::to_string(i) + " rests outside its column";
            resting[k.iProwadnica].push_back(k.iY);
        }
        if (k.iStan == KULKA_STRAZNIK)
        {
            ++iGuards;
            if (k.iY != iGuardY)
                return "guard " + std::to_string(i) + " moved to " + std::to_string(k.iY);
        }
    }
    if (iGuards != iNumProwadnic)
        return std::to_string(iGuards) + " guards in " + std::to_string(iNumProwadnic) + " columns";
    for (auto& c : resting)
        for (size_t a = 0; a < c.second.size(); ++a)
            for (size_t b = a + 1; b < c.second.size(); ++b)
                if (abs(c.second[a] - c.second[b]) < KULKA_GAP_Y)
                    return "column " + std::to_string(c.first) + " has resting balls at " + std::to_string(c.second[a]) +
                           " and " + std::to_string(c.second[b]);
    return "";
}

// A resting ball touches the top line: the level is lost and play stops here.
bool StackReachedTheLine()
{
    for (const strKulka& k : Kulki)
        if (k.iStan == KULKA_ODPOCZYWA && k.iY - KULKA_RADIUS <= GamePlayParams.iLiniaY)
            return true;
    return GameOver != GRA_TRWA;
}

int GuardY()
{
    for (const strKulka& k : Kulki)
        if (k.iStan == KULKA_STRAZNIK)
            return k.iY;
    return -1;
}

} // namespace

TEST(GameplayRun, BallTableStaysConsistentWhilePlaying)
{
    const struct
    {
        int iLevel;
        bool bSurvival;
    } levels[] = {{1, false}, {4, false}, {117, false}, {12, true}};
    for (const auto& l : levels)
    {
        SCOPED_TRACE(std::to_string(l.iLevel) + (l.bSurvival ? " survival" : " adventure"));
        GAMEPLAY_TEST___StartLevel(l.iLevel, l.bSurvival, 12345);
        int iDropped = 0;
        int iFrame = 0;
        for (; iFrame < 600 && !StackReachedTheLine(); ++iFrame)
        {
            // Sweep the cursor over the well and press Space every 12 frames.
            rMousePosX = 100 + (iFrame * 37) % 600;
            rKeyboard[VK_SPACE] = (iFrame % 12) == 0;
            const int iHanging = GAMEPLAY_TEST___Count(KULKA_WISI);
            const int iGuardY = GuardY();
            ASSERT_EQ(RODEDIZE_GAMEPLAY___Update(), GAMEPLAY_RUNNING);
            GAMEPLAY_TEST___NextInputFrame();
            if (iHanging == 1 && GAMEPLAY_TEST___Count(KULKA_WISI) == 0)
                ++iDropped;
            // The floor lifts the guard row a pixel at a time; survival swaps it for a new row
            // 44 px lower right after a rise. Nothing else moves it.
            const int iRise = iGuardY - GuardY();
            const bool bExchange = l.bSurvival && iRise == 1 - SENTINEL_SWAP_EVERY;
            ASSERT_TRUE(iRise == 0 || iRise == 1 || bExchange) << "frame " << iFrame << ": " << iRise;
            const std::string szProblem = CheckBallTable(GuardY());
            ASSERT_EQ(szProblem, "") << "frame " << iFrame;
            ASSERT_LE(GAMEPLAY_TEST___Count(KULKA_WISI) + GAMEPLAY_TEST___Count(KULKA_POJAWIA_SIE), 1);
        }
        EXPECT_GT(iDropped, iFrame / 24);
        EXPECT_GT(iFrame, 120);
        GAMEPLAY_TEST___EndLevel();
    }
}
