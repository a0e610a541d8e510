// The data folder on Linux: the XDG base-directory rule for the user's data, mkdir -p, and a
// write test with a throwaway file of a fresh name (never one of the player's files, never a
// FIFO that would hold the start).
#include "platform/data_folder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

const char* const DATA_FOLDER_FALLBACK = "./app_data";

namespace {
const char* const APP_FOLDER_NAME = "Velmora";
const int PATH_SIZE = 4096;
const mode_t FOLDER_MODE = 0755;
const char* const WRITE_TEST_FILE = ".write-test-XXXXXX";

bool MakeOneFolder(const char* szPath)
{
    return mkdir(szPath, FOLDER_MODE) == 0 || errno == EEXIST;
}

// mkdir -p; an existing folder is fine.
bool MakeFolderPath(const char* szPath)
{
    char szWork[PATH_SIZE];
    if (snprintf(szWork, sizeof(szWork), "%s", szPath) >= static_cast<int>(sizeof(szWork)))
        return false;
    for (char* p = szWork + 1; *p; p++)
    {
        if (*p != '/')
            continue;
        *p = 0;
        bool bMade = MakeOneFolder(szWork);
        *p = '/';
        if (!bMade)
            return false;
    }
    return MakeOneFolder(szWork);
}

// The user's folder by the XDG rule; false when neither variable names an absolute path.
bool BuildUserDataFolder(char* szOut, size_t uiSize)
{
    const char* szXdg = getenv("XDG_DATA_HOME");
    int iLen;
    if (szXdg && szXdg[0] == '/')
        iLen = snprintf(szOut, uiSize, "%s/%s", szXdg, APP_FOLDER_NAME);
    else
    {
        const char* szHome = getenv("HOME");
        if (!szHome || szHome[0] != '/')
            return false;
        iLen = snprintf(szOut, uiSize, "%s/.local/share/%s", szHome, APP_FOLDER_NAME);
    }
    return iLen > 0 && iLen < static_cast<int>(uiSize);
}
} // namespace

bool PLATFORM_DATA_FOLDER___IsWritable(const char* szFolder)
{
    if (!szFolder)
        return false;
    char szTest[PATH_SIZE];
    if (snprintf(szTest, sizeof(szTest), "%s/%s", szFolder, WRITE_TEST_FILE) >= static_cast<int>(sizeof(szTest)))
        return false;
    const int fd = mkstemp(szTest);
    if (fd < 0)
        return false;
    close(fd);
    return unlink(szTest) == 0;
}

bool PLATFORM_DATA_FOLDER___Choose(char* szOut, size_t uiSize, char* szFailed, size_t uiFailedSize)
{
    char szUser[PATH_SIZE];
    if (szFailed && uiFailedSize > 0)
        szFailed[0] = 0;
    // A name that would not fit szOut counts as one that cannot be named.
    if (BuildUserDataFolder(szUser, uiSize < sizeof(szUser) ? uiSize : sizeof(szUser)))
    {
        if (MakeFolderPath(szUser) && PLATFORM_DATA_FOLDER___IsWritable(szUser))
        {
            snprintf(szOut, uiSize, "%s", szUser);
            return true;
        }
        if (szFailed && uiFailedSize > 0)
            snprintf(szFailed, uiFailedSize, "%s", szUser);
    }
    snprintf(szOut, uiSize, "%s", DATA_FOLDER_FALLBACK);
    MakeFolderPath(szOut);
    return false;
}
