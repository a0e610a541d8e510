#include "menus/choose_level.h"
#include "menus/menu_endless_mode.h"

#include <gtest/gtest.h>

// The map's snake: up the even columns from the bottom, down the odd ones; rows are clamped.
TEST(MenuLayout, AdventureMapRunsAsOneSnake)
{
    const struct { int c, r, idx; } CASES[] = {
        {0, 8, 0}, {0, 0, 8}, {1, 0, 9}, {1, 8, 17}, {2, 8, 18}, {12, 0, 116}, {0, -3, 8}, {1, 20, 17},
    };
    for (const auto& k : CASES)
        EXPECT_EQ(CHOOSELEVEL___ConvertToLinear(k.c, k.r), k.idx) << k.c << "," << k.r;
    for (int i = 0; i < CHOOSELEVEL_ELEMENTS; i++)
    {
        int x, y;
        CHOOSELEVEL___ElementCentre(i, &x, &y);
        EXPECT_EQ(CHOOSELEVEL___ConvertToLinear((x - 81) / 53, (y - 54) / 38), i);
    }
}

TEST(MenuLayout, SurvivalTableFillsColumnByColumn)
{
    int x, y;
    MENU_ENDLESS_MODE___LevelCentre(0, &x, &y);
    EXPECT_EQ(x, 137);
    EXPECT_EQ(y, 112);
    MENU_ENDLESS_MODE___LevelCentre(11, &x, &y);
    EXPECT_EQ(x, 662);
    EXPECT_EQ(y, 416);
    EXPECT_STREQ(MENU_ENDLESS_MODE___RomanNumber(6), "VII");
    EXPECT_STREQ(MENU_ENDLESS_MODE___RomanNumber(12), "");
}
