// A level's outcome outlives the window: a won level (with or without a sign) and a survival run
// that earned its sign are found at the next start however the game ended after them, whether
// the window closed while the summary, the award panel or the goddess scene was still up, or
// the process died without its shutdown.
#include "data/highscore.h"
#include "data/player.h"
#include "data/savegame.h"
#include "gameplay/level_end.h"
#include "gameplay/level_state.h"
#include "gameplay/rodedize_gameplay.h"
#include "story/awards.h"
#include "story/bogini.h"
#include "ui/dialog_box.h"
#include "game_fixture.h"

#include <cstring>
#include <filesystem>

#include <gtest/gtest.h>

namespace {
const int SUMMARY_OK_X = 400, SUMMARY_OK_Y = 423;
// Once the level runs, frames take the longest step the clock allows: the ends take seconds.
const double LONG_FRAME = 0.1;
const int FRAMES_PER_SECOND = 10;

// When the window closes after the level's end.
enum class Moment
{
    JustWon,        // the well breaks into bricks, nothing shown yet
    Summary,        // the summary dialog waits for its OK
    PanelFlashing,  // the award panel shows the new sign, not yet uncovered
    PanelUncovered, // the panel has uncovered it and is about to fade
    Goddess         // a level without a sign: the goddess scene
};

struct LevelOutcomeKept : GameWithProfile
{
    void StartAdventure(int iLevel)
    {
        Player.iGameType = GAME_TYPE_ADVENTURE;
        Player.iAdventureLevel = iLevel;
        Player.iAdventureLevelsUnlocked = iLevel;
        PlayUntilCalm();
        TIMER___SetFixedFrameTime(LONG_FRAME);
    }
    void StartSurvival(int iLevel)
    {
        Player.iGameType = GAME_TYPE_SURVIVAL;
        Player.iSurvivalLevel = iLevel;
        Player.iLives = 0;
        PlayUntilCalm();
        TIMER___SetFixedFrameTime(LONG_FRAME);
    }
    // Every playable ball leaves the well: the next update wins the level.
    void Win()
    {
        for (strKulka& k : Kulki)
            if (k.iStan == KULKA_ODPOCZYWA || k.iStan == KULKA_SPADA)
                k.iStan = KULKA_WOLNA;
        Frame();
        ASSERT_TRUE(RODEDIZE_GAMEPLAY___Code());
    }
    // A resting ball's top reaches the line: the next update loses the level.
    void Lose()
    {
        for (strKulka& k : Kulki)
            if (k.iStan == KULKA_ODPOCZYWA)
            {
                k.iY = GamePlayParams.iLiniaY;
                break;
            }
        Frame();
        ASSERT_EQ(GameOver, PORAZKA_MIGANIE);
    }
    void FramesUntil(bool (*pfnDone)(), int iMaxFrames)
    {
        for (int i = 0; i < iMaxFrames && !pfnDone(); i++)
            Frame();
        ASSERT_TRUE(pfnDone());
    }
    static bool SummaryShown() { return GAME_DIALOG_BOX___IsOn(pDialogBox_LevelSuccess); }
    static bool PanelShown() { return AWARDS___State() == AWARDS_SHOWN && LevelSwitchState == LEVEL_SWITCH_AWARDS; }
    static bool GoddessShown() { return LevelSwitchState == LEVEL_SWITCH_GODDESS; }
    void ConfirmSummary()
    {
        FramesUntil(SummaryShown, 10 * FRAMES_PER_SECOND);
        Click(SUMMARY_OK_X, SUMMARY_OK_Y);
        ASSERT_FALSE(SummaryShown());
    }
    void GoOnTo(Moment m)
    {
        if (m == Moment::JustWon)
            return;
        FramesUntil(SummaryShown, 10 * FRAMES_PER_SECOND);
        if (m == Moment::Summary)
            return;
        ConfirmSummary();
        if (m == Moment::Goddess)
        {
            FramesUntil(GoddessShown, 10 * FRAMES_PER_SECOND);
            return;
        }
        FramesUntil(PanelShown, 10 * FRAMES_PER_SECOND);
        // The panel uncovers its new signs 2 s after it has flown in.
        Frames(m == Moment::PanelFlashing ? FRAMES_PER_SECOND / 2 : 5 * FRAMES_PER_SECOND / 2);
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; i++)
            Frame();
    }
    // What the profile file holds now (what a killed game leaves).
    strPlayer Stored()
    {
        strPlayer p;
        p.Init();
        EXPECT_TRUE(PLAYER___LoadPlayer(&p, sProfile.c_str()));
        return p;
    }
    // The window's close box: the game shuts down as it does then, and starts again.
    void CloseAndRestart()
    {
        EngineMainVariables.bExternalShutdown = true;
        GAME_DeInit();
        EngineMainVariables.bExternalShutdown = false;
        GAME_Init();
    }
    static bool HasSave(const strPlayer& p)
    {
        strPlayer copy = p;
        return SAVEGAME___Exists(&copy);
    }
    // The level's best-times table names the player.
    static bool TimeRecorded(int iKey)
    {
        strHighScoreElement t;
        t.Init();
        HIGHSCORE___LoadHighScore(iKey, &t);
        for (const auto& szName : t.tTimeNames)
            if (strncmp(szName, "Tester", HIGHSCORE_NAME) == 0)
                return true;
        return false;
    }
};

