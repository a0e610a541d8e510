// The save game of a running level, one per player and game type (".sv1" adventure, ".sv2"
// survival, beside the profile): a 78-byte header and the blocks of every module that holds
// level state, copied through one routine in one fixed order, and back again in the same order
// when the save is loaded. The whole file is checked before any module state is touched. This
// module is the container for a player (the crash-safe write, restoring blocks on a refusal) and
// the player's block; the file itself (names, header, checksum, the copy routine, moving the
// saves of a renamed profile) is data/savegame_file. Which blocks follow the header, and in what
// order, the game hands over at start with SAVEGAME___SetBlocks.
#pragma once

#include "data/player.h"
#include "data/savegame_file.h"

const int SAVEGAME_MAX_BLOCKS = 16; // blocks a registered list may hold

// One module's block: its copy function (mode 0 writes, mode 1 reads; false for a refused
// block) and, where the module can check the bytes without touching its state, that check
// (walking the block and advancing *pos like the copy). A block without such a check checks
// itself while it is read; if a later block is then refused, it gets back what it held from a
// copy taken before the load.
struct strSaveGameBlock
{
    bool (*pfnCopy)(int mode, char* buf, int* pos, int cap);
    bool (*pfnCheck)(const char* buf, int* pos, int cap);
};

// Whether the level now set up is the one a save of the player's game type names in its header;
// a save's blocks are read only into that level.
typedef bool (*tSaveGameLevelSetUp)(const strPlayer* p, int iLevel);

// Takes the blocks a save holds after its header, in file order, and the question whether the
// saved level is set up; nothing is saved or loaded before. False (logged, and no list then)
// for more than SAVEGAME_MAX_BLOCKS blocks, a block without a copy function or no level
// question; a null list clears the registration.
bool SAVEGAME___SetBlocks(const strSaveGameBlock* pBlocks, int iCount, tSaveGameLevelSetUp pfnLevelSetUp);
// The player's block (lives, score, the level's score and time) of the profile being saved or
// loaded; its check is SAVEGAME_CHECK___Player.
bool SAVEGAME___PlayerBlock(int mode, char* buf, int* pos, int cap);

// Writes the save for the player's current game type; false when no valid file was written
// (the previous save, if any, is then untouched).
bool SAVEGAME___Save(strPlayer* pPlayer);
// Verifies the save of the player's current game type; with bSetLevel the player's level of
// that type is taken from it; unless bHeaderOnly every module's block is restored. False for
// a missing or broken save (nothing restored). The header-only check needs no registered blocks.
bool SAVEGAME___Load(strPlayer* pPlayer, bool bHeaderOnly, bool bSetLevel);
// The header-only check the menus use to offer "continue": true when a valid save exists.
bool SAVEGAME___Exists(strPlayer* pPlayer);
// Deletes the save of the player's current game type; false when it stays on disk.
bool SAVEGAME___Clear(strPlayer* pPlayer);
// The module blocks of a save without the file around them: written for the player into buf
// (their length; 0 when one refused), and read back from the n bytes into the level now set up
// (false, with the level as it was, when one is refused). The save fuzz targets keep a started
// level's state with them.
int SAVEGAME___WriteBlocks(strPlayer* pPlayer, char* buf, int cap);
bool SAVEGAME___ReadBlocks(strPlayer* pPlayer, char* buf, int n);
