/*
 * Tests of the gameplay module's frame loop: its module and level states, level start and refusal,
 * memory freed after partial loading, input, ball placement, scoring, music, the shutter at a
 * level's end, danger marks and dialogs. Each test starts a level through the test utility, then
 * drives it frame by frame with GAMEPLAY_TEST___Run while setting the global keyboard and mouse
 * state that each frame reads. Helpers press, release and click across separate frames, because
 * the game reacts to changes between frames. The fixture ends the level after every test, so the
 * next one starts from a level-free state.
 */
#include "gameplay/rodedize_gameplay.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/memory_system.h"
#include "gameplay/prowadnice.h"
#include "gameplay/prowadnice_zagrozenie.h"
#include "gameplay/game_hud.h"
#include "gameplay/gameplay_texts.h"
#include "gameplay/level_score.h"
#include "gameplay/migawka.h"
#include "ui/dialog_box.h"
#include "gameplay_test_util.h"

namespace {

// TearDown runs even when an ASSERT stops a test midway, so a failed test still leaves no level
// running.
class Gameplay : public ::testing::Test
{
protected:
    void TearDown() override { GAMEPLAY_TEST___EndLevel(); }
};

// Each counts the slots of the whole ball table in one state.
int Hanging() { return GAMEPLAY_TEST___Count(KULKA_WISI); }
int Falling() { return GAMEPLAY_TEST___Count(KULKA_SPADA); }

// Scans the text table for a used entry of that type; false if none is in use.
bool HasText(int iType)
{
    for (const strGamePlayText& t : Texts)
        if (t.bUsed && t.Params.iType == iType)
            return true;
    return false;
}

// The key stays down until Release, so frames run in between count as a held key, not new presses.
void Press(int vk)
{
    rKeyboard[vk] = 1;
    GAMEPLAY_TEST___Run(1);
}

// A release frame is needed before the next Press can drop another ball.
void Release(int vk)
{
    rKeyboard[vk] = 0;
    GAMEPLAY_TEST___Run(1);
}

// Press and release fall on separate frames; dialogs answer on the release over their button, and
// the cursor stays where it was put.
void Click(int x, int y)
{
    rMousePosX = x;
    rMousePosY = y;
    rMouseLeftButton = 1;
    GAMEPLAY_TEST___Run(1);
    rMouseLeftButton = 0;
    GAMEPLAY_TEST___Run(1);
}

// The new ball has finished appearing.
void WaitForHangingBall()
{
    // Waits at most 60 frames; the assert fails both when no ball hangs yet and when more than one
    // does.
    for (int i = 0; i < 60 && Hanging() == 0; ++i)
        GAMEPLAY_TEST___Run(1);
    ASSERT_EQ(Hanging(), 1);
}

} // namespace

TEST_F(Gameplay, UpdateReportsTheModuleAndLevelState)
{
    // With the module deinitialised, Update reports that before anything about levels.
    RODEDIZE_GAMEPLAY___DeInit();
    EXPECT_EQ(RODEDIZE_GAMEPLAY___Update(), GAMEPLAY_NOT_INITIALISED);
    GAMEPLAY_TEST___StartLevel(1, false);
    EXPECT_EQ(RODEDIZE_GAMEPLAY___Update(), GAMEPLAY_RUNNING);
    GAMEPLAY_TEST___EndLevel();
    EXPECT_EQ(RODEDIZE_GAMEPLAY___Update(), GAMEPLAY_NO_LEVEL);
    EXPECT_EQ(GamePlayParams.iLevel, -1);
}

TEST_F(Gameplay, StartingASecondLevelWithoutEndingTheFirstIsRefused)
{
    GAMEPLAY_TEST___StartLevel(1, false);
    // Log capture starts before the refused call so its error text can be searched.
    TEST_LOG___Begin();
    strGamePlayParameters p;
    LevelsParams(4, false, &p);
    RODEDIZE_GAMEPLAY___InitLevel(&p);
    EXPECT_EQ(GamePlayParams.iLevel, 1);
    EXPECT_NE(TEST_LOG___Bytes().find("FATAL INTERNAL ERROR in RODEDIZE_GAMEPLAY___InitLevel(): level is not deinitted?"),
              std::string::npos);
}

