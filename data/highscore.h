// The seven best scores and seven best times of every level, one small protected file per level
// in the data folder ("hs%06d.dat"), with the installed default tables and, failing those,
// built-in defaults when none is stored.
#pragma once
#include <cstdint>

const int HIGHSCORE_ENTRIES = 7;
const int HIGHSCORE_NAME = 16;
const int HIGHSCORE_KEY_ENDLESS = 10000;   // survival level k has key 10000 + k

struct strHighScoreElement
{
    int32_t iLevelKey;
    char tScoreNames[HIGHSCORE_ENTRIES][HIGHSCORE_NAME];
    int32_t tScores[HIGHSCORE_ENTRIES];
    char tTimeNames[HIGHSCORE_ENTRIES][HIGHSCORE_NAME];
    int32_t tTimes[HIGHSCORE_ENTRIES];
    uint32_t uiCRC;
    // The built-in table: made-up names, scores 350..290, times 120.00..119.70 s.
    void Init();
};
static_assert(sizeof(strHighScoreElement) == 288, "a high-score file is 288 bytes");

// Replaces the (already initialised) table with the stored one when it is present and valid:
// the data folder's file, else the installed default in "hs1" (adventure) or "hs2" (survival)
// beside the program.
void HIGHSCORE___LoadHighScore(int key, strHighScoreElement* table);
// Stores the table under the key in the data folder; false when the old file had to stay.
bool HIGHSCORE___SaveHighScore(int key, strHighScoreElement* table);
// Writes the protected table under the key to a path of the caller's (the default-table tool).
bool HIGHSCORE___WriteTable(const char* szPath, int key, const strHighScoreElement* table);
// Puts a result into one of the lists (bigger or smaller is better); its place 1..7, or 0 when
// it does not enter (a tie with an entry goes after it).
int HIGHSCORE___Insert(int32_t* tValues, char (*tNames)[HIGHSCORE_NAME], int iValue, bool bGreaterBetter,
                      const char* szName);
