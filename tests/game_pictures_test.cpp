// Layout rules of the gameplay and interface pictures, read back from the built packs: whatever
// the game cuts out of them (ball frames, shadow frames, the scrolling ray window, the screen
// frame strips) must line up, and sprites must not show a hard square edge. Skips cleanly when
// the build made no packs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/file_system.h"
#include "engine/image_codec.h"
#include "test_packs.h"

namespace
{
struct strPicture
{
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    uint32_t At(int x, int y) const { return px[(size_t)y * w + x]; }
    int Alpha(int x, int y) const { return At(x, y) >> 24; }
};

// Loads "stem.bmp" (or the JPEG the pack holds instead) and its "stem_alpha.bmp" mask if any,
// the way the game's loader pairs them.
strPicture Load(const std::string& name)
{
    strPicture pic;
    std::string stem = name.substr(0, name.rfind('.'));
    std::vector<unsigned char> file = TEST_PACKS___Resident(name);
    if (!file.empty())
    {
        strBmpInfo info;
        info.Init();
        if (!IMAGE_CODEC___ReadBMPInfo(file.data(), (int)file.size(), &info)) return pic;
        pic.w = info.iWidth;
        pic.h = info.iHeight;
        pic.px.resize((size_t)pic.w * pic.h);
        if (!IMAGE_CODEC___DecodeBMPPixels(file.data(), &info, pic.px.data())) return strPicture();
    }
    else
    {
        file = TEST_PACKS___Resident(stem + ".jpg");
        if (file.empty() || !IMAGE_CODEC___JPEGDimensions(file.data(), (int)file.size(), &pic.w, &pic.h))
            return strPicture();
        pic.px.resize((size_t)pic.w * pic.h);
        if (!IMAGE_CODEC___DecodeJPEGPixels(file.data(), (int)file.size(), pic.w, pic.h, pic.px.data()))
            return strPicture();
    }
    std::vector<unsigned char> mask = TEST_PACKS___Resident(stem + "_alpha.bmp");
    if (!mask.empty())
    {
        strBmpInfo info;
        info.Init();
        if (!IMAGE_CODEC___ReadBMPInfo(mask.data(), (int)mask.size(), &info) ||
            !IMAGE_CODEC___ApplyAlphaMask(mask.data(), &info, pic.px.data()))
            return strPicture();
    }
    return pic;
}

class GamePictures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!TEST_PACKS___Exist()) GTEST_SKIP() << "no packs in this build (configured with VELMORA_ASSETS=OFF)";
        for (strFileSystemElement& e : FileSystem_Elements)
            e.Init();
        for (int pack = 0; pack < 4; pack++)
            rFileSystem___LoadResourcesFromPackFile(TEST_PACKS___Path(pack).c_str());
    }
    void TearDown() override { rFileSystem___DeInit(); }
};

const int FRAME = 64;

// Mean colour difference of two 64x64 frames inside the ball's inner disc (radius 18).
double FrameDifference(const strPicture& sheet, int f1, int f2)
{
    double sum = 0;
    int n = 0;
    for (int y = 0; y < FRAME; y++)
        for (int x = 0; x < FRAME; x++)
        {
            double dx = x + 0.5 - 32, dy = y + 0.5 - 32;
            if (dx * dx + dy * dy > 18 * 18) continue;
            uint32_t a = sheet.At((f1 % 16) * FRAME + x, (f1 / 16) * FRAME + y);
            uint32_t b = sheet.At((f2 % 16) * FRAME + x, (f2 / 16) * FRAME + y);
            for (int s = 0; s < 24; s += 8)
                sum += std::abs((int)((a >> s) & 255) - (int)((b >> s) & 255));
            n += 3;
        }
    return sum / n;
}
} // namespace

TEST_F(GamePictures, EveryBallFrameIsTheSameCentredDiscAndASheetTurnsOnceIn256Frames)
{
    const double BALL_AREA = M_PI * 22.0 * 22.0;
    for (int colour = 1; colour <= 6; colour++)
    {
        char name[64];
        snprintf(name, sizeof(name), "big_texture_kulka_%03d.bmp", colour);
        SCOPED_TRACE(name);
        strPicture sheet = Load(name);
        ASSERT_EQ(sheet.w, 1024);
        ASSERT_EQ(sheet.h, 1024);
        for (int f = 0; f < 256; f++)
        {
            double area = 0, cx = 0, cy = 0;
            for (int y = 0; y < FRAME; y++)
                for (int x = 0; x < FRAME; x++)
                {
                    double a = sheet.Alpha((f % 16) * FRAME + x, (f / 16) * FRAME + y) / 255.0;
                    area += a;
                    cx += a * (x + 0.5);
                    cy += a * (y + 0.5);
                }
            ASSERT_NEAR(area, BALL_AREA, BALL_AREA * 0.03) << "frame " << f;
            ASSERT_NEAR(cx / area, 32.0, 0.25) << "frame " << f;
            ASSERT_NEAR(cy / area, 32.0, 0.25) << "frame " << f;
        }
        // Neighbouring frames differ a little, the last frame leads back into the first, and the
        // half turn looks clearly different.
        double step = FrameDifference(sheet, 0, 1), wrap = FrameDifference(sheet, 255, 0);
        double half = FrameDifference(sheet, 0, 128);
        EXPECT_GT(step, 0.3);
        EXPECT_LT(wrap, step * 2.0);
        EXPECT_GT(half, wrap * 5.0);
    }
}

