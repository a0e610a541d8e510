// Single-instance guard over flock(2): the lock belongs to the open file, so a crashed copy
// never leaves a stale lock behind. A second copy asks the running one to show itself by
// leaving a file beside the lock, which the running copy takes away when it looks (an atomic
// unlink: each request is seen once, and no process is ever signalled by a guessed id).
#include "platform/single_instance.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
const char LOCK_FILE_NAME[] = "velmora.lock";
const char SHOW_REQUEST_FILE_NAME[] = "velmora.show";
int g_iLockFd = -1;
// "<folder>/velmora.show" of the lock this copy holds.
char g_szShowRequestPath[4096] = "";

bool JoinPath(const char* szFolder, const char* szName, char* szOut, size_t uiSize)
{
    int n = snprintf(szOut, uiSize, "%s/%s", szFolder, szName);
    return n > 0 && static_cast<size_t>(n) < uiSize;
}
} // namespace

bool PLATFORM___AcquireSingleInstanceLock(const char* szFolder)
{
    if (g_iLockFd >= 0)
        return true;
    if (!szFolder || !szFolder[0])
        return true;
    char szPath[4096];
    if (!JoinPath(szFolder, LOCK_FILE_NAME, szPath, sizeof(szPath)))
        return true;
    int fd = open(szPath, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return true;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        bool bHeldByOther = (errno == EWOULDBLOCK);
        close(fd);
        return !bHeldByOther;
    }
    g_iLockFd = fd;
    if (!JoinPath(szFolder, SHOW_REQUEST_FILE_NAME, g_szShowRequestPath, sizeof(g_szShowRequestPath)))
        g_szShowRequestPath[0] = 0;
    else
        unlink(g_szShowRequestPath); // a request left from before this copy ran is no request
    return true;
}

bool PLATFORM___AskRunningCopyToShow(const char* szFolder)
{
    char szPath[4096];
    if (!szFolder || !szFolder[0] || !JoinPath(szFolder, SHOW_REQUEST_FILE_NAME, szPath, sizeof(szPath)))
        return false;
    // O_NOFOLLOW: a link planted in the folder does not make this copy create a file elsewhere.
    int fd = open(szPath, O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0)
        return false;
    close(fd);
    return true;
}

bool PLATFORM___RunningCopyAskedToShow()
{
    return g_iLockFd >= 0 && g_szShowRequestPath[0] && unlink(g_szShowRequestPath) == 0;
}

void PLATFORM___ReleaseSingleInstanceLock()
{
    if (g_iLockFd < 0)
        return;
    flock(g_iLockFd, LOCK_UN);
    close(g_iLockFd);
    g_iLockFd = -1;
    g_szShowRequestPath[0] = 0;
}
