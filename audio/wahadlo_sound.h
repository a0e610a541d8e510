// The pendulum's swish: it starts a moment after each turn of the bob, and its pitch and
// loudness follow the bob's speed and the rope's length.
#pragma once

struct strSound;

void WAHADLO_SOUND___Init();
void WAHADLO_SOUND___DeInit();
// A new level: no swish chosen, none armed.
void WAHADLO_SOUND___StartLevel();
// One frame of play: dBobSpeed is the bob's signed speed along its arc (its sign tells the
// swing's direction), dRopeLength the rope's length.
void WAHADLO_SOUND___Update(double dBobSpeed, double dRopeLength, double dt);

// 0 swings left to right, 1 right to left.
strSound* WAHADLO_SOUND___GetSound(int i);
