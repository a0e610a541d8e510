// The shared side of every fuzz target: libFuzzer's two entry points, the private temporary
// folder, the check that each input leaves the tracked allocator as it found it, and the seeds.
#include "fuzz/fuzz_harness.h"

#include "engine/console.h"
#include "engine/engine.h"
#include "engine/file_system.h"
#include "engine/memory_system.h"
#include "engine/pack_sums.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "data/savegame.h"
#include "gameplay/bomba_effects.h"
#include "gameplay/gameplay_texts.h"
#include "gameplay/level_success_effect.h"
#include "gameplay/odliczanie_wstrzymywacza.h"
#include "gameplay/prowadnice.h"
#include "gameplay/prowadnice_particles.h"
#include "ui/dialog_box.h"
#include "ui/particle_system.h"
#include "gameplay_test_util.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ftw.h>
#include <map>
#include <set>
#include <unistd.h>

namespace {
// Set by `fuzz/run.sh` to have the target write its seeds there and stop.
const char* const SEED_FOLDER_VARIABLE = "VELMORA_FUZZ_WRITE_SEEDS";
// This is the most folders nftw keeps open at once while walking the temporary folder.
const int FTW_OPEN_FOLDERS = 16;
// These are the packs data01..data03 that LoadGameplay makes resident.
const int GAMEPLAY_PACKS = 3;
// These counts bound the level numbers LevelOf picks for each mode, and they size g_Fresh.
const int ADVENTURE_LEVELS = 117;
const int SURVIVAL_LEVELS = 12;
const double FRAME_TIME = 1.0 / 60.0;
// Six frames with the space key down every second frame means drops on frames 0, 2 and 4.
const int FRAMES_AFTER_LOAD = 6;
const int DROP_EVERY_FRAME_AFTER_LOAD = 2;

char g_szTempFolder[ENGINE_PATH_SIZE];
const char* g_szSeedFolder = nullptr;
// This records which allocator slots were in use once setup finished, and the count of them. The
// check after each input compares against both.
bool g_bBaseline[MEMORY_SYSTEM_MAX_BLOCKS];
int g_iBaselineBlocks = 0;

// This is the nftw callback. With FTW_DEPTH, a folder's contents come before the folder, so each
// folder is already empty when it is removed.
int RemoveOne(const char* szPath, const struct stat*, int, struct FTW*)
{
    return remove(szPath);
}

void RemoveTempFolder()
{
    // The name stays empty until MakeTempFolder has filled it, and then there is nothing to
    // remove.
    if (g_szTempFolder[0])
        nftw(g_szTempFolder, RemoveOne, FTW_OPEN_FOLDERS, FTW_DEPTH | FTW_PHYS);
}

void MakeTempFolder()
{
    char szTemplate[] = "/tmp/velmora_fuzz_XXXXXX";
    // mkdtemp replaces the six X's in place and creates the folder. If that fails, the whole run
    // aborts.
    if (!mkdtemp(szTemplate))
        FUZZ_HARNESS___Fail("cannot create a temporary folder");
    snprintf(g_szTempFolder, sizeof(g_szTempFolder), "%s", szTemplate);
    // The folder goes away on a normal exit. FUZZ_HARNESS___Fail ends in abort, which runs no
    // atexit handlers, so the folder of a failing run stays.
    atexit(RemoveTempFolder);
}

void RememberBaseline()
{
    // This counts and marks the used slots in one pass over the whole table.
    g_iBaselineBlocks = 0;
    for (int i = 0; i < MEMORY_SYSTEM_MAX_BLOCKS; i++)
    {
        g_bBaseline[i] = MemorySystemTab[i].bUsed;
        g_iBaselineBlocks += g_bBaseline[i] ? 1 : 0;
    }
}

// Blocks the input left behind (or freed that were not its own) are a finding.
void CheckAllocatorUnchanged()
{
    if (rMEMORY_SYSTEM_UsedBlocks() == g_iBaselineBlocks)
        return;
    fprintf(stderr, "velmora fuzz: %d tracked blocks after the input, %d before\n", rMEMORY_SYSTEM_UsedBlocks(),
            g_iBaselineBlocks);
    // This lists only slots that are used now but were free at the baseline. A baseline block the
    // input freed shows up in the counts printed above.
    for (int i = 0; i < MEMORY_SYSTEM_MAX_BLOCKS; i++)
        if (MemorySystemTab[i].bUsed && !g_bBaseline[i])
            fprintf(stderr, "  left behind: \"%s\", %d bytes\n", MemorySystemTab[i].label, MemorySystemTab[i].num_bytes);
    FUZZ_HARNESS___Fail("the input changed the tracked allocator");
}

void PutInt32(tFuzzBytes* p, uint32_t v)
{
    // The value is written least significant byte first: 0x01020304 becomes 04 03 02 01. GetInt32
    // reads it back the same way.
    for (int i = 0; i < 4; i++)
        p->push_back((uint8_t)(v >> (8 * i)));
}

uint32_t GetInt32(const uint8_t* p)
{
    return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
}

// One pack entry as the checksum table needs it: the decoded name, the size, and the hash of the
// decoded contents.
struct strSummedEntry
{
    std::string sName;
    int iSize;
    uint64_t uiHash;
};

// The entry at *pPos, moving past it; false where the bytes stop being entries.
bool ReadEntryForSums(const uint8_t* pData, size_t uiSize, size_t* pPos, strSummedEntry* pEntry)
{
    size_t pos = *pPos;
    // An entry is a 4-byte name length, the name with each byte inverted, a 4-byte inverted size,
    // and then the inverted contents. This is the layout FUZZ_HARNESS___MakePack writes.
    if (pos + 4 > uiSize)
        return false;
    const int32_t iNameLen = (int32_t)GetInt32(pData + pos);
    pos += 4;
    // The name and the size field after it must fit in what is left. The check is written as
    // uiSize - pos because the test above guarantees pos <= uiSize, so the subtraction cannot
    // wrap.
    if (iNameLen < 1 || iNameLen > FILE_SYSTEM_NAME_SIZE || (size_t)iNameLen + 4 > uiSize - pos)
        return false;
    pEntry->sName.clear();
    for (int32_t k = 0; k < iNameLen && pData[pos + k] != 0xFF; k++) // stops at the inverted zero
        pEntry->sName.push_back((char)(uint8_t)~pData[pos + k]);
    pos += (size_t)iNameLen;
    // The size is stored inverted. A 5-byte entry holds ~5 = 0xFFFFFFFA, and stored bytes FF FF FF
    // FF read as 0.
    pEntry->iSize = (int32_t)~GetInt32(pData + pos);
    pos += 4;
    // A size that comes out negative, or that runs past the end of the bytes, ends the list of
    // entries.
    if (pEntry->iSize < 0 || (size_t)pEntry->iSize > uiSize - pos)
        return false;
    tFuzzBytes contents(pData + pos, pData + pos + pEntry->iSize);
    for (uint8_t& b : contents)
        b = (uint8_t)~b;
    pEntry->uiHash = PACK_SUMS___Hash(contents.data(), pEntry->iSize);
    *pPos = pos + (size_t)pEntry->iSize;
    return true;
}

// Whether the builder could have listed the entry: contents, and a name that fits on a line.
bool Listable(const strSummedEntry& e)
{
    // An entry counts as listable if it has a name, at least one content byte, and no character
    // below a space. Bytes 0x80 and up pass because each one is compared unsigned.
    bool bPrintable = !e.sName.empty() && e.iSize > 0;
    for (char c : e.sName)
        bPrintable = bPrintable && (unsigned char)c >= ' ';
    return bPrintable;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The order matters. The log folder and the data path point into the temporary folder, so it
    // is made first. The allocator is set up before anything allocates. The file table is emptied
    // before any pack is read.
    MakeTempFolder();
    rMEMORY_SYSTEM_Init();
    Console.SetDirectoryForRaportFile(g_szTempFolder);
    Console.DeleteRaportFile();
    snprintf(g_szAppDataPath, sizeof(g_szAppDataPath), "%s", g_szTempFolder);
    for (int i = 0; i < FILE_SYSTEM_MAX_ELEMENTS; i++)
        FileSystem_Elements[i].Init();
    g_szSeedFolder = getenv(SEED_FOLDER_VARIABLE);
    // In seed mode the target only writes its seeds and exits. Setup never runs and no input is
    // fuzzed.
    if (g_szSeedFolder && g_szSeedFolder[0])
    {
        FUZZ_TARGET___WriteSeeds();
        exit(0);
    }
    FUZZ_TARGET___Setup();
    // The baseline is taken after Setup, so the blocks that setup keeps across all inputs are not
    // reported as left behind.
    RememberBaseline();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uiSize)
{
    // A fresh log per input keeps the temporary folder small and the repeat counts from filling.
    Console.DeleteRaportFile();
    FUZZ_TARGET___Run(pData, uiSize);
    CheckAllocatorUnchanged();
    return 0;
}

const char* FUZZ_HARNESS___TempFolder()
{
    return g_szTempFolder;
}

static bool WriteFile(const std::string& sPath, const uint8_t* pData, size_t uiSize)
{
    FILE* f = fopen(sPath.c_str(), "wb");
    if (!f)
        return false;
    // An empty input skips fwrite. The result of fclose also counts, because buffered bytes can
    // fail to reach the file only at close.
    bool bOk = uiSize == 0 || fwrite(pData, 1, uiSize, f) == uiSize;
    return fclose(f) == 0 && bOk;
}

std::string FUZZ_HARNESS___WriteTempFile(const char* szName, const uint8_t* pData, size_t uiSize)
{
    std::string sPath = std::string(g_szTempFolder) + "/" + szName;
    // The result is an empty string when the file could not be written, and callers test for that.
    return WriteFile(sPath, pData, uiSize) ? sPath : std::string();
}

void FUZZ_HARNESS___AddSeed(const char* szName, const tFuzzBytes& bytes)
{
    // This does nothing outside seed mode.
    if (!g_szSeedFolder)
        return;
    std::string sPath = std::string(g_szSeedFolder) + "/" + szName;
    if (!WriteFile(sPath, bytes.data(), bytes.size()))
        fprintf(stderr, "velmora fuzz: cannot write the seed %s\n", sPath.c_str());
}

tFuzzBytes FUZZ_HARNESS___ReadFile(const std::string& sPath)
{
    tFuzzBytes bytes;
    FILE* f = fopen(sPath.c_str(), "rb");
    // A missing file gives no bytes, the same as an empty file.
    if (!f)
        return bytes;
    unsigned char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof(buf), f)) > 0)
        bytes.insert(bytes.end(), buf, buf + n);
    fclose(f);
    return bytes;
}

