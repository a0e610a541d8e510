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

#include <cstdlib>
#include <vector>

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
        if (!TEST_PACKS___Exist())
            GTEST_SKIP() << "this build has no packs";
        TEST_LOG___Begin();
        rInitTextures();
        rInitSprites();
        LOCALIZATION___Init();
        ParticleSystem___Init();
        rFileSystem___LoadResourcesFromPackFile(TEST_PACKS___Path(0).c_str());
        WIDGET_TEST___Reset(0, 0, DT);
        GAME_INTRO___Init();
    }
    void TearDown() override
    {
        if (!TEST_PACKS___Exist())
            return;
        GAME_INTRO___DeInit();
        rFileSystem___FreeAllResourcesFromPackFile(TEST_PACKS___Path(0).c_str());
        ParticleSystem___DeInit();
        LOCALIZATION___DeInit();
        rDeInitSprites();
        rDeInitTextures();
    }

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
        const double dRoughness = Roughness(Shot());
        EXPECT_LT(dRoughness, 0.1) << "frame " << iFrames << " at " << t << " s";
        Update();
    }
    EXPECT_GE(iFrames, 120) << "two seconds of hand-over";
}
