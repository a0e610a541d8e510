/*
 * Tests the engine's file system end to end: packs are built from a temporary folder with
 * rFileSystem___SavePackFileFromFolder, then loaded whole, in slices or on demand, and the results
 * are read back through Laduj_Plik and Oblicz_Wielkosc_Pliku and by counting named slots in
 * FileSystem_Elements. The fixture gives each test a fresh folder and a cleared table, and its
 * tear-down deinitialises the file system and requires the memory system to hold no blocks, so
 * every test must free what it loads. Further tests cover damaged packs and checksum tables, the
 * pack hash, the scrambling and sum helpers, and where the data folder and log are placed.
 */
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/file_system.h"
#include "engine/memory_system.h"
#include "engine/pack_sums.h"
#include "tools/pack_builder/pack_builder.h"
#include "test_files.h"
#include "test_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{
// Deterministic contents: byte i is (i * 7 + seed) cut to one byte, so Pattern(1000, 1) starts 1,
// 8, 15, and two seeds give different files of the same length.
std::vector<unsigned char> Pattern(int n, int seed)
{
    std::vector<unsigned char> v(n);
    for (int i = 0; i < n; i++)
        v[i] = (unsigned char)(i * 7 + seed);
    return v;
}

// Reads a file through the file system as a whole. A size of zero or less, or a failed load, gives
// an empty vector, so an absent file and an empty one compare alike.
std::vector<unsigned char> ResidentBytes(const char* name)
{
    int n = Oblicz_Wielkosc_Pliku(name);
    std::vector<unsigned char> v(n > 0 ? n : 0);
    if (n > 0 && !Laduj_Plik(name, v.data(), n))
        v.clear();
    return v;
}

// Open file descriptors of this process: a pack read on demand must be closed with its last file.
int OpenFiles()
{
    // Each open descriptor shows up as one symlink here; the iterator's own descriptor is counted
    // in every call alike, so only differences between calls are compared.
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        n += entry.is_symlink() ? 1 : 0;
    return n;
}

void StartLoad(const std::string& pack, strFragmentLoadingState* s, bool bOnDemand)
{
    // The two start calls are the only difference between resident and on-demand loading; the
    // slice, progress and finish calls are shared.
    if (bOnDemand)
        rFileSystem___StartFragmentLoadingFromPackFileOnDemand(pack.c_str(), s);
    else
        rFileSystem___StartFragmentLoadingFromPackFile(pack.c_str(), s);
}

// Loads the pack to its end in slices; the progress after every slice.
std::vector<double> LoadInSlices(const std::string& pack, int slice, bool bOnDemand)
{
    std::vector<double> progress;
    strFragmentLoadingState s;
    StartLoad(pack, &s, bOnDemand);
    // The 100000-slice cap keeps a loader that never reports done from hanging the test; Finish is
    // still called after it.
    while (!rFileSystem___IsFragmentLoadingDone(&s) && progress.size() < 100000)
    {
        rFileSystem___FragmentLoadingFromPackFile(&s, slice);
        progress.push_back(rFileSystem___FragmentLoadingCoef(&s));
    }
    rFileSystem___FinishFragmentLoadingFromPackFile(&s);
    return progress;
}

int ResidentCount()
{
    // A slot counts as used when its name is non-empty, which is why a pack entry with an empty
    // name must not be stored.
    int n = 0;
    for (auto& e : FileSystem_Elements)
        n += e.szName[0] ? 1 : 0;
    return n;
}

class FileSystemTest : public ::testing::Test
{
protected:
    std::string dir;
    void SetUp() override
    {
        // Every slot is cleared with Init so names left by an earlier test cannot be counted here.
        dir = TEST_FILES___MakeTempFolder("velmora_fs_");
        for (auto& e : FileSystem_Elements)
            e.Init();
    }
    void TearDown() override
    {
        std::filesystem::remove_all(dir);
        // DeInit runs before the block check, so anything still resident shows up as a leak.
        rFileSystem___DeInit();
        EXPECT_EQ(rMEMORY_SYSTEM_UsedBlocks(), 0);
    }
    std::string Path(const char* name) const { return dir + "/" + name; }

