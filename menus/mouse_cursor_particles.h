// Sparkles left behind the mouse pointer while the main menu runs: at most one per 0.016 s and
// only while the mouse moves.
#pragma once

void MOUSE_CURSOR_PARTICLES___Init();
void MOUSE_CURSOR_PARTICLES___DeInit();
void MOUSE_CURSOR_PARTICLES___Update(double dt);
