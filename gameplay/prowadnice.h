// The columns of the well: where they stand, how the well is filled at the start of a level,
// the glide of a dropped ball into its column, how falling balls move and land, and the marker
// of the column the ball will fall into.
#pragma once

#include "gameplay/level_state.h"

const double SPEED_AFTER_PENDULUM = 920.0; // a dropped ball until its first landing, px/s
const double FALL_SPEED = 320.0;           // every other falling ball, px/s
const int MAX_KULEK_AT_START = 280;        // at least 50 slots stay free for play
const int PROWADNICE_FIRST_ROW_Y = 600; // the starting balls begin just below the screen

extern int Prowadnice[MAX_GUIDES];
extern int iNumProwadnic;
extern int iMouseOverProwadnica;           // column nearest to the cursor or bob, -1 before
extern int kolejnosc_przetwarzania[MAX_KULEK];

// Clears the columns and makes the marker texture.
void PROWADNICE___Init();
// Places the columns centred on x 400 and fills the well with the starting balls and guards.
void PROWADNICE___UstawKulkiNaProwadnicach(int iIlosc, int iGap, int iBallsPerGuide);
// The same for the level in GamePlayParams: its columns and starting balls per column.
void PROWADNICE___FillWellForLevel();
// The y of the guard row that level's well starts with: nothing of the level ever lies lower
// (the floor only rises).
int PROWADNICE___StartGuardRowY();
// The column under the cursor or bob, and the glide of falling balls into their centre lines.
void PROWADNICE___Update();
// The x the player aims at on a mouse level: the pointer, or the column the keys or pad chose.
int PROWADNICE___CelX();
void PROWADNICE___Render();
void PROWADNICE___DeInit();

// True for 0 <= c < iNumProwadnic.
bool PROWADNICE___Valid(int c);
// Column whose centre is nearest to x (first wins a tie), -1 when there are none.
int PROWADNICE___Nearest(double x);
// Moves one falling ball down by n pixels, landing it on what lies below.
void Update_Kulka_Ruch_Po_Y(strKulka* b, int n);
// A resting ball with a gap beneath it starts to fall, with everything resting above it.
void Update_Kulka_Odpoczynek(strKulka* b);
// Update_Kulka_Odpoczynek for every resting ball, in slot order.
void PROWADNICE___RestCheck();
// Orders slot numbers by iY, largest first (selection sort); refuses more than MAX_KULEK.
void Sortuj_Kulki_Wzgledem_Ygrek(int* order, int n);
// Fills kolejnosc_przetwarzania with the balls the slow pass moves (falling after their first
// landing), lowest on screen first; returns how many.
int PROWADNICE___FallOrder();
// Both fall passes of one update; reports which of them landed a ball.
void PROWADNICE___Falling(double dt, bool* pFastCollision, bool* pSlowCollision);
