// The loading screen and the staged loading: the loader's order of pack slices and module steps
// with the bar's progress, the screen's states and timings (with and without logos), the bar's
// alpha in each state, and that nothing but the button's click leaves the screen.
#include "data/localization.h"
#include "engine/engine.h"
#include "engine/file_system.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "game/game_intro.h"
#include "game/game_loading.h"
#include "game/game_modules.h"
#include "ui/particle_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "test_files.h"
#include "loading_screen_fixture.h"
#include "test_log.h"
#include "test_packs.h"
#include "widget_test_util.h"

namespace {
std::vector<int> g_Steps;
void RecordStep(int iStep)
{
    g_Steps.push_back(iStep);
}

struct strLoadCall
{
    bool bMore;
    int iIteration;
    double dCoef;
    size_t uiSteps; // module steps run so far
};

class StagedLoading : public ::testing::Test
{
protected:
    std::filesystem::path previousFolder;
    void SetUp() override
    {
        if (!TEST_PACKS___Exist())
            GTEST_SKIP() << "this build has no packs";
        previousFolder = std::filesystem::current_path();
        std::filesystem::current_path(TEST_PACKS___BuildDir());
        TEST_LOG___Begin();
        g_Steps.clear();
        GAME_LOADING___SetModuleStepRunner(RecordStep);
        LoadingIteration = 0;
        dLoadingCoef = 0.0;
    }
    void TearDown() override
    {
        if (previousFolder.empty())
            return;
        GAME_LOADING___SetModuleStepRunner(nullptr);
        rFileSystem___FreeAllResourcesFromPackFile("data02.dat");
        rFileSystem___FreeAllResourcesFromPackFile("data03.dat");
        std::filesystem::current_path(previousFolder);
    }
};

TEST_F(StagedLoading, TwoIdleCallsThenThePacksInSlicesThenOneModuleStepPerCall)
{
    std::vector<strLoadCall> calls;
    for (int i = 0; i < 5000; i++)
    {
        bool bMore = GAME_Load_And_Init();
        calls.push_back({bMore, LoadingIteration, dLoadingCoef, g_Steps.size()});
        if (!bMore)
            break;
    }
    ASSERT_FALSE(calls.back().bMore);
    // Idle, idle, data02 opened: nothing shown yet.
    ASSERT_GT(calls.size(), 3u);
    for (int i = 0; i < 3; i++)
    {
        EXPECT_EQ(calls[i].iIteration, i + 1);
        EXPECT_EQ(calls[i].dCoef, 0.0);
    }
    // data02 fills the bar to 0.7 at most, data03 to 0.8, each in many 64 KiB slices.
    size_t i = 3, uiData02 = 0, uiData03 = 0;
    double dLast = 0.0;
    for (; i < calls.size() && calls[i].uiSteps == 0; i++)
    {
        EXPECT_GE(calls[i].dCoef, dLast) << "call " << i;
        dLast = calls[i].dCoef;
        if (calls[i].iIteration == 3)
        {
            uiData02++;
            EXPECT_LE(calls[i].dCoef, 0.7 + 1e-12) << "call " << i;
        }
        else
        {
            uiData03++;
            EXPECT_GE(calls[i].dCoef, 0.7 - 1e-12) << "call " << i;
            EXPECT_LE(calls[i].dCoef, 0.8 + 1e-12) << "call " << i;
        }
    }
    const int iPackBytes = rFileSystem___Oblicz_Wielkosc_Pliku("data02.dat");
    EXPECT_GE(uiData02, (size_t)(iPackBytes / 2 / 65536)) << "no more than one slice a call";
    EXPECT_GT(uiData03, 1u);
    // The title's module steps fill the rest of the bar in order, one per call, the first in the
    // call that finishes data03; one more empty call adds its share before the bar shows 1.
    const size_t uiTitleSteps = GAME_LAST_TITLE_STEP - GAME_FIRST_LOADING_STEP + 1;
    std::vector<int> expected;
    for (int s = GAME_FIRST_LOADING_STEP; s <= GAME_LAST_TITLE_STEP; s++)
        expected.push_back(s);
    EXPECT_EQ(g_Steps, expected);
    const double dBeforeSteps = calls[i - 1].dCoef;
    EXPECT_NEAR(dBeforeSteps, 0.8, 1e-9);
    const double dStep = 0.2 / (uiTitleSteps + 1);
    ASSERT_EQ(calls.size(), i + uiTitleSteps + 2);
    for (size_t k = 0; k <= uiTitleSteps; k++)
    {
        EXPECT_EQ(calls[i + k].uiSteps, std::min(k + 1, uiTitleSteps));
        EXPECT_EQ(calls[i + k].iIteration, GAME_FIRST_LOADING_STEP + (int)k);
        EXPECT_NEAR(calls[i + k].dCoef, dBeforeSteps + (k + 1) * dStep, 1e-9);
        EXPECT_TRUE(calls[i + k].bMore);
    }
    EXPECT_EQ(calls.back().dCoef, 1.0);
    EXPECT_FALSE(GAME_Load_And_Init()) << "stays done";

    // Behind the clickable title the other steps follow in order, one per call, the bar full.
    for (int s = GAME_LAST_TITLE_STEP + 1; s <= GAME_LAST_LOADING_STEP; s++)
        expected.push_back(s);
    size_t uiCalls = 1;
    for (; uiCalls < 100 && GAME_LOADING___LoadBehindTitle(); uiCalls++)
        EXPECT_EQ(g_Steps.size(), uiTitleSteps + uiCalls);
    EXPECT_EQ(g_Steps, expected);
    EXPECT_EQ(dLoadingCoef, 1.0);
    GAME_LOADING___FinishAll();
    EXPECT_EQ(g_Steps, expected) << "nothing runs twice";
}

// A click may come at any point: finishing runs whatever is left, packs and steps, once each.
TEST_F(StagedLoading, FinishingAtOnceRunsEveryStepLeftOnce)
{
    for (int i = 0; i < 10; i++)
        ASSERT_TRUE(GAME_Load_And_Init());
    GAME_LOADING___FinishAll();
    std::vector<int> expected;
    for (int s = GAME_FIRST_LOADING_STEP; s <= GAME_LAST_LOADING_STEP; s++)
        expected.push_back(s);
    EXPECT_EQ(g_Steps, expected);
    EXPECT_EQ(dLoadingCoef, 1.0);
    EXPECT_FALSE(GAME_LOADING___LoadBehindTitle());
}

// The screen with its pictures from data00, no device: sprites are only queued.
class LoadingScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!LOADING_SCREEN_TEST___Start(DT))
            GTEST_SKIP() << "this build has no packs";
    }
    void TearDown() override { LOADING_SCREEN_TEST___Stop(); }

    static constexpr double DT = 0.25;

    // Updates with the cursor at (x, y) and the left button as given.
    void Update(int x = 0, int y = 0, bool bDown = false)
    {
        WIDGET_TEST___Frame(x, y, bDown);
        GAME_INTRO___Update(DT);
    }
    // A full click where the screen says its button is: hover, press, release.
    void ClickButton()
    {
        int x = 0, y = 0;
        ASSERT_TRUE(GAME_INTRO___ClickToPlayPoint(&x, &y));
        Update(x, y, false);
        Update(x, y, true);
        Update(x, y, false);
    }
    // The bar's sprite of this frame: alpha and drawn width; -1, -1 when it is not drawn.
    static std::pair<int, int> Bar()
    {
        rClearAllSprites();
        GAME_INTRO___Render();
        for (int i = 0; i < g_iNumSprites; i++)
            if (g_Sprites[i].pTexture && g_Sprites[i].pTexture == GAME_INTRO___BarTexture())
            {
                EXPECT_EQ(g_Sprites[i].iSrcWidth, g_Sprites[i].iWidth) << "uncovered, not stretched";
                return {(int)(g_Sprites[i].dwColor >> 24), g_Sprites[i].iWidth};
            }
        return {-1, -1};
    }
};

