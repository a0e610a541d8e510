// Defence behind the save check: numbers a damaged block could carry (not finite, or far beyond
// anything play makes) are held where they become pixels, array indexes and record fields, so a
// block that somehow passed the check cannot overflow a conversion or hand the renderer a wild
// sprite.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/player.h"
#include "data/savegame.h"
#include "engine/interpolation.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "gameplay/gameplay_render.h"
#include "gameplay/gameplay_save.h"
#include "gameplay/promienie_swietlne.h"
#include "gameplay/symbol_teren.h"
#include "ui/lightning.h"
#include "gameplay_test_util.h"
#include "test_packs.h"

namespace {
const double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
const double INF = std::numeric_limits<double>::infinity();
} // namespace

TEST(SaveBlockRender, WildNumbersBecomeTheNearestWholeValue)
{
    EXPECT_EQ(rClampToInt(NOT_A_NUMBER, -5, 5), -5);
    EXPECT_EQ(rClampToInt(INF, -5, 5), 5);
    EXPECT_EQ(rClampToInt(-INF, -5, 5), -5);
    EXPECT_EQ(rClampToInt(1e300, INT32_MIN, INT32_MAX), INT32_MAX);
    EXPECT_EQ(rClampToInt(-3.7, -5, 5), -3);
    EXPECT_EQ(rClampToInt(4.9, -5, 5), 4);
    EXPECT_EQ(rClampUnit(NOT_A_NUMBER), 0.0);
    EXPECT_EQ(rClampUnit(INF), 1.0);
    EXPECT_EQ(rClampUnit(0.25), 0.25);

    // The level time a resumed level hands to the profile.
    strPlayer keep = Player;
    for (double d : {NOT_A_NUMBER, -INF, -1e300})
    {
        PLAYER___SetActLevelTime(d);
        EXPECT_EQ(Player.iLevelTime, 0) << d;
    }
    for (double d : {INF, 1e300})
    {
        PLAYER___SetActLevelTime(d);
        EXPECT_EQ(Player.iLevelTime, INT32_MAX) << d;
    }
    PLAYER___SetActLevelTime(12.345);
    EXPECT_EQ(Player.iLevelTime, 1234);
    Player = keep;
}

namespace {

// The well's pictures come from the game's packs, so every sprite is queued as in the game.
class SaveBlockRenderWell : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!TEST_PACKS___Exist())
            GTEST_SKIP() << "no packs in this build";
        rInitTextures();
        rInitSprites();
        for (int iPack = 1; iPack <= 3; ++iPack)
            rFileSystem___LoadResourcesFromPackFile(TEST_PACKS___Path(iPack).c_str());
    }
    void TearDown() override
    {
        GAMEPLAY_TEST___UnloadModule();
        rFileSystem___DeInit();
        rDeInitSprites();
        rDeInitTextures();
    }
};

// The level the cases spoil: a pendulum level played until balls rest, hang and the rope swings.
void StartPlayedLevel()
{
    GAMEPLAY_TEST___StartLevel(4, false, 777);
    for (int i = 0; i < 200; ++i)
    {
        rKeyboard[VK_SPACE] = (i % 20) == 0;
        GAMEPLAY_TEST___Run(1);
    }
}

int FirstBall(int iStan)
{
    for (const strKulka& k : Kulki)
        if (k.iStan == iStan)
            return k.iIndex;
    return -1;
}

// Where the queued sprites of a frame are not ones a renderer can take: empty when all are.
std::string WildSprites()
{
    const int LIMIT = 100000;
    for (int i = 0; i < g_iNumSprites; ++i)
    {
        const strDrawSpriteParams& s = g_Sprites[i];
        const bool bOk = std::abs(static_cast<long long>(s.iX)) <= LIMIT && std::abs(static_cast<long long>(s.iY)) <= LIMIT &&
                         s.iWidth >= -1 && s.iWidth <= LIMIT && s.iHeight >= -1 && s.iHeight <= LIMIT &&
                         std::isfinite(s.dAngle) && std::fabs(s.dPivotX) <= LIMIT && std::fabs(s.dPivotY) <= LIMIT;
        if (!bOk)
            return "sprite " + std::to_string(i) + " at (" + std::to_string(s.iX) + ", " + std::to_string(s.iY) + ") size " +
                   std::to_string(s.iWidth) + " x " + std::to_string(s.iHeight) + " angle " + std::to_string(s.dAngle);
    }
    return "";
}

} // namespace

