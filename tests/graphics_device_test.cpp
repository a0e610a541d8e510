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

TEST(GraphicsDevice, LetterboxFitsThePictureWithItsAspect)
{
    struct
    {
        int iOutW, iOutH;
        int x, y, w, h;
    } rects[] = {{800, 600, 0, 0, 800, 600},
                 {1920, 1080, 240, 0, 1440, 1080},
                 {1280, 1024, 0, 32, 1280, 960},
                 {1024, 768, 0, 0, 1024, 768},
                 {640, 480, 0, 0, 640, 480},
                 {3840, 2160, 480, 0, 2880, 2160}};
    for (const auto& c : rects)
    {
        int x, y, w, h;
        PLATFORM_WINDOW___FitRect(c.iOutW, c.iOutH, 800, 600, &x, &y, &w, &h);
        EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({c.x, c.y, c.w, c.h})) << c.iOutW << "x" << c.iOutH;
    }
}

namespace {
strWindowView View(int iWindowW, int iWindowH, int iPixelsW, int iPixelsH)
{
    strWindowView v;
    v.Init();
    v.iWindowW = iWindowW;
    v.iWindowH = iWindowH;
    v.iPixelsW = iPixelsW;
    v.iPixelsH = iPixelsH;
    v.iBufferW = 800;
    v.iBufferH = 600;
    return v;
}

int MapX(const strWindowView& v, int iX)
{
    int x = 0;
    PLATFORM_WINDOW___MapToBackBuffer(v, iX, 0, &x, nullptr);
    return x;
}

int MapY(const strWindowView& v, int iY)
{
    int y = 0;
    PLATFORM_WINDOW___MapToBackBuffer(v, 0, iY, nullptr, &y);
    return y;
}

// One axis of a view: the picture's start and length in pixels, and pixels per window unit.
struct strAxis
{
    int iWindow, iPixels, iStart, iDrawn, iBuffer;
    int (*pfnMap)(const strWindowView&, int);
};

// Walks every window point of the axis: the back-buffer pixel under the pointer never goes
// back, the picture's first and last window points reach its first and last pixel, points in
// the bars map outside it, and (where a pixel is at least a window point wide) the window point
// at the middle of every drawn pixel maps back to that pixel.
void CheckAxis(const strWindowView& v, const strAxis& a, const char* szWhat)
{
    const double dScale = static_cast<double>(a.iPixels) / a.iWindow; // pixels per window point
    int iPrevious = a.pfnMap(v, -1);
    for (int i = 0; i < a.iWindow; i++)
    {
        const int b = a.pfnMap(v, i);
        ASSERT_GE(b, iPrevious) << szWhat << " at " << i;
        iPrevious = b;
        const double dMiddle = (i + 0.5) * dScale;
        const bool bInside = dMiddle >= a.iStart && dMiddle < a.iStart + a.iDrawn;
        ASSERT_EQ(bInside, b >= 0 && b < a.iBuffer) << szWhat << " at " << i << " -> " << b;
    }
    if (a.iDrawn / dScale < a.iBuffer)
        return; // smaller than the back buffer: not every pixel can be pointed at
    for (int p = 0; p < a.iBuffer; p++)
    {
        const double dDrawnMiddle = a.iStart + (p + 0.5) * a.iDrawn / a.iBuffer;
        ASSERT_EQ(a.pfnMap(v, static_cast<int>(dDrawnMiddle / dScale)), p) << szWhat << " pixel " << p;
    }
}
} // namespace

// The pointer picks the back-buffer pixel drawn under it at every window size, on ordinary and
// on high-density outputs (more pixels than window points), letterboxed either way.
TEST(GraphicsDevice, PointerMapsToThePixelDrawnUnderItAtEverySize)
{
    struct
    {
        int iWindowW, iWindowH, iPixelsW, iPixelsH;
    } sizes[] = {{800, 600, 800, 600},     {640, 480, 640, 480},     {400, 300, 400, 300},
                 {1280, 720, 1280, 720},   {2560, 1440, 2560, 1440}, {3840, 2160, 3840, 2160},
                 {1600, 1200, 1600, 1200}, {1023, 767, 1023, 767},   {800, 1000, 800, 1000},
                 {1280, 720, 2560, 1440},  {1920, 1080, 3840, 2160}, {1000, 700, 1500, 1050}};
    for (const auto& c : sizes)
    {
        const strWindowView v = View(c.iWindowW, c.iWindowH, c.iPixelsW, c.iPixelsH);
        int x, y, w, h;
        PLATFORM_WINDOW___FitRect(c.iPixelsW, c.iPixelsH, 800, 600, &x, &y, &w, &h);
        const std::string sSize = std::to_string(c.iWindowW) + "x" + std::to_string(c.iWindowH) + " in " +
                                  std::to_string(c.iPixelsW) + "x" + std::to_string(c.iPixelsH);
        CheckAxis(v, {c.iWindowW, c.iPixelsW, x, w, 800, MapX}, (sSize + " across").c_str());
        CheckAxis(v, {c.iWindowH, c.iPixelsH, y, h, 600, MapY}, (sSize + " down").c_str());
    }
    // A few by hand: the corner of a letterboxed picture, its last pixel, a point in the left
    // bar, a high-density window whose points are two pixels each, a window smaller than the
    // picture.
    struct
    {
        int iWindowW, iWindowH, iPixelsW, iPixelsH, iX, iY, iBx, iBy;
    } points[] = {{800, 600, 800, 600, -5, 700, -5, 700},
                  {1920, 1080, 1920, 1080, 240, 0, 0, 0},
                  {1920, 1080, 1920, 1080, 1679, 1079, 799, 599},
                  {1920, 1080, 1920, 1080, 0, 540, -134, 300},
                  {1280, 1024, 1280, 1024, 640, 32, 400, 0},
                  {1920, 1080, 3840, 2160, 240, 540, 0, 300},
                  {1920, 1080, 3840, 2160, 1679, 1079, 799, 599},
                  {640, 480, 640, 480, 3, 3, 4, 4}};
    for (const auto& c : points)
    {
        int x, y;
        PLATFORM_WINDOW___MapToBackBuffer(View(c.iWindowW, c.iWindowH, c.iPixelsW, c.iPixelsH), c.iX, c.iY, &x, &y);
        EXPECT_EQ(std::vector<int>({x, y}), std::vector<int>({c.iBx, c.iBy}))
            << c.iWindowW << "x" << c.iWindowH << " in " << c.iPixelsW << " at " << c.iX << "," << c.iY;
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
        // The middle of where the pixel is drawn.
        int iDrawnX = x + (2 * p[0] + 1) * w / 1600, iDrawnY = y + (2 * p[1] + 1) * h / 1200;
        int iBx, iBy;
        PLATFORM_WINDOW___WindowToBackBuffer(iDrawnX, iDrawnY, &iBx, &iBy);
        EXPECT_EQ(iBx, p[0]) << iWinW << "x" << iWinH;
        EXPECT_EQ(iBy, p[1]) << iWinW << "x" << iWinH;
    }
    rGraphicsPresent();
    ASSERT_TRUE(rGraphicsChangeMode(false));
    rDeInitGraphics();
}