TEST_F(LoadingScreen, WithoutLogosTheTitleComesAtOnceAndOnlyTheClickLeavesIt)
{
    ASSERT_NE(GAME_INTRO___BarTexture(), nullptr);
    EXPECT_EQ(GAME_INTRO___State(), INTRO_CREATED);
    Update();
    EXPECT_EQ(GAME_INTRO___State(), INTRO_LOADING) << "no logos: 0 -> 2 in the first update";
    EXPECT_TRUE(GAME_INTRO___AllowLoadingResources());
    // The button is neither there nor clickable while loading.
    EXPECT_FALSE(GAME_INTRO___ClickToPlayPoint(nullptr, nullptr));
    for (bool bDown : {false, true, false})
        Update(400, 273, bDown);
    EXPECT_EQ(GAME_INTRO___State(), INTRO_LOADING);

    GAME_INTRO___LoadingResourcesFinished();
    EXPECT_EQ(GAME_INTRO___State(), INTRO_LOADED);
    GAME_INTRO___LoadingResourcesFinished();
    const std::vector<std::string> lines = TEST_LOG___Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "INTERNAL ERROR in GAME_INTRO___LoadingResourcesFinished(): bad actual state!"),
              lines.end());
    EXPECT_EQ(GAME_INTRO___State(), INTRO_LOADED);
    Update();
    EXPECT_EQ(GAME_INTRO___State(), INTRO_CLICK_TO_PLAY);
    for (int i = 0; i < 200; i++)
        Update(10, 10, i % 2 == 1); // clicks elsewhere
    EXPECT_EQ(GAME_INTRO___State(), INTRO_CLICK_TO_PLAY);
    EXPECT_FALSE(GAME_INTRO___AllowProgress());

    ClickButton();
    EXPECT_EQ(GAME_INTRO___State(), INTRO_LEAVING);
    EXPECT_TRUE(GAME_INTRO___AllowProgress());
    // The hand-over lasts 2 s (8 updates of 0.25 s reach 2.0, which is not yet past it).
    for (int i = 0; i < 8; i++)
        Update();
    EXPECT_EQ(GAME_INTRO___State(), INTRO_LEAVING);
    Update();
    EXPECT_EQ(GAME_INTRO___State(), INTRO_FINISHED);
    ASSERT_NE(GAME_INTRO___BarTexture(), nullptr);
    Update();
    EXPECT_EQ(GAME_INTRO___BarTexture(), nullptr) << "the screen frees itself after the hand-over";
    rClearAllSprites();
    GAME_INTRO___Render();
    EXPECT_EQ(g_iNumSprites, 0);
}

