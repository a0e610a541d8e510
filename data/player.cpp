// Profiles and machine settings. (Loading, saving and the profile table grow here.)
#include "data/player.h"

#include <cmath>
#include <cstring>

strPlayer Player;
strAllPlayersConfig AllPlayersConfig;

void strPlayer::Init()
{
    memset(this, 0, sizeof(*this));
    iVersion = PLAYER_RECORD_VERSION;
    iLives = 2;
    iAdventureLevel = 1;
    iSurvivalLevel = 1;
    iAdventureLevelsUnlocked = 1;
}

void strAllPlayersConfig::Init()
{
    bFullscreen = false;
    iMusicVolume = 100;
    iSoundsVolume = 100;
    szActivePlayerFile[0] = 0;
}

void PLAYER___InitLevel()
{
    Player.iLevelScore = 0;
    Player.iLevelTime = 0;
}

void PLAYER___AddPlayerScore(int iPoints)
{
    Player.iScore += iPoints;
    Player.iLevelScore += iPoints;
}

void PLAYER___SetActLevelTime(double dSeconds)
{
    Player.iLevelTime = static_cast<int32_t>(floor(dSeconds * 100.0));
}
