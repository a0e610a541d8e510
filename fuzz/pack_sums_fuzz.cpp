// The checksum table beside the packs ("data_sums.txt"), read as the game reads it when a pack
// loads: the input is the table, the pack beside it a small fixed one. Whatever the table says,
// a file is kept only when its bytes match the hash the table lists for its name and size, and
// a table that is not whole keeps none.
#include "fuzz/fuzz_harness.h"

#include "engine/file_system.h"
#include "engine/pack_sums.h"

#include <string>

namespace {
const char* const PACK_NAME = "data05.dat";
std::string g_sPack;

std::vector<std::pair<std::string, tFuzzBytes>> Entries()
{
    return {{"a.txt", {'s', 'u', 'm', 's', '\n'}}, {"Empty.bmp", {}}, {"b.bin", tFuzzBytes(100, 0x5A)}};
}

// The table the pack builder writes for the pack.
std::string GoodTable()
{
    std::string text = "# pack size hash name\n";
    for (const auto& e : Entries())
    {
        char szLine[FILE_SYSTEM_NAME_SIZE + 64];
        if (!e.second.empty() &&
            PACK_SUMS___FormatLine(szLine, sizeof(szLine), PACK_NAME, e.first.c_str(), (int)e.second.size(),
                                   PACK_SUMS___Hash(e.second.data(), (int)e.second.size())))
            text += szLine;
    }
    return text;
}

tFuzzBytes Bytes(const std::string& s)
{
    return tFuzzBytes(s.begin(), s.end());
}
} // namespace

void FUZZ_TARGET___Setup()
{
    const tFuzzBytes pack = FUZZ_HARNESS___MakePack(Entries());
    g_sPack = FUZZ_HARNESS___WriteTempFile(PACK_NAME, pack.data(), pack.size());
    if (g_sPack.empty() || g_sPack.size() >= FILE_SYSTEM_PACK_NAME_SIZE)
        FUZZ_HARNESS___Fail("cannot write the pack under a name the table keeps");
}

// The table of the fuzzed pack, one with a wrong hash, and the game's own table.
void FUZZ_TARGET___WriteSeeds()
{
    const std::string good = GoodTable();
    FUZZ_HARNESS___AddSeed("good", Bytes(good));
    std::string wrong = good;
    wrong[wrong.rfind(' ') - 1] ^= 1;
    FUZZ_HARNESS___AddSeed("wrong_hash", Bytes(wrong));
    std::string game = FUZZ_HARNESS___PackPath(0);
    game = game.substr(0, game.rfind('/') + 1) + PACK_SUMS_FILE_NAME;
    tFuzzBytes real = FUZZ_HARNESS___ReadFile(game);
    if (!real.empty())
        FUZZ_HARNESS___AddSeed("game", real);
}

void FUZZ_TARGET___Run(const uint8_t* pData, size_t uiSize)
{
    if (FUZZ_HARNESS___WriteTempFile(PACK_SUMS_FILE_NAME, pData, uiSize).empty())
        FUZZ_HARNESS___Fail("cannot write the table");
    rFileSystem___LoadResourcesFromPackFile(g_sPack.c_str());
    const int iHandle = rFileSystem___LoadPackSums(g_sPack.c_str());
    for (const strFileSystemElement& e : FileSystem_Elements)
    {
        if (!e.szName[0])
            continue;
        uint64_t uiListed = 0;
        if (iHandle < 0 || rFileSystem___ChecksumTableDamaged())
            FUZZ_HARNESS___Fail("a file was kept although the table is not whole");
        if (!PACK_SUMS___Find(iHandle, e.szName, e.iSize, &uiListed) ||
            uiListed != PACK_SUMS___Hash(e.data, e.iSize))
            FUZZ_HARNESS___Fail("a file was kept that does not match the table");
    }
    rFileSystem___FreeAllResourcesFromPackFile(g_sPack.c_str());
}
