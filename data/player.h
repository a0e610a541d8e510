// Player profiles and the machine-wide settings: the table of up to 100 profiles found in the
// data folder, the active player and its working record `Player`, and the three small
// configuration files. The record is stored on disk byte for byte (after the checksum and the
// scrambling pass), so its layout (252 bytes, little-endian) must never change.
#pragma once
#include <cstdint>

const int PLAYER_RECORD_VERSION = 13;
const int PLAYER_AWARDS = 30;
const int PLAYER_NAME_SIZE = 17;
const int PLAYER_FILE_NAME_SIZE = 66;

const int PLAYER_MAX_PROFILES = 100;
const int PLAYER_NAME_CHARS = 16;
const int PLAYER_MAX_VOLUME = 100;
const int PLAYER_AWARD_NEW = 2; // highest award state: won in the level just finished

const int GAME_TYPE_ADVENTURE = 0;
const int GAME_TYPE_SURVIVAL = 1;

#pragma pack(push, 1)
struct strPlayer
{
    int32_t iVersion;
    char szName[PLAYER_NAME_SIZE];
    bool bDontShowHelpScreen;
    bool bIntroSeen;
    bool bColourBlindMode; // a symbol on every ball; profiles from before it was offered hold 0 here
    int32_t iLives;
    int32_t iScore;
    int32_t tAwards[PLAYER_AWARDS];
    int32_t ktora_muzysia;
    int32_t iLevelScore;
    int32_t iLevelTime;
    int32_t iGameType;
    int32_t iAdventureLevel;
    int32_t iSurvivalLevel;
    int32_t iAdventureLevelsUnlocked;
    bool bContinueFromSave;
    char szFileName[PLAYER_FILE_NAME_SIZE];
    uint8_t ucPadding2;
    uint32_t uiCRC;
    void Init();
};
#pragma pack(pop)
static_assert(sizeof(strPlayer) == 252, "the profile file layout is 252 bytes");

struct strAllPlayersConfig
{
    bool bFullscreen;
    int32_t iMusicVolume;
    int32_t iSoundsVolume;
    char szActivePlayerFile[PLAYER_FILE_NAME_SIZE];
    void Init();
};

// What the start did about a profile file that failed its checks, for the menu to tell the player.
const int PLAYER_NOTICE_RESTORED = 1;  // restored from its backup; szName is the player's name
const int PLAYER_NOTICE_SET_ASIDE = 2; // no good backup: set aside; szName is what its file name tells
struct strProfileNotice
{
    int32_t iKind;
    char szName[PLAYER_FILE_NAME_SIZE];
    char szFile[PLAYER_FILE_NAME_SIZE + 16]; // the profile file, or the name it was set aside under
    void Init();
};

// The working copy of the active profile, read and written directly by the game.
extern strPlayer Player;
extern strAllPlayersConfig AllPlayersConfig;
// The loaded profiles (null = free slot) and the index of the active one (-1 = none).
extern strPlayer* PlayersTab[PLAYER_MAX_PROFILES];
extern int iActivePlayer;

// Defaults, the configuration files, every profile of the data folder, the active player.
void PLAYER___InitProfiles();
// Writes the configuration and frees every profile (store `Player` first).
void PLAYER___DeInitProfiles();
// The three configuration files; a missing file keeps the default. Save: false when a file
// could not be written.
void PLAYER___LoadAllPlayersConfig();
bool PLAYER___SaveAllPlayersConfig();
// Every profile file of the data folder into the table / every profile of the table to disk.
// A file that fails its checks is restored from its backup ("<file>.bak", written with every
// save) or, without a good backup, renamed "<file>.damaged" together with its backup and save
// games; either leaves a notice.
void PLAYER___LoadPlayers();
bool PLAYER___SavePlayers();
// Takes the oldest notice the start left; false when none is left.
bool PLAYER___TakeNotice(strProfileNotice* pOut);
// Reads and verifies one profile (file name within the data folder); false leaves defaults.
bool PLAYER___LoadPlayer(strPlayer* p, const char* szFileName);
// Writes the profile to its own file and then its backup twin; false when nothing was written
// (the old file stays).
// `Player` is never written while no profile is active.
bool PLAYER___SavePlayer(strPlayer* p);
// A new default profile with a fresh file name (not in the table, not on disk yet; the caller
// owns it and frees it with PLAYER___FreePlayer unless PLAYER___AddPlayer takes it).
strPlayer* PLAYER___CreateNewPlayer();
void PLAYER___FreePlayer(strPlayer** pp);
// Characters a name may hold, as bytes of the code page: the letters of the code page (its
// fonts draw every one), digits, the space and '-'.
bool PLAYER___IsNameCharacter(int iCodePage, int c);
// A typed character as a name character of the code page: its byte; for a Latin letter the code
// page lacks, its plain letter (Z for Z with a dot in the western code page); 0 when a name
// cannot hold it.
int PLAYER___TypedNameCharacter(int iCodePage, uint32_t uUnicode);
// Sets the name, a new file name (the name's letters in plain a..z; never one that another
// profile or file already has), moves the save games to it and honours the special names.
// The old profile file is neither deleted nor written here.
void PLAYER___UpdatePlayerName(strPlayer* p, const char* szName);
// Stores the old active profile and activates slot i (outside 0..99: none active).
void PLAYER___ChangeActivePlayer(int i);
// Deletes the profile's file / both of its save games; false when a file stays on disk.
bool PLAYER___DeletePlayerFile(strPlayer* p);
bool PLAYER___DeleteSaveFiles(strPlayer* p);

// Operations of the player list, each complete on disk and in the table:
// a new profile with this name is written and takes the first free slot; its index, or -1.
int PLAYER___AddPlayer(const char* szName);
// Renames slot i: the new file is written first, the save games moved, and only then the old
// file removed. The active profile keeps its current progress. False: nothing changed.
bool PLAYER___RenamePlayer(int i, const char* szName);
// Removes slot i with its files; later slots move down and the active index follows. Deleting
// the active profile leaves none active. False when the slot is empty or a file stayed.
bool PLAYER___DeletePlayer(int i);
// Number of used slots (they are always the first ones).
int PLAYER___CountPlayers();

// The profile's block of a save game: iLives, iScore, iLevelScore, iLevelTime.
void PLAYER___SaveGame(strPlayer* p, int mode, char* buffer, int* position, int capacity);

// A level starts: its score and time begin at 0.
void PLAYER___InitLevel();
// Points go to the game's and the level's score.
void PLAYER___AddPlayerScore(int iPoints);
// The level's play time in hundredths of a second.
void PLAYER___SetActLevelTime(double dSeconds);
