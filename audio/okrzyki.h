// Shouts: voices that call out at random intervals while the player is playing.
#pragma once

void OKRZYKI___Init();
void OKRZYKI___DeInit();
// Fresh bag and timer for a level.
void OKRZYKI___StartLevel();
void OKRZYKI___SetActive(bool bActive);
void OKRZYKI___Update(double dt);
