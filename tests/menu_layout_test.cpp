#include "data/progress.h"
#include "menus/choose_level.h"
#include "menus/level_preview.h"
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
    for (int i = 0; i < PROGRESS_ADVENTURE_LEVELS; i++)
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

// The chosen level's picture: a new choice first shrinks the old picture away (2.5 a second),
// then the new one takes over and grows in (1.8 a second) until it is shown whole.
TEST(LevelPreview, AChangedChoiceShrinksTheOldPictureThenGrowsTheNewOne)
{
    strLevelPreview p;
    p.Init();
    EXPECT_TRUE(LEVEL_PREVIEW___Update(&p, 4, 0.1)); // nothing shown yet: takes over at once
    EXPECT_EQ(p.iActShownLevelScreen, 4);
    EXPECT_EQ(p.LevelScreenState, LEVEL_PREVIEW_GROWING);
    EXPECT_FALSE(LEVEL_PREVIEW___Update(&p, 4, 0.5));
    EXPECT_NEAR(p.dLevelScreenCoef, 0.9, 1e-9);
    EXPECT_FALSE(LEVEL_PREVIEW___Update(&p, 4, 0.1));
    EXPECT_EQ(p.LevelScreenState, LEVEL_PREVIEW_SHOWN);
    EXPECT_EQ(p.dLevelScreenCoef, 1.0);
    EXPECT_EQ(LEVEL_PREVIEW___Alpha(&p), 255);

    // A click while the picture grows: it shrinks from where it was, then the new level.
    LEVEL_PREVIEW___Restart(&p);
    LEVEL_PREVIEW___Update(&p, 4, 0.0);
    LEVEL_PREVIEW___Update(&p, 4, 0.25); // 0.45 grown
    EXPECT_FALSE(LEVEL_PREVIEW___Update(&p, 9, 0.1));
    EXPECT_EQ(p.LevelScreenState, LEVEL_PREVIEW_SHRINKING);
    EXPECT_NEAR(p.dLevelScreenCoef, 0.2, 1e-9);
    EXPECT_EQ(p.iActShownLevelScreen, 4);
    EXPECT_EQ(LEVEL_PREVIEW___Alpha(&p), 51);
    EXPECT_TRUE(LEVEL_PREVIEW___Update(&p, 9, 0.1));
    EXPECT_EQ(p.iActShownLevelScreen, 9);
    EXPECT_EQ(p.LevelScreenState, LEVEL_PREVIEW_GROWING);
    EXPECT_EQ(p.dLevelScreenCoef, 0.0);
}
