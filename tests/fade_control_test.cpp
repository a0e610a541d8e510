#include "ui/fade_control.h"

#include <gtest/gtest.h>

#include "engine/sprite.h"

TEST(FadeControl, FadesAndTheFrameAfter)
{
    strFadeControl* fc = FadeControl___Create();
    ASSERT_NE(fc, nullptr);
    FadeControl___SetVisibilityCoef(fc, 0.0);
    FadeControl___StartFadeIn(fc, 2.0);
    for (int i = 0; i < 4; ++i)
        FadeControl___Update(fc, 0.125);
    // Exactly 1.0 does not end it yet.
    EXPECT_EQ(fc->dVisibility, 1.0);
    EXPECT_EQ(fc->iMode, FADE_IN);
    FadeControl___Render(fc);
    FadeControl___Update(fc, 0.001);
    EXPECT_EQ(fc->iMode, FADE_IN_END);
    // Still reported as fading until it has been drawn finished.
    EXPECT_TRUE(FadeControl___Is_FadeIn_or_FadeOut(fc));
    FadeControl___Render(fc);
    EXPECT_FALSE(FadeControl___Is_FadeIn_or_FadeOut(fc));

    // A fade-out to 0.5 that starts below it jumps up to it.
    FadeControl___SetVisibilityCoef(fc, 0.3);
    FadeControl___StartFadeOutToConstant(fc, 3.0, 0.5);
    FadeControl___Update(fc, 0.01);
    EXPECT_EQ(fc->dVisibility, 0.5);
    EXPECT_EQ(fc->iMode, FADE_CONSTANT);
    FadeControl___Destroy(&fc);
    EXPECT_EQ(fc, nullptr);
    EXPECT_FALSE(FadeControl___Is_FadeIn_or_FadeOut(fc));
}

TEST(FadeControl, OverlayAlphaFollowsTheVisibility)
{
    strFadeControl* fc = FadeControl___Create();
    ASSERT_NE(fc, nullptr);
    rClearAllSprites();
    FadeControl___Render(fc); // mode 0: nothing
    EXPECT_EQ(g_iNumSprites, 0);
    FadeControl___SetVisibilityCoef(fc, 0.7);
    FadeControl___Render(fc);
    ASSERT_EQ(g_iNumSprites, 1);
    EXPECT_EQ(g_Sprites[0].dwColor, 0x4DFFFFFFu); // 255 - 178 = 77
    EXPECT_EQ(g_Sprites[0].iWidth, 800);
    EXPECT_EQ(g_Sprites[0].iHeight, 600);
    rClearAllSprites();
    FadeControl___Destroy(&fc);
}

TEST(FadeControl, ThePoolHoldsFifteen)
{
    strFadeControl* all[MAX_FADE_CONTROLS + 1] = {};
    int n = 0;
    for (; n < MAX_FADE_CONTROLS + 1; ++n)
        if (!(all[n] = FadeControl___Create()))
            break;
    // Whatever other modules hold, the pool never hands out a sixteenth.
    EXPECT_LE(n, MAX_FADE_CONTROLS);
    for (int i = 0; i < n; ++i)
        FadeControl___Destroy(&all[i]);
}
