#include "platform/single_instance.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

// A second copy's request to show the window reaches the copy holding the lock once; a request
// left over from before the lock was taken is not taken for a new one.
TEST(SingleInstance, ShowRequestArrivesOnceAtTheCopyHoldingTheLock)
{
    std::string sFolder = TEST_FILES___MakeTempFolder("velmora_lock_");
    PLATFORM___ReleaseSingleInstanceLock();
    EXPECT_FALSE(PLATFORM___RunningCopyAskedToShow()); // no lock held: nobody to ask
    ASSERT_TRUE(PLATFORM___AskRunningCopyToShow(sFolder.c_str()));
    ASSERT_TRUE(PLATFORM___AcquireSingleInstanceLock(sFolder.c_str()));
    EXPECT_FALSE(PLATFORM___RunningCopyAskedToShow());

    ASSERT_TRUE(PLATFORM___AskRunningCopyToShow(sFolder.c_str()));
    EXPECT_TRUE(PLATFORM___RunningCopyAskedToShow());
    EXPECT_FALSE(PLATFORM___RunningCopyAskedToShow());

    // A link planted as the request file makes the asking copy create nothing elsewhere.
    std::string sTarget = sFolder + "/elsewhere";
    ASSERT_EQ(symlink(sTarget.c_str(), (sFolder + "/velmora.show").c_str()), 0);
    EXPECT_FALSE(PLATFORM___AskRunningCopyToShow(sFolder.c_str()));
    EXPECT_NE(access(sTarget.c_str(), F_OK), 0);
    EXPECT_EQ(PLATFORM___AskRunningCopyToShow(nullptr), false);

    PLATFORM___ReleaseSingleInstanceLock();
    TEST_FILES___RemoveFolder(sFolder);
}