TEST_F(Gameplay, AGameClosedBeforeTheLastLoadingStepFreesWhatTheEarlierStepsMade)
{
    // Block count is taken with the module unloaded, so every block counted afterwards belongs to
    // the loading steps.
    if (RODEDIZE_GAMEPLAY___IsInitted())
        GAMEPLAY_TEST___UnloadModule();
    const int iBlocksBefore = rMEMORY_SYSTEM_UsedBlocks();
    RODEDIZE_GAMEPLAY___Init_1();
    RODEDIZE_GAMEPLAY___Init_2();
    for (int i = 0; i < BALL_COLOUR_COUNT; ++i)
        RODEDIZE_GAMEPLAY___Init_3(i);
    RODEDIZE_GAMEPLAY___Init_4();
    // After these steps the module is still not marked initialised, yet DeInit must free every
    // block they took.
    ASSERT_FALSE(RODEDIZE_GAMEPLAY___IsInitted());
    ASSERT_GT(rMEMORY_SYSTEM_UsedBlocks(), iBlocksBefore);
    RODEDIZE_GAMEPLAY___DeInit();
    EXPECT_EQ(rMEMORY_SYSTEM_UsedBlocks(), iBlocksBefore);
}

TEST_F(Gameplay, ALevelOutsideTheTablesIsNotStartedAgainAndAgain)
{
    GAMEPLAY_TEST___StartLevel(1, false);
    GAMEPLAY_TEST___EndLevel();
    // Level 140 lies outside the level tables, so InitLevel starts nothing and clears the continue
    // flag.
    Player.iAdventureLevel = 140;
    Player.bContinueFromSave = true;
    strGamePlayParameters p;
    LevelsParams(Player.iAdventureLevel, false, &p);
    RODEDIZE_GAMEPLAY___InitLevel(&p);
    EXPECT_FALSE(RODEDIZE_GAMEPLAY___IsLevelInitted());
    EXPECT_FALSE(Player.bContinueFromSave);
    // The frame loop finds nothing to do instead of asking for the level every frame...
    EXPECT_EQ(RODEDIZE_GAMEPLAY___Update(), GAMEPLAY_NOT_INITIALISED);
    EXPECT_EQ(RODEDIZE_GAMEPLAY___Update(), GAMEPLAY_NOT_INITIALISED);
    // ...until the player record names a playable level.
    Player.iAdventureLevel = 5;
    EXPECT_EQ(RODEDIZE_GAMEPLAY___Update(), GAMEPLAY_NO_LEVEL);
}

TEST_F(Gameplay, TheFirstUpdateMovesNothingAndShowsTheStartTexts)
{
    GAMEPLAY_TEST___StartLevel(4, false);
    Player.iLives = 3;
    // The whole table is copied before the first frame to compare every slot after it.
    strKulka before[MAX_KULEK];
    for (int i = 0; i < MAX_KULEK; ++i)
        before[i] = Kulki[i];
    const double dLuk = w.dLuk;
    GAMEPLAY_TEST___Run(1);
    EXPECT_EQ(dGamePlayTime, 0.0);
    EXPECT_EQ(w.dLuk, dLuk);
    // Only the floor may have lifted the well; nothing fell, swung or changed state.
    for (int i = 0; i < MAX_KULEK; ++i)
    {
        EXPECT_EQ(Kulki[i].iStan, before[i].iStan) << i;
        EXPECT_LE(before[i].iY - Kulki[i].iY, 1) << i;
        if (Kulki[i].iStan == KULKA_WISI)
        {
            EXPECT_EQ(Kulki[i].iY, before[i].iY);
            EXPECT_EQ(Kulki[i].iX, before[i].iX);
        }
    }
    EXPECT_FALSE(HasText(GAMEPLAY_TEXT_START));

    // The second frame advances time by exactly one 1/60 s frame; the first added nothing.
    GAMEPLAY_TEST___Run(1);
    EXPECT_TRUE(HasText(GAMEPLAY_TEXT_START));
    EXPECT_TRUE(HasText(GAMEPLAY_TEXT_LIVES));
    EXPECT_STREQ(GAME_HUD___GetLevelTitle(), "4");
    EXPECT_DOUBLE_EQ(dGamePlayTime, 1.0 / 60.0);
}

