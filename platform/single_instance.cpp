// Single-instance guard over flock(2): the lock belongs to the open file, so a crashed copy
// never leaves a stale lock behind.
#include "platform/single_instance.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
const char LOCK_FILE_NAME[] = "velmora.lock";
int g_iLockFd = -1;
} // namespace

bool PLATFORM___AcquireSingleInstanceLock(const char* szFolder)
{
    if (g_iLockFd >= 0)
        return true;
    if (!szFolder || !szFolder[0])
        return true;
    char szPath[4096];
    int n = snprintf(szPath, sizeof(szPath), "%s/%s", szFolder, LOCK_FILE_NAME);
    if (n < 0 || static_cast<size_t>(n) >= sizeof(szPath))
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
    return true;
}

void PLATFORM___ReleaseSingleInstanceLock()
{
    if (g_iLockFd < 0)
        return;
    flock(g_iLockFd, LOCK_UN);
    close(g_iLockFd);
    g_iLockFd = -1;
}
