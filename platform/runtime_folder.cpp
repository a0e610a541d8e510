// A private per-user folder for the log and the lock when nothing else can be written.
#include "platform/runtime_folder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const char* const FOLDER_NAME = "velmora";
const char* const DEFAULT_TEMP_FOLDER = "/tmp";
const mode_t PRIVATE_FOLDER_MODE = 0700;

// The folder exists (or was made), is a real folder of this user, and takes new files.
bool IsPrivateWritableFolder(const char* szPath)
{
    if (mkdir(szPath, PRIVATE_FOLDER_MODE) != 0 && errno != EEXIST)
        return false;
    struct stat st;
    if (lstat(szPath, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid())
        return false;
    return access(szPath, W_OK | X_OK) == 0;
}

bool TryFolder(const char* szBase, const char* szName, char* szOut, size_t uiSize)
{
    if (!szBase || szBase[0] != '/')
        return false;
    int n = snprintf(szOut, uiSize, "%s/%s", szBase, szName);
    return n > 0 && static_cast<size_t>(n) < uiSize && IsPrivateWritableFolder(szOut);
}
} // namespace

bool PLATFORM_RUNTIME_FOLDER___Get(char* szOut, size_t uiSize)
{
    if (!szOut || uiSize == 0)
        return false;
    if (TryFolder(getenv("XDG_RUNTIME_DIR"), FOLDER_NAME, szOut, uiSize))
        return true;
    char szName[64];
    snprintf(szName, sizeof(szName), "%s-%u", FOLDER_NAME, static_cast<unsigned>(geteuid()));
    const char* szTemp = getenv("TMPDIR");
    if (TryFolder(szTemp, szName, szOut, uiSize) || TryFolder(DEFAULT_TEMP_FOLDER, szName, szOut, uiSize))
        return true;
    szOut[0] = 0;
    return false;
}
