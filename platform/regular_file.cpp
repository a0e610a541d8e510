// Regular files on Linux: opened with O_NONBLOCK so that neither a FIFO without a writer nor a
// device can hold the open up, checked with fstat, and switched back to blocking reads once
// they are known to be plain files.
#include "platform/regular_file.h"

#include "platform/platform_log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* KindOf(mode_t m)
{
    if (S_ISDIR(m))
        return "a folder";
    if (S_ISFIFO(m))
        return "a FIFO";
    if (S_ISCHR(m))
        return "a character device";
    if (S_ISBLK(m))
        return "a block device";
    if (S_ISSOCK(m))
        return "a socket";
    return "not a regular file";
}

// A descriptor of the regular file, blocking again; -1 otherwise (logged unless missing).
int OpenRegular(const char* szPath, struct stat* pStat)
{
    if (!szPath || !szPath[0])
        return -1;
    int fd = open(szPath, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
    {
        if (errno != ENOENT && errno != ENOTDIR)
            PLATFORM_LOG___Printf("ERROR in PLATFORM_REGULAR_FILE___Open(): %s cannot be read (%s)", szPath,
                                  strerror(errno));
        return -1;
    }
    if (fstat(fd, pStat) != 0)
    {
        close(fd);
        return -1;
    }
    if (!S_ISREG(pStat->st_mode))
    {
        PLATFORM_LOG___Printf("ERROR in PLATFORM_REGULAR_FILE___Open(): %s is %s, not a file the game can read; "
                              "it is taken as missing", szPath, KindOf(pStat->st_mode));
        close(fd);
        return -1;
    }
    const int iFlags = fcntl(fd, F_GETFL);
    if (iFlags < 0 || fcntl(fd, F_SETFL, iFlags & ~O_NONBLOCK) != 0)
    {
        close(fd);
        return -1;
    }
    return fd;
}

} // namespace

FILE* PLATFORM_REGULAR_FILE___Open(const char* szPath)
{
    struct stat st;
    int fd = OpenRegular(szPath, &st);
    if (fd < 0)
        return nullptr;
    FILE* f = fdopen(fd, "rb");
    if (!f)
        close(fd);
    return f;
}

long PLATFORM_REGULAR_FILE___Size(const char* szPath)
{
    struct stat st;
    int fd = OpenRegular(szPath, &st);
    if (fd < 0)
        return -1;
    close(fd);
    return static_cast<long>(st.st_size);
}
