// The pendulum's swish: it starts a moment after each turn of the bob, and its pitch and
// loudness follow the bob's speed and the rope's length.
#pragma once

#include "gameplay/rodedize_physics.h"

struct strSound;

void WAHADLO_SOUND___Init();
void WAHADLO_SOUND___DeInit();
// A new level: no swish chosen, none armed.
void WAHADLO_SOUND___StartLevel();
void WAHADLO_SOUND___Update(strWahadlo* p, double dt);

// 0 swings left to right, 1 right to left.
strSound* WAHADLO_SOUND___GetSound(int i);
