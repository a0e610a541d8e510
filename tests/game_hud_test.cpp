// The heads-up display and the floating gameplay texts, drawn with the shipped fonts and
// pictures: where the digits, lives and clock land, the progress flash, the MENU button's slide,
// the HUD's save block, and the texts' lifetimes and language rule.
#include "gameplay/game_hud.h"
#include "gameplay/gameplay_texts.h"

#include "data/localization.h"
#include "data/player.h"
#include "data/savegame.h"
#include "engine/file_system.h"
#include "engine/memory_system.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "platform/window.h"
#include "ui/font.h"
#include "ui/game_button.h"
#include "ui/interface_common_resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "test_log.h"
#include "test_packs.h"

namespace
{
// Tiny-font cells are 32 px high. TextsAtRow picks digit and colon sprites only by this texture
// height, so any other 32 px high picture drawn on the same row would be counted with them.
const int DIGIT_HEIGHT = 32; // tiny font cells

// A drawn sprite's horizontal centre and its row. Together with operator== and operator<< below,
// it lets EXPECT_EQ compare whole rows and print them when a test fails.
struct strPlaced
{
    int iCenterX, iY;
    bool operator==(const strPlaced& o) const { return iCenterX == o.iCenterX && iY == o.iY; }
};
std::ostream& operator<<(std::ostream& os, const strPlaced& p) { return os << "(" << p.iCenterX << "," << p.iY << ")"; }

class HudTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The hint is set before the window is created, so SDL makes a software renderer and the
        // suite runs without a GPU.
        setenv("SDL_RENDER_DRIVER", "software", 1);
        ASSERT_TRUE(PLATFORM_WINDOW___Create(800, 600, false, "hud test"));
    }
    static void TearDownTestSuite() { PLATFORM_WINDOW___Destroy(); }

    void SetUp() override
    {
        // TearDown checks the same condition, so a skipped test never deinitialises systems it did
        // not start.
        if (!TEST_PACKS___Exist())
            GTEST_SKIP() << "no packs in this build";
        const char* src = getenv("VELMORA_SOURCE_DIR");
        ASSERT_NE(src, nullptr);
        TEST_LOG___Begin();
        rInitTextures();
        rInitSprites();
        // Pack 2 is loaded before the fonts, the HUD and the texts are initialised, because those
        // take their pictures from the loaded resources.
        rFileSystem___LoadResourcesFromPackFile(TEST_PACKS___Path(2).c_str());
        LOCALIZATION___Init();
        // The language is chosen before the English file is loaded.
        iActiveLanguage = LANGUAGE_ENGLISH;
        ASSERT_TRUE(LOCALIZATION___Load((std::string(src) + "/lang/unicode_english.txt").c_str()));
        GAMEFONTS___Init();
        GAME_HUD___Init();
        GAMEPLAY_TEXTS___Init();
        Player.Init();
    }
    void TearDown() override
    {
        if (!TEST_PACKS___Exist())
            return;
        GAMEPLAY_TEXTS___DeInit();
        GAME_HUD___DeInit();
        GAMEFONTS___DeInit();
        LOCALIZATION___DeInit();
        // LivesCountLineOnlyInEnglish switches the language, so it is put back here even when that
        // test fails midway.
        iActiveLanguage = LANGUAGE_ENGLISH;
        rFileSystem___DeInit();
        rDeInitSprites();
        rDeInitTextures();
        // Every init above must be undone, so no memory blocks may be left over. Any line logged
        // during a test also fails it.
        EXPECT_EQ(rMEMORY_SYSTEM_UsedBlocks(), 0);
        EXPECT_EQ(TEST_LOG___Bytes(), "");
    }

    // Centres of this frame's tiny-font sprites (digits and the colon) drawn at row y.
    static std::vector<strPlaced> TextsAtRow(int y)
    {
        std::vector<strPlaced> out;
        // The result keeps the draw order, so a row lists sprites in the order the HUD queued
        // them.
        for (int i = 0; i < g_iNumSprites; i++)
        {
            const strDrawSpriteParams& s = g_Sprites[i];
            if (s.iY == y && s.pTexture && s.pTexture->iHeight == DIGIT_HEIGHT)
                out.push_back({s.iX + (s.pTexture->iWidth >> 1), s.iY});
        }
        return out;
    }
    // Counts untransformed sprites whose texture is exactly w by h, and can collect their left x.
    // The 20 by 20 ones are the lives icons.
    static int SpritesOfSize(int w, int h, std::vector<int>* pXs = nullptr)
    {
        int n = 0;
        for (int i = 0; i < g_iNumSprites; i++)
        {
            const strDrawSpriteParams& s = g_Sprites[i];
            if (s.pTexture && s.pTexture->iWidth == w && s.pTexture->iHeight == h && !s.bTransform)
            {
                n++;
                if (pXs) pXs->push_back(s.iX);
            }
        }
        return n;
    }
    static void RenderHud()
    {
        // The queue is cleared first, so each check sees one frame's sprites only.
        rClearAllSprites();
        GAME_HUD___Render();
    }
};

