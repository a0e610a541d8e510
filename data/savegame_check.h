// The checks a save file's module blocks pass before anything is loaded from them: each walks
// its block's bytes in the writer's order (advancing *pos like the copy routine, never past the
// last byte) and tells whether every size, index, state, phase and number is one the game can
// run with. The level the save belongs to must already be set up (columns and well edges).
#pragma once

bool SAVEGAME_CHECK___Gameplay(const char* buf, int* pos, int cap);
bool SAVEGAME_CHECK___Player(const char* buf, int* pos, int cap);
