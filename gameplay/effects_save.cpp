// Field copies and checks shared by the effect modules' save blocks.
#include "gameplay/effects_save.h"

#include <climits>
#include <cmath>

#include "data/savegame_file.h"
#include "engine/console.h"

void strEffectBlock::Init()
{
    iMode = SAVEGAME_SAVE;
    pBuffer = nullptr;
    piPosition = nullptr;
    iCapacity = 0;
    iStart = 0;
    bValid = true;
}

bool EFFECTS_SAVE___Begin(strEffectBlock* b, int iMode, char* pBuffer, int* piPosition, int iCapacity)
{
    // Init runs first, so a failed Begin leaves the block with no buffer and bValid true.
    b->Init();
    if (!pBuffer || !piPosition)
        return false;
    b->iMode = iMode;
    b->pBuffer = pBuffer;
    b->piPosition = piPosition;
    b->iCapacity = iCapacity;
    // The starting position lets End check the block's size and rewind to it.
    b->iStart = *piPosition;
    return true;
}

bool EFFECTS_SAVE___Read(const strEffectBlock* b) { return b->iMode == SAVEGAME_READ; }

void EFFECTS_SAVE___Bytes(strEffectBlock* b, void* pData, int iSize)
{
    KopiujDaneSaveGame(b->iMode, static_cast<char*>(pData), iSize, b->pBuffer, b->piPosition, b->iCapacity);
}

void EFFECTS_SAVE___Flag(strEffectBlock* b, bool* pb)
{
    // A flag takes one byte; on reading, any nonzero byte means true.
    uint8_t v = *pb ? 1 : 0;
    EFFECTS_SAVE___Bytes(b, &v, 1);
    if (EFFECTS_SAVE___Read(b))
        *pb = v != 0;
}

void EFFECTS_SAVE___Number(strEffectBlock* b, double* pd) { EFFECTS_SAVE___Numbers(b, pd, 1); }

void EFFECTS_SAVE___Numbers(strEffectBlock* b, double* pd, int iCount)
{
    // Numbers are copied raw and checked as finite only on reading. Once bValid is false it stays
    // false.
    EFFECTS_SAVE___Bytes(b, pd, iCount * static_cast<int>(sizeof(double)));
    if (EFFECTS_SAVE___Read(b))
        for (int i = 0; i < iCount; ++i)
            b->bValid = b->bValid && std::isfinite(pd[i]);
}

void EFFECTS_SAVE___NumberInRange(strEffectBlock* b, double* pd, double dMin, double dMax)
{
    EFFECTS_SAVE___Number(b, pd);
    if (EFFECTS_SAVE___Read(b))
        b->bValid = b->bValid && *pd >= dMin && *pd <= dMax;
}

void EFFECTS_SAVE___Int(strEffectBlock* b, int32_t* pi, int iMin, int iMax)
{
    EFFECTS_SAVE___Bytes(b, pi, 4);
    // Both bounds are inclusive.
    if (EFFECTS_SAVE___Read(b))
        b->bValid = b->bValid && *pi >= iMin && *pi <= iMax;
}

bool EFFECTS_SAVE___End(strEffectBlock* b, int iBytes, const char* szFunction)
{
    // The position must have advanced by exactly iBytes; for example, a block starting at 100 with
    // iBytes 36 must end at 136.
    const bool bWhole = *b->piPosition == b->iStart + iBytes;
    if (bWhole && b->bValid)
        return true;
    if (EFFECTS_SAVE___Read(b))
    {
        Console.Print(" ");
        Console.Printf("ERROR in %s: broken save-game block, not loaded", szFunction);
        Console.Print(" ");
    }
    *b->piPosition = b->iStart;
    return false;
}