std::string FUZZ_HARNESS___PackPath(int iPack)
{
    char szName[32];
    // Pack 1 becomes "/data01.dat".
    snprintf(szName, sizeof(szName), "/data%02d.dat", iPack);
    return std::string(VELMORA_FUZZ_PACK_FOLDER) + szName;
}

void FUZZ_HARNESS___LoadPack(int iPack)
{
    rFileSystem___LoadResourcesFromPackFile(FUZZ_HARNESS___PackPath(iPack).c_str());
}

tFuzzBytes FUZZ_HARNESS___Finding(const char* szName)
{
    return FUZZ_HARNESS___ReadFile(std::string(VELMORA_FUZZ_SOURCE_FOLDER) + "/tests/fuzz_findings/" + szName);
}

tFuzzBytes FUZZ_HARNESS___FileFromPack(int iPack, const char* szName)
{
    std::string sPack = FUZZ_HARNESS___PackPath(iPack);
    rFileSystem___LoadResourcesFromPackFile(sPack.c_str());
    tFuzzBytes bytes;
    // The whole pack is loaded to copy one entry, then freed again. A name the pack lacks, or an
    // entry without data, gives empty bytes.
    int i = rFileSystem___FindResource(szName);
    if (i >= 0 && FileSystem_Elements[i].data)
        bytes.assign(FileSystem_Elements[i].data, FileSystem_Elements[i].data + FileSystem_Elements[i].iSize);
    rFileSystem___FreeAllResourcesFromPackFile(sPack.c_str());
    return bytes;
}