    // Source files a.bin (1000 bytes), B.txt (3 bytes), empty.bin (0 bytes) packed into one pack.
    std::string BuildPack(const char* packName)
    {
        TEST_FILES___Write(Path("a.bin"), Pattern(1000, 1));
        TEST_FILES___Write(Path("B.txt"), {'x', 'y', 'z'});
        TEST_FILES___Write(Path("empty.bin"), {});
        // Each file takes two entries, the name second, and the list ends with a pair of nulls.
        const char* pairs[] = {"     ", "a.bin", "     ", "empty.bin", "     ", "B.txt", nullptr, nullptr};
        std::string pack = Path(packName);
        // EXPECT rather than ASSERT: gtest's fatal assertions need a function returning void, and
        // this one returns the path.
        EXPECT_TRUE(rFileSystem___SavePackFileFromFolder(dir.c_str(), 4, pairs, pack.c_str()));
        return pack;
    }
};
} // namespace

TEST_F(FileSystemTest, PackLayoutIsInvertedNameAndSize)
{
    TEST_FILES___Write(Path("ab"), {0x10, 0xFF});
    const char* pairs[] = {"     ", "ab"};
    std::string pack = Path("p.dat");
    ASSERT_TRUE(rFileSystem___SavePackFileFromFolder(dir.c_str(), 1, pairs, pack.c_str()));
    // The whole image of a one-file pack is compared byte for byte, so any change to the entry
    // layout or to how names and sizes are stored fails here.
    std::vector<unsigned char> expected = {3, 0, 0, 0, 0x9E, 0x9D, 0xFF, 0xFD, 0xFF, 0xFF, 0xFF, 0xEF, 0x00};
    EXPECT_EQ(TEST_FILES___Read(pack), expected);
}

TEST_F(FileSystemTest, WholeAndEverySliceSizeGiveTheSameFilesAlsoOnDemand)
{
    std::string pack = BuildPack("data07.dat");
    const int iOpenBefore = OpenFiles();
    // Slice sizes run from single bytes, through just below, at and above the 1000-byte file, to
    // one slice larger than the whole pack.
    for (int slice : {1, 2, 3, 7, 999, 1000, 1001, 65536})
    {
        SCOPED_TRACE(slice);
        std::vector<double> resident;
        // Resident comes first on purpose: its progress list is kept and the on-demand pass of the
        // same slice size must match it exactly.
        for (bool bOnDemand : {false, true})
        {
            SCOPED_TRACE(bOnDemand ? "on demand" : "resident");
            std::vector<double> progress = LoadInSlices(pack, slice, bOnDemand);
            ASSERT_FALSE(progress.empty());
            EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
            EXPECT_DOUBLE_EQ(progress.back(), 1.0);
            if (bOnDemand)
            {
                EXPECT_EQ(progress, resident); // the loading bar moves exactly as before
                EXPECT_EQ(rMEMORY_SYSTEM_UsedBlocks(), 0); // no file's contents are held
            }
            resident = progress;
            EXPECT_EQ(ResidentBytes("a.bin"), Pattern(1000, 1));
            // Lookup ignores case: the file packed as B.txt is found as b.TXT, and later as B.TXT
            // and b.txt.
            EXPECT_EQ(ResidentBytes("b.TXT"), std::vector<unsigned char>({'x', 'y', 'z'}));
            EXPECT_EQ(ResidentCount(), 2); // the empty file is not stored
            rFileSystem___FreeAllResourcesFromPackFile(pack.c_str());
            EXPECT_EQ(ResidentCount(), 0);
            // Freeing the pack must bring the descriptor count back to its value before the loop,
            // so an on-demand pack's file is closed with its last entry.
            EXPECT_EQ(OpenFiles(), iOpenBefore);
        }
    }
    // A whole load after all the sliced ones still gives both files, found in capitals.
    rFileSystem___LoadResourcesFromPackFile(pack.c_str());
    EXPECT_EQ(ResidentBytes("A.BIN"), Pattern(1000, 1));
    EXPECT_EQ(ResidentCount(), 2);
}

