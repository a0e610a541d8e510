// The rising floor: how fast it rises (slower as the stack grows, faster with time, fast when
// the well is nearly empty), the pixel-by-pixel rise of every resting, falling and guard ball,
// and survival's exchange of the guard row for a fresh row of balls every 44 pixels.
#pragma once

#include "gameplay/level_state.h"

const double INTENSYWNOSC_SKALA_CZASU = 168.0;  // seconds after which the floor is at full speed
const double INTENSYWNOSC_KONCOWA_SURVIVAL = 0.85;
const double INTENSYWNOSC_KONCOWA_ADVENTURE = 0.9;
const double SZYBKIE_PODNOSZENIE = 0.01;        // seconds per pixel when filling quickly
const double ZMIANA_TEMPA_NA_SEKUNDE = 0.05;    // how fast the current rate follows its target
const double FAZA_STARTOWA = 3.0;               // seconds of the fast start
const int NISKI_STOS_Y = 520;                   // a stack top below this fills quickly
const int WYMIANA_STRAZNIKOW_CO = 44;           // survival: pixels of rise per new row
const int DNO_EKRANU = 600;

// Recomputes the target rate of rise (every update, every phase).
void Update_GamePlay_Intensywnosc();
// Advances the balls' rotation and raises everything by one pixel when due (phase 0).
void Update_Podnies_Poziom();
// Survival: after 44 px of rise the guards become playable balls and a new guard row appears.
void Zamien_Straznikow_Na_Kulki();
// The y of the highest resting ball (and of landed falling balls when asked); 600 if none.
int NajwyzszaKulkaY(bool bZLadujacymiSpadajacymi);
