// The game chosen in the menu, written into the player's record.
#include "menus/chosen_game.h"

#include "data/player.h"
#include "data/progress.h"
#include "data/savegame.h"

namespace {
const int NEW_ADVENTURE_LIVES = 2;

// No score yet, the lives a new game of the record's type starts with, from the chosen level.
void StartFresh()
{
    Player.iScore = 0;
    Player.iLives = Player.iGameType == GAME_TYPE_ADVENTURE ? NEW_ADVENTURE_LIVES : 0;
    Player.bContinueFromSave = false;
}
} // namespace

bool CHOSEN_GAME___SetType(int iGameType)
{
    Player.iGameType = iGameType;
    return SAVEGAME___Exists(&Player);
}

void CHOSEN_GAME___New(int iGameType, int iLevel)
{
    Player.iGameType = iGameType;
    if (iGameType == GAME_TYPE_SURVIVAL)
        Player.iSurvivalLevel = iLevel;
    else
        Player.iAdventureLevel = iLevel;
    StartFresh();
}

void CHOSEN_GAME___FromSave(bool bFromSave)
{
    Player.bContinueFromSave = bFromSave;
}

void CHOSEN_GAME___RecordsOwn()
{
    if (Player.iAdventureLevelsUnlocked < 1)
        Player.iAdventureLevelsUnlocked = 1;
    if (Player.iAdventureLevel < 1 || Player.iAdventureLevel > Player.iAdventureLevelsUnlocked)
        Player.iAdventureLevel = Player.iAdventureLevelsUnlocked;
    if (Player.iSurvivalLevel < 1 || Player.iSurvivalLevel > PROGRESS_SURVIVAL_LEVELS)
        Player.iSurvivalLevel = 1;
    if (Player.iGameType != GAME_TYPE_SURVIVAL)
        Player.iGameType = GAME_TYPE_ADVENTURE;
    StartFresh();
}