TEST_F(FileSystemTest, LookupPrefersResidentFilesAndFallsBackToDisk)
{
    std::string pack = BuildPack("p.dat");
    rFileSystem___LoadResourcesFromPackFile(pack.c_str());
    unsigned char buf[8];
    memset(buf, 0xAA, sizeof(buf));
    // The file holds 3 bytes and 8 are asked for; the load succeeds, writes only the 3 bytes and
    // leaves buf[3] at 0xAA.
    EXPECT_TRUE(Laduj_Plik("B.TXT", buf, 8)); // asks for more than the file holds
    EXPECT_EQ(buf[2], 'z');
    EXPECT_EQ(buf[3], 0xAA);

    std::string disk = Path("disk.bin");
    TEST_FILES___Write(disk, {1, 2, 3});
    EXPECT_EQ(Oblicz_Wielkosc_Pliku(disk.c_str()), 3);
    EXPECT_TRUE(Laduj_Plik(disk.c_str(), buf, 3));
    // From disk, asking for more than the file holds fails, unlike the resident read above.
    EXPECT_FALSE(Laduj_Plik(disk.c_str(), buf, 4)); // short read from disk
    EXPECT_FALSE(Laduj_Plik(Path("missing").c_str(), buf, 1));
    // A missing file and a null name both report size 0.
    EXPECT_EQ(Oblicz_Wielkosc_Pliku(Path("missing").c_str()), 0);
    EXPECT_EQ(Oblicz_Wielkosc_Pliku(nullptr), 0);
    // A zero-length request fails even for a resident file.
    EXPECT_FALSE(Laduj_Plik("b.txt", buf, 0));
}

TEST_F(FileSystemTest, FilesReadOnDemandComeFromThePackAsItWasLoadedUntilItIsFreed)
{
    std::string pack = BuildPack("p.dat");
    const int iOpenBefore = OpenFiles();
    strFragmentLoadingState s;
    rFileSystem___StartFragmentLoadingFromPackFileOnDemand(pack.c_str(), &s);
    // One 10-byte slice walks only the start of the pack, yet a.bin already reads whole.
    rFileSystem___FragmentLoadingFromPackFile(&s, 10);
    EXPECT_EQ(ResidentBytes("a.bin"), Pattern(1000, 1)); // a file not yet walked past is whole too
    while (!rFileSystem___IsFragmentLoadingDone(&s))
        rFileSystem___FragmentLoadingFromPackFile(&s, 10);
    rFileSystem___FinishFragmentLoadingFromPackFile(&s);
    EXPECT_EQ(ResidentCount(), 2);

    // An update replacing the pack on disk meanwhile does not change what the game reads.
    TEST_FILES___Write(Path("B.txt"), {'n', 'e', 'w', '!'});
    const char* pairs[] = {"     ", "B.txt"};
    ASSERT_TRUE(rFileSystem___SavePackFileFromFolder(dir.c_str(), 1, pairs, Path("new.dat").c_str()));
    // The rename replaces the directory entry while the pack is loaded on demand; the reads below
    // must still give the 3 old bytes, not the 4 new ones.
    std::filesystem::rename(Path("new.dat"), pack);
    unsigned char buf[4] = {0xAA, 0xAA, 0xAA, 0xAA};
    EXPECT_TRUE(Laduj_Plik("b.txt", buf, 2));
    EXPECT_EQ(std::vector<unsigned char>(buf, buf + 4), std::vector<unsigned char>({'x', 'y', 0xAA, 0xAA}));
    EXPECT_EQ(Oblicz_Wielkosc_Pliku("B.TXT"), 3);
    EXPECT_EQ(ResidentBytes("B.txt"), std::vector<unsigned char>({'x', 'y', 'z'}));

    rFileSystem___FreeAllResourcesFromPackFile(pack.c_str());
    EXPECT_EQ(OpenFiles(), iOpenBefore);
    EXPECT_FALSE(Laduj_Plik("b.txt", buf, 2)); // gone from the table, and not on disk here
}

TEST_F(FileSystemTest, FreeingAPackKeepsSameNamedFilesOfAnother)
{
    // Both packs hold the same three names, so after loading both the table holds four entries
    // side by side, two per pack.
    std::string p2 = BuildPack("data02.dat");
    std::string p3 = BuildPack("data03.dat");
    rFileSystem___LoadResourcesFromPackFile(p2.c_str());
    rFileSystem___LoadResourcesFromPackFile(p3.c_str());
    EXPECT_EQ(ResidentCount(), 4);
    rFileSystem___FreeAllResourcesFromPackFile(p2.c_str());
    EXPECT_EQ(ResidentCount(), 2);
    for (auto& e : FileSystem_Elements)
        if (e.szName[0]) {
            // Only data03.dat's entries may remain after data02.dat is freed.
            EXPECT_EQ(std::string(e.szPackName), p3);
        }
    EXPECT_EQ(ResidentBytes("a.bin"), Pattern(1000, 1));
}