tFuzzBytes FUZZ_HARNESS___MakePack(const std::vector<std::pair<std::string, tFuzzBytes>>& entries)
{
    tFuzzBytes pack;
    for (const auto& e : entries)
    {
        // The length counts the closing zero, which is written inverted as 0xFF. "a.txt" is stored
        // with length 6, and the size is stored inverted as well.
        PutInt32(&pack, (uint32_t)e.first.size() + 1);
        for (char c : e.first)
            pack.push_back((uint8_t)~(uint8_t)c);
        pack.push_back(0xFF);
        PutInt32(&pack, ~(uint32_t)e.second.size());
        for (uint8_t b : e.second)
            pack.push_back((uint8_t)~b);
    }
    return pack;
}

void FUZZ_HARNESS___AddSlicedPackSeeds(const std::vector<uint8_t>& slices,
                                       const std::vector<std::pair<std::string, tFuzzBytes>>& entries)
{
    const tFuzzBytes pack = FUZZ_HARNESS___MakePack(entries);
    for (uint8_t uiSlice : slices)
    {
        // The first byte of each seed is the slice value, followed by the pack. The seed's name
        // shows the value plus one: a slice byte 3 is saved as "slice_4".
        tFuzzBytes seed = {uiSlice};
        seed.insert(seed.end(), pack.begin(), pack.end());
        char szName[32];
        snprintf(szName, sizeof(szName), "slice_%d", uiSlice + 1);
        FUZZ_HARNESS___AddSeed(szName, seed);
    }
}

