// A player's progress through the levels: how many adventure and survival levels there are, the
// groups the adventure levels unlock in, the sign each level carries, and the one decision of
// what follows a finished level. The rules read and change a player record and nothing else:
// the level's end takes the decision once, the summary shows it and the game flow applies it.
#pragma once

#include "data/player.h"

const int PROGRESS_ADVENTURE_LEVELS = 117;
const int PROGRESS_SURVIVAL_LEVELS = 12;
const int PROGRESS_LEVELS_PER_UNLOCK = 4; // levels unlock in groups: 1, 5, 9, ..., 117

// The signs: 0..17 for adventure levels, 18..29 for five minutes in a survival level.
const int AWARDS_COUNT = PLAYER_AWARDS;
const int AWARDS_FIRST_SURVIVAL_SIGN = 18;
const int AWARDS_SURVIVAL_TIME = 30000; // hundredths of a second a survival level must last

// Sign states in the profile.
const int AWARD_HIDDEN = 0;
const int AWARD_UNCOVERED = 1;
const int AWARD_JUST_WON = PLAYER_AWARD_NEW;

const int PROGRESS_NO_SIGN = -1;

// What follows a finished level.
struct strLevelEndResult
{
    bool bWon;
    // The progress is stored the moment the level ends (a won adventure level, every survival
    // level: the award panel or the goddess follows); a lost adventure level only costs a life,
    // stored when the next level or the menu takes over.
    bool bStoredAtOnce;
    int iSign;                // the hidden sign the level wins, PROGRESS_NO_SIGN for none
    bool bLastLevelFinished;  // the adventure's last level was won
    bool bGroupUnlocked;      // the next group of levels opened
    int iLivesLost;           // 1 for a lost level
    int iAdventureLevel;      // the adventure level the record goes on with
    int iAdventureLevelsUnlocked;
    bool bNextLevelFollows;   // the next level starts at once; false: the main menu follows
    void Init();
};

// The level a sign's goal names: an adventure level for signs 0..17, a survival level for
// 18..29; 0 for an index out of range.
int PROGRESS___SignGoalLevel(int iSign);
bool PROGRESS___IsSurvivalSign(int iSign);
// The sign the record's level carries once it is finished (a survival level: once it lasted
// five minutes), PROGRESS_NO_SIGN for none. A survival level out of range wins nothing and is
// logged when bReport (once per level end is enough).
int PROGRESS___SignForLevel(const strPlayer* p, bool bReport);
// Every just-won sign of the record turns uncovered.
void PROGRESS___UncoverJustWon(strPlayer* p);

// The decision after the record's level was won or lost; null decides nothing (the main menu).
strLevelEndResult PROGRESS___DecideLevelEnd(const strPlayer* p, bool bWon);
// The record as it stands once the finished level has been played out: the won sign and every
// just-won one uncovered, the life lost, the next level and the unlocked levels.
void PROGRESS___ApplyLevelEnd(strPlayer* p, const strLevelEndResult* r);