TEST_F(HudTest, ScoreAndLivesLandOnTheirPlaces)
{
    GAME_HUD___SetParams(false);
    Player.iScore = 1234;
    Player.iLives = 2;
    RenderHud();
    // The score ends at 770, 13 px a digit; two lives are two icons side by side.
    std::vector<strPlaced> row = TextsAtRow(20);
    // For "1234" the last digit's centre is at 770. Each earlier digit sits 13 px to the left: 770
    // - 3*13 = 731.
    EXPECT_EQ(row, (std::vector<strPlaced>{{731, 20}, {744, 20}, {757, 20}, {770, 20}}));
    std::vector<int> xs;
    EXPECT_EQ(SpritesOfSize(20, 20, &xs), 2);
    // Each icon is 20 px wide, so the second one starts right after the first: 32 + 20 = 52.
    EXPECT_EQ(xs, (std::vector<int>{32, 52}));

    Player.iLives = 4; // more than three: one icon and the number from x = 52
    RenderHud();
    EXPECT_EQ(SpritesOfSize(20, 20), 1);
    row = TextsAtRow(20);
    ASSERT_EQ(row.size(), 5u);
    // The fifth tiny-font sprite, after the four score digits, is the lives number "4", centred at
    // 52.
    EXPECT_EQ(row.back(), (strPlaced{52, 20}));
}

TEST_F(HudTest, SurvivalShowsTheClock)
{
    GAME_HUD___SetParams(true);
    // 65.9 s shows as 1:05; the fraction of a second is dropped.
    GAME_HUD___SetGamePlayTime(65.9); // 1:05
    Player.iScore = 0;
    RenderHud();
    std::vector<strPlaced> row = TextsAtRow(20);
    // score "0" at 770, seconds "5" at 93 with its "0" at 80, minutes "1" at 57
    EXPECT_EQ(row, (std::vector<strPlaced>{{770, 20}, {93, 20}, {80, 20}, {57, 20}}));
    // The colon is drawn one row higher, at 19. Its centre of 69 lies between the minutes at 57
    // and the seconds' tens at 80.
    EXPECT_EQ(TextsAtRow(19), (std::vector<strPlaced>{{69, 19}}));
    EXPECT_EQ(SpritesOfSize(20, 20), 0); // no lives in survival
}

TEST_F(HudTest, ProgressBarFlashesForAboutOneAndTwoThirdSeconds)
{
    EXPECT_EQ(GAME_HUD___ProgressColor(false, 0.1), 0xC0FF0000u);
    EXPECT_EQ(GAME_HUD___ProgressColor(true, 0.0), 0xC0FF0000u);   // starts red
    // With flashing on, the colour swings from red at 0 to white at 0.125 and back; by 2.0 it is
    // steady red.
    EXPECT_EQ(GAME_HUD___ProgressColor(true, 0.125), 0xC0FFFFFFu); // white at the first peak
    EXPECT_EQ(GAME_HUD___ProgressColor(true, 2.0), 0xC0FF0000u);   // and red again for good

    GAME_HUD___SetParams(false);
    GAME_HUD___SetIleDoKonca(1.5, true);
    // The 7 px high sprite is taken to be the bar. The lambda returns 0 when no such sprite is
    // drawn.
    auto BarColor = [] {
        RenderHud();
        for (int i = 0; i < g_iNumSprites; i++)
            if (g_Sprites[i].iHeight == 7)
                return g_Sprites[i].dwColor;
        return 0u;
    };
    // A step of 0.125/1.2 lands on the first white peak. So the flash clock runs 1.2 times faster
    // than update time, and its 2.0 end comes after about 1.67 s.
    GAME_HUD___Update(0.125 / 1.2, false);
    EXPECT_GE(BarColor() & 0xFFFF, 0xF0F0u); // white at the first peak
    for (int i = 0; i < 15; i++)
        GAME_HUD___Update(0.1, false);
    // 0.104 + 15*0.1 = 1.604 s, which is 1.925 on the flash clock, still short of 2.0.
    EXPECT_NE(BarColor(), 0xC0FF0000u); // 1.6 s: still flashing
    GAME_HUD___SetIleDoKonca(1.0, true); // asking again does not restart it
    GAME_HUD___Update(0.1, false);
    // At 1.704 s the flash clock reads 2.045, so the bar is red.
    EXPECT_EQ(BarColor(), 0xC0FF0000u);
}

