/*
 * Tests the engine's block allocator. Taking and freeing a block moves the used-block count by one
 * and nulls the caller's pointer. Bad requests are refused with a three-line error block. The
 * table holds MEMORY_SYSTEM_MAX_BLOCKS blocks and no more.
 */
#include "engine/console.h"
#include "engine/memory_system.h"
#include "test_log.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
typedef std::vector<std::string> Lines;

// The layout the tests expect for a logged error: the message between two lines holding a single
// space.
Lines ErrorBlock(const char* szMessage)
{
    return Lines{" ", szMessage, " "};
}
} // namespace

TEST(MemorySystem, AllocatesAndFrees)
{
    // Compared with the count before, so blocks held by other tests don't affect the result.
    const int iBefore = rMEMORY_SYSTEM_UsedBlocks();
    void* p = rMEMORY_SYSTEM___new(16, "test");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(rMEMORY_SYSTEM_UsedBlocks(), iBefore + 1);
    rMEMORY_SYSTEM___delete(&p);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(rMEMORY_SYSTEM_UsedBlocks(), iBefore);
}

TEST(MemorySystem, EdgeCasesAreLoggedAndRefused)
{
    TEST_LOG___Begin();
    rMEMORY_SYSTEM_Init();
    EXPECT_EQ(rMEMORY_SYSTEM___new(0, "zero"), nullptr);
    EXPECT_EQ(TEST_LOG___Lines(), ErrorBlock("INTERNAL ERROR in MEMORY_SYSTEM___new(): num_bytes<=0"));

    TEST_LOG___Begin();
    void* p = rMEMORY_SYSTEM___new(8, "twice");
    ASSERT_NE(p, nullptr);
    rMEMORY_SYSTEM___delete(&p);
    // The first delete nulled p, so this call gets a null pointer and logs the empty-pointer
    // message.
    rMEMORY_SYSTEM___delete(&p);
    EXPECT_EQ(TEST_LOG___Lines(),
              ErrorBlock("INTERNAL ERROR in MEMORY_SYSTEM___delete(): argument is pointing to empty pointer!"));

    TEST_LOG___Begin();
    int iForeign = 0;
    void* pForeign = &iForeign;
    rMEMORY_SYSTEM___delete(&pForeign);
    EXPECT_EQ(pForeign, &iForeign); // kept, not freed
    EXPECT_EQ(TEST_LOG___Lines(), ErrorBlock("INTERNAL ERROR in MEMORY_SYSTEM___delete(): cannot find pointer!"));
}

TEST(MemorySystem, TheFourThousandFirstBlockFails)
{
    rMEMORY_SYSTEM_Init();
    std::vector<void*> blocks;
    for (int i = 0; i < MEMORY_SYSTEM_MAX_BLOCKS; i++)
        blocks.push_back(rMEMORY_SYSTEM___new(1, "block"));
    EXPECT_EQ(std::count(blocks.begin(), blocks.end(), nullptr), 0);
    TEST_LOG___Begin();
    EXPECT_EQ(rMEMORY_SYSTEM___new(1, "one too many"), nullptr);
    EXPECT_EQ(TEST_LOG___Lines(), ErrorBlock("INTERNAL ERROR in MEMORY_SYSTEM___new(): there are no more free slots!"));
    // Taken by reference so each delete nulls the vector's own entry.
    for (void*& p : blocks)
        rMEMORY_SYSTEM___delete(&p);
    EXPECT_EQ(rMEMORY_SYSTEM_UsedBlocks(), 0);
}
