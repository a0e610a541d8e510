// The particle pool every effect emits into.
#pragma once

void ParticleSystem___Init();
void ParticleSystem___DeInit();
void ParticleSystem___Update();
void ParticleSystem___Render();
// Stops (or restarts) every live particle where it is: menus, game over, saving.
void PARTICLE_SYSTEM___FreezeAll();
void PARTICLE_SYSTEM___UnFreezeAll();
