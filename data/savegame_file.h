// A save game as a file beside its profile, below the profiles and the save container: its name
// (".sv1" adventure, ".sv2" survival in place of the profile's ".dat"), the 78-byte header
// (version, its own name, the level, a checksum over the whole file, which is then scrambled),
// reading and checking one, moving a profile's saves to the profile's new name, and the copy
// routine every module's block passes its bytes through. It knows no player record: the
// callers hand it the profile's file name, so the profiles and the container both stand on it.
#pragma once

const int SAVEGAME_SAVE = 0;      // copy the fields into the buffer
const int SAVEGAME_READ = 1;      // copy them back out
const int SAVEGAME_BUFFER = 1000000;
const int SAVEGAME_VERSION = 12;
// The header's name field; a save's name is as long as its profile's, so a profile file name
// that fits the player record fits here.
const int SAVEGAME_NAME = 66;
const int SAVEGAME_HEADER = 78; // version, own name, level, checksum
const int SAVEGAME_SLOT_ADVENTURE = 1;
const int SAVEGAME_SLOT_SURVIVAL = 2;

// Copies size bytes between a field and the buffer at *position (mode 0: into the buffer,
// mode 1: out of it) and advances *position; a block that does not fit is refused and logged.
void KopiujDaneSaveGame(int mode, char* data, int size, char* buffer, int* position, int capacity);
// Forgets a refusal of the copy routine (before a walk over the blocks); whether one happened since.
void SAVEGAME_FILE___ClearRefusal();
bool SAVEGAME_FILE___Refused();

// Save file name of a profile file name for slot 1 (adventure) or 2 (survival); false when the
// profile name is not "<something>.dat".
bool SAVEGAME___FileName(const char* szProfileFile, int iSlot, char* szOut, int iSize);
// The save's name (SAVEGAME_NAME bytes) and its path in the data folder (ENGINE_PATH_SIZE bytes).
bool SAVEGAME_FILE___NameAndPath(const char* szProfileFile, int iSlot, char* szName, char* szPath);

// A read save file: the bytes, unscrambled (one spare byte after them, as the copy rule never
// uses the last), and their count; a file read as broken has a count below 0.
struct strSaveFile
{
    char* pData;
    int iSize;
    void Init();
};
// Reads a save file; false (nothing allocated) when it is missing. A file too short for the
// header or too long for the buffer, or one that cannot be read, is read as broken.
bool SAVEGAME_FILE___Read(const char* szPath, strSaveFile* f);
// Frees what the read took.
void SAVEGAME_FILE___Free(strSaveFile* f);
// Checksum, version and the stored name (ASCII case ignored) of a read save.
bool SAVEGAME_FILE___HeaderValid(strSaveFile* f, const char* szName);
// The level its header names (0 for a broken file).
int SAVEGAME_FILE___Level(const strSaveFile* f);
// A new save's header in the first SAVEGAME_HEADER bytes of buf.
void SAVEGAME_FILE___WriteHeader(char* buf, const char* szName, int iLevel);
// Checksum and scrambling over the n bytes of a whole save, ready to be written.
void SAVEGAME_FILE___Protect(char* buf, int n);
// The log lines of a save refused as broken, naming the operation.
void SAVEGAME_FILE___LogBroken(const char* szFunction);

// Moves both saves from the names of szOldFileName (a profile file name) to those of
// szNewFileName; an old save is removed only after the new one was written. False when a save
// was broken or could not be written.
bool SAVEGAME___ChangeFileName(const char* szOldFileName, const char* szNewFileName);
