// The terrain strip breaking into bricks when a level is won: every visible 46 x 46 cell of the
// strip becomes a brick that flies off sideways and down, spinning.
#pragma once
#include <cstdint>

struct strTexture;

const int BRICK_ROWS = 13;
const int BRICK_COLUMNS = 12;
const int MAX_BRICKS = BRICK_ROWS * BRICK_COLUMNS;

struct strCegielkaTerenu
{
    bool bAktywna;
    int32_t iX, iY;            // top-left corner on screen
    double dVX, dVY;           // px/s
    double dKat;               // radians
    double dPredkoscKatowa;    // radians/s
    void Init();
};

extern strCegielkaTerenu TablicaCegielek[MAX_BRICKS];

// All bricks reset.
void TEREN_CEGIELKI___Init();
// Lays the bricks over the visible part of the strip (columns, its top y, brick size) with
// random velocities.
void TEREN_CEGIELKI___SetParams(int iColumns, int iGroundY, int w, int h);
// Moves the bricks by whole pixels.
void TEREN_CEGIELKI___Update(double dt);
int TEREN_CEGIELKI___ActiveCount();
// Draws every brick as its w x h cell of the strip, spun about its centre.
void TEREN_CEGIELKI___Render(strTexture* pBar, int w, int h);
