// The rising floor: how fast it rises (slower as the stack grows, faster with time, fast when
// the well is nearly empty), the pixel-by-pixel rise of every resting, falling and guard ball,
// and survival's exchange of the guard row for a fresh row of balls every 44 pixels.
#pragma once

#include "gameplay/level_state.h"

const double INTENSITY_TIME_SCALE = 168.0;  // seconds after which the floor is at full speed
const double FINAL_INTENSITY_SURVIVAL = 0.85;
const double FINAL_INTENSITY_ADVENTURE = 0.9;
const double FAST_RAISING = 0.01;               // seconds per pixel when filling quickly
const double TEMPO_CHANGE_PER_SECOND = 0.05;    // how fast the current rate follows its target
const double PHASE_STARTING = 3.0;              // seconds of the fast start
const int LOW_STACK_Y = 520;                    // a stack top below this fills quickly
const int SENTINEL_SWAP_EVERY = 44;             // survival: pixels of rise per new row
const int SCREEN_BOTTOM = 600;

// Recomputes the target rate of rise (every update, every phase).
void Update_GamePlay_Intensywnosc();
// Advances the balls' rotation and raises everything by one pixel when due (phase 0).
void Update_Podnies_Poziom();
// Survival: after 44 px of rise the guards become playable balls and a new guard row appears.
void Swap_Sentinels_For_Balls();
// The y of the highest resting ball (and of landed falling balls when asked); 600 if none.
int HighestBallY(bool bWithLandingAndFalling);
