// One running copy per user: an advisory lock on a file in the data folder.
#pragma once

// Takes the lock on "<folder>/velmora.lock" (the folder must exist). False only when
// another running copy holds it; when no lock file can be made at all the game runs unguarded.
bool PLATFORM___AcquireSingleInstanceLock(const char* szFolder);
// Drops the lock (at exit; the system also drops it when the process ends).
void PLATFORM___ReleaseSingleInstanceLock();
