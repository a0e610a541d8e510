// The game's version: the main menu shows it in its corner, `velmora --version` prints it, and the
// AppStream release in dist/ carries the same number.
#pragma once

const char* const GAME_VERSION = "1.06";