// After a load, every named entry must have contents and belong to this pack. Their sizes together
// may not exceed the pack file's size.
static void CheckResidentEntries(const char* szPack, size_t uiPackSize)
{
    size_t uiTotal = 0;
    for (int i = 0; i < FILE_SYSTEM_MAX_ELEMENTS; i++)
    {
        const strFileSystemElement& e = FileSystem_Elements[i];
        if (!e.szName[0])
            continue;
        if (!e.data || e.iSize < 1 || strcmp(e.szPackName, szPack) != 0)
            FUZZ_HARNESS___Fail("a resident entry without contents or of another pack");
        uiTotal += (size_t)e.iSize;
    }
    if (uiTotal > uiPackSize)
        FUZZ_HARNESS___Fail("the resident entries hold more bytes than the pack");
}

void FUZZ_HARNESS___WritePackSums(const uint8_t* pData, size_t uiSize, const std::string& sPackPath)
{
    std::vector<strSummedEntry> entries;
    strSummedEntry e;
    // Entries are read until the first one that does not parse, and only listable ones are kept.
    for (size_t pos = 0; ReadEntryForSums(pData, uiSize, &pos, &e);)
        if (Listable(e))
            entries.push_back(e);
    // A name and size that stand for two different contents are left out: the table tells them
    // apart by name and size alone, and whichever hash it listed the other copy would fail.
    std::string text = "# pack size hash name\n";
    const char* szPackName = PACK_SUMS___PackName(sPackPath.c_str());
    std::map<std::pair<std::string, int>, std::set<uint64_t>> hashes;
    for (const strSummedEntry& a : entries)
        hashes[{a.sName, a.iSize}].insert(a.uiHash);
    for (const strSummedEntry& a : entries)
    {
        char szLine[FILE_SYSTEM_NAME_SIZE + FILE_SYSTEM_PACK_NAME_SIZE + 64];
        // A (name, size) pair is listed only when all its copies share one hash. Two "x" entries
        // of 4 bytes with different contents are both left out. Identical copies each get their
        // own line. A line FormatLine cannot fit is skipped.
        if (hashes[{a.sName, a.iSize}].size() == 1 &&
            PACK_SUMS___FormatLine(szLine, sizeof(szLine), szPackName, a.sName.c_str(), a.iSize, a.uiHash))
            text += szLine;
    }
    if (FUZZ_HARNESS___WriteTempFile(PACK_SUMS_FILE_NAME, (const uint8_t*)text.data(), text.size()).empty())
        FUZZ_HARNESS___Fail("cannot write the checksum table");
}

void FUZZ_HARNESS___LoadPackBytes(const uint8_t* pData, size_t uiSize, int iSlice)
{
    // The pack is written as "pack.dat", and its checksum table goes beside it in the temporary
    // folder before any load reads the pack.
    std::string sPath = FUZZ_HARNESS___WriteTempFile("pack.dat", pData, uiSize);
    if (sPath.empty())
        FUZZ_HARNESS___Fail("cannot write the pack");
    FUZZ_HARNESS___WritePackSums(pData, uiSize, sPath);
    // What the pack loader logs names the pack, so it may not be longer than the table keeps.
    if (sPath.size() >= FILE_SYSTEM_PACK_NAME_SIZE)
        FUZZ_HARNESS___Fail("the temporary folder's name is too long for a pack name");
    // A slice of zero or less loads the pack in one call. A positive slice goes through the
    // fragment loader in steps of iSlice.
    if (iSlice <= 0)
        rFileSystem___LoadResourcesFromPackFile(sPath.c_str());
    else
    {
        strFragmentLoadingState s;
        rFileSystem___StartFragmentLoadingFromPackFile(sPath.c_str(), &s);
        // Every step reads at least one byte or ends the load.
        for (size_t uiSteps = 0; !rFileSystem___IsFragmentLoadingDone(&s); uiSteps++)
        {
            // Since every step reads a byte or ends the load, more than uiSize + 1 steps means the
            // load never finishes.
            if (uiSteps > uiSize + 1)
                FUZZ_HARNESS___Fail("the sliced load does not end");
            double dCoef = rFileSystem___FragmentLoadingCoef(&s);
            // Testing the inside of the range and negating it also catches a NaN coefficient.
            if (!(dCoef >= 0.0 && dCoef <= 1.0))
                FUZZ_HARNESS___Fail("the loading coefficient left 0..1");
            rFileSystem___FragmentLoadingFromPackFile(&s, iSlice);
        }
        rFileSystem___FinishFragmentLoadingFromPackFile(&s);
    }
    // The pack is checked first and then freed, so the next input starts without this pack's
    // entries.
    CheckResidentEntries(sPath.c_str(), uiSize);
    rFileSystem___FreeAllResourcesFromPackFile(sPath.c_str());
}

