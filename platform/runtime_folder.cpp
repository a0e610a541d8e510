// A private per-user folder for the log and the lock when nothing else can be written.
#include "platform/runtime_folder.h"

#include "platform/display.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const char* const FOLDER_NAME = "velmora";
const char* const DEFAULT_TEMP_FOLDER = "/tmp";
const mode_t PRIVATE_FOLDER_MODE = 0700;
// The fresh folder made in this run when the usual name was taken: asked again (the lock, then
// the log), the same folder is answered, and only once said.
char g_szFreshFolder[1024] = "";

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
    const char* szBase = (szTemp && szTemp[0] == '/') ? szTemp : DEFAULT_TEMP_FOLDER;
    if (TryFolder(szBase, szName, szOut, uiSize))
        return true;
    // The usual name is taken (another user's folder, or a link planted there): a new folder
    // that nobody else can have made, so the log and the lock still have a safe place.
    if (g_szFreshFolder[0] && IsPrivateWritableFolder(g_szFreshFolder))
    {
        int n = snprintf(szOut, uiSize, "%s", g_szFreshFolder);
        return n > 0 && static_cast<size_t>(n) < uiSize;
    }
    char szTaken[1024];
    snprintf(szTaken, sizeof(szTaken), "%s/%s", szBase, szName);
    int n = snprintf(g_szFreshFolder, sizeof(g_szFreshFolder), "%s-XXXXXX", szTaken);
    if (n > 0 && static_cast<size_t>(n) < sizeof(g_szFreshFolder) && mkdtemp(g_szFreshFolder) &&
        snprintf(szOut, uiSize, "%s", g_szFreshFolder) < static_cast<int>(uiSize))
    {
        char szText[2200];
        snprintf(szText, sizeof(szText), "%s is not a private folder of this user: the log and the lock are in %s",
                 szTaken, szOut);
        PLATFORM_DISPLAY___PrintError(szText);
        return true;
    }
    g_szFreshFolder[0] = 0;
    char szText[1200];
    snprintf(szText, sizeof(szText), "%s is not a private folder of this user and no other could be made", szTaken);
    PLATFORM_DISPLAY___PrintError(szText);
    szOut[0] = 0;
    return false;
}
