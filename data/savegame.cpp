// Save games. The file arrives with the save-game work; until then nothing is written.
#include "data/savegame.h"

bool SAVEGAME___Save(strPlayer*) { return false; }