// What the profile must hold after a level: checked on the file the moment after the end
// (a killed game), then after the window closed and the game started again.
struct strExpected
{
    int iLevel, iUnlocked, iSign;
};

void ExpectProgress(const strPlayer& p, const strExpected& e, const char* szWhen)
{
    EXPECT_EQ(p.iAdventureLevel, e.iLevel) << szWhen;
    EXPECT_EQ(p.iAdventureLevelsUnlocked, e.iUnlocked) << szWhen;
    for (int i = 0; i < AWARDS_COUNT; i++)
        EXPECT_EQ(p.tAwards[i], i == e.iSign ? AWARD_UNCOVERED : AWARD_HIDDEN) << szWhen << ", sign " << i;
}
} // namespace

namespace {
struct strWonCase
{
    const char* szName;
    int iLevel;
    Moment moment;
    strExpected after;
};

const strWonCase WON_CASES[] = {
    {"Level1JustWon", 1, Moment::JustWon, {2, 1, 0}},
    {"Level1InItsSummary", 1, Moment::Summary, {2, 1, 0}},
    {"Level1UnderItsFlashingSign", 1, Moment::PanelFlashing, {2, 1, 0}},
    {"Level1WithItsSignUncovered", 1, Moment::PanelUncovered, {2, 1, 0}},
    {"Level2WithTheGoddess", 2, Moment::Goddess, {3, 2, -1}},
    {"Level4InItsSummaryOpening5", 4, Moment::Summary, {5, 5, 1}},
};

struct WonAdventureLevel : LevelOutcomeKept, ::testing::WithParamInterface<strWonCase>
{
};

void PrintTo(const strWonCase& c, std::ostream* os)
{
    *os << c.szName;
}
} // namespace

TEST_P(WonAdventureLevel, IsKeptWhereverTheGameEnds)
{
    const strWonCase& c = GetParam();
    StartAdventure(c.iLevel);
    Win();
    GoOnTo(c.moment);
    ExpectProgress(Stored(), c.after, "killed");
    EXPECT_FALSE(HasSave(Stored())) << "a finished level leaves no save to continue";
    CloseAndRestart();
    ExpectProgress(Player, c.after, "closed");
    EXPECT_EQ(Player.iLives, 2);
    EXPECT_FALSE(HasSave(Player));
    EXPECT_TRUE(TimeRecorded(c.iLevel)) << "the level's time is in its table";
}

INSTANTIATE_TEST_SUITE_P(Moments, WonAdventureLevel, ::testing::ValuesIn(WON_CASES),
                         [](const ::testing::TestParamInfo<strWonCase>& i) { return std::string(i.param.szName); });

// A won level is decided once, the moment it ends: the profile is stored then, the summary
// shows the group the decision opened, and the level switch applies that decision to the
// working record without deciding or storing again, so the group opens once and level 5 follows.
TEST_F(LevelOutcomeKept, AWonLevelIsDecidedAndStoredOnce)
{
    StartAdventure(4);
    Win();
    ExpectProgress(Stored(), {5, 5, 1}, "at the end");
    EXPECT_EQ(Player.iAdventureLevel, 4) << "the working record keeps the level as it ended";
    EXPECT_EQ(Player.iAdventureLevelsUnlocked, 4);
    const std::string sFile = sFolder + "/" + sProfile;
    ASSERT_TRUE(std::filesystem::remove(sFile));
    std::filesystem::remove(sFile + ".bak");

    FramesUntil(SummaryShown, 10 * FRAMES_PER_SECOND);
    EXPECT_EQ(LevelSummary.iLines, 9) << "the summary tells the next group opened";
    EXPECT_EQ(Player.iAdventureLevelsUnlocked, 4) << "the summary only reads the record";
    ConfirmSummary();
    FramesUntil(PanelShown, 10 * FRAMES_PER_SECOND);
    FramesUntil([] { return RODEDIZE_GAMEPLAY___IsLevelInitted() && !RODEDIZE_GAMEPLAY___HasEnded(); },
                20 * FRAMES_PER_SECOND);
    EXPECT_EQ(GamePlayParams.iLevel, 5);
    ExpectProgress(Player, {5, 5, 1}, "after the switch");
    EXPECT_EQ(Player.iLives, 2);
    EXPECT_FALSE(std::filesystem::exists(sFile)) << "the switch stored the profile a second time";
    EXPECT_FALSE(HasSave(Player));
}

