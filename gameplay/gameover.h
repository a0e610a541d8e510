// The top line of the well (the danger line), drawn just above iLiniaY across the well.
#pragma once

void GAMEOVER___Init();
void GAMEOVER___DeInit();
// Forgets the last level's line.
void GAMEOVER___Reset();
// The line's height and the well's width for this level.
void GAMEOVER___SetParams(int iLiniaY, int iSzerokoscStudni);
void GAMEOVER___Update(double dt);
void GAMEOVER___Render();
