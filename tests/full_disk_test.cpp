// A completely full disk: nothing the game stores gets there, and the player is still told. The
// in-game save shows its failure and keeps the level, the log's lines reach stderr, and a save
// that fails when the window closes is said on stderr.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/console.h"
#include "menus/ingame_menu.h"
#include "platform/data_files.h"
#include "game_fixture.h"

namespace {

const int MENU_X = 400;
const int MENU_GO_TO_MAIN_MENU_Y = 356;
const int DIALOG_OK_Y = 370;
const char* const TMPFS_SIZE = "size=64k";

// The data folder on a disk with no byte left: a tiny tmpfs filled to the brim where mounting is
// allowed, else the data files' write hook and a log that points at /dev/full.
struct FullDisk : GameWithProfile
{
    std::string sDisk;
    bool bTmpfs = false;

    void FillTheDisk()
    {
        sDisk = sFolder + "/disk";
        ASSERT_EQ(mkdir(sDisk.c_str(), 0755), 0);
        bTmpfs = mount("tmpfs", sDisk.c_str(), "tmpfs", 0, TMPFS_SIZE) == 0;
        if (bTmpfs)
        {
            snprintf(g_szAppDataPath, sizeof(g_szAppDataPath), "%s", sDisk.c_str());
            Console.SetDirectoryForRaportFile(sDisk.c_str());
            int fd = open((sDisk + "/filler").c_str(), O_WRONLY | O_CREAT, 0644);
            ASSERT_GE(fd, 0);
            const std::vector<char> block(512, 'x');
            while (write(fd, block.data(), block.size()) > 0)
            {
            }
            close(fd);
        }
        else
        {
            printf("mounting a tmpfs is not allowed here: the full disk is simulated\n");
            PLATFORM_DATA_FILES___FailWritesAfter(0);
            const std::string sLog = std::string(Console.GetDirectory()) + "/raport.txt";
            unlink(sLog.c_str());
            ASSERT_EQ(symlink("/dev/full", sLog.c_str()), 0);
        }
    }
    void EmptyTheDisk()
    {
        PLATFORM_DATA_FILES___FailWritesAfter(-1);
        if (bTmpfs)
            umount2(sDisk.c_str(), MNT_DETACH);
        bTmpfs = false;
        snprintf(g_szAppDataPath, sizeof(g_szAppDataPath), "%s", sFolder.c_str());
        TEST_LOG___Begin();
    }
    void TearDown() override
    {
        EmptyTheDisk();
        GameWithProfile::TearDown();
    }
};

TEST_F(FullDisk, TheSaveFailsVisiblyInTheGameAndOnStderrAtTheClose)
{
    PlayUntilCalm();
    FillTheDisk();
    testing::internal::CaptureStderr();
    Key(VK_ESCAPE);
    ASSERT_TRUE(INGAME_MENU___IsMenuActive());
    Click(MENU_X, MENU_GO_TO_MAIN_MENU_Y);
    EXPECT_FALSE(SAVEGAME___Exists(&Player));
    Click(MENU_X, DIALOG_OK_Y); // the failure's OK keeps the player in the level
    EXPECT_TRUE(INGAME_MENU___IsMenuActive());
    EXPECT_TRUE(RODEDIZE_GAMEPLAY___IsLevelInitted());

    EngineMainVariables.bExternalShutdown = true;
    GAME_DeInit();
    EngineMainVariables.bExternalShutdown = false;
    const std::string sErr = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(SAVEGAME___Exists(&Player));
    for (const char* szSaid : {"ERROR in SAVEGAME___Save()", // the log's own line, on stderr
                               "the running level could not be saved at the close",
                               "the player's progress could not be stored at the close"})
        EXPECT_NE(sErr.find(szSaid), std::string::npos) << szSaid << "\n" << sErr;
    EXPECT_TRUE(GAME_LostDataAtClose()) << "the program would end with success";
    EmptyTheDisk();
    GAME_Init(); // the fixture shuts the game down once more
}

} // namespace
