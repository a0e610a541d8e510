// Special balls: now and then, while the stack is high, one resting ball near the top is marked
// as a bomb (area or whole-row blast) or a stop ball (halts the rising floor for 8 seconds).
// A mark fires when its ball vanishes in a group and expires when it is not used in time.
#pragma once

#include "gameplay/level_state.h"

const double BOMBA_LIFETIME = 9.0;
const double STOPPER_LIFETIME = 10.0;
const double STOP_TIME = 8.0;
const double BOMBA_WARNING = 1.5;         // the warning starts this long before a bomb
const int SPECIAL_REWARD = 25;            // points for setting off either mark
const int BOMBA_AREA = 0;
const int BOMBA_HORIZONTAL = 1;
const int CANDIDATE_MAX_Y = 556;           // a mark is never placed this low on the screen

extern double dTimeLeftToNextBomba;
extern int ile_razy_byla_bomba_na_planszy;
extern double dTimeLeftToNextWstrzymywacz;
extern int ile_razy_byl_wstrzymywacz_na_planszy;
extern bool bWstrzymajRuchKulekIsActive;
extern double dTimeOfZatrzymanyRuchKulek;

// Level start: both countdowns, one of them 3 s longer than the other.
void Init_Kulki_Bomba_i_Wstrzymywacz();
// Bomb countdown, warning, placement and expiry (phase 0).
void Update_Kulki_Bomba();
// Stop countdown, placement, expiry and the 8-second halt (phase 0).
void Update_Kulki_ZatrzymajRuch();
// A bomb ball of a group goes off (the blast itself is the match search's).
void WybuchBomby_START(int slot);
// A stop ball vanished: the floor halts for 8 seconds.
void ZatrzymajRuchKulek_START(int slot);
