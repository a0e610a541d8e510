// Screen shake: while on, every sprite of the frame is moved by a small random offset that
// changes every 15 ms.
#pragma once

void SHAKE_SCREEN___Init();
void SHAKE_SCREEN___DeInit();
void SHAKE_SCREEN___ON();
// Stops the shake and puts the picture back in place.
void SHAKE_SCREEN___OFF();
void SHAKE_SCREEN___Update(double dt);
// The offset in pixels now (for tests).
void SHAKE_SCREEN___GetOffset(int* pX, int* pY);