TEST_F(FileSystemTest, CorruptPacksEndTheLoadKeepingCompleteEntriesAndSayWhere)
{
    BuildPack("bad.dat"); // the checksum table lists the good files under the damaged pack's name
    std::vector<unsigned char> good = TEST_FILES___Read(BuildPack("good.dat"));
    // Entry 1: 4 + 6 ("a.bin\0") + 4 + 1000 bytes; entry 2 (empty.bin) 4 + 10 + 4.
    const size_t firstEnd = 4 + 6 + 4 + 1000;
    // firstEnd is 4 + 6 + 4 + 1000 = 1014; the empty file's entry adds 18 bytes with no contents,
    // so B.txt's header starts at 1032.
    const size_t thirdStart = firstEnd + 4 + 10 + 4;
    struct Case
    {
        const char* what;
        std::vector<unsigned char> bytes;
        int residentAfter;
        size_t damagedAt; // offset of the header the log names
    };
    std::vector<Case> cases;
    // Dropping the last byte damages only B.txt: a.bin is complete and empty.bin is never stored,
    // so one file stays and the log names offset 1032.
    cases.push_back({"cut inside the last file's contents", std::vector<unsigned char>(good.begin(), good.end() - 1), 1, thirdStart});
    // Cutting at 500 bytes ends inside a.bin's contents: nothing is kept and the log names the
    // first header at offset 0.
    cases.push_back({"cut inside the first file's contents", std::vector<unsigned char>(good.begin(), good.begin() + 500), 0, 0});
    // firstEnd + 12 is 1026, eight bytes into the ten-byte name that starts at 1018, so a.bin is
    // kept and the damaged header is at 1014.
    cases.push_back({"cut inside a name", std::vector<unsigned char>(good.begin(), good.begin() + firstEnd + 12), 1, firstEnd});
    std::vector<unsigned char> huge = good;
    huge[4 + 6] = 0x00; // size field (inverted) becomes 0x7FFFFFFF-ish: far past the end
    huge[4 + 6 + 3] = 0x80;
    cases.push_back({"size past the end", huge, 0, 0});
    std::vector<unsigned char> negative = good;
    negative[4 + 6 + 3] = 0x7F; // inverted top byte 0x80: negative size
    cases.push_back({"negative size", negative, 0, 0});
    std::vector<unsigned char> longName = good;
    longName[0] = 0x01;
    longName[1] = 0x01; // 257
    cases.push_back({"name too long", longName, 0, 0});
    std::vector<unsigned char> noTerminator = good;
    noTerminator[4 + 5] = 0x00; // the terminator inverted becomes 0xFF
    cases.push_back({"name without terminator", noTerminator, 0, 0});
    // An empty name would make the entry's slot look free while it holds a block.
    std::vector<unsigned char> emptyName = good;
    emptyName[4] = 0xFF;
    cases.push_back({"empty name", emptyName, 0, 0});

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::string path = Path("bad.dat");
        TEST_FILES___Write(path, c.bytes);
        // Each damaged pack is read in 3-byte slices, in one 1 MiB slice larger than any of these
        // packs, and on demand in 3-byte slices.
        for (int slice : {3, 1 << 20, -3})
        {
            TEST_LOG___Begin();
            strFragmentLoadingState s;
            StartLoad(path, &s, slice < 0); // negative: the same slice on demand
            slice = slice < 0 ? -slice : slice;
            int iCalls = 0;
            // The pack is about 1050 bytes, so 3-byte slices need some 350 calls; the cap only
            // stops a loader that never finishes, which the next check would catch.
            while (!rFileSystem___IsFragmentLoadingDone(&s) && iCalls++ < 10000)
                rFileSystem___FragmentLoadingFromPackFile(&s, slice);
            EXPECT_TRUE(rFileSystem___IsFragmentLoadingDone(&s));
            rFileSystem___FinishFragmentLoadingFromPackFile(&s);
            // A damaged load must keep exactly the complete entries before the damage and no more.
            EXPECT_EQ(ResidentCount(), c.residentAfter);
            if (c.residentAfter == 1) {
                EXPECT_EQ(ResidentBytes("a.bin"), Pattern(1000, 1));
            }
            std::string log = TEST_LOG___Bytes();
            EXPECT_NE(log.find("ERROR in rFileSystem(): the pack ends early or is damaged"), std::string::npos) << log;
            EXPECT_NE(log.find("pack: " + path), std::string::npos) << log;
            EXPECT_NE(log.find("offset: " + std::to_string(c.damagedAt) + " of "), std::string::npos) << log;
            rFileSystem___FreeAllResourcesFromPackFile(path.c_str());
            // Freeing must return every block, including one taken for an entry whose contents
            // were cut short.
            EXPECT_EQ(rMEMORY_SYSTEM_UsedBlocks(), 0);
        }
    }
    // A whole pack read to its end logs nothing.
    TEST_LOG___Begin();
    // A whole, sound pack read to its end must leave the log empty.
    rFileSystem___LoadResourcesFromPackFile(Path("good.dat").c_str());
    EXPECT_EQ(TEST_LOG___Bytes(), "");
}