std::vector<uint32_t> FUZZ_HARNESS___Picture(int iWidth, int iHeight)
{
    // Alpha rises left to right and red top to bottom, each over 0..255. Green is 40 in the left
    // half and 220 in the right, and blue is (x * 37 + y * 11) & 0xFF. For a width of 5, x = 2
    // gives alpha 127 and x = 4 gives 255. A width of 1 gives alpha 0.
    std::vector<uint32_t> px((size_t)iWidth * iHeight);
    for (int y = 0; y < iHeight; y++)
        for (int x = 0; x < iWidth; x++)
        {
            uint32_t a = (uint32_t)(255 * x / (iWidth > 1 ? iWidth - 1 : 1));
            uint32_t r = (uint32_t)(255 * y / (iHeight > 1 ? iHeight - 1 : 1));
            uint32_t g = x < iWidth / 2 ? 40 : 220;
            px[(size_t)y * iWidth + x] = (a << 24) | (r << 16) | (g << 8) | (uint32_t)((x * 37 + y * 11) & 0xFF);
        }
    return px;
}

namespace {
// What one level's start left.
struct strFreshLevel
{
    // This stays false until the level has been started once. After that the fields below hold
    // what the start left.
    bool bKept;
    strGamePlayParameters params;
    int tColumns[MAX_GUIDES];
    int iColumns;
    strPendulumSample tSamples[MAX_PENDULUM_SAMPLES];
    int iSamples;
    double dSamplesTime;
    strPlayer player;
    std::vector<char> blocks; // every save block as the start left it
};
// The table is indexed [mode][level], with survival at 1. Adventure uses levels 1..117 and
// survival uses 1..12.
strFreshLevel g_Fresh[2][ADVENTURE_LEVELS + 1];

int LevelOf(uint8_t uiChoice, bool* pbSurvival)
{
    *pbSurvival = uiChoice & 1;
    return 1 + (uiChoice >> 1) % (*pbSurvival ? SURVIVAL_LEVELS : ADVENTURE_LEVELS);
}

void KeepFreshLevel(strFreshLevel* f)
{
    f->blocks.resize(SAVEGAME_BUFFER);
    const int n = SAVEGAME___WriteBlocks(&Player, f->blocks.data(), SAVEGAME_BUFFER);
    if (n <= 0)
        FUZZ_HARNESS___Fail(("a started level's save blocks cannot be kept:\n" + FUZZ_HARNESS___Log()).c_str());
    // The buffer is sized to the largest save first, then cut down to the n bytes actually
    // written.
    f->blocks.resize(static_cast<size_t>(n));
    f->params = GamePlayParams;
    memcpy(f->tColumns, Prowadnice, sizeof(f->tColumns));
    f->iColumns = iNumProwadnic;
    memcpy(f->tSamples, ProbkiWahadla, sizeof(f->tSamples));
    f->iSamples = IleProbek;
    f->dSamplesTime = dTotalTimeOfProbki;
    f->player = Player;
    f->bKept = true;
}

void PutBackFreshLevel(strFreshLevel& f)
{
    GamePlayParams = f.params;
    memcpy(Prowadnice, f.tColumns, sizeof(Prowadnice));
    iNumProwadnic = f.iColumns;
    memcpy(ProbkiWahadla, f.tSamples, sizeof(ProbkiWahadla));
    IleProbek = f.iSamples;
    dTotalTimeOfProbki = f.dSamplesTime;
    Player = f.player;
    iActivePlayer = 0;
    ParticleSystem___ClearEverything();
    if (!SAVEGAME___ReadBlocks(&Player, f.blocks.data(), static_cast<int>(f.blocks.size())))
        FUZZ_HARNESS___Fail(("a kept level start does not load:\n" + FUZZ_HARNESS___Log()).c_str());
    // What the last input left outside the save blocks.
    GAME_DIALOG_BOX___OFF(pDialogBox_AreYouReady);
    GAME_DIALOG_BOX___OFF(pDialogBox_LevelSuccess);
    LEVEL_SUCCESS_EFFECT___OFF();
    GAMEOVER___Reset();
    GAMEPLAY_TEXTS___Reset();
    GameState.dFrameTime = FRAME_TIME;
    GAMEPLAY_TEST___ResetInput();
    // Seeding 1 gives every input restored from a kept start the same random sequence.
    RANDOM___Seed(1);
}
} // namespace

