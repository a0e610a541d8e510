// The match starters' list.
#include "gameplay/zaczynacze.h"

#include "engine/console.h"

int Zaczynacze[MAX_ZACZYNACZY];
int iNumZaczynaczy = 0;

void ZACZYNACZE___Init()
{
    iNumZaczynaczy = 0;
}

void ZACZYNACZE___ZTejKulkiZacznijSzukanieTrojek(int slot)
{
    // Stops one short of the array size, so the list holds at most 499 slots. Any further slot is
    // dropped with a console message.
    if (iNumZaczynaczy >= MAX_ZACZYNACZY - 1)
    {
        Console.Print(" ");
        Console.Print("INTERNAL ERROR: iNumZaczynaczy>=(MAX_ZACZYNACZY-1)");
        Console.Print(" ");
        return;
    }
    Zaczynacze[iNumZaczynaczy++] = slot;
}
