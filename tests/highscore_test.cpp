// High-score files: the installed default tables beside the program, and a failed write that
// leaves the stored table.
#include <sys/stat.h>
#include <unistd.h>

#include "data/highscore.h"
#include "data/player.h"
#include "data/progress.h"
#include "data_folder_fixture.h"

namespace {

// Adds the hs1 and hs2 folders to those made by DataAndProgramFolders. mkdir returns an error when
// a folder already exists, and that result is ignored.
class HighScores : public DataAndProgramFolders
{
protected:
    void SetUp() override
    {
        DataAndProgramFolders::SetUp();
        mkdir("hs1", 0755);
        mkdir("hs2", 0755);
    }
    // Only the top score is set, so one loaded value is enough to tell which file a load came
    // from.
    static strHighScoreElement Table(int iBest)
    {
        strHighScoreElement t;
        t.Init();
        t.tScores[0] = iBest;
        return t;
    }
    static int Loaded(int key)
    {
        strHighScoreElement t;
        t.Init();
        HIGHSCORE___LoadHighScore(key, &t);
        return t.tScores[0];
    }
};

// Key 3 is served by the file in hs1 and key 10002 by the file in hs2. Once the player saves 900,
// that table wins. Removing the player's file in the data folder brings back 700, which shows the
// save never touched the default file beside the program.
TEST_F(HighScores, InstalledDefaultsServeUntilThePlayerHasATable)
{
    strHighScoreElement a = Table(700), s = Table(800);
    ASSERT_TRUE(HIGHSCORE___WriteTable((sProgram + "/hs1/hs000003.dat").c_str(), 3, &a));
    ASSERT_TRUE(HIGHSCORE___WriteTable((sProgram + "/hs2/hs010002.dat").c_str(), 10002, &s));
    EXPECT_EQ(Loaded(3), 700);
    EXPECT_EQ(Loaded(10002), 800);
    EXPECT_EQ(Loaded(4), 350); // neither file: built-in defaults
    // A survival table sitting in the adventure folder is not the survival default.
    ASSERT_TRUE(HIGHSCORE___WriteTable((sProgram + "/hs1/hs010003.dat").c_str(), 10003, &s));
    EXPECT_EQ(Loaded(10003), 350);

    strHighScoreElement mine = Table(900);
    ASSERT_TRUE(HIGHSCORE___SaveHighScore(3, &mine));
    EXPECT_EQ(Loaded(3), 900);
    strHighScoreElement d;
    d.Init();
    HIGHSCORE___LoadHighScore(3, &d);
    ASSERT_TRUE(PLATFORM_DATA_FILES___Remove(Path("hs000003.dat").c_str()));
    EXPECT_EQ(Loaded(3), 700); // the default file was never written
}

// The second save, armed to fail, must return false. Setting the limit back to -1 before the read
// lets the load show whether the stored 500 survived.
TEST_F(HighScores, AFailedWriteKeepsTheStoredTable)
{
    strHighScoreElement t = Table(500);
    ASSERT_TRUE(HIGHSCORE___SaveHighScore(5, &t));
    t.tScores[0] = 600;
    PLATFORM_DATA_FILES___FailWritesAfter(100);
    EXPECT_FALSE(HIGHSCORE___SaveHighScore(5, &t));
    PLATFORM_DATA_FILES___FailWritesAfter(-1);
    EXPECT_EQ(Loaded(5), 500);
}

} // namespace

// The tables the build installs: one valid file per level, best entry first in every list.
TEST_F(HighScores, InstalledTablesAreValidAndOrderedForEveryLevel)
{
    // Runs from the build folder named by VELMORA_BUILD_DIR, so loads find the installed tables
    // there. Each table starts with a top score of -1 and must come back with its own key.
    const char* szBuild = getenv("VELMORA_BUILD_DIR");
    ASSERT_NE(szBuild, nullptr);
    ASSERT_EQ(chdir(szBuild), 0);
    std::vector<int> keys;
    for (int n = 1; n <= PROGRESS_ADVENTURE_LEVELS; ++n)
        keys.push_back(n);
    for (int k = 1; k <= PROGRESS_SURVIVAL_LEVELS; ++k)
        keys.push_back(HIGHSCORE_KEY_ENDLESS + k);
    TEST_LOG___Begin();
    for (int key : keys)
    {
        strHighScoreElement t;
        t.Init();
        t.tScores[0] = -1;
        HIGHSCORE___LoadHighScore(key, &t);
        ASSERT_EQ(t.iLevelKey, key);
        const bool bSurvival = key > HIGHSCORE_KEY_ENDLESS;
        for (int i = 1; i < HIGHSCORE_ENTRIES; ++i)
        {
            EXPECT_GT(t.tScores[i - 1], t.tScores[i]) << key;
            // Survival lists run from the longest time down; adventure lists run from the shortest
            // time up.
            EXPECT_TRUE(bSurvival ? t.tTimes[i - 1] > t.tTimes[i] : t.tTimes[i - 1] < t.tTimes[i]) << key;
            EXPECT_GT(t.tTimes[i], 0) << key;
            EXPECT_GT(strnlen(t.tScoreNames[i], HIGHSCORE_NAME), 0u) << key;
        }
    }
    EXPECT_FALSE(LogHas("ERROR: File Broken!"));
}
