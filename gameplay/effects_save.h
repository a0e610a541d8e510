// The save blocks of the well's effect modules: plain field sequences through the save game's
// copy routine. Reading goes into a copy of the module's state, which is checked (flags, ranges,
// finite numbers, the block's full length) before the module takes it, so a broken block
// changes nothing.
#pragma once
#include <cstdint>

struct strEffectBlock
{
    int iMode;
    char* pBuffer;
    int* piPosition;
    int iCapacity;
    int iStart;      // position at the block's start
    bool bValid;     // nothing read so far was out of range
    void Init();
};

// Screen positions read from a block must lie within this far of the screen, so that sums and
// differences of them stay well inside an int.
const int EFFECTS_SAVE_MAX_POSITION = 100000;

// Starts a block; false without a buffer or position (nothing to do).
bool EFFECTS_SAVE___Begin(strEffectBlock* b, int iMode, char* pBuffer, int* piPosition, int iCapacity);
// Raw bytes (tables of ints, colours).
void EFFECTS_SAVE___Bytes(strEffectBlock* b, void* pData, int iSize);
// One byte, 0 or 1.
void EFFECTS_SAVE___Flag(strEffectBlock* b, bool* pb);
// A double; a non-finite value read breaks the block.
void EFFECTS_SAVE___Number(strEffectBlock* b, double* pd);
// A double that must lie within dMin..dMax when read.
void EFFECTS_SAVE___NumberInRange(strEffectBlock* b, double* pd, double dMin, double dMax);
void EFFECTS_SAVE___Numbers(strEffectBlock* b, double* pd, int iCount);
// An int32; a value read outside iMin..iMax breaks the block.
void EFFECTS_SAVE___Int(strEffectBlock* b, int32_t* pi, int iMin, int iMax);
// Ends the block: true when it was whole and sound. A broken read puts the position back to the
// block's start and logs the module's name.
bool EFFECTS_SAVE___End(strEffectBlock* b, int iBytes, const char* szFunction);
// Reading (mode 1).
bool EFFECTS_SAVE___Read(const strEffectBlock* b);
