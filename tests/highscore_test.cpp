// High-score files: the installed default tables beside the program, and a failed write that
// leaves the stored table.
#include <sys/stat.h>
#include <unistd.h>

#include "data/highscore.h"
#include "data_folder_fixture.h"

namespace {

class HighScores : public DataFolder
{
protected:
    std::string sProgram;
    char szCwd[4096] = {};
    void SetUp() override
    {
        DataFolder::SetUp();
        ASSERT_NE(getcwd(szCwd, sizeof(szCwd)), nullptr);
        sProgram = TEST_FILES___MakeTempFolder("velmora_program_");
        ASSERT_EQ(chdir(sProgram.c_str()), 0);
        mkdir("hs1", 0755);
        mkdir("hs2", 0755);
    }
    void TearDown() override
    {
        ASSERT_EQ(chdir(szCwd), 0);
        nftw(sProgram.c_str(), DATA_FOLDER___RemoveEntry, 8, FTW_DEPTH | FTW_PHYS);
        DataFolder::TearDown();
    }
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
