// Main menu hand-over: a new adventure game from the player's chosen level.
#include "menus/main_menu.h"

#include "data/player.h"

namespace {
bool g_bActive = false;
const int NEW_GAME_LIVES = 2;
} // namespace

void MAIN_MENU___StartMainMenu()
{
    // The hand-over a player makes by choosing an adventure level: a fresh game at the current
    // level, never beyond the highest unlocked one.
    if (Player.iAdventureLevelsUnlocked < 1)
        Player.iAdventureLevelsUnlocked = 1;
    if (Player.iAdventureLevel < 1 || Player.iAdventureLevel > Player.iAdventureLevelsUnlocked)
        Player.iAdventureLevel = Player.iAdventureLevelsUnlocked;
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
