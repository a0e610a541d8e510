// The terrain sparks. They emit into the particle pool, which arrives with its own work; the
// switch and the edge are kept now.
#include "gameplay/teren_particles.h"

static bool g_bActive = false;
static int g_iTerenY = -600;

void TerenParticles___Init() {}
void TerenParticles___DeInit() {}
void TerenParticles___StartLightning() { g_bActive = true; }
void TerenParticles___StopLightning() { g_bActive = false; }
void TerenParticles___SetY(int y) { g_iTerenY = y; }
void TerenParticles___Update(double, strGamePlayParameters*) {}