TEST_F(LoadingScreen, TheBarFadesInFillsFromTheLeftStaysAndFadesOut)
{
    Update(); // loading, t = 0
    GAME_INTRO___SetLoadingCoef(0.5);
    EXPECT_EQ(Bar(), std::make_pair(0, 192));
    Update(); // t = 0.25
    EXPECT_EQ(Bar(), std::make_pair(64, 192));
    GAME_INTRO___SetLoadingCoef(1.7);
    Update();
    Update(); // t = 0.75
    EXPECT_EQ(Bar(), std::make_pair(192, 384)) << "progress is clamped to 1";
    Update(); // t = 1.0 and on: opaque
    EXPECT_EQ(Bar().first, 255);
    GAME_INTRO___LoadingResourcesFinished();
    EXPECT_EQ(Bar(), std::make_pair(255, 384));
    Update();
    EXPECT_EQ(Bar(), std::make_pair(255, 384));
    ClickButton();
    EXPECT_EQ(Bar(), std::make_pair(255, 384)); // leaving, t = 0
    Update();
    Update(); // t = 0.5
    EXPECT_EQ(Bar(), std::make_pair(127, 384));
    Update();
    Update(); // t = 1.0
    EXPECT_EQ(Bar(), std::make_pair(0, 384));
}

// Three loose logos beside the game: four seconds each before the title.
TEST_F(LoadingScreen, ThreeLogosShowForTwelveSecondsEachFadingInAndOut)
{
    GAME_INTRO___DeInit();
    const std::string sFolder = TEST_FILES___MakeTempFolder("velmora_logos_");
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(sFolder);
    for (const char* szName : {"logo1.bmp", "logo2.bmp", "logo5.bmp"})
    {
        strTexture* t = rCreateBlankTexture(8, 4);
        ASSERT_TRUE(rSaveTextureBMP(t, szName));
        rDestroyTexture(&t);
    }
    GAME_INTRO___Init();
    std::filesystem::current_path(previous);
    TEST_FILES___RemoveFolder(sFolder);

    Update();
    EXPECT_EQ(GAME_INTRO___State(), INTRO_LOGOS);
    struct
    {
        int iUpdates; // of 0.25 s since the logos began
        const char* szLogo;
        int iAlpha;
    } cases[] = {{0, "logo1.bmp", 0},    // t = 0: fading in
                 {2, "logo1.bmp", 255},  // 768 sin(pi/8) is past opaque
                 {15, "logo1.bmp", 149}, // 3.75 s: fading out
                 {17, "logo2.bmp", 149}, // 4.25 s: the next one fading in
                 {47, "logo5.bmp", 149}};
    int iDone = 0;
    for (const auto& c : cases)
    {
        for (; iDone < c.iUpdates; iDone++)
            Update();
        rClearAllSprites();
        GAME_INTRO___Render();
        ASSERT_EQ(g_iNumSprites, 1) << c.iUpdates;
        EXPECT_NE(strstr(g_Sprites[0].pTexture->szName, c.szLogo), nullptr) << c.iUpdates;
        EXPECT_EQ((int)(g_Sprites[0].dwColor >> 24), c.iAlpha) << c.iUpdates;
        EXPECT_EQ(g_Sprites[0].iX, 400 - 4);
        EXPECT_EQ(g_Sprites[0].iY, 300 - 2);
    }
    for (; iDone < 48; iDone++)
        Update();
    EXPECT_EQ(GAME_INTRO___State(), INTRO_LOGOS) << "12.0 s is not yet past the logos";
    Update();
    EXPECT_EQ(GAME_INTRO___State(), INTRO_LOADING);
}
} // namespace