TEST_F(Gameplay, SurvivalTitlesAreRomanAndShowNoLives)
{
    GAMEPLAY_TEST___StartLevel(9, true);
    GAMEPLAY_TEST___Run(2);
    EXPECT_STREQ(GAME_HUD___GetLevelTitle(), "IX");
    EXPECT_TRUE(HasText(GAMEPLAY_TEXT_START));
    EXPECT_FALSE(HasText(GAMEPLAY_TEXT_LIVES));
}

TEST_F(Gameplay, AHeldKeyDropsOneBall)
{
    // Both the space bar and the down arrow drop.
    for (int vk : {VK_SPACE, VK_DOWN})
    {
        GAMEPLAY_TEST___StartLevel(1, false);
        GAMEPLAY_TEST___Run(3);
        ASSERT_EQ(Hanging(), 1);
        rKeyboard[vk] = 1;
        // Held for 60 frames: the first drop happened and the next ball appeared and now hangs
        // undropped.
        GAMEPLAY_TEST___Run(60);
        EXPECT_EQ(Hanging(), 1) << vk;
        EXPECT_EQ(GAMEPLAY_TEST___Count(KULKA_POJAWIA_SIE), 0) << vk;
        // One ball went down; a second needs a new press.
        Release(vk);
        Press(vk);
        EXPECT_EQ(Hanging(), 0) << vk;
        GAMEPLAY_TEST___EndLevel();
    }
}

TEST_F(Gameplay, AClickOnTheMenuButtonDoesNotDrop)
{
    GAMEPLAY_TEST___StartLevel(1, false);
    // 130 frames let the menu button slide in before the cursor is put on it.
    GAMEPLAY_TEST___Run(130); // the button has slid in
    WaitForHangingBall();
    rMousePosX = (HUD_MENU_X1 + HUD_MENU_X2) / 2;
    rMousePosY = (HUD_MENU_Y1 + HUD_MENU_Y2) / 2;
    GAMEPLAY_TEST___Run(1); // the cursor rests on it
    Click(rMousePosX, rMousePosY);
    EXPECT_EQ(Hanging(), 1);
    EXPECT_EQ(Falling(), 0);
    // Keys drop wherever the cursor is.
    Press(VK_SPACE);
    EXPECT_EQ(Hanging(), 0);
    Release(VK_SPACE);
    WaitForHangingBall();
    rMousePosX = 400;
    rMousePosY = 300;
    GAMEPLAY_TEST___Run(1); // off the button again
    Click(400, 300);
    EXPECT_EQ(Hanging(), 0);
}

TEST_F(Gameplay, APressWhileTheNewBallAppearsIsLost)
{
    GAMEPLAY_TEST___StartLevel(1, false);
    GAMEPLAY_TEST___Run(3);
    // The first drop leaves exactly one ball appearing; the second press lands during that.
    Press(VK_SPACE);
    Release(VK_SPACE);
    ASSERT_EQ(GAMEPLAY_TEST___Count(KULKA_POJAWIA_SIE), 1);
    Press(VK_SPACE);
    // The press added no drop, and five frames after the ball hangs it is still there, so the
    // press was not kept for later.
    EXPECT_EQ(GAMEPLAY_TEST___Count(KULKA_POJAWIA_SIE) + Hanging(), 1);
    WaitForHangingBall();
    GAMEPLAY_TEST___Run(5);
    EXPECT_EQ(Hanging(), 1);
}

