// Shared entry of the unit tests. Every test must leave the tracked allocator as it found it:
// a test that leaves blocks behind is named at the end and the program fails, so leaks show up
// even when the tests run together in one process.
#include "engine/memory_system.h"
#include "test_cleanup.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
class TrackedBlocksListener : public ::testing::EmptyTestEventListener
{
public:
    std::vector<std::string> offenders;

private:
    int iBlocksAtStart = 0;
    void OnTestStart(const ::testing::TestInfo&) override { iBlocksAtStart = rMEMORY_SYSTEM_UsedBlocks(); }
    void OnTestEnd(const ::testing::TestInfo& info) override
    {
        TEST_CLEANUP___RunAll();
        int iLeft = rMEMORY_SYSTEM_UsedBlocks() - iBlocksAtStart;
        if (iLeft != 0)
            offenders.push_back(std::string(info.test_suite_name()) + "." + info.name() + ": " + std::to_string(iLeft));
    }
};

void PrintBlocksInUse()
{
    for (int i = 0; i < MEMORY_SYSTEM_MAX_BLOCKS; i++)
        if (MemorySystemTab[i].bUsed)
            fprintf(stderr, "  \"%s\", %d bytes\n", MemorySystemTab[i].label, MemorySystemTab[i].num_bytes);
}
// The tests keep to their own data folder, test_home beside the tests' folder in the build (the
// one ctest names too), so a run by hand never touches the player's real one.
void UseTestDataFolder()
{
    char szProgram[4096];
    ssize_t n = readlink("/proc/self/exe", szProgram, sizeof(szProgram) - 1);
    std::string sFolder = "/tmp/velmora-tests";
    if (n > 0)
    {
        szProgram[n] = 0;
        std::string sProgram = szProgram;
        sFolder = sProgram.substr(0, sProgram.rfind('/')) + "/../test_home";
    }
    setenv("XDG_DATA_HOME", sFolder.c_str(), 1);
}
} // namespace

int main(int argc, char** argv)
{
    UseTestDataFolder();
    ::testing::InitGoogleTest(&argc, argv);
    auto* pListener = new TrackedBlocksListener; // owned by gtest once appended
    ::testing::UnitTest::GetInstance()->listeners().Append(pListener);
    int iResult = RUN_ALL_TESTS();
    if (pListener->offenders.empty() && rMEMORY_SYSTEM_UsedBlocks() == 0)
        return iResult;
    fprintf(stderr, "Tests that changed the number of tracked memory blocks:\n");
    for (const std::string& s : pListener->offenders)
        fprintf(stderr, "  %s\n", s.c_str());
    fprintf(stderr, "Blocks still in use at the end: %d\n", rMEMORY_SYSTEM_UsedBlocks());
    PrintBlocksInUse();
    return 1;
}
