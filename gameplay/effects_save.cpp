// Field copies and checks shared by the effect modules' save blocks.
#include "gameplay/effects_save.h"

#include <climits>
#include <cmath>

#include "data/savegame_file.h"
#include "engine/console.h"

void strBlokEfektu::Init()
{
    iMode = SAVEGAME_SAVE;
    pBuffer = nullptr;
    piPosition = nullptr;
    iCapacity = 0;
    iStart = 0;
    bPoprawny = true;
}

bool EFFECTS_SAVE___Begin(strBlokEfektu* b, int iMode, char* pBuffer, int* piPosition, int iCapacity)
{
    b->Init();
    if (!pBuffer || !piPosition)
        return false;
    b->iMode = iMode;
    b->pBuffer = pBuffer;
    b->piPosition = piPosition;
    b->iCapacity = iCapacity;
    b->iStart = *piPosition;
    return true;
}

bool EFFECTS_SAVE___Odczyt(const strBlokEfektu* b) { return b->iMode == SAVEGAME_READ; }

void EFFECTS_SAVE___Bajty(strBlokEfektu* b, void* pData, int iSize)
{
    KopiujDaneSaveGame(b->iMode, static_cast<char*>(pData), iSize, b->pBuffer, b->piPosition, b->iCapacity);
}

void EFFECTS_SAVE___Flaga(strBlokEfektu* b, bool* pb)
{
    uint8_t v = *pb ? 1 : 0;
    EFFECTS_SAVE___Bajty(b, &v, 1);
    if (EFFECTS_SAVE___Odczyt(b))
        *pb = v != 0;
}

void EFFECTS_SAVE___Liczba(strBlokEfektu* b, double* pd) { EFFECTS_SAVE___Liczby(b, pd, 1); }

void EFFECTS_SAVE___Liczby(strBlokEfektu* b, double* pd, int iCount)
{
    EFFECTS_SAVE___Bajty(b, pd, iCount * static_cast<int>(sizeof(double)));
    if (EFFECTS_SAVE___Odczyt(b))
        for (int i = 0; i < iCount; ++i)
            b->bPoprawny = b->bPoprawny && std::isfinite(pd[i]);
}

void EFFECTS_SAVE___LiczbaWZakresie(strBlokEfektu* b, double* pd, double dMin, double dMax)
{
    EFFECTS_SAVE___Liczba(b, pd);
    if (EFFECTS_SAVE___Odczyt(b))
        b->bPoprawny = b->bPoprawny && *pd >= dMin && *pd <= dMax;
}

void EFFECTS_SAVE___Int(strBlokEfektu* b, int32_t* pi, int iMin, int iMax)
{
    EFFECTS_SAVE___Bajty(b, pi, 4);
    if (EFFECTS_SAVE___Odczyt(b))
        b->bPoprawny = b->bPoprawny && *pi >= iMin && *pi <= iMax;
}

bool EFFECTS_SAVE___End(strBlokEfektu* b, int iBajtow, const char* szFunction)
{
    const bool bCaly = *b->piPosition == b->iStart + iBajtow;
    if (bCaly && b->bPoprawny)
        return true;
    if (EFFECTS_SAVE___Odczyt(b))
    {
        Console.Print(" ");
        Console.Printf("ERROR in %s: broken save-game block, not loaded", szFunction);
        Console.Print(" ");
    }
    *b->piPosition = b->iStart;
    return false;
}
