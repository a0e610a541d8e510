// The end of a level: losing and winning, the end phases and their timings, the empty-column
// bonus, and the summary with the level's records.
#include "gameplay_well_fixture.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/highscore.h"
#include "gameplay/level_end.h"
#include "ui/dialog_box.h"

namespace {

// Fixture on top of GameplayWell that gives each test process its own records folder and a
// level-summary dialog that starts switched off.
class LevelEnd : public GameplayWell
{
protected:
    // Several tests call SetUp again inside their case loops without TearDown, so every step here
    // must be safe to repeat: the dialog is created only while the pointer is null, and leftover
    // records are cleared each time.
    void SetUp() override
    {
        GameplayWell::SetUp();
        // Records go to a private folder of this test process (tests may run side by side).
        const char* szHome = getenv("XDG_DATA_HOME");
        // With no XDG_DATA_HOME and pid 4242 the folder is "/tmp/level_end_test_4242"; snprintf
        // cuts the path to the buffer's size.
        snprintf(g_szAppDataPath, sizeof(g_szAppDataPath), "%s/level_end_test_%d", szHome ? szHome : "/tmp",
                 static_cast<int>(getpid()));
        // mkdir makes one level only, so the parent comes first; its result is not checked, so a
        // folder that already exists is simply kept.
        mkdir(szHome ? szHome : "/tmp", 0755);
        mkdir(g_szAppDataPath, 0755);
        // A case rerun in the same process reuses the same pid-named folder, so records stored by
        // the previous case would otherwise change its places and defaults.
        RemoveRecords();
        if (!pDialogBox_LevelSuccess)
            pDialogBox_LevelSuccess = GAME_DIALOG_BOX___Create(DIALOG_SUMMARY);
        GAME_DIALOG_BOX___OFF(pDialogBox_LevelSuccess);
    }
    // The folder is emptied before rmdir because rmdir removes only an empty directory; the path
    // is then cleared back to an empty string.
    void TearDown() override
    {
        GameplayWell::TearDown();
        GAME_DIALOG_BOX___Destroy(&pDialogBox_LevelSuccess);
        RemoveRecords();
        rmdir(g_szAppDataPath);
        g_szAppDataPath[0] = 0;
    }
    // Names starting with '.' are skipped, which also skips the "." and ".." entries; a folder
    // that cannot be opened means there is nothing to remove.
    static void RemoveRecords()
    {
        DIR* d = opendir(g_szAppDataPath);
        if (!d)
            return;
        while (dirent* e = readdir(d))
        {
            if (e->d_name[0] == '.')
                continue;
            std::string szPlik = std::string(g_szAppDataPath) + "/" + e->d_name;
            remove(szPlik.c_str());
        }
        closedir(d);
    }
    // Runs the end phases with a fixed frame time; returns the seconds until the phase changed.
    double ToPhase(int iPhase, double dt = 0.01, double dMax = 10.0)
    {
        // A fixed frame time makes t equal the number of frames times dt, so a phase that is never
        // reached returns about dMax; a 2-second phase takes 200 frames at 0.01 s.
        GameState.dFrameTime = dt;
        double t = 0.0;
        while (GameOver != iPhase && t < dMax)
        {
            Update_GameOver();
            t += dt;
        }
        return t;
    }
};

// Only a resting ball at LINE_Y + KULKA_RADIUS loses; one pixel further down, or a falling,
// hanging or guard ball, leaves the game running. On a loss the resting ball blinks and the
// hanging ball starts to vanish.
TEST_F(LevelEnd, ARestingBallWhoseTopTouchesTheLineLoses)
{
    struct Case
    {
        int y, stan;
        bool bLost;
    };
    for (Case p : {Case{LINE_Y + KULKA_RADIUS, KULKA_ODPOCZYWA, true},
                        {LINE_Y + KULKA_RADIUS + 1, KULKA_ODPOCZYWA, false},
                        {LINE_Y - 30, KULKA_SPADA, false},
                        {LINE_Y - 30, KULKA_WISI, false},
                        {LINE_Y, KULKA_STRAZNIK, false}})
    {
        // Reruns the fixture's setup so each case starts from a fresh well.
        SetUp();
        Kulka(0, 500, 1);
        int s = Kulka(2, p.y, 2, p.stan);
        int h = Kulka(3, 50, 4, KULKA_WISI);
        Update_GameOver();
        EXPECT_EQ(GameOver, p.bLost ? PORAZKA_MIGANIE : GRA_TRWA) << p.y << " " << p.stan;
        EXPECT_EQ(Kulki[s].bMiga, p.bLost);
        EXPECT_EQ(Kulki[h].iStan, p.bLost ? KULKA_ZANIKA : KULKA_WISI);
    }
}

// Guards alone left in the well win the level; hanging, appearing and vanishing balls all end up
// vanishing.
TEST_F(LevelEnd, OnlyGuardsLeftWinsAndThePendulumBallVanishes)
{
    Sentinels(600);
    int h = Kulka(2, 50, 4, KULKA_WISI);
    int p = Kulka(2, 50, 1, KULKA_POJAWIA_SIE);
    Kulki[p].dPojawianie = 0.75;
    int z = Kulka(1, 300, 1, KULKA_ZANIKA);
    dGamePlayTime = 65.307;
    Update_GameOver();
    EXPECT_EQ(GameOver, SUKCES_CEGIELKI);
    EXPECT_EQ(Kulki[h].iStan, KULKA_ZANIKA);
    EXPECT_DOUBLE_EQ(Kulki[h].dZanikanie, 0.0);
    EXPECT_EQ(Kulki[p].iStan, KULKA_ZANIKA);
    // The appearing ball had reached 0.75, so its fade starts at 1 - 0.75 = 0.25 rather than at 0.
    EXPECT_DOUBLE_EQ(Kulki[p].dZanikanie, 0.25);
    EXPECT_EQ(Kulki[z].iStan, KULKA_ZANIKA);
    // 65.307 s is 6530.7 hundredths, and the level time keeps 6530, so the fraction is dropped,
    // not rounded.
    EXPECT_EQ(Player.iLevelTime, 6530);
    EXPECT_EQ(CountInState(KULKA_STRAZNIK), COLUMNS);
}

TEST_F(LevelEnd, LostAdventurePhasesAndTheirTimes)
{
    Kulka(0, LINE_Y + 10, 1);
    Update_GameOver();
    ASSERT_EQ(GameOver, PORAZKA_MIGANIE);
    // Blinking lasts 2 s; fading then lasts 1/1.9 ≈ 0.526 s. The 0.011 tolerance allows one frame
    // plus rounding in the summed times.
    EXPECT_NEAR(ToPhase(PORAZKA_ZANIKANIE), 2.0, 0.011);
    EXPECT_NEAR(ToPhase(PORAZKA_KONIEC), 1.0 / 1.9, 0.011);
    EXPECT_EQ(Ile(GAMEPLAY_TEXT_GAME_OVER), 0);  // lives are left
}

TEST_F(LevelEnd, LastLifeLostShowsGameOver)
{
    Player.iLives = 0;
    Kulka(0, LINE_Y + 10, 1);
    Update_GameOver();
    ToPhase(PORAZKA_ZANIKANIE);
    // With no lives left, the game-over text appears once fading starts, and no summary is shown.
    EXPECT_EQ(Ile(GAMEPLAY_TEXT_GAME_OVER), 1);
    EXPECT_FALSE(GAME_DIALOG_BOX___IsOn(pDialogBox_LevelSuccess));
}

TEST_F(LevelEnd, LostSurvivalLevelWaitsForTheSummary)
{
    GamePlayParams.bEndless = 1;
    Player.iGameType = GAME_TYPE_SURVIVAL;
    Player.iSurvivalLevel = 1;
    Kulka(0, LINE_Y + 10, 1);
    Update_GameOver();
    ToPhase(PORAZKA_ZANIKANIE);
    EXPECT_TRUE(GAME_DIALOG_BOX___IsOn(pDialogBox_LevelSuccess));
    // No timer in phase 2 of a survival level: only the dialog's confirmation ends it.
    ToPhase(PORAZKA_KONIEC, 0.01, 5.0);
    EXPECT_EQ(GameOver, PORAZKA_ZANIKANIE);
}

TEST_F(LevelEnd, WonLevelBricksForFourSecondsThenTheSummary)
{
    Sentinels(600);
    Update_GameOver();
    ASSERT_EQ(GameOver, SUKCES_CEGIELKI);
    EXPECT_FALSE(GAME_DIALOG_BOX___IsOn(pDialogBox_LevelSuccess));
    // The bricks phase lasts 4 s before the summary dialog opens.
    EXPECT_NEAR(ToPhase(SUKCES_OKNO), 4.0, 0.011);
    EXPECT_TRUE(GAME_DIALOG_BOX___IsOn(pDialogBox_LevelSuccess));
    // The dialog got the rows under its title: here the time, a record in yellow.
    EXPECT_STREQ(LevelSummary.szLines[1], "0:10.00");
    EXPECT_EQ(pDialogBox_LevelSuccess->dwTextColors[2], 0xFFFFFF00u);
    EXPECT_STREQ(LevelSummary.szLines[7], "350");
    // Phase 5 has no end of its own.
    EXPECT_GE(ToPhase(SUKCES_KONIEC, 0.01, 3.0), 3.0);
}

TEST_F(LevelEnd, SummaryTintPulsesBetweenRedAndWhite)
{
    // Expected values: at t = 0 green and blue are 0x80; at π/28 they rise to white; at 3π/28 they
    // fall to 0, giving pure red. The built-in comment puts sin = 1 at π/28, so the angle runs at
    // 14·t.
    EXPECT_EQ(LEVEL_END___WindowColour(0.0), 0xFFFF8080u);
    EXPECT_EQ(LEVEL_END___WindowColour(M_PI / 28.0), 0xFFFFFFFFu);  // sin = 1: clamped to 255
    EXPECT_EQ(LEVEL_END___WindowColour(3.0 * M_PI / 28.0), 0xFFFF0000u);
}

TEST_F(LevelEnd, EmptyColumnBonusWhileBallsRemainBelowTheScreen)
{
    struct Case
    {
        const char* name;
        int iGround;
        int iRestY;  // 0: nothing else in the column
        int iPoints;
        int iTextX, iTextY;
    };
    // Column 1's x is read once before the cases; each case then reruns the full setup.
    GameplayWell::SetUp();
    const int x = Prowadnice[1];
    // Terrain at 580 or above gives no bonus, while 581 does; a ball resting at 603 counts as
    // below the screen, while one at 602 still occupies the column. Each bonus is worth 100
    // points, and its text appears at column 1's x, y 566.
    for (Case p : {Case{"column emptied", 700, 0, 100, x, 566},
                        Case{"terrain already up at 580", 580, 0, 0, 0, 0},
                        Case{"terrain at 581", 581, 0, 100, x, 566},
                        Case{"only hidden balls left", 700, 603, 100, x, 566},
                        Case{"a ball still on screen", 700, 602, 0, 0, 0}})
    {
        SetUp();
        SymbolTerenY = p.iGround;
        Kulka(0, 500, 2);
        Kulka(1, 400, 1, KULKA_ZANIKA);
        if (p.iRestY)
            Kulka(1, p.iRestY, 3);
        Sprawdz_Czy_Mamy_Pusta_Kolumne_Na_Ekranie();
        EXPECT_EQ(Player.iLevelScore, p.iPoints) << p.name;
        const strGamePlayText* t = Text(GAMEPLAY_TEXT_EMPTY_COLUMN);
        EXPECT_EQ(t != nullptr, p.iPoints > 0) << p.name;
        if (t)
        {
            EXPECT_EQ(t->Params.iX, p.iTextX) << p.name;
            EXPECT_EQ(t->Params.iY, p.iTextY) << p.name;
        }
    }
}

TEST(LevelTime, ShownAsMinutesSecondsHundredths)
{
    struct Case
    {
        int iSetne;
        const char* sz;
    };
    // Minutes are not capped at 59 (360001 gives "60:00.01"), and negative times show as zero.
    for (Case p : {Case{6530, "1:05.30"}, {0, "0:00.00"}, {99, "0:00.99"}, {12000, "2:00.00"},
                        {360001, "60:00.01"}, {-5, "0:00.00"}})
    {
        char sz[32];
        ConvertFromIntToTime(p.iSetne, sz, sizeof(sz));
        EXPECT_STREQ(sz, p.sz);
    }
}

TEST_F(LevelEnd, SurvivalRecordTimeTakesFirstPlaceInYellow)
{
    GamePlayParams.bEndless = 1;
    Player.iGameType = GAME_TYPE_SURVIVAL;
    Player.iSurvivalLevel = 1;
    snprintf(Player.szName, sizeof(Player.szName), "%s", "Tester");
    Player.iLevelTime = 20000;
    Player.iLevelScore = 100;
    LEVEL_END___PrepareSummary();
    const strLevelSummary& s = LevelSummary;
    EXPECT_EQ(s.iTimePlace, 1);
    EXPECT_EQ(s.iPointsPlace, 0);
    EXPECT_STREQ(s.szLines[1], "3:20.00");
    EXPECT_EQ(s.dwColours[1], 0xFFFFFF00u);
    EXPECT_STREQ(s.szLines[3], "2:00.00");  // the record before this result
    EXPECT_EQ(s.dwColours[3], 0xFFFF7070u);
    EXPECT_STREQ(s.szLines[5], "100");
    EXPECT_EQ(s.dwColours[5], 0xFFFF7070u);
    EXPECT_STREQ(s.szLines[7], "350");
    EXPECT_EQ(s.dwColours[0], 0xFFFFFFFFu);
    EXPECT_EQ(s.iLines, 8);

    // The table was stored: the next summary shows this time as the best one.
    strHighScoreElement t;
    t.Init();
    // Survival level 1 is stored under HIGHSCORE_KEY_ENDLESS + 1.
    HIGHSCORE___LoadHighScore(HIGHSCORE_KEY_ENDLESS + 1, &t);
    EXPECT_EQ(t.tTimes[0], 20000);
    EXPECT_STREQ(t.tTimeNames[0], "Tester");
    EXPECT_EQ(t.tTimes[1], 12000);
    // A time of 1 s does not place, and the stored 3:20.00 is now shown as the best.
    Player.iLevelTime = 100;
    LEVEL_END___PrepareSummary();
    EXPECT_STREQ(LevelSummary.szLines[3], "3:20.00");
    EXPECT_EQ(LevelSummary.iTimePlace, 0);
    EXPECT_EQ(LevelSummary.dwColours[1], 0xFFFF7070u);
}

TEST_F(LevelEnd, AdventureShorterTimeIsBetterAndTiesGoBehind)
{
    Player.iAdventureLevel = 2;
    Player.iLevelTime = 4500;   // shorter than the seventh default time: first place
    Player.iLevelScore = 290;   // ties the seventh score: does not enter
    LEVEL_END___PrepareSummary();
    EXPECT_EQ(LevelSummary.iTimePlace, 1);
    EXPECT_EQ(LevelSummary.iPointsPlace, 0);
    // The first call stored 4500 in first place, so the same time now ties it and lands second;
    // the best line therefore shows "0:45.00".
    Player.iLevelTime = 4500;
    Player.iLevelScore = 350;   // ties the best score: placed after it
    LEVEL_END___PrepareSummary();
    EXPECT_EQ(LevelSummary.iTimePlace, 2);
    EXPECT_EQ(LevelSummary.iPointsPlace, 2);
    EXPECT_EQ(LevelSummary.dwColours[1], 0xFFFF7070u);
    EXPECT_EQ(LevelSummary.dwColours[5], 0xFFFF7070u);
    EXPECT_STREQ(LevelSummary.szLines[3], "0:45.00");
}

TEST_F(LevelEnd, PendulumLevelOpensTheNextGroupOnce)
{
    struct Case
    {
        int iLevel, iUnlocked;
        bool bLine;
        int iThen;
    };
    // The cases are: level 8 with 5 unlocked opens up to 9; with 9 already unlocked it shows no
    // line. Level 4 opens 5; level 7 opens nothing. Level 117 shows the line but stays at 117, and
    // level 116 with 113 unlocked reaches 117.
    for (Case p : {Case{8, 5, true, 9}, {8, 9, false, 9}, {4, 4, true, 5}, {7, 5, false, 5},
                        {117, 117, true, 117}, {116, 113, true, 117}})
    {
        SetUp();
        Player.iAdventureLevel = p.iLevel;
        Player.iAdventureLevelsUnlocked = p.iUnlocked;
        Sentinels(600);
        Update_GameOver();  // the level is won: its end decides what follows
        ASSERT_EQ(GameOver, SUKCES_CEGIELKI);
        LEVEL_END___PrepareSummary();
        EXPECT_EQ(LevelSummary.iLines, p.bLine ? 9 : 8) << p.iLevel << " " << p.iUnlocked;
        // The new count is held in LevelEndResult, while Player keeps its old value.
        EXPECT_EQ(LevelEndResult.iAdventureLevelsUnlocked, p.iThen) << p.iLevel;
        EXPECT_EQ(Player.iAdventureLevelsUnlocked, p.iUnlocked) << "the summary only reads the record";
    }
}

TEST_F(LevelEnd, BrokenOrForeignRecordFallsBackToDefaults)
{
    strHighScoreElement t;
    t.Init();
    t.tScores[0] = 999;
    HIGHSCORE___SaveHighScore(8, &t);
    char szZ[600], szDo[600];
    // Level 8's record is "hs000008.dat" in the records folder.
    snprintf(szZ, sizeof(szZ), "%s/hs%06d.dat", g_szAppDataPath, 8);
    snprintf(szDo, sizeof(szDo), "%s/hs%06d.dat", g_szAppDataPath, 2);
    ASSERT_EQ(rename(szZ, szDo), 0);  // a file copied to another level's name
    strHighScoreElement w;
    w.Init();
    HIGHSCORE___LoadHighScore(2, &w);
    // A record renamed to another level's file is not accepted, so level 2 keeps its default best
    // score of 350.
    EXPECT_EQ(w.tScores[0], 350);
    FILE* f = fopen(szDo, "wb");
    ASSERT_NE(f, nullptr);
    fputs("short", f);
    fclose(f);
    // A five-byte file also falls back to the defaults.
    HIGHSCORE___LoadHighScore(2, &w);
    EXPECT_EQ(w.tScores[0], 350);
}

} // namespace
