// The column arrows. They emit into the particle pool, which arrives with its own work; the
// sweep's bounds are kept now.
#include "gameplay/prowadnice_particles.h"

#include "engine/graphics_device.h"

static int g_iStartY = GRAPHICS_SCREEN_HEIGHT;
static int g_iGranicaY = 0;

void PROWADNICE_PARTICLES___Init() {}
void PROWADNICE_PARTICLES___DeInit() {}
void PROWADNICE_PARTICLES___Reset() {}

void PROWADNICE_PARTICLES___SetParams(int iStartY, int iGranicaY)
{
    g_iStartY = iStartY > GRAPHICS_SCREEN_HEIGHT ? GRAPHICS_SCREEN_HEIGHT : iStartY;
    g_iGranicaY = iGranicaY;
}

void PROWADNICE_PARTICLES___StartMoving() {}
void PROWADNICE_PARTICLES___Update(double) {}
