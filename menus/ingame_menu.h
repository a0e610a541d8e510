// The menu a player opens during a level.
#pragma once

// True while the in-game menu is shown (the level is frozen meanwhile).
bool INGAME_MENU___IsMenuActive();
