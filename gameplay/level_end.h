// The end of a level: the tests for losing (a resting ball reaches the top line) and winning
// (no playable ball left), the decision of what follows taken once the moment the level ends
// (LevelEndResult), the end phases with their timings, the empty-column bonus, and the summary
// dialog with the level's records and what the decision opened.
#pragma once

#include "gameplay/level_state.h"

const double BLINK_TEMPO = 0.5;               // phase 1: 2 s of flashing
const double FADING_TEMPO = 1.9;              // phase 2 (adventure): about 0.53 s
const double BRICKS_TEMPO = 0.25;             // phase 4: 4 s of flying bricks
const double WINDOW_TEMPO = 1.0;              // phase 5: the summary's pulsing tint
const int EMPTY_COLUMN_REWARD = 100;
const int EMPTY_COLUMN_Y = 566;               // where the empty-column text rises from
const int SUMMARY_LINES = 9;                  // rows under the summary's title
const int SUMMARY_LENGTH = 160;

// What the summary dialog shows under its title: time, best time, score, best score (label and
// value each) and an optional ninth line; the places the result took in the records.
struct strLevelSummary
{
    char szLines[SUMMARY_LINES][SUMMARY_LENGTH];
    uint32_t dwColours[SUMMARY_LINES];
    int iLines;            // 8, or 9 with the ninth line
    int iTimePlace;        // 1..7, 0 when the time did not enter the records
    int iPointsPlace;
    void Init();
};
extern strLevelSummary LevelSummary;

// End tests in phase 0 and the progress of the end phases (every update).
void Update_GameOver();
// After a group vanished: 100 points for each column emptied on screen while balls remain below.
void Sprawdz_Czy_Mamy_Pusta_Kolumne_Na_Ekranie();
// Loads the level's records, enters this result (saving them when it entered) and fills
// LevelSummary, with the ninth line when LevelEndResult finished the adventure or opened
// the next group of levels (the player record is only read).
void LEVEL_END___PrepareSummary();
// The same, then hands the rows to the summary dialog (nothing without the dialog).
void Set_Level_Summary_DialogBox_Texts();
// The game closes after the level ended but before its summary was made (the bricks of a won
// level, the flashing of a lost survival level): the result enters the records now.
void LEVEL_END___SavePendingSummary();
// Hundredths of a second as "m:ss.hh".
void ConvertFromIntToTime(int iSetne, char* szOut, int iSize);
// The summary dialog's tint in phase 5: between red and white with the coefficient.
uint32_t LEVEL_END___WindowColour(double dCoef);
