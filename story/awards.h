// The thirty award signs uncovered by meeting goals, and the award screen between levels.
#pragma once

void AWARDS___Init();
void AWARDS___DeInit();
// Tests the goals against the player record; true when a sign was just won (sound if bSound).
bool AWARDS___CzyZdobylem(bool bSound);
// The award screen between levels: start it, show it, advance it, hide it.
const int AWARDS_SCREEN_DONE = 1; // AWARDS___Update: the screen is over
void AWARDS___Start(bool bFromMenu);
void AWARDS___StartRender();
int AWARDS___Update(double dt);
void AWARDS___StopRender();
void AWARDS___Render();
