// Sparks crackling along the top edge of the terrain strip while a level is played.
#pragma once

#include "gameplay/rodedize_gameplay.h"

void TerenParticles___Init();
void TerenParticles___DeInit();
void TerenParticles___StartLightning();
void TerenParticles___StopLightning();
// The terrain's top edge, where the sparks start.
void TerenParticles___SetY(int y);
void TerenParticles___Update(double dt, strGamePlayParameters* pParams);
