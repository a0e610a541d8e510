// Save games. The copy rule every module block uses is here; the file itself arrives with the
// save-game work (until then nothing is written).
#include "data/savegame.h"

#include <cstring>

#include "engine/console.h"

void KopiujDaneSaveGame(int mode, char* data, int size, char* buffer, int* position, int capacity)
{
    if (!data || !buffer || !position || size <= 0 || (mode != SAVEGAME_ZAPIS && mode != SAVEGAME_ODCZYT))
        return;
    // The last byte of the buffer is never used; a negative position is as full as it gets.
    if (*position < 0 || static_cast<long long>(*position) + size >= capacity)
    {
        Console.Print("INTERNAL ERROR in DodajDaneDoSave(): za malo miejsca na save_game!");
        return;
    }
    if (mode == SAVEGAME_ZAPIS)
        memcpy(buffer + *position, data, static_cast<size_t>(size));
    else
        memcpy(data, buffer + *position, static_cast<size_t>(size));
    *position += size;
}

bool SAVEGAME___Save(strPlayer*) { return false; }
