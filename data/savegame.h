// The save game of a running level, one per player and game type: every module that holds
// level state copies its own fields into one buffer through a single copy routine, and back
// again in the same order when the save is loaded.
#pragma once

#include "data/player.h"

const int SAVEGAME_ZAPIS = 0;     // copy the fields into the buffer
const int SAVEGAME_ODCZYT = 1;    // copy them back out
const int SAVEGAME_BUFOR = 1000000;

// Copies size bytes between a field and the buffer at *position (mode 0: into the buffer,
// mode 1: out of it) and advances *position; a block that does not fit is refused and logged.
void KopiujDaneSaveGame(int mode, char* data, int size, char* buffer, int* position, int capacity);
// Writes the save for the player's current game type.
bool SAVEGAME___Save(strPlayer* pPlayer);
