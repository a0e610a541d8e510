// Matching: the breadth-first search over the well's grid from each ball on the starter list
// (gameplay/zaczynacze: balls that landed for the first time after a drop), and what a group sets off:
// vanishing, points, bombs and stop marks, the empty-column bonus. Balls that fall into new
// places after a group vanished start nothing, so there are no chain reactions.
#pragma once

#include "gameplay/level_state.h"
#include "gameplay/zaczynacze.h"

const int GRID_COLUMNS = 25;          // grid columns (one per well column)
const int GRID_ROWS = 20;             // grid rows of 44 px; centres at 880 or below are outside
const int MAX_KOLEJKI = 500;          // search queue capacity
const int GROUP_MINIMUM = 3;          // balls of one colour that vanish together
const int GROUP_WITH_BONUS = 4;       // from this size a group earns 5n - 15 extra points

extern int TablicaKulek[GRID_ROWS][GRID_COLUMNS]; // slot per cell, -1 empty
extern int Kolejka[MAX_KOLEJKI];
extern int PoczatekKolejki;
extern int KoniecKolejki;

// The search queue keeps what it handed out: after a search entries 0..head-1 are the group.
void Init_Kolejka();
bool CzyKolejkaJestPusta();
// Appends a slot (dropped with a log line when the queue is full).
void DodajNaKoniecKolejki(int slot);
// The next slot to visit, -1 (and a log line) when there is none.
int WezZPoczatkuKolejki();
// Appends the ball in grid cell (x, y) when it is resting or falling, of the colour and not queued yet.
void SprawdzIDodajKulkeDoKolejki(int iKolor, int x, int y);

// Searches from every starter (phase 0 only); found/count report the last group (both optional).
void Sprawdz_Dotykanie_Trojek(bool* found, int* count);
// A resting or falling ball starts to vanish and earns 1 point; anything else is left alone.
void Zanikaj_Kulke(strKulka* k);
