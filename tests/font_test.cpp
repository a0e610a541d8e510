// Bitmap fonts: cutting a small synthetic font, measuring with the halo rules, the blend, the
// pixels of a laid-out text read back from SDL's software renderer, aligned drawing, the debug
// pool, and the shipped fonts of both code pages.
#include "ui/font.h"

#include "data/localization.h"
#include "engine/file_system.h"
#include "engine/memory_system.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "platform/render.h"
#include "platform/window.h"
#include "ui/font_glyph_tables.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "test_files.h"
#include "test_log.h"
#include "test_packs.h"

namespace
{
const int W = 800, H = 600;
// The synthetic font: 8 x 8 cells, a 1-pixel halo, one extra column; only 'A' has ink, in
// columns 2..4 and rows 1..6 of its cell (cell column 1, row 4 of the grid).
const int CELL = 8, EDGE = 1, EXTRA = 1;
const int A_X0 = 10, A_Y0 = 33, A_X1 = 12, A_Y1 = 38;
const int STRAY_X = 15; // ink in the A cell but outside its box and halo: never cut

class FontTest : public ::testing::Test
{
protected:
    std::string dir;
    std::vector<int> table;
    strGameFont* font = nullptr;
    std::vector<uint32_t> screen;

    static void SetUpTestSuite()
    {
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        ASSERT_TRUE(PLATFORM_WINDOW___Create(W, H, false, "font test"));
    }
    static void TearDownTestSuite() { PLATFORM_WINDOW___Destroy(); }

    void SetUp() override
    {
        rInitTextures();
        rInitSprites();
        PLATFORM_WINDOW___BeginFrame();
        dir = TEST_FILES___MakeTempFolder("velmora_font_");
        MakeSyntheticFont();
        GAMEFONTS___Init(); // no packs here: the real fonts stay null, the module is ready
        font = CreateNewBitmapGameFont((dir + "/syn.bmp").c_str(), CELL, CELL, table.data(), EDGE, EXTRA);
        ASSERT_NE(font, nullptr);
        TEST_LOG___Begin();
    }
    void TearDown() override
    {
        DestroyGameFont(&font);
        GAMEFONTS___DeInit();
        rFileSystem___DeInit();
        rDeInitSprites();
        rDeInitTextures();
        EXPECT_EQ(rMEMORY_SYSTEM_UsedBlocks(), 0);
        EXPECT_EQ(system(("rm -rf '" + dir + "'").c_str()), 0);
    }

    void MakeSyntheticFont()
    {
        strTexture* t = rCreateBlankTexture(16 * CELL, 16 * CELL);
        ASSERT_NE(t, nullptr);
        for (int i = 0; i < t->iWidth * t->iHeight; i++)
            t->data[i] = 0;
        for (int y = A_Y0; y <= A_Y1; y++)
        {
            for (int x = A_X0; x <= A_X1; x++)
                t->data[y * t->iWidth + x] = 0xFFFFFFFF;
            t->data[y * t->iWidth + STRAY_X] = 0xFFFFFFFF;
        }
        ASSERT_TRUE(rSaveTextureBMP(t, (dir + "/syn.bmp").c_str()));
        ASSERT_TRUE(rSaveTextureAlphaChannelBMP(t, (dir + "/syn_alpha.bmp").c_str()));
        rDestroyTexture(&t);
        table.assign(FONT_GLYPH_TABLE_SIZE, 0);
        int* row = &table['A' * 4];
        row[0] = A_X0;
        row[1] = A_Y0;
        row[2] = A_X1;
        row[3] = A_Y1;
    }

