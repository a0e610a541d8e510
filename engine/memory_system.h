// The tracked allocator: every heap block carries a label so leaks can be listed by name at exit.
#pragma once

const int MEMORY_SYSTEM_MAX_BLOCKS = 4000;

struct strMemorySystem_Element
{
    bool bUsed;
    void* pData;
    int num_bytes;
    char label[64];
    void Init();
};

extern strMemorySystem_Element MemorySystemTab[MEMORY_SYSTEM_MAX_BLOCKS];
extern int MemorySystemHighestPeak;

// Clears the table; called first in ENGINE_Init.
void rMEMORY_SYSTEM_Init();
// Reports every block still in use as a leak, frees them all; called last in ENGINE_DeInit.
void rMEMORY_SYSTEM_DeInit();
// Allocates n uninitialised bytes and records them under the label; null (and a log line) on failure.
void* rMEMORY_SYSTEM___new(int num_bytes, const char* label);
// Frees the block the caller's pointer names and nulls that pointer.
void rMEMORY_SYSTEM___delete(void** pp);
// Typed convenience: rMEMORY_SYSTEM___delete(&p) for any T*.
template <typename T> inline void rMEMORY_SYSTEM___delete(T** pp) { rMEMORY_SYSTEM___delete(reinterpret_cast<void**>(pp)); }
// Lists every used block.
void rMEMORY_SYSTEM_PrintRaport();
// Logs the bytes in use now and the highest total seen by this report.
void rCheckAndPrintHighestMemoryPeak();
// Number of blocks in use (for tests and reports).
int rMEMORY_SYSTEM_UsedBlocks();
