// Data-folder files on Linux: write to "<name>.tmpXXXXXX" beside the target (made with the
// user's umask, so with 077 the files stay the user's alone, like the log), fsync, rename,
// fsync the folder; listing through opendir; the stamp from the UTC clock.
#include "platform/data_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <random>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const int STAMP_DIGITS = 12;
const char* const TEMP_MARK = ".tmp";
const size_t TEMP_RANDOM_CHARS = 6;
const int TEMP_TRIES = 100;
const mode_t NEW_FILE_MODE = 0666; // less the umask, like every file the user makes
long g_lFailAfter = -1;
char g_szFixedStamp[STAMP_DIGITS + 1];
bool g_bFixedStamp = false;

// Every byte goes out or the write fails (short writes and signals are retried).
bool WriteAll(int fd, const unsigned char* p, size_t n)
{
    while (n > 0)
    {
        size_t uiChunk = n;
        if (g_lFailAfter >= 0)
        {
            if (g_lFailAfter == 0)
            {
                errno = ENOSPC;
                return false;
            }
            uiChunk = std::min(uiChunk, static_cast<size_t>(g_lFailAfter));
        }
        ssize_t w = write(fd, p, uiChunk);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        if (g_lFailAfter >= 0)
            g_lFailAfter -= w;
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

// The folder part of a path ("." for a bare name).
std::string FolderOf(const char* szPath)
{
    const char* pSlash = strrchr(szPath, '/');
    if (!pSlash)
        return ".";
    if (pSlash == szPath)
        return "/";
    return std::string(szPath, pSlash - szPath);
}

// A rename is durable only once the folder entry itself reached the disk.
bool SyncFolder(const std::string& sFolder)
{
    int fd = open(sFolder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    bool bOk = fsync(fd) == 0 || errno == EINVAL; // some file systems cannot sync folders
    close(fd);
    return bOk;
}

bool EndsWithNoCase(const char* szText, const char* szSuffix)
{
    size_t a = strlen(szText), b = strlen(szSuffix);
    return a >= b && strncasecmp(szText + a - b, szSuffix, b) == 0;
}

// A name Write gives its temporary files: "<name>.tmp" and six characters.
bool IsLeftover(const char* szName)
{
    const size_t n = strlen(szName), uiMark = strlen(TEMP_MARK);
    return n > uiMark + TEMP_RANDOM_CHARS && strncmp(szName + n - TEMP_RANDOM_CHARS - uiMark, TEMP_MARK, uiMark) == 0;
}

struct strLeftovers
{
    std::string sFolder;
    int iRemoved;
};

void RemoveIfLeftover(const char* szName, void* pContext)
{
    strLeftovers* p = static_cast<strLeftovers*>(pContext);
    if (IsLeftover(szName) && unlink((p->sFolder + "/" + szName).c_str()) == 0)
        p->iRemoved++;
}

// Creates "<path>.tmpXXXXXX" (six random characters) that did not exist before, with the
// permissions of any new file of the user: 0666 less the umask, as the kernel applies it.
int CreateTemporary(const char* szPath, std::string* pName)
{
    static const char CHARS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<size_t> pick(0, sizeof(CHARS) - 2);
    for (int iTry = 0; iTry < TEMP_TRIES; iTry++)
    {
        *pName = std::string(szPath) + TEMP_MARK;
        for (size_t i = 0; i < TEMP_RANDOM_CHARS; i++)
            *pName += CHARS[pick(random)];
        int fd = open(pName->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NEW_FILE_MODE);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

bool PLATFORM_DATA_FILES___Write(const char* szPath, const void* pData, size_t uiSize)
{
    if (!szPath || !szPath[0] || (!pData && uiSize > 0))
        return false;
    std::string sName;
    int fd = CreateTemporary(szPath, &sName);
    if (fd < 0)
        return false;
    bool bOk = WriteAll(fd, static_cast<const unsigned char*>(pData), uiSize) && fsync(fd) == 0;
    bOk = (close(fd) == 0) && bOk;
    bOk = bOk && rename(sName.c_str(), szPath) == 0;
    if (!bOk)
    {
        unlink(sName.c_str());
        return false;
    }
    return SyncFolder(FolderOf(szPath));
}

bool PLATFORM_DATA_FILES___Remove(const char* szPath)
{
    if (!szPath || !szPath[0])
        return false;
    if (unlink(szPath) == 0 || errno == ENOENT)
        return true;
    return false;
}

bool PLATFORM_DATA_FILES___Rename(const char* szFrom, const char* szTo)
{
    return szFrom && szTo && rename(szFrom, szTo) == 0;
}

int PLATFORM_DATA_FILES___List(const char* szFolder, const char* szPrefix, const char* szSuffix,
                               void (*pfn)(const char* szName, void* pContext), void* pContext)
{
    if (!szFolder || !szPrefix || !szSuffix || !pfn)
        return 0;
    DIR* d = opendir(szFolder);
    if (!d)
        return 0;
    std::vector<std::string> names;
    while (struct dirent* e = readdir(d))
    {
        if (strncasecmp(e->d_name, szPrefix, strlen(szPrefix)) != 0 || !EndsWithNoCase(e->d_name, szSuffix))
            continue;
        std::string sFull = std::string(szFolder) + "/" + e->d_name;
        struct stat st;
        if (stat(sFull.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            names.push_back(e->d_name);
    }
    closedir(d);
    // Name order, so every start finds the profiles in the same order.
    std::sort(names.begin(), names.end());
    for (const std::string& s : names)
        pfn(s.c_str(), pContext);
    return static_cast<int>(names.size());
}

int PLATFORM_DATA_FILES___RemoveLeftovers(const char* szFolder)
{
    if (!szFolder || !szFolder[0])
        return 0;
    strLeftovers l = {szFolder, 0};
    PLATFORM_DATA_FILES___List(szFolder, "", "", RemoveIfLeftover, &l);
    return l.iRemoved;
}

void PLATFORM_DATA_FILES___TimeStamp(char* szOut, size_t uiSize)
{
    if (!szOut || uiSize == 0)
        return;
    if (g_bFixedStamp)
    {
        snprintf(szOut, uiSize, "%s", g_szFixedStamp);
        return;
    }
    time_t t = time(nullptr);
    struct tm u;
    if (!gmtime_r(&t, &u))
        memset(&u, 0, sizeof(u));
    snprintf(szOut, uiSize, "%04d%02d%02d%02d%02d", (u.tm_year + 1900) % 10000, u.tm_mon + 1, u.tm_mday, u.tm_hour,
             u.tm_min);
}

void PLATFORM_DATA_FILES___FailWritesAfter(long lBytes)
{
    g_lFailAfter = lBytes;
}

void PLATFORM_DATA_FILES___SetTimeStamp(const char* szStamp)
{
    g_bFixedStamp = szStamp != nullptr;
    if (szStamp)
        snprintf(g_szFixedStamp, sizeof(g_szFixedStamp), "%s", szStamp);
}
