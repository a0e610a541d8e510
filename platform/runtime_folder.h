// A private per-user folder for the log and the single-instance lock when neither the data
// folder nor "./app_data" can be written: "$XDG_RUNTIME_DIR/velmora", else
// "${TMPDIR:-/tmp}/velmora-<uid>".
#pragma once
#include <cstddef>

// The folder's path in szOut, created (mode 0700) when missing. When that name in the temporary
// folder is taken by someone else, a new private folder "<name>-XXXXXX" is made instead and
// stderr says so; false (also said on stderr) when not even that can be made.
bool PLATFORM_RUNTIME_FOLDER___Get(char* szOut, size_t uiSize);
