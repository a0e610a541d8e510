// The terrain strip breaking into bricks when a level is won: every visible 46 x 46 cell of the
// strip becomes a brick that flies off sideways and down, spinning.
#pragma once
#include <cstdint>

struct strTexture;

const int CEGIELKI_WIERSZY = 13;
const int CEGIELKI_KOLUMN = 12;
const int MAX_CEGIELEK = CEGIELKI_WIERSZY * CEGIELKI_KOLUMN;

struct strCegielkaTerenu
{
    bool bAktywna;
    int32_t iX, iY;            // top-left corner on screen
    double dVX, dVY;           // px/s
    double dKat;               // radians
    double dPredkoscKatowa;    // radians/s
    void Init();
};

extern strCegielkaTerenu TablicaCegielek[MAX_CEGIELEK];

// All bricks reset.
void TEREN_CEGIELKI___Init();
// Lays the bricks over the visible part of the strip (columns, its top y, brick size) with
// random velocities.
void TEREN_CEGIELKI___SetParams(int iKolumn, int iTerenY, int w, int h);
// Moves the bricks by whole pixels.
void TEREN_CEGIELKI___Update(double dt);
int TEREN_CEGIELKI___IleAktywnych();
// Draws every brick as its w x h cell of the strip, spun about its centre.
void TEREN_CEGIELKI___Render(strTexture* pPasek, int w, int h);