// Wild numbers put straight into the level's state (past any check) are drawn as sane sprites.
TEST_F(SaveBlockRenderWell, TheWellDrawsWildNumbersAsSaneSprites)
{
    struct Case
    {
        const char* what;
        std::function<void()> spoil;
    } cases[] = {
        {"a resting ball's x", [] { Kulki[FirstBall(KULKA_ODPOCZYWA)].iX = INT32_MIN; }},
        {"a resting ball's x at the other end", [] { Kulki[FirstBall(KULKA_ODPOCZYWA)].iX = INT32_MAX; }},
        {"a resting ball's y", [] { Kulki[FirstBall(KULKA_ODPOCZYWA)].iY = INT32_MIN; }},
        {"a vanishing ball's fade", [] {
             strKulka& k = Kulki[FirstBall(KULKA_ODPOCZYWA)];
             k.iStan = KULKA_ZANIKA;
             k.dZanikanie = NOT_A_NUMBER;
         }},
        {"the rope's length", [] { w.dDlugosc = NOT_A_NUMBER; }},
        {"the rope far too long", [] { w.dDlugosc = 1e300; }},
        {"the pivot", [] { w.dPivotX = 1e300; }},
        {"the bob", [] { w.dBobY = -INF; }},
        {"the rope's swing", [] { w.dLuk = INF; }},
        {"the end phase's progress", [] {
             GameOver = PORAZKA_MIGANIE;
             dGameOverStateCoef = NOT_A_NUMBER;
         }},
    };
    StartPlayedLevel();
    std::vector<char> played(SAVEGAME_BUFFER);
    int pos = 0;
    RODEDIZE_GAMEPLAY___SaveGame(SAVEGAME_SAVE, played.data(), &pos, SAVEGAME_BUFFER);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        pos = 0;
        RODEDIZE_GAMEPLAY___SaveGame(SAVEGAME_READ, played.data(), &pos, SAVEGAME_BUFFER);
        c.spoil();
        rClearAllSprites();
        GAMEPLAY_RENDER___UpdateBallParticles(GameState.dFrameTime);
        RODEDIZE_GAMEPLAY___Render();
        EXPECT_GT(g_iNumSprites, 20);
        EXPECT_EQ(WildSprites(), "");
        rClearAllSprites();
    }
    GAMEPLAY_TEST___EndLevel();
}

// A ball's tint from wild fades and flashing: the nearest sane one, not a wrapped-round number.
TEST(SaveBlockRender, ABallsTintHoldsWildNumbers)
{
    strKulka k;
    k.Init();
    k.iStan = KULKA_POJAWIA_SIE;
    k.dPojawianie = 1e300;
    EXPECT_EQ(GAMEPLAY_RENDER___BallColour(&k, GRA_TRWA) >> 24, 255u);
    k.iStan = KULKA_ZANIKA;
    k.dZanikanie = NOT_A_NUMBER;
    EXPECT_EQ(GAMEPLAY_RENDER___BallColour(&k, GRA_TRWA) >> 24, 0u);
    k.dZanikanie = -1e300;
    EXPECT_EQ(GAMEPLAY_RENDER___BallColour(&k, GRA_TRWA) >> 24, 255u);
    k.iStan = KULKA_ODPOCZYWA;
    k.bMiga = true;
    for (double d : {INF, NOT_A_NUMBER})
    {
        k.dMiganie = d;
        EXPECT_EQ(GAMEPLAY_RENDER___BallColour(&k, PORAZKA_MIGANIE), 0xFF505050u) << d; // the flash at its darkest
    }
}

