// A resource pack read on demand, as the loading screen reads data02: the walk records where
// each file lies and a lookup reads it from the pack. The first byte of the input chooses the
// slice size (1..256 bytes), the rest is the pack. Whatever the pack holds, the table, the
// progress and every file's bytes must be those of the same pack read into memory, and freeing
// the pack must close it.
#include "fuzz/fuzz_harness.h"

#include "engine/file_system.h"

#include <dirent.h>

#include <cstring>
#include <string>

namespace {
struct strEntrySeen
{
    std::string sName;
    int iSize;
    tFuzzBytes bytes;
};

int OpenFiles()
{
    DIR* pDir = opendir("/proc/self/fd");
    if (!pDir)
        return -1;
    int n = 0;
    while (readdir(pDir))
        n++;
    closedir(pDir);
    return n;
}

std::vector<double> Load(const std::string& sPack, int iSlice, bool bOnDemand)
{
    std::vector<double> progress;
    strFragmentLoadingState s;
    if (bOnDemand)
        rFileSystem___StartFragmentLoadingFromPackFileOnDemand(sPack.c_str(), &s);
    else
        rFileSystem___StartFragmentLoadingFromPackFile(sPack.c_str(), &s);
    while (!rFileSystem___IsFragmentLoadingDone(&s))
    {
        rFileSystem___FragmentLoadingFromPackFile(&s, iSlice);
        progress.push_back(rFileSystem___FragmentLoadingCoef(&s));
    }
    rFileSystem___FinishFragmentLoadingFromPackFile(&s);
    return progress;
}

// Every slot of the table with the bytes a lookup by its own name gives.
std::vector<strEntrySeen> Table()
{
    std::vector<strEntrySeen> table(FILE_SYSTEM_MAX_ELEMENTS);
    for (int i = 0; i < FILE_SYSTEM_MAX_ELEMENTS; i++)
    {
        const strFileSystemElement& e = FileSystem_Elements[i];
        table[i].sName = e.szName;
        table[i].iSize = e.iSize;
        if (!e.szName[0] || rFileSystem___FindResource(e.szName) != i)
            continue; // a later slot of the same name is never served
        table[i].bytes.resize((size_t)e.iSize);
        if (!Laduj_Plik(e.szName, table[i].bytes.data(), e.iSize))
            FUZZ_HARNESS___Fail("a file of the table cannot be read");
    }
    return table;
}
} // namespace

void FUZZ_TARGET___Setup()
{
}

void FUZZ_TARGET___WriteSeeds()
{
    const tFuzzBytes text = {'o', 'n', ' ', 'd', 'e', 'm', 'a', 'n', 'd', '\n'};
    FUZZ_HARNESS___AddSlicedPackSeeds({0, 3, 255}, {{"a.txt", text}, {"zero.bin", {}}, {"A.TXT", {1, 2}}});
}

void FUZZ_TARGET___Run(const uint8_t* pData, size_t uiSize)
{
    if (uiSize < 1)
        return;
    std::string sPack = FUZZ_HARNESS___WriteTempFile("pack.dat", pData + 1, uiSize - 1);
    if (sPack.empty() || sPack.size() >= FILE_SYSTEM_PACK_NAME_SIZE)
        FUZZ_HARNESS___Fail("cannot write the pack under a name the table keeps");
    FUZZ_HARNESS___WritePackSums(pData + 1, uiSize - 1, sPack);
    const int iSlice = 1 + pData[0];
    const int iOpenBefore = OpenFiles();

    std::vector<double> resident = Load(sPack, iSlice, false);
    std::vector<strEntrySeen> expected = Table();
    rFileSystem___FreeAllResourcesFromPackFile(sPack.c_str());

    std::vector<double> onDemand = Load(sPack, iSlice, true);
    std::vector<strEntrySeen> seen = Table();
    rFileSystem___FreeAllResourcesFromPackFile(sPack.c_str());

    if (onDemand != resident)
        FUZZ_HARNESS___Fail("the progress on demand differs from the progress in memory");
    for (int i = 0; i < FILE_SYSTEM_MAX_ELEMENTS; i++)
        if (seen[i].sName != expected[i].sName || seen[i].iSize != expected[i].iSize ||
            seen[i].bytes != expected[i].bytes)
            FUZZ_HARNESS___Fail("a file read on demand differs from the same file read into memory");
    if (OpenFiles() != iOpenBefore)
        FUZZ_HARNESS___Fail("the pack stays open after its files are freed");
}
