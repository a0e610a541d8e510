// The save game of a running level, one per player and game type.
#pragma once

#include "data/player.h"

// Writes the save for the player's current game type.
bool SAVEGAME___Save(strPlayer* pPlayer);
