// The ring of light that circles the screen when a level is won: two bright particles every
// 0.025 s on opposite points of an ellipse around the screen's centre.
#pragma once

void LEVEL_SUCCESS_EFFECT___Init();
void LEVEL_SUCCESS_EFFECT___DeInit();
// Starts the ring at angle 0.
void LEVEL_SUCCESS_EFFECT___ON();
void LEVEL_SUCCESS_EFFECT___OFF();
void LEVEL_SUCCESS_EFFECT___Update(double dt);
// The pool draws the particles; nothing of its own.
void LEVEL_SUCCESS_EFFECT___Render();
bool LEVEL_SUCCESS_EFFECT___IsActive();
// The ring's current angle, radians 0..2 pi.
double LEVEL_SUCCESS_EFFECT___Angle();