namespace {
// How a survival run on level 3 ends.
enum class SurvivalEnd
{
    LostInSummary,   // lost; the window closes while the summary waits
    StillRunning,    // the window closes during play
    LeftThroughMenu  // the in-game menu saves and leaves for the main menu
};

struct strSurvivalCase
{
    const char* szName;
    double dSecondsPlayed;
    SurvivalEnd end;
    bool bSignWon;
    bool bSaveKept;     // the run can be continued
    bool bStoredAtOnce; // on disk before any shutdown (the game may be killed then)
};

const int SURVIVAL_LEVEL = 3;
const int SURVIVAL_SIGN = AWARDS_FIRST_SURVIVAL_SIGN + SURVIVAL_LEVEL - 1;
const double FIVE_MINUTES = AWARDS_SURVIVAL_TIME / 100.0;

const strSurvivalCase SURVIVAL_CASES[] = {
    {"FiveMinutesLostInTheSummary", FIVE_MINUTES, SurvivalEnd::LostInSummary, true, false, true},
    {"FourMinutesLostInTheSummary", FIVE_MINUTES - 60.0, SurvivalEnd::LostInSummary, false, false, true},
    {"FiveMinutesClosedDuringPlay", FIVE_MINUTES, SurvivalEnd::StillRunning, true, true, false},
    {"FiveMinutesLeftThroughTheMenu", FIVE_MINUTES, SurvivalEnd::LeftThroughMenu, true, true, true},
};

void PrintTo(const strSurvivalCase& c, std::ostream* os)
{
    *os << c.szName;
}

struct SurvivalRun : LevelOutcomeKept, ::testing::WithParamInterface<strSurvivalCase>
{
    void ExpectSign(const strPlayer& p, bool bWon, const char* szWhen)
    {
        EXPECT_EQ(p.tAwards[SURVIVAL_SIGN], bWon ? AWARD_UNCOVERED : AWARD_HIDDEN) << szWhen;
    }
    void LeaveThroughTheMenu()
    {
        const int MENU_X = 400, GO_TO_MAIN_MENU_Y = 356, SAVED_OK_Y = 370;
        Key(VK_ESCAPE);
        Click(MENU_X, GO_TO_MAIN_MENU_Y);
        Click(MENU_X, SAVED_OK_Y);
        ASSERT_FALSE(RODEDIZE_GAMEPLAY___IsLevelInitted());
    }
};
} // namespace

TEST_P(SurvivalRun, KeepsTheSignItsMinutesEarned)
{
    const strSurvivalCase& c = GetParam();
    StartSurvival(SURVIVAL_LEVEL);
    dGamePlayTime = c.dSecondsPlayed;
    if (c.end == SurvivalEnd::LostInSummary)
    {
        Lose();
        FramesUntil(SummaryShown, 10 * FRAMES_PER_SECOND);
    }
    else if (c.end == SurvivalEnd::LeftThroughMenu)
        LeaveThroughTheMenu();
    else
        Frame();
    if (c.bStoredAtOnce)
    {
        ExpectSign(Stored(), c.bSignWon, "killed");
        EXPECT_EQ(HasSave(Stored()), c.bSaveKept) << "killed";
    }
    CloseAndRestart();
    ExpectSign(Player, c.bSignWon, "closed");
    EXPECT_EQ(Player.iSurvivalLevel, SURVIVAL_LEVEL);
    EXPECT_EQ(HasSave(Player), c.bSaveKept) << "closed";
    for (int i = 0; i < AWARDS_COUNT; i++)
        EXPECT_TRUE(i == SURVIVAL_SIGN || Player.tAwards[i] == AWARD_HIDDEN) << "sign " << i;
}

INSTANTIATE_TEST_SUITE_P(Ends, SurvivalRun, ::testing::ValuesIn(SURVIVAL_CASES),
                         [](const ::testing::TestParamInfo<strSurvivalCase>& i) { return std::string(i.param.szName); });
