// Where the game window stood, kept between runs for the whole machine: "window.cfg" in the data
// folder holds one line of four whole numbers, the window's left and top edge, its width and its
// height (window coordinates). Read when the window opens, written when it closes. A file that is
// anything else is ignored with one log line, and the window opens at its default.
#pragma once
#include "platform/window.h"

#include <cstddef>

// The bytes of the file as a place: four numbers separated by blanks, optionally ending in a line
// break, with sizes of 1..16384 and edges within +-65536. False (pOut untouched) otherwise.
bool WINDOW_PLACE___Parse(const char* pText, size_t uiSize, strWindowPlace* pOut);
// The place remembered in the data folder; false when there is none (missing, or not a place).
bool WINDOW_PLACE___Load(strWindowPlace* pOut);
// Writes the place as the data folder's file, crash-safe; false (logged) when it cannot be.
bool WINDOW_PLACE___Store(const strWindowPlace& place);
