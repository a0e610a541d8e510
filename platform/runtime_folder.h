// A private per-user folder for the log and the single-instance lock when neither the data
// folder nor "./app_data" can be written: "$XDG_RUNTIME_DIR/velmora", else
// "<system temporary folder>/velmora-<uid>".
#pragma once
#include <cstddef>

// The folder's path in szOut, created (mode 0700) when missing; false when neither place gives
// a folder of this user that can be written.
bool PLATFORM_RUNTIME_FOLDER___Get(char* szOut, size_t uiSize);
