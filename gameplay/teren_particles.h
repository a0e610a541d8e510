// Sparks crackling along the top edge of the terrain strip while a level is played: a row of
// 100 across the well every 0.2 s. The module only emits into the particle pool.
#pragma once

struct strGamePlayParameters;

const int TEREN_PARTICLES_SAVE_BYTES = 13;

void TerenParticles___Init();
void TerenParticles___DeInit();
void TerenParticles___StartLightning();
void TerenParticles___StopLightning();
// The terrain's top edge, where the sparks start.
void TerenParticles___SetY(int y);
// Emits along the well between the parameters' left and right edges (nothing without them).
void TerenParticles___Update(double dt, strGamePlayParameters* pParams);
// The module's block of the save game (mode 0 writes, 1 reads); false for a broken block.
bool TEREN_PARTICLES___SaveGame(int iMode, char* pBuffer, int* piPosition, int iCapacity);