TEST_F(Gameplay, OnMouseLevelsTheBallKeepsOffTheEdgesAndFallsIntoTheNearestColumn)
{
    GAMEPLAY_TEST___StartLevel(1, false);
    GAMEPLAY_TEST___Run(3);
    const struct
    {
        int iCursorX;
        int iBallX;
        int iColumn;
    } cases[] = {
        {0, GamePlayParams.iLewaKrawedz + 20, 0},
        {800, GamePlayParams.iPrawaKrawedz - 20, 8},
        {250, 250, 1},
        {239, 239, 0},   // 23 px from the first centre, 23 from the second: the first wins
        {240, 240, 1},
    };
    for (const auto& c : cases)
    {
        // Each case waits for a fresh ball, moves the cursor, checks the ball 44 px above the
        // line, then drops it and after 10 frames expects it on the column centre.
        WaitForHangingBall();
        rMousePosX = c.iCursorX;
        GAMEPLAY_TEST___Run(1);
        // Finds the first hanging slot, or -1 when none hangs.
        const int i = [] {
            for (int s = 0; s < MAX_KULEK; ++s)
                if (Kulki[s].iStan == KULKA_WISI)
                    return s;
            return -1;
        }();
        ASSERT_GE(i, 0);
        EXPECT_EQ(Kulki[i].iX, c.iBallX) << c.iCursorX;
        EXPECT_EQ(Kulki[i].iY, GamePlayParams.iLiniaY - 44);
        EXPECT_EQ(Kulki[i].iProwadnica, c.iColumn) << c.iCursorX;
        Press(VK_SPACE);
        Release(VK_SPACE);
        GAMEPLAY_TEST___Run(10);
        EXPECT_EQ(Kulki[i].iX, Prowadnice[c.iColumn]) << c.iCursorX;
    }
}

TEST_F(Gameplay, OnPendulumLevelsTheBallHangsOnTheBob)
{
    GAMEPLAY_TEST___StartLevel(4, false);
    rMousePosX = 10;
    GAMEPLAY_TEST___Run(20);
    for (const strKulka& k : Kulki)
    {
        if (k.iStan != KULKA_WISI)
            continue;
        // The ball's position is the bob's position rounded down.
        EXPECT_EQ(k.iX, static_cast<int>(floor(w.dBobX)));
        EXPECT_EQ(k.iY, static_cast<int>(floor(w.dBobY)));
        EXPECT_EQ(k.iProwadnica, iMouseOverProwadnica);
    }
}

TEST_F(Gameplay, TheLastColourOnTheBoardGoesToTheHangingBall)
{
    GAMEPLAY_TEST___StartLevel(1, false);
    GAMEPLAY_TEST___Run(3);
    // With every resting ball in colour 3, that is the only colour left, and the next frame gives
    // it to the hanging ball.
    for (strKulka& k : Kulki)
        if (k.iStan == KULKA_ODPOCZYWA)
            k.iKolor = 3;
    GAMEPLAY_TEST___Run(1);
    for (const strKulka& k : Kulki)
    {
        if (k.iStan == KULKA_WISI)
        {
            EXPECT_EQ(k.iKolor, 3);
        }
    }
}

TEST_F(Gameplay, TheReadyDialogFreezesTheLevel)
{
    GAMEPLAY_TEST___StartLevel(1, false);
    GAMEPLAY_TEST___Run(3);
    // While the dialog is up, neither game time nor the update count moves and a held key drops
    // nothing.
    GAME_DIALOG_BOX___ON(pDialogBox_AreYouReady);
    const double dTime = dGamePlayTime;
    const int iIteration = iUpdateIteration;
    Press(VK_SPACE);
    GAMEPLAY_TEST___Run(30);
    EXPECT_EQ(dGamePlayTime, dTime);
    EXPECT_EQ(iUpdateIteration, iIteration);
    EXPECT_EQ(Hanging(), 1);
    Release(VK_SPACE);

    // The click at 400,370 hits the dialog's continue button; after it time runs again and the
    // explosion sound countdown is set.
    Click(400, 370);
    EXPECT_FALSE(GAME_DIALOG_BOX___IsOn(pDialogBox_AreYouReady));
    GAMEPLAY_TEST___Run(1);
    EXPECT_GT(dGamePlayTime, dTime);
    EXPECT_GT(dExplosionSoundCountdown, 0.0);
}

