// The ring of light that circles the screen when a level is won.
#pragma once

void LEVEL_SUCCESS_EFFECT___Init();
void LEVEL_SUCCESS_EFFECT___DeInit();
void LEVEL_SUCCESS_EFFECT___ON();
void LEVEL_SUCCESS_EFFECT___OFF();
void LEVEL_SUCCESS_EFFECT___Update(double dt);
void LEVEL_SUCCESS_EFFECT___Render();
