// The hand-over from the title to the menu, drawn frame by frame by SDL's software renderer: the
// zooming ring must stay a picture in every frame, never turn into colour noise.
#include "data/localization.h"
#include "engine/engine.h"
#include "engine/file_system.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "game/game_intro.h"
#include "platform/render.h"
#include "platform/window.h"
#include "ui/particle_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "loading_screen_fixture.h"
#include "test_log.h"
#include "test_packs.h"
#include "widget_test_util.h"

namespace
{
const int W = 800, H = 600;
const double DT = 1.0 / 60.0;

// How much the colour changes from each pixel to its right-hand neighbour, against how bright
// the picture is: the ring is soft lapis and gold, magnified, so it changes little from pixel to
// pixel at any alpha; noise changes about as much as it shines. Each colour value counts one
// step brighter than it is, so that the rounding of a nearly transparent last frame is no change.
double Roughness(const std::vector<uint32_t>& screen)
{
    double dChange = 0.0, dLight = 0.0;
    for (int y = 0; y < H; y++)
        for (int x = 0; x + 1 < W; x++)
        {
            const uint32_t a = screen[y * W + x], b = screen[y * W + x + 1];
            for (int shift = 0; shift <= 16; shift += 8)
            {
                dChange += std::abs((int)((a >> shift) & 0xFF) - (int)((b >> shift) & 0xFF));
                dLight += ((a >> shift) & 0xFF) + 1;
            }
        }
    return dChange / dLight;
}

class IntroTunnel : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        ASSERT_TRUE(PLATFORM_WINDOW___Create(W, H, false, "tunnel test"));
    }
    static void TearDownTestSuite() { PLATFORM_WINDOW___Destroy(); }

    void SetUp() override
    {
        if (!LOADING_SCREEN_TEST___Start(DT))
            GTEST_SKIP() << "this build has no packs";
    }
    void TearDown() override { LOADING_SCREEN_TEST___Stop(); }

    void Update(int x = 0, int y = 0, bool bDown = false)
    {
        WIDGET_TEST___Frame(x, y, bDown);
        GAME_INTRO___Update(DT);
    }

    std::vector<uint32_t> Shot()
    {
        PLATFORM_WINDOW___BeginFrame();
        rClearAllSprites();
        GAME_INTRO___Render();
        rUpdateRenderOrderOfAllTextures();
        rPrepareToRenderAllSprites();
        rRenderAllSprites();
        std::vector<uint32_t> screen(W * H, 0);
        EXPECT_TRUE(RENDER___ReadPixels(screen.data(), W, H));
        return screen;
    }
};
} // namespace

TEST_F(IntroTunnel, EveryFrameOfTheHandOverIsAPictureNotNoise)
{
    Update();
    GAME_INTRO___LoadingResourcesFinished();
    Update();
    int x = 0, y = 0;
    ASSERT_TRUE(GAME_INTRO___ClickToPlayPoint(&x, &y));
    for (bool bDown : {false, true, false})
        Update(x, y, bDown);
    ASSERT_EQ(GAME_INTRO___State(), INTRO_LEAVING);
    int iFrames = 0;
    for (; GAME_INTRO___State() == INTRO_LEAVING; iFrames++)
    {
        const double t = GAME_INTRO___StateTime();
        const std::vector<uint32_t> screen = Shot();
        if (iFrames == 0)
        {
            // The title still covers the screen: no part of it is left out.
            long lBlack = 0;
            for (uint32_t c : screen)
                lBlack += (c & 0x00FFFFFF) == 0;
            EXPECT_LT(lBlack, W * H / 100) << "black pixels in the title";
        }
        const double dRoughness = Roughness(screen);
        EXPECT_LT(dRoughness, 0.1) << "frame " << iFrames << " at " << t << " s";
        Update();
    }
    EXPECT_GE(iFrames, 120) << "two seconds of hand-over";
}

// A picture far larger on screen than the rasteriser's arithmetic allows, square to the screen
// and turned: every sampled pixel shows the texel the transform puts there.
TEST_F(IntroTunnel, LargeSpritesShowTheirTexelsSquareOrTurned)
{
    const int S = 512;
    const double SCALE = 2.5;
    strTexture* t = rCreateBlankTexture(S, S);
    ASSERT_NE(t, nullptr);
    auto Texel = [](int x, int y) { return 0xFF000040u | (uint32_t)(x / 2) << 16 | (uint32_t)(y / 2) << 8; };
    for (int y = 0; y < S; y++)
        for (int x = 0; x < S; x++)
            t->data[y * S + x] = Texel(x, y);
    rUpdateTexture(t);
    for (double dAngle : {0.0, 0.3, M_PI})
    {
        SCOPED_TRACE(dAngle);
        PLATFORM_WINDOW___BeginFrame();
        rClearAllSprites();
        rDrawSpriteCentredTurned(t, W / 2, H / 2, dAngle, SCALE, SCALE, 0xFFFFFFFF);
        rUpdateRenderOrderOfAllTextures();
        rPrepareToRenderAllSprites();
        rRenderAllSprites();
        std::vector<uint32_t> screen(W * H, 0);
        ASSERT_TRUE(RENDER___ReadPixels(screen.data(), W, H));
        int iWrong = 0;
        for (int y = 5; y < H; y += 10)
            for (int x = 5; x < W; x += 10)
            {
                // Back from the screen into the picture.
                const double dx = x + 0.5 - W / 2, dy = y + 0.5 - H / 2;
                const double u = (std::cos(dAngle) * dx + std::sin(dAngle) * dy) / SCALE + S / 2;
                const double v = (-std::sin(dAngle) * dx + std::cos(dAngle) * dy) / SCALE + S / 2;
                if (u < 2 || v < 2 || u > S - 2 || v > S - 2)
                    continue;
                const uint32_t want = Texel((int)u, (int)v), got = screen[y * W + x];
                const int dr = std::abs((int)((got >> 16) & 0xFF) - (int)((want >> 16) & 0xFF));
                const int dg = std::abs((int)((got >> 8) & 0xFF) - (int)((want >> 8) & 0xFF));
                iWrong += dr > 2 || dg > 2;
            }
        EXPECT_EQ(iWrong, 0);
    }
    rDestroyTexture(&t);
}