// One byte flipped inside a picture, a music and an animation frame: the pack's headers are all
// sound, so only the checksum table tells. Each damaged file is left out like a missing one, in
// every way a pack is read, and the rest of the pack is served as it is.
TEST_F(FileSystemTest, FilesDamagedInsideThePackAreLeftOutLikeMissingOnes)
{
    // Four files; the first three get a flipped byte below, kept.wav stays sound.
    const std::vector<std::pair<const char*, int>> files = {
        {"ball.bmp", 3000}, {"theme.ogg", 5000}, {"fire_07.bmp", 700}, {"kept.wav", 100}};
    std::vector<const char*> pairs;
    for (const auto& f : files)
    {
        TEST_FILES___Write(Path(f.first), Pattern(f.second, f.second));
        pairs.push_back("     ");
        pairs.push_back(f.first);
    }
    std::string pack = Path("data09.dat");
    ASSERT_TRUE(rFileSystem___SavePackFileFromFolder(dir.c_str(), (int)files.size(), pairs.data(), pack.c_str()));
    std::vector<unsigned char> bytes = TEST_FILES___Read(pack);
    size_t offset = 0;
    for (size_t i = 0; i < 3; i++) // the first three files: a byte in the middle of the contents
    {
        // An entry is a 4-byte name length, the name and its terminator, then a 4-byte size;
        // ball.bmp's contents start at 4 + 9 + 4 = 17, so its byte 1517 is flipped.
        size_t contents = offset + 4 + strlen(files[i].first) + 1 + 4;
        bytes[contents + (size_t)files[i].second / 2] ^= 0x10;
        // The next entry begins right after this one's contents.
        offset = contents + (size_t)files[i].second;
    }
    TEST_FILES___Write(pack, bytes);

    // 0 loads the pack whole, 64 in 64-byte slices, -64 on demand in 64-byte slices.
    for (int slice : {0, 64, -64}) // whole, sliced, on demand
    {
        SCOPED_TRACE(slice);
        TEST_LOG___Begin();
        if (slice == 0)
            rFileSystem___LoadResourcesFromPackFile(pack.c_str());
        else
            LoadInSlices(pack, slice < 0 ? -slice : slice, slice < 0);
        // The table itself is sound; only the three files fail their checksums.
        EXPECT_FALSE(rFileSystem___ChecksumTableDamaged());
        unsigned char buf[16];
        for (size_t i = 0; i < 3; i++)
        {
            SCOPED_TRACE(files[i].first);
            EXPECT_FALSE(Laduj_Plik(files[i].first, buf, sizeof(buf))); // a short read checks it whole
            EXPECT_EQ(Oblicz_Wielkosc_Pliku(files[i].first), 0);
        }
        // The undamaged file of the same pack is still served in full.
        EXPECT_EQ(ResidentBytes("kept.wav"), Pattern(100, 100));
        std::string log = TEST_LOG___Bytes();
        EXPECT_NE(log.find("ERROR in rFileSystem(): a file of the pack is damaged (its checksum does not match)"),
                  std::string::npos) << log;
        EXPECT_NE(log.find("file: theme.ogg"), std::string::npos) << log;
        rFileSystem___FreeAllResourcesFromPackFile(pack.c_str());
        EXPECT_EQ(ResidentCount(), 0);
    }
}

