// Defence behind the save check: numbers a damaged block could carry (not finite, or far beyond
// anything play makes) are held where they become pixels, array indexes and record fields, so a
// block that somehow passed the check cannot overflow a conversion or hand the renderer a wild
// sprite.
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "data/player.h"
#include "engine/interpolation.h"

namespace {
const double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
const double INF = std::numeric_limits<double>::infinity();
} // namespace

TEST(SaveBlockRender, WildNumbersBecomeTheNearestWholeValue)
{
    EXPECT_EQ(rClampToInt(NOT_A_NUMBER, -5, 5), -5);
    EXPECT_EQ(rClampToInt(INF, -5, 5), 5);
    EXPECT_EQ(rClampToInt(-INF, -5, 5), -5);
    EXPECT_EQ(rClampToInt(1e300, INT32_MIN, INT32_MAX), INT32_MAX);
    EXPECT_EQ(rClampToInt(-3.7, -5, 5), -3);
    EXPECT_EQ(rClampToInt(4.9, -5, 5), 4);

    // The level time a resumed level hands to the profile.
    strPlayer keep = Player;
    for (double d : {NOT_A_NUMBER, -INF, -1e300})
    {
        PLAYER___SetActLevelTime(d);
        EXPECT_EQ(Player.iLevelTime, 0) << d;
    }
    for (double d : {INF, 1e300})
    {
        PLAYER___SetActLevelTime(d);
        EXPECT_EQ(Player.iLevelTime, INT32_MAX) << d;
    }
    PLAYER___SetActLevelTime(12.345);
    EXPECT_EQ(Player.iLevelTime, 1234);
    Player = keep;
}