// The light rays take a wild visibility, base speed or target as the nearest sane one.
TEST_F(SaveBlockRenderWell, TheLightRaysHoldWildNumbers)
{
    StartPlayedLevel();
    PromienieSwietlne_SetVisibility(NOT_A_NUMBER);
    EXPECT_EQ(PromienieSwietlne_dVisibilityCoef, 0.0);
    dOriginalSpeed[2] = INF;
    dOriginalSpeed[3] = NOT_A_NUMBER;
    PromienieSwietlne_dVisibilityCoef = 1e300;
    PromienieSwietlne_SetCel(INT32_MIN, INT32_MAX);
    PromienieSwietlne_SetColor(0xFF102030u);
    for (int i = 0; i < RAY_COUNT; ++i)
    {
        const strLightLine* p = PromienieSwietlne_Ray(i);
        ASSERT_TRUE(p);
        EXPECT_TRUE(std::isfinite(p->dSpeed) && p->dSpeed >= 0.0 && p->dSpeed <= 50.0) << i << ": " << p->dSpeed;
        EXPECT_LE(p->dwColor >> 24, 65u) << i;
        EXPECT_LE(std::abs(static_cast<long long>(p->x1)), GAMEPLAY_RENDER_REACH) << i;
        EXPECT_LE(std::abs(static_cast<long long>(p->y1)), GAMEPLAY_RENDER_REACH) << i;
    }
    GAMEPLAY_TEST___EndLevel();
}

// A block read without the check is held within the values the check accepts, field by field.
TEST_F(SaveBlockRenderWell, ABlockReadUncheckedIsHeldInItsRanges)
{
    StartPlayedLevel();
    std::vector<char> played(SAVEGAME_BUFFER);
    int iSize = 0;
    RODEDIZE_GAMEPLAY___SaveGame(SAVEGAME_SAVE, played.data(), &iSize, SAVEGAME_BUFFER);
    int n = 0;
    const strGameplaySaveField* f = GAMEPLAY_SAVE___Fields(&n);
    for (int i = 0, iOffset = 0; i < n; iOffset += f[i].iSize, ++i)
    {
        if (f[i].eKind != GAMEPLAY_SAVE_NUMBERS)
            continue;
        for (double v : {NOT_A_NUMBER, INF, -INF, -1e300})
        {
            SCOPED_TRACE(std::string(f[i].szName) + " = " + std::to_string(v));
            std::vector<char> block = played;
            const int32_t iv = v > 0 ? INT32_MAX : INT32_MIN;
            if (f[i].bDoubles)
                memcpy(block.data() + iOffset, &v, sizeof(v));
            else
                memcpy(block.data() + iOffset, &iv, sizeof(iv));
            int pos = 0;
            RODEDIZE_GAMEPLAY___SaveGame(SAVEGAME_READ, block.data(), &pos, SAVEGAME_BUFFER);
            double dLoaded;
            if (f[i].bDoubles)
                memcpy(&dLoaded, f[i].pData, sizeof(dLoaded));
            else
            {
                int32_t iLoaded;
                memcpy(&iLoaded, f[i].pData, sizeof(iLoaded));
                dLoaded = iLoaded;
            }
            EXPECT_TRUE(dLoaded >= f[i].dMin && dLoaded <= f[i].dMax) << dLoaded;
        }
    }

    // The ball table, the pendulum and the terrain strip are held in the level's well.
    int pos = 0;
    RODEDIZE_GAMEPLAY___SaveGame(SAVEGAME_READ, played.data(), &pos, SAVEGAME_BUFFER);
    const int r = FirstBall(KULKA_ODPOCZYWA);
    Kulki[r].dY = NOT_A_NUMBER;
    Kulki[r].iX = INT32_MIN;
    Kulki[r].dMiganie = INF;
    w.dBobX = INF;
    w.dDlugosc = 1e300;
    SymbolTerenY = INT32_MIN;
    std::vector<char> block(SAVEGAME_BUFFER);
    pos = 0;
    RODEDIZE_GAMEPLAY___SaveGame(SAVEGAME_SAVE, block.data(), &pos, SAVEGAME_BUFFER);
    pos = 0;
    RODEDIZE_GAMEPLAY___SaveGame(SAVEGAME_READ, block.data(), &pos, SAVEGAME_BUFFER);
    pos = 0;
    EXPECT_FALSE(GAMEPLAY_SAVE___Check(block.data(), &pos, SAVEGAME_BUFFER)); // the bytes were wild
    pos = 0;
    RODEDIZE_GAMEPLAY___SaveGame(SAVEGAME_SAVE, block.data(), &pos, SAVEGAME_BUFFER);
    pos = 0;
    EXPECT_TRUE(GAMEPLAY_SAVE___Check(block.data(), &pos, SAVEGAME_BUFFER)); // what the level holds now is not
    GAMEPLAY_TEST___EndLevel();
}
