// The ordered list of a save game's blocks: the gameplay's, the well's effects', the player's
// and the particles'. The order is the file's layout: a saved file loads only with the blocks
// in the order it was written.
#include "game/game_save_blocks.h"

#include "data/savegame.h"
#include "data/savegame_check.h"
#include "gameplay/bomba_effects.h"
#include "gameplay/game_hud.h"
#include "gameplay/gameplay_save.h"
#include "gameplay/odliczanie_wstrzymywacza.h"
#include "gameplay/prowadnice_particles.h"
#include "gameplay/prowadnice_zagrozenie.h"
#include "gameplay/rodedize_gameplay.h"
#include "gameplay/teren_particles.h"
#include "ui/particle_system.h"

namespace {

bool GameplayBlock(int mode, char* buf, int* pos, int cap)
{
    RODEDIZE_GAMEPLAY___SaveGame(mode, buf, pos, cap);
    return true;
}

// A save's blocks are read only into its own level, started afresh with the same game type.
bool SavedLevelSetUp(const strPlayer* p, int iLevel)
{
    const bool bSurvival = p->iGameType == GAME_TYPE_SURVIVAL;
    return RODEDIZE_GAMEPLAY___IsLevelInitted() && GamePlayParams.iLevel == iLevel &&
           (GamePlayParams.bEndless != 0) == bSurvival;
}

// The blocks in file order. A new block joins with one line here, with a check that touches
// nothing unless it checks itself while reading.
const strSaveGameBlock BLOCKS[] = {
    {GameplayBlock, GAMEPLAY_SAVE___Check},
    {BOMBA_EFFECTS___SaveGame, nullptr},
    {GAME_HUD___SaveGame, nullptr},
    {ODLICZANIE_WSTRZYMYWACZA___SaveGame, nullptr},
    {PROWADNICE_PARTICLES___SaveGame, nullptr},
    {PROWADNICE_ZAGROZENIE___SaveGame, nullptr},
    {TEREN_PARTICLES___SaveGame, nullptr},
    {SAVEGAME___PlayerBlock, SAVEGAME_CHECK___Player},
    {PARTICLE_SYSTEM___SaveGame, nullptr},
};

} // namespace

bool GAME_SAVE_BLOCKS___Register()
{
    return SAVEGAME___SetBlocks(BLOCKS, static_cast<int>(sizeof(BLOCKS) / sizeof(BLOCKS[0])), SavedLevelSetUp);
}