    void Frame()
    {
        rUpdateRenderOrderOfAllTextures();
        rPrepareToRenderAllSprites();
        rRenderAllSprites();
        screen.assign(W * H, 0);
        ASSERT_TRUE(RENDER___ReadPixels(screen.data(), W, H));
    }
    bool Ink(int x, int y) const { return (screen[y * W + x] & 0x00FFFFFF) != 0; }
};

TEST_F(FontTest, GlyphColumnsFollowTheTableAndEmptyRowsTakeTheMiddleFifth)
{
    EXPECT_EQ(font->iLeft['A'], 2);
    EXPECT_EQ(font->iRight['A'], 5); // ink ends at 4, plus the extra column
    EXPECT_EQ(font->iLeftEdge['A'], 1);
    EXPECT_EQ(font->iRightEdge['A'], 6);
    EXPECT_EQ(font->iLeft[' '], 3); // trunc(8 * 0.4)
    EXPECT_EQ(font->iRight[' '], 4);
    EXPECT_EQ(font->iLeftEdge[' '], 3);
    const uint32_t* a = font->bitmaps + 'A' * CELL * CELL;
    EXPECT_EQ(a[1 * CELL + 2] >> 24, 0xFFu); // ink kept
    EXPECT_EQ(a[1 * CELL + 7], 0u);          // the stray pixel beyond the halo is not
}

TEST_F(FontTest, MeasuringFollowsTheHaloRules)
{
    struct Case
    {
        const char* szText;
        int iWidth;
    };
    // "A": lead 1 + lead 1 + body 3 + spacing 2 + trailing halo 1. Each later glyph starts its
    // halo one column back over the previous one.
    const Case cases[] = {{"", 0}, {"A", 8}, {" ", 3}, {"%", 3}, {"AA", 13}, {"A A", 16}};
    for (const Case& c : cases)
        EXPECT_EQ(GAMEFONTS___CalculateTextLength(font, c.szText), c.iWidth) << '"' << c.szText << '"';
    EXPECT_EQ(GAMEFONTS___CalculateTextLength(nullptr, "A"), 0);
    EXPECT_EQ(GAMEFONTS___CalculateTextLength(font, nullptr), 0);
    EXPECT_EQ(GAMEFONTS___CreateText(font, ""), nullptr);
    EXPECT_EQ(GAMEFONTS___CreateText(hRodedizeFontBig, "A"), nullptr);
    EXPECT_EQ(TEST_LOG___Bytes(), "");
}

TEST_F(FontTest, FittingCutsATextShortWithAnEllipsisOnlyWhereItMustAndKeepsAllItCan)
{
    const char* szLong = "AAAAAAAA";
    const int iWhole = GAMEFONTS___CalculateTextLength(font, szLong);
    char out[32];
    GAMEFONTS___FitText(font, szLong, iWhole, out, sizeof(out));
    EXPECT_STREQ(out, szLong);
    for (int iMax : {iWhole - 1, iWhole / 2, GAMEFONTS___CalculateTextLength(font, "...")})
    {
        GAMEFONTS___FitText(font, szLong, iMax, out, sizeof(out));
        const std::string fitted = out;
        ASSERT_GE(fitted.size(), 3u) << iMax;
        EXPECT_EQ(fitted.substr(fitted.size() - 3), "...") << iMax;
        EXPECT_LE(GAMEFONTS___CalculateTextLength(font, out), iMax);
        const std::string oneMore = std::string(szLong, fitted.size() - 2) + "...";
        EXPECT_GT(GAMEFONTS___CalculateTextLength(font, oneMore.c_str()), iMax) << "a letter more would fit";
    }
    GAMEFONTS___FitText(font, szLong, 1, out, sizeof(out));
    EXPECT_STREQ(out, "");
}

TEST_F(FontTest, BlendWeighsEveryChannelBySourceAlpha)
{
    struct Case
    {
        uint32_t dwDst, dwSrc, dwOut;
    };
    const Case cases[] = {
        {0x00000000, 0xFF102030, 0xFE0F1F2F}, // opaque source over nothing loses one step
        {0xFFFFFFFF, 0x80000000, 0xBE7E7E7E}, // half black over white; alpha blends too
        {0xFFFFFFFF, 0x00FFFFFF, 0xFEFEFEFE}, // transparent source: the destination only
        {0xFFFFFFFF, 0xFFFFFFFF, 0xFEFEFEFE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GAMEFONTS___BlendPixel(c.dwDst, c.dwSrc), c.dwOut) << std::hex << c.dwDst << " " << c.dwSrc;
}

TEST_F(FontTest, RenderedTextHasInkWhereTheGlyphTableSays)
{
    strGameText* t = GAMEFONTS___CreateText(font, "A A");
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->pTexture->iWidth, 16);
    ASSERT_EQ(t->pTexture->iHeight, CELL);
    const int X = 100, Y = 50;
    GAMEFONTS___RenderTextAt(t, X, Y, 0xFFFFFFFF, TEXT_ALIGN_LEFT);
    Frame();
    // The first A's halo starts at column 1, its ink at 2..4; the second's halo at 9, ink 10..12.
    for (int y = 0; y < CELL; y++)
        for (int x = 0; x < 16; x++)
        {
            bool bInkRow = y >= A_Y0 - 4 * CELL && y <= A_Y1 - 4 * CELL;
            bool bInkColumn = (x >= 2 && x <= 4) || (x >= 10 && x <= 12);
            EXPECT_EQ(Ink(X + x, Y + y), bInkRow && bInkColumn) << x << "," << y;
        }
    GAMEFONTS___DestroyText(&t);
    EXPECT_EQ(t, nullptr);
}

TEST_F(FontTest, AlignmentPlacesTheSprite)
{
    strGameText* t = GAMEFONTS___CreateText(font, "AA"); // 13 wide: odd
    ASSERT_NE(t, nullptr);
    struct Case
    {
        int iAlign, iX, iExpectedLeft;
    };
    const Case cases[] = {{TEXT_ALIGN_LEFT, 640, 640}, {TEXT_ALIGN_RIGHT, 640, 627}, {TEXT_ALIGN_CENTER, 400, 394}};
    for (const Case& c : cases)
    {
        rClearAllSprites();
        GAMEFONTS___RenderTextAt(t, c.iX, 20, 0x80FFFFFF, c.iAlign);
        ASSERT_EQ(g_iNumSprites, 1);
        EXPECT_EQ(g_Sprites[0].iX, c.iExpectedLeft) << c.iAlign;
        EXPECT_EQ(g_Sprites[0].iY, 20);
        EXPECT_EQ(g_Sprites[0].dwColor, 0x80FFFFFFu);
    }
    rClearAllSprites();
    GAMEFONTS___RenderText(nullptr);
    GAMEFONTS___RenderTextAt(nullptr, 0, 0, 0xFFFFFFFF, TEXT_ALIGN_LEFT);
    EXPECT_EQ(g_iNumSprites, 0);
    GAMEFONTS___DestroyText(&t);
}

TEST_F(FontTest, DebugPoolHoldsThirtyTextsForOneFrame)
{
    hRodedizeFontTiny = font;
    GAMEFONTS___UpdateDebugTexts();
    for (int i = 0; i < MAX_DEBUG_TEXTS; i++)
        GAMEFONTS___DisplayDebugText("A", 0, i * 10);
    EXPECT_EQ(TEST_LOG___Bytes(), "");
    GAMEFONTS___DisplayDebugText("A", 0, 0);
    EXPECT_EQ(TEST_LOG___Lines(), std::vector<std::string>{"ERROR in GAMEFONTS___DisplayDebugText(): no place for more debug texts!"});
    rClearAllSprites();
    GAMEFONTS___RenderDebugTexts();
    EXPECT_EQ(g_iNumSprites, MAX_DEBUG_TEXTS);
    GAMEFONTS___UpdateDebugTexts(); // all gone after the next update
    rClearAllSprites();
    GAMEFONTS___RenderDebugTexts();
    EXPECT_EQ(g_iNumSprites, 0);
    hRodedizeFontTiny = nullptr;
}

// The shipped fonts: both code pages pick their own images and tables, and a space measures
// (iRight - iLeft) + 2 of the middle fifth of its cell.
TEST_F(FontTest, ShippedFontsFollowTheActiveCodePage)
{
    if (!TEST_PACKS___Exist())
        GTEST_SKIP() << "no packs in this build";
    rFileSystem___LoadResourcesFromPackFile(TEST_PACKS___Path(2).c_str());
    struct Case
    {
        int iCodePage;
        const int* pSmall;
        const int* pTiny;
    };
    const Case cases[] = {{CODE_PAGE_1252, font_last_ninja_140___sizes, font_last_ninja_100___sizes},
                          {CODE_PAGE_1250, font_last_ninja_cp1250_140___sizes, font_last_ninja_cp1250_100___sizes}};
    for (const Case& c : cases)
    {
        GAMEFONTS___DeInit();
        iActiveWindowsCodePage = c.iCodePage;
        GAMEFONTS___Init();
        ASSERT_NE(hRodedizeFontSmall, nullptr);
        ASSERT_NE(hRodedizeFontTiny, nullptr);
        EXPECT_EQ(hRodedizeFontBig, nullptr);
        EXPECT_EQ(GAMEFONTS___CalculateTextLength(hRodedizeFontSmall, " "), 11);
        EXPECT_EQ(GAMEFONTS___CalculateTextLength(hRodedizeFontTiny, " "), 9);
        EXPECT_EQ(hRodedizeFontSmall->iTextTop, 12);
        EXPECT_EQ(hRodedizeFontTiny->iTextBottom, 23);
        const int c9 = 0xB9; // a-ogonek in 1250, superscript one in 1252: different boxes
        EXPECT_EQ(hRodedizeFontSmall->iLeft[c9], c.pSmall[c9 * 4] - (c9 % 16) * 48);
        EXPECT_EQ(hRodedizeFontTiny->iLeft[c9], c.pTiny[c9 * 4] - (c9 % 16) * 32);
    }
    iActiveWindowsCodePage = CODE_PAGE_1252;
}
} // namespace