TEST_F(GamePictures, ShadowFramesStayInsideTheirOwnSquares)
{
    strPicture shadow = Load("big_texture_cien_kulki.bmp");
    ASSERT_EQ(shadow.w, 8 * FRAME);
    ASSERT_EQ(shadow.h, FRAME);
    for (int f = 0; f < 8; f++)
    {
        SCOPED_TRACE(f);
        for (int i = 0; i < FRAME; i++)
        {
            EXPECT_EQ(shadow.Alpha(f * FRAME + i, 0), 0);
            EXPECT_EQ(shadow.Alpha(f * FRAME + i, FRAME - 1), 0);
            EXPECT_EQ(shadow.Alpha(f * FRAME, i), 0);
            EXPECT_EQ(shadow.Alpha(f * FRAME + FRAME - 1, i), 0);
        }
        EXPECT_GT(shadow.Alpha(f * FRAME + 32, 32), 100);
    }
}

// The beam shows a 100-px window starting at (phase mod 100): any difference between column x
// and x + 100 would jump when the phase wraps.
TEST_F(GamePictures, RayPatternRepeatsEvery100Pixels)
{
    strPicture rays = Load("gameplay_promienie_swietlne.bmp");
    ASSERT_EQ(rays.w, 200);
    ASSERT_GT(rays.h, 0);
    for (int y = 0; y < rays.h; y++)
        for (int x = 0; x < 100; x++)
            ASSERT_EQ(rays.At(x, y) & 0xFFFFFF, rays.At(x + 100, y) & 0xFFFFFF) << x << "," << y;
}

// The game cuts 32-px strips from the frame picture; a strip still visible at its inner edge
// would end in a hard line across every screen.
TEST_F(GamePictures, ScreenFrameIsSolidOutsideAndGoneAtTheStripsInnerEdges)
{
    strPicture frame = Load("ramka_screen_2.bmp");
    ASSERT_EQ(frame.w, 800);
    ASSERT_EQ(frame.h, 600);
    for (int x = 0; x < 800; x++)
    {
        EXPECT_EQ(frame.Alpha(x, 0), 255);
        EXPECT_EQ(frame.Alpha(x, 599), 255);
        if (x >= 32 && x < 768)
        {
            EXPECT_EQ(frame.Alpha(x, 31), 0) << x;
            EXPECT_EQ(frame.Alpha(x, 568), 0) << x;
        }
    }
    for (int y = 32; y < 568; y++)
    {
        EXPECT_EQ(frame.Alpha(0, y), 255);
        EXPECT_EQ(frame.Alpha(31, y), 0) << y;
        EXPECT_EQ(frame.Alpha(768, y), 0) << y;
    }
}

// Sprites are scaled, rotated and added over the screen: an added picture must be black along its
// border, a masked one transparent, or its rectangle shows.
TEST_F(GamePictures, SpritesFadeToNothingAtTheirBorder)
{
    struct strCase
    {
        const char* name;
        bool additive; // checked for black; otherwise for alpha 0
    };
    const strCase CASES[] = {
        {"kulki_alpha.bmp", true},          {"fire_sprite_04.bmp", true},
        {"fire_sprite_07.bmp", true},       {"fire_sprite_08.bmp", true},
        {"gwiazdka_regularna_02.bmp", true}, {"strzalka_kierunek_ruchu_kulek_gauss.bmp", true},
        {"1_kwadracik_podswietlenie2.bmp", true}, {"maker_logo.bmp", true},
        {"1_podswietlenie2.bmp", false},    {"menu_main_additive2.bmp", false},
        {"intro_tunel.bmp", false},         {"button_3.bmp", false},
        {"button_3_clicked.bmp", false},    {"game_over_english.bmp", false},
        {"game_over_spanish.bmp", false},   {"1_Ornaments0191_thumb_obrobione_small.bmp", false},
        {"1_Ornaments0098_S_obrobione_small.bmp", false},
    };
    for (const strCase& c : CASES)
    {
        SCOPED_TRACE(c.name);
        strPicture pic = Load(c.name);
        ASSERT_GT(pic.w, 0);
        auto check = [&](int x, int y) {
            uint32_t v = pic.At(x, y);
            if (c.additive)
                EXPECT_LE(std::max({(v >> 16) & 255, (v >> 8) & 255, v & 255}), 3u) << x << "," << y;
            else
                EXPECT_EQ(v >> 24, 0u) << x << "," << y;
        };
        for (int x = 0; x < pic.w; x++)
        {
            check(x, 0);
            check(x, pic.h - 1);
        }
        for (int y = 0; y < pic.h; y++)
        {
            check(0, y);
            check(pic.w - 1, y);
        }
    }
}
