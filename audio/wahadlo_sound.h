// The pendulum's swish, whose pitch and loudness follow the bob's speed.
#pragma once

#include "gameplay/rodedize_physics.h"

void WAHADLO_SOUND___Init();
void WAHADLO_SOUND___DeInit();
void WAHADLO_SOUND___StartLevel();
void WAHADLO_SOUND___Update(strWahadlo* p, double dt);
