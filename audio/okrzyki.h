// Shouts: voices that call out at random intervals while the player is playing, each heard once
// in every round of three, slightly varied in pitch and loudness.
#pragma once

struct strSound;

void OKRZYKI___Init();
void OKRZYKI___DeInit();
// Fresh bag and timer for a level.
void OKRZYKI___StartLevel();
void OKRZYKI___SetActive(bool bActive);
void OKRZYKI___Update(double dt);

const int OKRZYKI_SOUNDS = 3;
strSound* OKRZYKI___GetSound(int i);
