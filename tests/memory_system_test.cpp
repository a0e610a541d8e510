#include "engine/console.h"
#include "engine/memory_system.h"

#include <gtest/gtest.h>

TEST(MemorySystem, AllocatesAndFrees)
{
    rMEMORY_SYSTEM_Init();
    void* p = rMEMORY_SYSTEM___new(16, "test");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(rMEMORY_SYSTEM_UsedBlocks(), 1);
    rMEMORY_SYSTEM___delete(&p);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(rMEMORY_SYSTEM_UsedBlocks(), 0);
}
