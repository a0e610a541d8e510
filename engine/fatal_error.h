// The end of a run that cannot go on (no display, the game's data missing): the player is told
// why on the standard error stream, in the log and, where a screen exists, in a message box;
// then the program ends at once with exit code 1, writing nothing else.
#pragma once

// szText is what the player is told; szDetails (may be null) follows it on stderr and in the log
// but stays out of the box, which must fit the screen.
[[noreturn]] void FATAL_ERROR___Stop(const char* szText, const char* szDetails, bool bMessageBox);
