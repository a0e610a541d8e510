// Linux paths: the executable's folder through /proc/self/exe, and the installed layout.
#include "platform/paths.h"

#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

void PLATFORM_PATHS___ExecutableFolder(char* szOut, size_t uiSize)
{
    if (!szOut || uiSize == 0)
        return;
    char szExe[4096];
    ssize_t n = readlink("/proc/self/exe", szExe, sizeof(szExe) - 1);
    char* pSlash = nullptr;
    if (n > 0)
    {
        szExe[n] = 0;
        pSlash = strrchr(szExe, '/');
    }
    if (!pSlash)
    {
        snprintf(szOut, uiSize, ".");
        return;
    }
    if (pSlash == szExe)
        pSlash[1] = 0; // the root folder keeps its slash
    else
        *pSlash = 0;
    int iLen = snprintf(szOut, uiSize, "%s", szExe);
    if (iLen < 0 || static_cast<size_t>(iLen) >= uiSize)
        snprintf(szOut, uiSize, "."); // a cut path would name some other folder
}

namespace {
// A file every complete set of the game's files holds.
const char* const MARKER_FILE = "data00.dat";
// The installed files, relative to the folder of the installed program (prefix/bin).
const char* const INSTALLED_FILES_FOLDER = "../share/velmora";
} // namespace

bool PLATFORM_PATHS___EnterProgramFolder()
{
    char szFolder[4096];
    PLATFORM_PATHS___ExecutableFolder(szFolder, sizeof(szFolder));
    if (chdir(szFolder) != 0)
        return false;
    if (!PLATFORM_PATHS___Exists(MARKER_FILE) && PLATFORM_PATHS___Exists(INSTALLED_FILES_FOLDER))
        return chdir(INSTALLED_FILES_FOLDER) == 0;
    return true;
}

bool PLATFORM_PATHS___Exists(const char* szPath)
{
    struct stat st;
    return szPath && szPath[0] && stat(szPath, &st) == 0;
}
