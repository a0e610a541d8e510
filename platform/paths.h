// Where the program's own files live: beside the executable, or in share/velmora when installed. The game addresses everything
// "beside the program" relative to the working folder, so the entry makes that folder current.
#pragma once
#include <cstddef>

// The folder holding the running executable (no trailing slash); "." when it cannot be found.
void PLATFORM_PATHS___ExecutableFolder(char* szOut, size_t uiSize);
// Makes the game's files' folder the working folder: the executable's own when the packs lie
// beside it (a build), else "../share/velmora" from it (an installed program). False (and
// nothing changed) on failure.
bool PLATFORM_PATHS___EnterProgramFolder();
// True when a file or folder of that name exists.
bool PLATFORM_PATHS___Exists(const char* szPath);