void FUZZ_HARNESS___LoadGameplay()
{
    // The three packs are made resident before the modules are set up. The last step starts
    // adventure level 1 and keeps it.
    for (int iPack = 1; iPack <= GAMEPLAY_PACKS; iPack++)
        FUZZ_HARNESS___LoadPack(iPack);
    rInitTextures();
    rInitSprites();
    ParticleSystem___Init();
    BOMBA_EFFECTS___Init();
    ODLICZANIE_WSTRZYMYWACZA___Init();
    PROWADNICE_PARTICLES___Init();
    GAMEPLAY_TEST___LoadModule();
    FUZZ_HARNESS___FreshLevel(0);
}

int FUZZ_HARNESS___StartLevel(uint8_t uiChoice)
{
    bool bSurvival;
    // This always starts the level from scratch. Only FUZZ_HARNESS___FreshLevel keeps a start and
    // reuses it.
    int iLevel = LevelOf(uiChoice, &bSurvival);
    GAMEPLAY_TEST___StartLevel(iLevel, bSurvival, 1, FRAME_TIME);
    iActivePlayer = 0;
    return iLevel;
}

int FUZZ_HARNESS___FreshLevel(uint8_t uiChoice)
{
    bool bSurvival;
    const int iLevel = LevelOf(uiChoice, &bSurvival);
    strFreshLevel& f = g_Fresh[bSurvival ? 1 : 0][iLevel];
    // The first call for a level starts it and keeps the result. Later calls put that kept state
    // back and skip the start.
    if (f.bKept)
        PutBackFreshLevel(f);
    else
    {
        FUZZ_HARNESS___StartLevel(uiChoice);
        KeepFreshLevel(&f);
    }
    return iLevel;
}

void FUZZ_HARNESS___PlayFrames(int iFrames, int iDropEvery, bool bDraw)
{
    for (int i = 0; i < iFrames; i++)
    {
        // Space is down on frames where i is a multiple of iDropEvery. With iDropEvery 2, that is
        // frames 0, 2, 4 and so on.
        rKeyboard[VK_SPACE] = (i % iDropEvery) == 0;
        // Sprites are cleared before a frame and the gameplay is drawn after it only when bDraw is
        // set, so each frame's sprites are gathered from nothing.
        if (bDraw)
            rClearAllSprites();
        GAMEPLAY_TEST___Run(1);
        if (bDraw)
            RODEDIZE_GAMEPLAY___Render();
    }
}

void FUZZ_HARNESS___PlayAfterLoad()
{
    FUZZ_HARNESS___PlayFrames(FRAMES_AFTER_LOAD, DROP_EVERY_FRAME_AFTER_LOAD, true);
    // Clearing at the end leaves no sprites behind from the last frame.
    rClearAllSprites();
}

std::string FUZZ_HARNESS___Log()
{
    // The log is read from "raport.txt" because LLVMFuzzerInitialize points the console's log
    // folder at the temporary folder.
    tFuzzBytes b = FUZZ_HARNESS___ReadFile(std::string(g_szTempFolder) + "/raport.txt");
    return std::string(b.begin(), b.end());
}

void FUZZ_HARNESS___Fail(const char* szWhat)
{
    fprintf(stderr, "velmora fuzz: %s\n", szWhat);
    // abort ends the run as a crash, so libFuzzer reports it together with the input that caused
    // it.
    abort();
}
