// The particle pool. Particles arrive with the particle work.
#include "ui/particle_system.h"

void ParticleSystem___Init() {}
void ParticleSystem___DeInit() {}
void ParticleSystem___Update() {}
void ParticleSystem___Render() {}
void PARTICLE_SYSTEM___FreezeAll() {}
void PARTICLE_SYSTEM___UnFreezeAll() {}
