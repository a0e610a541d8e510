// The end of a run that cannot go on (no display, the game's data missing): the player is told
// why on the standard error stream, in the log and, where a screen exists, in a message box;
// then the program ends at once with exit code 1, writing nothing else.
#pragma once

[[noreturn]] void FATAL_ERROR___Stop(const char* szText, bool bMessageBox);
