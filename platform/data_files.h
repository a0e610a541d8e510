// The game's own files on disk: crash-safe whole-file writes, removal, listing a folder, and the
// time stamp that makes profile file names unique. A file written here is either the complete
// new contents or the untouched old file, whatever happens to the process or the machine.
#pragma once
#include <cstddef>

const int DATA_FILES_NAME_SIZE = 256;

// Writes the bytes as the whole file: a temporary file in the same folder is written, flushed
// and synced, then renamed over szPath and the folder synced. False (old file untouched, the
// temporary file removed) when any step fails.
bool PLATFORM_DATA_FILES___Write(const char* szPath, const void* pData, size_t uiSize);
// Removes what writes cut short by a crash left in the folder (temporary files of Write);
// returns how many. Only while no other copy of the game writes there.
int PLATFORM_DATA_FILES___RemoveLeftovers(const char* szFolder);
// Removes the file; true when it is gone (a missing file counts as removed).
bool PLATFORM_DATA_FILES___Remove(const char* szPath);
// Gives the file a new name in the same file system, replacing a file of that name; false when
// the file is missing or the rename fails.
bool PLATFORM_DATA_FILES___Rename(const char* szFrom, const char* szTo);
// Calls pfn for every regular file of the folder whose name starts with szPrefix and ends with
// szSuffix (ASCII case ignored), in name order; returns how many were reported.
int PLATFORM_DATA_FILES___List(const char* szFolder, const char* szPrefix, const char* szSuffix,
                               void (*pfn)(const char* szName, void* pContext), void* pContext);
// The current UTC date and time as 12 digits: year (4), month, day, hour, minute (2 each).
void PLATFORM_DATA_FILES___TimeStamp(char* szOut, size_t uiSize);

// Test hooks: writes fail once this many bytes have gone out (negative: never); the stamp is
// this text instead of the clock (null: the clock again).
void PLATFORM_DATA_FILES___FailWritesAfter(long lBytes);
void PLATFORM_DATA_FILES___SetTimeStamp(const char* szStamp);