TEST_F(HudTest, MenuButtonSlidesInAndStaysOutAfterLeaving)
{
    const strGameButton* b = GAME_HUD___MenuButton();
    ASSERT_NE(b, nullptr);
    struct Step
    {
        double dt;
        int x, y;
    };
    GAME_HUD___SetParams(false);
    // The slide starts at x 785 and y 618. Coming in, it moves 50 px and 40 px a second and stops
    // at (685, 538); the 5 s step shows it stays there.
    EXPECT_EQ(b->iX1, 785);
    for (Step s : {Step{1.0, 735, 578}, Step{1.0, 685, 538}, Step{5.0, 685, 538}})
    {
        GAME_HUD___Update(s.dt, false);
        EXPECT_EQ(b->iX1, s.x);
        EXPECT_EQ(b->iY1, s.y);
    }
    GAME_HUD___GoAway();
    // Leaving is faster: 45 px and 36 px in 0.25 s. It then stops at the starting place.
    for (Step s : {Step{0.25, 730, 574}, Step{1.0, 785, 618}, Step{5.0, 785, 618}})
    {
        GAME_HUD___Update(s.dt, false);
        EXPECT_EQ(b->iX1, s.x);
        EXPECT_EQ(b->iY1, s.y);
    }
}

// The button is drawn on the shared plate of the menus; a caption under it would never show.
TEST_F(HudTest, MenuCaptionIsDrawnOverItsPlate)
{
    // Packs 1 and 3 hold the shared plate. The HUD is rebuilt after
    // INTERFACE_COMMON_RESOURCES___Init so its button picks that plate up.
    for (int pack : {1, 3})
        rFileSystem___LoadResourcesFromPackFile(TEST_PACKS___Path(pack).c_str());
    INTERFACE_COMMON_RESOURCES___Init();
    GAME_HUD___DeInit(); // made again, now that the shared plate exists
    GAME_HUD___Init();
    const strGameButton* b = GAME_HUD___MenuButton();
    ASSERT_NE(b, nullptr);
    ASSERT_NE(b->pTexture, nullptr);
    ASSERT_GT(b->iLineCount, 0);
    for (int i = 0; i < b->iLineCount; i++)
        EXPECT_GT(b->pLines[i]->pTexture->render_order_index, b->pTexture->render_order_index) << "line " << i;
    INTERFACE_COMMON_RESOURCES___DeInit();
}

TEST_F(HudTest, SaveBlockRoundTrips)
{
    GAME_HUD___SetParams(false);
    GAME_HUD___SetIleDoKonca(0.75, true);
    GAME_HUD___SetGamePlayTime(42.5);
    GAME_HUD___Update(0.5, false);
    std::vector<char> saved(64, 0), again(64, 0);
    int pos = 0;
    ASSERT_TRUE(GAME_HUD___SaveGame(SAVEGAME_SAVE, saved.data(), &pos, (int)saved.size()));
    // The HUD's save block is 35 bytes.
    EXPECT_EQ(pos, 35);

    GAME_HUD___SetParams(true);
    GAME_HUD___SetIleDoKonca(0.0, false);
    GAME_HUD___SetGamePlayTime(0.0);
    std::vector<char> broken = saved;
    // Bytes 17 to 24 hold dTime. Eight 0xFF bytes make a NaN double, and the whole block must then
    // be rejected.
    for (int i = 17; i < 25; i++)
        broken[i] = (char)0xFF; // dTime is not a number
    pos = 0;
    EXPECT_FALSE(GAME_HUD___SaveGame(SAVEGAME_READ, broken.data(), &pos, (int)broken.size()));
    EXPECT_EQ(pos, 0);
    // The SetParams(true) values are left as they were, so the button is still at its starting x.
    EXPECT_EQ(GAME_HUD___MenuButton()->iX1, 785); // nothing taken from the broken block
    // Restarts the log, so whatever the rejected read wrote does not fail TearDown's empty-log
    // check.
    TEST_LOG___Begin();
    pos = 0;
    ASSERT_TRUE(GAME_HUD___SaveGame(SAVEGAME_READ, saved.data(), &pos, (int)saved.size()));
    pos = 0;
    GAME_HUD___SaveGame(SAVEGAME_SAVE, again.data(), &pos, (int)again.size());
    EXPECT_EQ(saved, again);
    // After 0.5 s of sliding in at 50 px a second, the button is 25 px past 785, at 760.
    EXPECT_EQ(GAME_HUD___MenuButton()->iX1, 685 + 75); // mid-slide position restored
}

