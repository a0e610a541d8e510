// Tracked heap blocks in a fixed table of 4000 entries, each with a label for the leak report.
#include "engine/memory_system.h"

#include "engine/console.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Slots are in no order: any entry whose bUsed is false is free, and a freed slot is reused by a
// later allocation.
strMemorySystem_Element MemorySystemTab[MEMORY_SYSTEM_MAX_BLOCKS];
// Raised only by rCheckAndPrintHighestMemoryPeak, not on each allocation, and reset to 0 by Init
// and DeInit.
int MemorySystemHighestPeak = 0;

void strMemorySystem_Element::Init()
{
    bUsed = false;
    pData = nullptr;
    num_bytes = 0;
    label[0] = 0;
}

static void LogMemoryError(const char* szMessage)
{
    Console.Print(" ");
    Console.Print(szMessage);
    Console.Print(" ");
}

static void DestroyElementInMemorySystem(int i)
{
    strMemorySystem_Element& e = MemorySystemTab[i];
    // Both callers check bUsed before calling, so this message only logs a table that has gone out
    // of step; the free and reset still run, and free of a null pData does nothing.
    if (!e.bUsed)
    {
        Console.Print(" ");
        Console.Print("INTERNAL ERROR in DestroyElementInMemorySystem(): trying to destroy free element!");
        Console.Print(e.label);
        Console.Print(" ");
    }
    free(e.pData);
    e.Init();
}

void rMEMORY_SYSTEM_Init()
{
    for (int i = 0; i < MEMORY_SYSTEM_MAX_BLOCKS; i++)
        MemorySystemTab[i].Init();
    MemorySystemHighestPeak = 0;
}

void rMEMORY_SYSTEM_DeInit()
{
    for (int i = 0; i < 3; i++)
        Console.Print(" ");
    Console.Print("MEMORY_SYSTEM_DeInit() ENTER!");
    // The report runs before anything is freed, so it lists every block still held at shutdown.
    rMEMORY_SYSTEM_PrintRaport();
    for (int i = 0; i < MEMORY_SYSTEM_MAX_BLOCKS; i++)
        if (MemorySystemTab[i].bUsed)
            DestroyElementInMemorySystem(i);
    MemorySystemHighestPeak = 0;
    Console.Print("MEMORY_SYSTEM_DeInit() Left...");
    for (int i = 0; i < 3; i++)
        Console.Print(" ");
}

void* rMEMORY_SYSTEM___new(int num_bytes, const char* label)
{
    int iFree = -1;
    // The lowest free index is taken and the scan stops there; a full table costs all 4000 checks.
    for (int i = 0; i < MEMORY_SYSTEM_MAX_BLOCKS && iFree < 0; i++)
        if (!MemorySystemTab[i].bUsed)
            iFree = i;
    if (iFree < 0)
    {
        LogMemoryError("INTERNAL ERROR in MEMORY_SYSTEM___new(): there are no more free slots!");
        return nullptr;
    }
    // The size is checked only after a slot is found, so on a full table a bad size is reported as
    // no free slots.
    if (num_bytes <= 0)
    {
        LogMemoryError("INTERNAL ERROR in MEMORY_SYSTEM___new(): num_bytes<=0");
        return nullptr;
    }
    void* p = malloc(static_cast<size_t>(num_bytes));
    if (!p)
    {
        LogMemoryError("INTERNAL ERROR in MEMORY_SYSTEM___new(): not enough RAM?");
        return nullptr;
    }
    strMemorySystem_Element& e = MemorySystemTab[iFree];
    e.bUsed = true;
    e.pData = p;
    e.num_bytes = num_bytes;
    // snprintf cuts a label longer than 63 characters and always terminates it; a null label is
    // stored as an empty one.
    snprintf(e.label, sizeof(e.label), "%s", label ? label : "");
    return p;
}

void rMEMORY_SYSTEM___delete(void** pp)
{
    // Both null cases only log, and the caller's pointer is left as it was.
    if (!pp)
    {
        LogMemoryError("INTERNAL ERROR in MEMORY_SYSTEM___delete(): argument is empty pointer!");
        return;
    }
    if (!*pp)
    {
        LogMemoryError("INTERNAL ERROR in MEMORY_SYSTEM___delete(): argument is pointing to empty pointer!");
        return;
    }
    // The search matches by address, so a pointer that did not come from rMEMORY_SYSTEM___new, or
    // whose block was already freed, is not found and is only logged.
    for (int i = 0; i < MEMORY_SYSTEM_MAX_BLOCKS; i++)
    {
        if (MemorySystemTab[i].bUsed && MemorySystemTab[i].pData == *pp)
        {
            DestroyElementInMemorySystem(i);
            *pp = nullptr;
            return;
        }
    }
    LogMemoryError("INTERNAL ERROR in MEMORY_SYSTEM___delete(): cannot find pointer!");
}

void rMEMORY_SYSTEM_PrintRaport()
{
    static const char HASHES[] = "###################################################";
    Console.Print(" ");
    Console.Print(HASHES);
    Console.Print("MEMORY_SYSTEM_PrintRaport():");
    for (int i = 0; i < MEMORY_SYSTEM_MAX_BLOCKS; i++)
    {
        const strMemorySystem_Element& e = MemorySystemTab[i];
        if (!e.bUsed)
            continue;
        Console.Print(" ");
        Console.Print("Used slot!");
        Console.Printf("table idx: %d", i);
        Console.Printf("label: %s", e.label);
        Console.Printf("num_bytes: %d", e.num_bytes);
        Console.Print(" ");
    }
    Console.Print(HASHES);
    Console.Print(" ");
}

void rCheckAndPrintHighestMemoryPeak()
{
    // Only the requested sizes are added, with no allocator overhead: blocks of 100 and 250 bytes
    // give 350, and the peak rises to 350 if it was lower.
    int iTotal = 0;
    for (int i = 0; i < MEMORY_SYSTEM_MAX_BLOCKS; i++)
        if (MemorySystemTab[i].bUsed)
            iTotal += MemorySystemTab[i].num_bytes;
    if (iTotal > MemorySystemHighestPeak)
        MemorySystemHighestPeak = iTotal;
    Console.Print(" ");
    Console.Print("###");
    Console.Printf("### MEMORY_SYSTEM_RAPORT: Actual Memory Peak: %d", iTotal);
    Console.Printf("### MEMORY_SYSTEM_RAPORT: Highest Memory Peak: %d", MemorySystemHighestPeak);
    Console.Print("###");
    Console.Print(" ");
}

int rMEMORY_SYSTEM_UsedBlocks()
{
    int n = 0;
    for (int i = 0; i < MEMORY_SYSTEM_MAX_BLOCKS; i++)
        if (MemorySystemTab[i].bUsed)
            n++;
    return n;
}
