// The player's profile record and the machine-wide settings. The record is stored on disk
// byte for byte, so its layout (252 bytes, little-endian) must never change.
#pragma once
#include <cstdint>

const int PLAYER_RECORD_VERSION = 13;
const int PLAYER_AWARDS = 30;
const int PLAYER_NAME_SIZE = 17;
const int PLAYER_FILE_NAME_SIZE = 66;

const int GAME_TYPE_ADVENTURE = 0;
const int GAME_TYPE_SURVIVAL = 1;

#pragma pack(push, 1)
struct strPlayer
{
    int32_t iVersion;
    char szName[PLAYER_NAME_SIZE];
    bool bDontShowHelpScreen;
    bool bIntroSeen;
    uint8_t ucPadding1;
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

// The working copy of the active profile, read and written directly by the game.
extern strPlayer Player;
extern strAllPlayersConfig AllPlayersConfig;

// A level starts: its score and time begin at 0.
void PLAYER___InitLevel();
// Points go to the game's and the level's score.
void PLAYER___AddPlayerScore(int iPoints);
// The level's play time in hundredths of a second.
void PLAYER___SetActLevelTime(double dSeconds);
