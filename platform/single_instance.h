// One running copy per user: an advisory lock on a file in the data folder.
#pragma once

// Takes the lock on "<folder>/velmora.lock" (the folder must exist). False only when
// another running copy holds it; when no lock file can be made at all the game runs unguarded.
bool PLATFORM___AcquireSingleInstanceLock(const char* szFolder);
// Asks the copy that holds the lock in szFolder to bring its window to the front; false when the
// request cannot be left there.
bool PLATFORM___AskRunningCopyToShow(const char* szFolder);
// In the copy holding the lock: a second copy asked for the window since the last call.
bool PLATFORM___RunningCopyAskedToShow();
// Drops the lock (at exit; the system also drops it when the process ends).
void PLATFORM___ReleaseSingleInstanceLock();
