// In-game menu. The menu arrives with the menus work; until then it is never shown.
#include "menus/ingame_menu.h"

bool INGAME_MENU___IsMenuActive() { return false; }