TEST_F(Gameplay, EveryFourThousandAdventurePointsGiveALife)
{
    GAMEPLAY_TEST___StartLevel(1, false);
    // 3990 + 4020 = 8010 crosses 4000 and 8000, so two lives are added (2 to 4); the level score
    // counts only the 4020 added.
    Player.iScore = 3990;
    Player.iLives = 2;
    RODEDIZE_GAMEPLAY___AddScore(4020);
    EXPECT_EQ(Player.iScore, 8010);
    EXPECT_EQ(Player.iLevelScore, 4020);
    EXPECT_EQ(Player.iLives, 4);
    EXPECT_TRUE(HasText(GAMEPLAY_TEXT_EXTRA_LIFE));

    // In survival, 3990 + 20 = 4010 crosses 4000 too but gives no life and no text.
    GAMEPLAY_TEST___StartLevel(1, true);
    Player.iScore = 3990;
    Player.iLives = 2;
    RODEDIZE_GAMEPLAY___AddScore(20);
    EXPECT_EQ(Player.iLives, 2);
    EXPECT_FALSE(HasText(GAMEPLAY_TEXT_EXTRA_LIFE));
}

TEST_F(Gameplay, LevelsAlternateTheMusicUnlessALostLevelIsReplayed)
{
    GAMEPLAY_TEST___StartLevel(1, false);
    // A normal end flips the music choice from 1 to 0; a lost level with a life left replays with
    // the same music.
    Player.ktora_muzysia = 1;
    GAMEPLAY_TEST___EndLevel();
    EXPECT_EQ(Player.ktora_muzysia, 0);

    GAMEPLAY_TEST___StartLevel(1, false);
    Player.ktora_muzysia = 1;
    Player.iLives = 1;
    GameOver = PORAZKA_KONIEC;
    GAMEPLAY_TEST___EndLevel();
    EXPECT_EQ(Player.ktora_muzysia, 1);
}

TEST_F(Gameplay, TheLevelEndsWhenTheShutterHasClosed)
{
    // A won level and a lost last life wait for the shutter to close (over 60 frames); a loss with
    // a life left ends at once.
    const struct
    {
        int iPhase;
        int iLives;
        bool bWaitsForTheShutter;
    } cases[] = {
        {SUKCES_KONIEC, 2, true},
        {PORAZKA_KONIEC, 0, true},
        {PORAZKA_KONIEC, 1, false},
    };
    for (const auto& c : cases)
    {
        GAMEPLAY_TEST___StartLevel(1, false);
        MIGAWKA___Init();
        GAMEPLAY_TEST___Run(3);
        Player.iLives = c.iLives;
        GameOver = c.iPhase;
        int iFrames = 0;
        // Up to 600 frames, with the shutter updated and drawn alongside the level as the frame
        // loop would.
        for (; iFrames < 600 && RODEDIZE_GAMEPLAY___Update() != GAMEPLAY_END; ++iFrames)
        {
            MIGAWKA___Update(GameState.dFrameTime);
            MIGAWKA___Render();
        }
        EXPECT_EQ(iFrames > 60, c.bWaitsForTheShutter) << iFrames;
        EXPECT_LT(iFrames, 600);
        EXPECT_EQ(MIGAWKA___IsClosed(), c.bWaitsForTheShutter);
        // Code reports true only for the won case.
        EXPECT_EQ(RODEDIZE_GAMEPLAY___Code(), c.iPhase == SUKCES_KONIEC);
        GAMEPLAY_TEST___EndLevel();

        // The next level opens the shutter again.
        GAMEPLAY_TEST___StartLevel(2, false);
        // 200 frames give the next level's shutter time to open, after which the in-game menu is
        // allowed.
        for (int i = 0; i < 200; ++i)
        {
            GAMEPLAY_TEST___Run(1);
            MIGAWKA___Update(GameState.dFrameTime);
            MIGAWKA___Render();
        }
        EXPECT_TRUE(MIGAWKA___IsOpeningFinished());
        EXPECT_TRUE(RODEDIZE_GAMEPLAY___AllowToCallInGameMenu());
    }
}

