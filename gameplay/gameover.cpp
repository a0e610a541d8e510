// The top line of the well. Its picture arrives with the gameplay picture; it keeps its place.
#include "gameplay/gameover.h"

static int g_iLiniaY = 0;
static int g_iSzerokosc = 0;

void GAMEOVER___Init() {}
void GAMEOVER___DeInit() {}

void GAMEOVER___Reset()
{
    g_iLiniaY = 0;
    g_iSzerokosc = 0;
}

void GAMEOVER___SetParams(int iLiniaY, int iSzerokoscStudni)
{
    g_iLiniaY = iLiniaY;
    g_iSzerokosc = iSzerokoscStudni;
}

void GAMEOVER___Update(double) {}
void GAMEOVER___Render() {}
