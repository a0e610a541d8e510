// The per-user data folder (profiles, settings, high scores, save games, the log): the one place
// that knows where it is on this system and makes it.
#pragma once
#include <cstddef>

// Used when the user's folder cannot be made or written, relative to the program's folder.
extern const char* const DATA_FOLDER_FALLBACK;

// Puts the data folder in szOut: "$XDG_DATA_HOME/Velmora" when XDG_DATA_HOME is an absolute
// path, else "$HOME/.local/share/Velmora", made with its parents and checked by writing a test
// file. When that fails the result is "./app_data" (made when possible) and false comes back,
// with the user's folder that failed in szFailed (empty when none could even be named).
bool PLATFORM_DATA_FOLDER___Choose(char* szOut, size_t uiSize, char* szFailed, size_t uiFailedSize);
// True when a file can be created (and is removed again) in the folder.
bool PLATFORM_DATA_FOLDER___IsWritable(const char* szFolder);
