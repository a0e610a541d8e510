#include "engine/engine.h"
#include "engine/graphics_device.h"
#include "engine/input.h"
#include "platform/paths.h"
#include "platform/window.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {
void Touch(const std::string& s)
{
    FILE* f = fopen(s.c_str(), "wb");
    if (f)
        fclose(f);
}

long FileSize(const std::string& s)
{
    FILE* f = fopen(s.c_str(), "rb");
    if (!f)
        return -1;
    fseek(f, 0, SEEK_END);
    long n = ftell(f);
    fclose(f);
    return n;
}

bool OpenTestWindow(bool bFullScreen)
{
    strInitGraphicsParams params;
    params.Init();
    params.iWidth = 800;
    params.iHeight = 600;
    params.iBitsPerPixel = 32;
    params.bFullScreen = bFullScreen;
    rSetWindowTitle("Velmora");
    return rInitGraphics(&params);
}

void PressF12ThisFrame()
{
    rInitKeyboard();
    rKeyboard[VK_F12] = 1;
}
} // namespace

TEST(GraphicsDevice, ScreenShotNameIsTheFirstFreeNumber)
{
    std::string sFolder = TEST_FILES___MakeTempFolder("velmora_shots_");
    char szName[512];
    rScreenShotFileName(sFolder.c_str(), szName, sizeof(szName));
    EXPECT_EQ(std::string(szName), sFolder + "/scr00001.bmp");
    Touch(sFolder + "/scr00001.bmp");
    Touch(sFolder + "/scr00002.bmp");
    rScreenShotFileName(sFolder.c_str(), szName, sizeof(szName));
    EXPECT_EQ(std::string(szName), sFolder + "/scr00003.bmp");
}

TEST(GraphicsDevice, WindowBackBufferAndScreenShotOnlyInFullScreen)
{
    ASSERT_TRUE(OpenTestWindow(false));
    EXPECT_TRUE(g_bGraphicsInitted);
    EXPECT_EQ(Update_Direct3D_Focus(), 0);

    std::vector<uint32_t> pixels(800 * 600, 0x12345678u);
    rGraphicsBeginFrame();
    rGraphicsPresent();
    ASSERT_TRUE(PLATFORM_WINDOW___ReadBackBuffer(pixels.data()));
    EXPECT_EQ(pixels[0] & 0xFFFFFFu, 0u);
    EXPECT_EQ(pixels[800 * 600 - 1] & 0xFFFFFFu, 0u);

    char szFolder[512];
    PLATFORM_PATHS___ExecutableFolder(szFolder, sizeof(szFolder));
    char szShot[600];
    rScreenShotFileName(szFolder, szShot, sizeof(szShot));

    PressF12ThisFrame();
    ENGINE_Render(); // windowed: no screenshot
    EXPECT_EQ(FileSize(szShot), -1);

    ASSERT_TRUE(rGraphicsChangeMode(true));
    EXPECT_TRUE(g_InitGraphicsParams.bFullScreen);
    PressF12ThisFrame();
    ENGINE_Render();
    EXPECT_EQ(FileSize(szShot), 54 + 800 * 600 * 3); // 24-bit BMP of the whole back buffer
    remove(szShot);

    rKeyboard[VK_F12] = 0;
    ASSERT_TRUE(rGraphicsChangeMode(false));

    // A device reset loses every device texture; drawing goes on with a new back buffer.
    PLATFORM_WINDOW___RecoverRenderer();
    EXPECT_EQ(Update_Direct3D_Focus(), 0);
    rGraphicsBeginFrame();
    rGraphicsPresent();
    EXPECT_TRUE(PLATFORM_WINDOW___ReadBackBuffer(pixels.data()));
    rDeInitGraphics();
    EXPECT_FALSE(g_bGraphicsInitted);
    EXPECT_EQ(Update_Direct3D_Focus(), 2);
}

TEST(GraphicsDevice, OtherRenderersOpenNothing)
{
    strInitGraphicsParams params;
    params.Init();
    params.iRenderer = 1;
    params.iWidth = 800;
    params.iHeight = 600;
    EXPECT_FALSE(rInitGraphics(&params));
    EXPECT_FALSE(rInitGraphics(nullptr));
    EXPECT_FALSE(g_bGraphicsInitted);
    EXPECT_EQ(Update_Direct3D_Focus(), 2);
    g_InitGraphicsParams.Init();
}

TEST(GraphicsDevice, FullScreenLetterboxAndCursorMapping)
{
    struct
    {
        int iOutW, iOutH;
        int x, y, w, h;
    } rects[] = {{800, 600, 0, 0, 800, 600},
                 {1920, 1080, 240, 0, 1440, 1080},
                 {1280, 1024, 0, 32, 1280, 960},
                 {1024, 768, 0, 0, 1024, 768}};
    for (const auto& c : rects)
    {
        int x, y, w, h;
        PLATFORM_WINDOW___FitRect(c.iOutW, c.iOutH, 800, 600, &x, &y, &w, &h);
        EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({c.x, c.y, c.w, c.h})) << c.iOutW << "x" << c.iOutH;
    }
    struct
    {
        int iOutW, iOutH, iX, iY, iBx, iBy;
    } points[] = {{800, 600, -5, 700, -5, 700},    // windowed: 1:1, not clamped
                  {1920, 1080, 240, 0, 0, 0},      // the picture's corner
                  {1920, 1080, 1679, 1079, 799, 599},
                  {1920, 1080, 0, 540, -134, 300}, // in the left bar
                  {1280, 1024, 640, 32, 400, 0}};
    for (const auto& c : points)
    {
        int x, y;
        PLATFORM_WINDOW___MapToBackBuffer(c.iOutW, c.iOutH, 800, 600, c.iX, c.iY, &x, &y);
        EXPECT_EQ(x, c.iBx) << c.iOutW << " " << c.iX;
        EXPECT_EQ(y, c.iBy) << c.iOutH << " " << c.iY;
    }
}

// The window's picture is drawn scaled in full screen; the cursor must be read through the same
// scale, whatever the renderer is drawing into at the moment of the read.
TEST(GraphicsDevice, FullScreenCursorLandsWhereThePictureIsDrawn)
{
    ASSERT_TRUE(OpenTestWindow(false));
    ASSERT_TRUE(rGraphicsChangeMode(true));
    rGraphicsBeginFrame(); // the back buffer is the render target from here to the present
    int iWinW = 0, iWinH = 0;
    PLATFORM_WINDOW___Size(&iWinW, &iWinH);
    ASSERT_GT(iWinW, 800) << "the test display is larger than the back buffer";
    int x, y, w, h;
    PLATFORM_WINDOW___FitRect(iWinW, iWinH, 800, 600, &x, &y, &w, &h);
    const int POINTS[][2] = {{400, 377}, {0, 0}, {799, 599}};
    for (const auto& p : POINTS)
    {
        int iDrawnX = x + p[0] * w / 800 + 1, iDrawnY = y + p[1] * h / 600 + 1;
        int iBx, iBy;
        PLATFORM_WINDOW___WindowToBackBuffer(iDrawnX, iDrawnY, &iBx, &iBy);
        EXPECT_EQ(iBx, p[0]) << iWinW << "x" << iWinH;
        EXPECT_EQ(iBy, p[1]) << iWinW << "x" << iWinH;
    }
    rGraphicsPresent();
    ASSERT_TRUE(rGraphicsChangeMode(false));
    rDeInitGraphics();
}
