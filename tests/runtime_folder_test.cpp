#include "platform/runtime_folder.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The runtime folder looked for in a temporary folder of the test's own, with no runtime folder
// of the session, and the environment put back afterwards.
struct RuntimeFolderTest : ::testing::Test
{
    std::string sTemp;
    std::string sOldTmp, sOldXdg;
    bool bHadTmp = false, bHadXdg = false;
    void SetUp() override
    {
        const char* szTmp = getenv("TMPDIR");
        const char* szXdg = getenv("XDG_RUNTIME_DIR");
        bHadTmp = szTmp != nullptr;
        bHadXdg = szXdg != nullptr;
        sOldTmp = szTmp ? szTmp : "";
        sOldXdg = szXdg ? szXdg : "";
        sTemp = TEST_FILES___MakeTempFolder("velmora_runtime_");
        setenv("TMPDIR", sTemp.c_str(), 1);
        unsetenv("XDG_RUNTIME_DIR");
    }
    void TearDown() override
    {
        bHadTmp ? setenv("TMPDIR", sOldTmp.c_str(), 1) : unsetenv("TMPDIR");
        bHadXdg ? setenv("XDG_RUNTIME_DIR", sOldXdg.c_str(), 1) : unsetenv("XDG_RUNTIME_DIR");
        TEST_FILES___RemoveFolder(sTemp);
    }
    std::string UsualName() const { return sTemp + "/velmora-" + std::to_string(geteuid()); }
};
} // namespace

TEST_F(RuntimeFolderTest, UsualFolderIsMadePrivate)
{
    char szFolder[1024];
    ASSERT_TRUE(PLATFORM_RUNTIME_FOLDER___Get(szFolder, sizeof(szFolder)));
    EXPECT_EQ(std::string(szFolder), UsualName());
    struct stat st;
    ASSERT_EQ(lstat(szFolder, &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// A link (or someone else's folder) in the usual place is refused, and a fresh private folder
// takes its place, with a word on stderr.
TEST_F(RuntimeFolderTest, TakenNameGivesAFreshPrivateFolderAndSaysSo)
{
    std::string sElsewhere = sTemp + "/elsewhere";
    ASSERT_EQ(mkdir(sElsewhere.c_str(), 0777), 0);
    ASSERT_EQ(symlink(sElsewhere.c_str(), UsualName().c_str()), 0);
    char szFolder[1024];
    testing::internal::CaptureStderr();
    bool bGot = PLATFORM_RUNTIME_FOLDER___Get(szFolder, sizeof(szFolder));
    std::string sErr = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(bGot);
    std::string sFolder = szFolder;
    EXPECT_EQ(sFolder.rfind(UsualName() + "-", 0), 0u) << sFolder;
    struct stat st;
    ASSERT_EQ(lstat(szFolder, &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_NE(sErr.find(UsualName() + " is not a private folder"), std::string::npos) << sErr;
    EXPECT_NE(sErr.find(sFolder), std::string::npos) << sErr;

    // The lock and the log ask in turn: both get the same folder, said once.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(PLATFORM_RUNTIME_FOLDER___Get(szFolder, sizeof(szFolder)));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(std::string(szFolder), sFolder);
}