// The table is trusted only whole: missing, cut, or with any line out of shape, no file of the
// pack is kept and the file system says the table is what is damaged; a file it does not list
// (or lists with another size) is left out.
TEST_F(FileSystemTest, WithoutAWholeChecksumTableNoFileIsKept)
{
    std::string pack = BuildPack("data04.dat");
    const std::string table = Path("data_sums.txt");
    std::vector<unsigned char> good = TEST_FILES___Read(table);
    const std::string goodText(good.begin(), good.end());
    // a.bin is the only 1000-byte file, so its line is found by pack name and size; aLine includes
    // its newline.
    const size_t aStart = goodText.find("data04.dat 1000 ");
    const std::string aLine = goodText.substr(aStart, goodText.find('\n', aStart) + 1 - aStart);
    struct Case
    {
        const char* what;
        std::string text; // "" removes the table
        int residentAfter;
        bool tableDamaged;
    };
    // Returns the table with the first occurrence of from replaced by to.
    auto withALine = [&](const std::string& from, const std::string& to) {
        std::string t = goodText;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    // "data04.dat 1000 " is 16 characters, so the hash starts at index 16 and is 16 digits long;
    // the hash cases cut it to 15 digits or write capitals in its place.
    const std::vector<Case> cases = {
        {"as built", goodText, 2, false},
        {"missing", "", 0, true},
        {"last line cut", goodText.substr(0, goodText.size() - 1), 0, true},
        {"hash too short", withALine(aLine.substr(0, 16 + 16), aLine.substr(0, 16 + 15)), 0, true},
        {"hash in capitals", withALine(aLine.substr(16, 16), "ABCDEF0123456789"), 0, true},
        {"size not a number", withALine("data04.dat 1000 ", "data04.dat 1e3 "), 0, true},
        {"empty line", goodText + "\n", 0, true},
        {"a.bin listed with another size", withALine("data04.dat 1000 ", "data04.dat 999 "), 1, false},
        {"a.bin not listed", withALine(aLine, ""), 1, false},
        {"another pack's lines only", withALine("data04.dat 3 ", "data05.dat 3 "), 1, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // An empty text stands for no table file at all.
        if (c.text.empty())
            std::filesystem::remove(table);
        else
            TEST_FILES___Write(table, std::vector<unsigned char>(c.text.begin(), c.text.end()));
        TEST_LOG___Begin();
        rFileSystem___LoadResourcesFromPackFile(pack.c_str());
        // Renaming B.txt's line to another pack leaves the table whole but B.txt unlisted, so only
        // a.bin is kept.
        EXPECT_EQ(ResidentCount(), c.residentAfter);
        EXPECT_EQ(rFileSystem___ChecksumTableDamaged(), c.tableDamaged);
        if (c.tableDamaged) {
            EXPECT_NE(TEST_LOG___Bytes().find("the checksum table is missing or damaged"), std::string::npos);
        }
        rFileSystem___FreeAllResourcesFromPackFile(pack.c_str());
        EXPECT_EQ(rMEMORY_SYSTEM_UsedBlocks(), 0);
    }
}

TEST(PackSums, EveryFlippedBitAndEveryLengthChangesTheHash)
{
    // 67 bytes are eight 8-byte words and a 3-byte tail; every one of the 536 bits is flipped and
    // restored in turn.
    std::vector<unsigned char> v = Pattern(67, 3); // eight words and a tail
    const uint64_t uiHash = PACK_SUMS___Hash(v.data(), (int)v.size());
    for (size_t i = 0; i < v.size(); i++)
        for (int bit = 0; bit < 8; bit++)
        {
            v[i] ^= (unsigned char)(1 << bit);
            EXPECT_NE(PACK_SUMS___Hash(v.data(), (int)v.size()), uiHash) << i << " " << bit;
            v[i] ^= (unsigned char)(1 << bit);
        }
    // The top bit of two words flipped together: a plain multiply chain would miss this pair.
    v[7] ^= 0x80;
    v[15] ^= 0x80;
    EXPECT_NE(PACK_SUMS___Hash(v.data(), (int)v.size()), uiHash);
    std::vector<unsigned char> zeros(16, 0);
    // Zero bytes of lengths 15 and 16 must hash differently, so the length itself enters the hash.
    EXPECT_NE(PACK_SUMS___Hash(zeros.data(), 15), PACK_SUMS___Hash(zeros.data(), 16));
}

TEST_F(FileSystemTest, FullTableSkipsTheEntryAndGoesOn)
{
    std::string pack = BuildPack("p.dat");
    // Occupy all but one slot: a.bin fits, B.txt is skipped, nothing is written out of bounds.
    for (int i = 1; i < FILE_SYSTEM_MAX_ELEMENTS; i++)
        snprintf(FileSystem_Elements[i].szName, sizeof(FileSystem_Elements[i].szName), "held%d", i);
    rFileSystem___LoadResourcesFromPackFile(pack.c_str());
    EXPECT_EQ(rFileSystem___FindResource("a.bin"), 0);
    EXPECT_EQ(rFileSystem___FindResource("B.txt"), -1);
    // Clears the names written above so later checks do not count them.
    for (int i = 1; i < FILE_SYSTEM_MAX_ELEMENTS; i++)
        FileSystem_Elements[i].Init();
}

TEST_F(FileSystemTest, MissingPackCountsAsDone)
{
    strFragmentLoadingState s;
    rFileSystem___StartFragmentLoadingFromPackFile(Path("nope.dat").c_str(), &s);
    // A pack that does not exist is reported done at once with progress 0, and a whole load of it
    // stores nothing.
    EXPECT_TRUE(rFileSystem___IsFragmentLoadingDone(&s));
    EXPECT_DOUBLE_EQ(rFileSystem___FragmentLoadingCoef(&s), 0.0);
    rFileSystem___LoadResourcesFromPackFile(Path("nope.dat").c_str());
    EXPECT_EQ(ResidentCount(), 0);
}

TEST_F(FileSystemTest, LooseFilesBecomeResidentUnderTheirNames)
{
    std::string a = Path("loose.bin");
    TEST_FILES___Write(a, {5, 6});
    std::string missing = Path("missing.bin");
    // The null entry and the missing file are passed over; only loose.bin becomes resident.
    const char* names[] = {a.c_str(), nullptr, missing.c_str()};
    rFileSystem___LoadResources(3, names);
    EXPECT_EQ(ResidentCount(), 1);
    // Deleting loose.bin from disk proves the read below comes from the table, under the full path
    // it was loaded by.
    remove(a.c_str());
    EXPECT_EQ(ResidentBytes(a.c_str()), std::vector<unsigned char>({5, 6}));
}

TEST(Scrambling, KnownValuesAndRoundTrips)
{
    unsigned char abc[3] = {'a', 'b', 'c'};
    LockSimpleModifyData(3, abc);
    EXPECT_EQ(std::vector<unsigned char>(abc, abc + 3), std::vector<unsigned char>({0x9E, 0x9D, 0x9C}));
    UnLockSimpleModifyData(3, abc);
    LockModifyData(3, abc);
    EXPECT_EQ(std::vector<unsigned char>(abc, abc + 3), std::vector<unsigned char>({0xB0, 0xB6, 0xBC}));

    const unsigned char text[] = "abc";
    // These values match each byte adding its value plus one: "abc" gives 98 + 99 + 100 = 297 and
    // one 0xFF byte gives 256; no bytes or a null buffer give 0.
    EXPECT_EQ(EvaluateCRC(3, text), 297u);
    const unsigned char ff = 0xFF;
    EXPECT_EQ(EvaluateCRC(1, &ff), 256u);
    EXPECT_EQ(EvaluateCRC(0, text), 0u);
    EXPECT_EQ(EvaluateCRC(3, nullptr), 0u);

    // Lengths around 256 check that unscrambling undoes scrambling for short, boundary and longer
    // buffers.
    for (int n : {1, 2, 255, 256, 257, 1000})
    {
        std::vector<unsigned char> v = Pattern(n, n), original = v;
        LockModifyData(n, v.data());
        UnLockModifyData(n, v.data());
        EXPECT_EQ(v, original) << n;
    }
}

TEST(Scrambling, ChecksumRestartsPastItsLimit)
{
    // 0x400000 bytes of 0xFF sum to exactly 0x40000000; the next byte restarts the sum at 0xFF + 1.
    const int n = 0x400000 + 1;
    std::vector<unsigned char> v(n, 0xFF);
    EXPECT_EQ(EvaluateCRC(n - 1, v.data()), 0x40000000u);
    EXPECT_EQ(EvaluateCRC(n, v.data()), 256u);
}

TEST(DataFolder, UsesXdgFolderOrFallsBackToAppData)
{
    const char* saved = getenv("XDG_DATA_HOME");
    std::string savedValue = saved ? saved : "";
    std::string root = TEST_FILES___MakeTempFolder("velmora_fs_");
    std::string base = root + "/deeper/share";
    // The nested folder does not exist yet; the stat below checks that Init created it under
    // XDG_DATA_HOME.
    setenv("XDG_DATA_HOME", base.c_str(), 1);
    rFileSystem___Init();
    EXPECT_EQ(std::string(g_szAppDataPath), base + "/Velmora");
    struct stat st;
    EXPECT_EQ(stat(g_szAppDataPath, &st), 0);
    EXPECT_EQ(std::string(Console.GetDirectory()), base + "/Velmora");
    // The write test takes a fresh name: a file of the player's own called test.txt stays whole.
    const std::string own = std::string(g_szAppDataPath) + "/test.txt";
    FILE* mine = fopen(own.c_str(), "wb");
    ASSERT_NE(mine, nullptr);
    fputs("mine", mine);
    fclose(mine);
    // A second Init must leave the player's own test.txt at its 4 bytes.
    rFileSystem___Init();
    EXPECT_EQ(stat(own.c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 4);

    // An unwritable place: a regular file stands where the folder should be.
    std::string blocker = root + "/file";
    FILE* f = fopen(blocker.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fclose(f);
    setenv("XDG_DATA_HOME", blocker.c_str(), 1);
    rFileSystem___Init();
    EXPECT_STREQ(g_szAppDataPath, "./app_data");

    // Neither can be written ("./app_data" is a file too): the log goes to the runtime folder.
    const std::filesystem::path previous = std::filesystem::current_path();
    // Working from root makes "./app_data" resolve there, where a plain file of that name blocks
    // it.
    std::filesystem::current_path(root);
    FILE* appData = fopen("app_data", "wb");
    ASSERT_NE(appData, nullptr);
    fclose(appData);
    const char* savedRuntime = getenv("XDG_RUNTIME_DIR");
    std::string savedRuntimeValue = savedRuntime ? savedRuntime : "";
    setenv("XDG_RUNTIME_DIR", root.c_str(), 1);
    rFileSystem___Init();
    EXPECT_EQ(std::string(Console.GetDirectory()), root + "/velmora");
    EXPECT_NE(TEST_LOG___Bytes().find("./app_data cannot be written either: the log and the lock are in " + root + "/velmora"),
              std::string::npos) << TEST_LOG___Bytes();
    char szLock[ENGINE_PATH_SIZE];
    // LogFolder returns false in this fallback case but still fills in the runtime folder path.
    EXPECT_FALSE(rFileSystem___LogFolder(szLock, sizeof(szLock)));
    EXPECT_EQ(std::string(szLock), root + "/velmora");
    std::filesystem::current_path(previous);
    if (savedRuntime)
        setenv("XDG_RUNTIME_DIR", savedRuntimeValue.c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");

    if (saved)
        setenv("XDG_DATA_HOME", savedValue.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    // Init with the restored environment, then DeInit, so later tests start from the usual data
    // folder.
    rFileSystem___Init();
    rFileSystem___DeInit();
    std::filesystem::remove_all(root);
}

TEST(DataFolder, ThePreviousRunsLogIsKeptAsRaportOld)
{
    const char* saved = getenv("XDG_DATA_HOME");
    std::string savedValue = saved ? saved : "";
    std::string root = TEST_FILES___MakeTempFolder("velmora_fs_");
    setenv("XDG_DATA_HOME", root.c_str(), 1);
    rFileSystem___Init();
    Console.Print("the last words of a killed run");
    // The second Init stands in for the next run: the first run's log, lines ending in CRLF, must
    // be found as raport.old.txt.
    rFileSystem___Init();
    EXPECT_EQ(TEST_LOG___Bytes(), "");
    std::vector<unsigned char> old = TEST_FILES___Read(root + "/Velmora/raport.old.txt");
    EXPECT_EQ(std::string(old.begin(), old.end()), "the last words of a killed run\r\n");
    if (saved)
        setenv("XDG_DATA_HOME", savedValue.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    rFileSystem___Init();
    rFileSystem___DeInit();
    std::filesystem::remove_all(root);
}