TEST_F(Gameplay, ColumnsWhoseStackNearsTheLineAreMarked)
{
    GAMEPLAY_TEST___StartLevel(1, false);
    GAMEPLAY_TEST___Run(3);
    // Lift column 2 until its top ball is 87 px below the line.
    int iTop = 10000;
    for (const strKulka& k : Kulki)
        if (k.iProwadnica == 2 && k.iStan == KULKA_ODPOCZYWA)
            iTop = std::min(iTop, k.iY);
    // Shifting column 2's resting balls and guard up by iLift puts its top ball at iLiniaY + 87.
    const int iLift = iTop - (GamePlayParams.iLiniaY + 87);
    for (strKulka& k : Kulki)
        if (k.iProwadnica == 2 && (k.iStan == KULKA_ODPOCZYWA || k.iStan == KULKA_STRAZNIK))
        {
            k.iY -= iLift;
            k.dY = k.iY;
        }
    GAMEPLAY_TEST___Run(1);
    for (int c = 0; c < iNumProwadnic; ++c)
        EXPECT_EQ(PROWADNICE_ZAGROZENIE___State(c), c == 2 ? DANGER_WARNING : DANGER_NONE) << c;

    // 88 px away is not near enough (a pixel of floor rise may come in between).
    for (strKulka& k : Kulki)
        if (k.iProwadnica == 2 && (k.iStan == KULKA_ODPOCZYWA || k.iStan == KULKA_STRAZNIK))
            k.iY += 2 + 1;
    GAMEPLAY_TEST___Run(1);
    EXPECT_EQ(PROWADNICE_ZAGROZENIE___State(2), DANGER_NONE);
}

TEST_F(Gameplay, ADialogAnswersAClickReleasedOnItsButton)
{
    GAMEPLAY_TEST___StartLevel(1, false);
    GAMEPLAY_TEST___Run(3);
    // Only a press and a release both on the button answer the dialog.
    const struct
    {
        int iDownX, iDownY, iUpX, iUpY;
        bool bAnswers;
    } cases[] = {
        {400, 370, 400, 370, true},   // on "continue"
        {400, 370, 400, 200, false},  // dragged off before release
        {400, 200, 400, 370, false},  // pressed elsewhere, released on it
    };
    for (const auto& c : cases)
    {
        GAME_DIALOG_BOX___ON(pDialogBox_AreYouReady);
        rMousePosX = c.iDownX;
        rMousePosY = c.iDownY;
        rMouseLeftButton = 1;
        GAMEPLAY_TEST___Run(1);
        EXPECT_TRUE(GAME_DIALOG_BOX___IsOn(pDialogBox_AreYouReady));
        rMousePosX = c.iUpX;
        rMousePosY = c.iUpY;
        rMouseLeftButton = 0;
        GAMEPLAY_TEST___Run(1);
        EXPECT_EQ(!GAME_DIALOG_BOX___IsOn(pDialogBox_AreYouReady), c.bAnswers) << c.iDownY << " " << c.iUpY;
        // The dialog is switched off after each case so the next starts from a fresh one.
        GAME_DIALOG_BOX___OFF(pDialogBox_AreYouReady);
    }
}
