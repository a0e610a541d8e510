// Main menu hand-over: a new adventure game from the player's chosen level.
#include "menus/main_menu.h"

#include "data/player.h"
#include "gameplay/levels_params.h"

namespace {
bool g_bActive = false;
const int NEW_GAME_LIVES = 2;
} // namespace

void MAIN_MENU___StartMainMenu()
{
    // The hand-over a player makes by choosing a level: a fresh game of the game type the
    // record names, at its current level (an adventure never beyond the highest unlocked one).
    if (Player.iAdventureLevelsUnlocked < 1)
        Player.iAdventureLevelsUnlocked = 1;
    if (Player.iAdventureLevel < 1 || Player.iAdventureLevel > Player.iAdventureLevelsUnlocked)
        Player.iAdventureLevel = Player.iAdventureLevelsUnlocked;
    if (Player.iSurvivalLevel < 1 || Player.iSurvivalLevel > TOTAL_NUMBER_OF_ENDLESS_LEVELS)
        Player.iSurvivalLevel = 1;
    if (Player.iGameType != GAME_TYPE_SURVIVAL)
        Player.iGameType = GAME_TYPE_ADVENTURE;
    Player.iScore = 0;
    Player.iLives = NEW_GAME_LIVES;
    Player.bContinueFromSave = false;
    g_bActive = false;
}

void MAIN_MENU___Update()
{
}

void MAIN_MENU___Render()
{
}

bool MAIN_MENU___IsMainMenuActive()
{
    return g_bActive;
}

bool MAIN_MENU___IsStoryIntroActive()
{
    return false;
}