TEST_F(HudTest, GameplayTextsLiveOneOverTheirRate)
{
    struct Case
    {
        int iKind;
        double dLife;
    };
    const Case cases[] = {{GAMEPLAY_TEXT_START, 1 / 0.6}, {GAMEPLAY_TEXT_POINTS, 1.0}, {GAMEPLAY_TEXT_BOMB, 1.0},
                          {GAMEPLAY_TEXT_EMPTY_COLUMN, 1 / 0.7}, {GAMEPLAY_TEXT_GAME_OVER, 2.5},
                          {GAMEPLAY_TEXT_LIVES, 4.0}, {GAMEPLAY_TEXT_EXTRA_LIFE, 4.0}};
    for (const Case& c : cases)
    {
        // Reset empties the pool, so each case's text takes slot 0, which Texts[0] then reads.
        GAMEPLAY_TEXTS___Reset();
        GAMEPLAY_TEXTS___AddAt(c.iKind, 10, 200, 300, 1);
        // Each kind lives for one over its rate. It must still be alive and drawing 0.01 s before
        // that, and gone 0.01 s after.
        GAMEPLAY_TEXTS___Update(c.dLife - 0.01);
        EXPECT_TRUE(Texts[0].bUsed) << c.iKind;
        rClearAllSprites();
        GAMEPLAY_TEXTS___Render();
        EXPECT_GT(g_iNumSprites, 0) << c.iKind;
        GAMEPLAY_TEXTS___Update(0.02);
        EXPECT_FALSE(Texts[0].bUsed) << c.iKind;
    }
}

TEST_F(HudTest, LivesCountLineOnlyInEnglish)
{
    struct Case
    {
        int iLanguage, iLives;
        bool bShown;
    };
    // The lives line is refused only when the language is not English and there are more than one
    // life. With 1 or 0 lives it shows in any language.
    const Case cases[] = {{LANGUAGE_ENGLISH, 2, true}, {1, 2, false}, {LANGUAGE_POLISH, 3, false},
                          {1, 1, true}, {1, 0, true}};
    for (const Case& c : cases)
    {
        GAMEPLAY_TEXTS___Reset();
        iActiveLanguage = c.iLanguage;
        GAMEPLAY_TEXTS___AddAt(GAMEPLAY_TEXT_LIVES, 0, 300, 200, c.iLives);
        EXPECT_EQ(Texts[0].bUsed, c.bShown) << c.iLanguage << " " << c.iLives;
    }
    iActiveLanguage = LANGUAGE_ENGLISH;
}

TEST_F(HudTest, BonusTextRisesAndTheFullPoolSaysSo)
{
    GAMEPLAY_TEXTS___AddAt(GAMEPLAY_TEXT_POINTS, 40, 200, 300, 0);
    // Half of the one-second life has passed, so the text has risen 25 px, from 300 to row 275.
    GAMEPLAY_TEXTS___Update(0.5);
    rClearAllSprites();
    GAMEPLAY_TEXTS___Render();
    // "+" centred on x, 25 px up at half its life; "40" from 13 px right of it.
    std::vector<strPlaced> row = TextsAtRow(275);
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(row[0].iCenterX, 200);
    // Digits are queued units first. The units start at 226 and the tens 13 px to the left, at
    // 213.
    EXPECT_EQ(g_Sprites[1].iX, 226); // units first, then the tens 13 px to the left
    EXPECT_EQ(g_Sprites[2].iX, 213);

    // Slot 0 is taken, so this fills every remaining slot without a log line. The next text then
    // finds no free slot.
    for (int i = 1; i < MAX_GAMEPLAY_TEXTS; i++)
        GAMEPLAY_TEXTS___AddAt(GAMEPLAY_TEXT_BOMB, 25, 100, 100, 0);
    EXPECT_EQ(TEST_LOG___Bytes(), "");
    GAMEPLAY_TEXTS___AddAt(GAMEPLAY_TEXT_BOMB, 25, 100, 100, 0);
    EXPECT_EQ(TEST_LOG___Lines(), std::vector<std::string>{"INTERNAL ERROR in GAMEPLAY_TEXTS___Add(): no place for more texts!"});
    // The expected error is cleared from the log, so TearDown's empty-log check still holds.
    TEST_LOG___Begin();
}
} // namespace
