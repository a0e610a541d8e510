// The terrain strip breaking into bricks.
#include "gameplay/teren_cegielki.h"

#include <cmath>

#include "engine/random.h"
#include "engine/sprite.h"

// One entry per cell of the strip. Entry r * BRICK_COLUMNS + k is row r, column k, and
// TEREN_CEGIELKI___Render reads the source cell back from that index.
strCegielkaTerenu TablicaCegielek[MAX_BRICKS];

namespace {

const int SCREEN_BOTTOM = 600;
const int CENTRE_X = 400;
const double SPEED = 500.0;            // px/s, scaled by 0.5..1
const int SPEED_ROLL = 500;
const double TURN_MIN = 14.0;            // rad/s
const double TURN_RANGE = 5.0;
const int TURN_ROLL = 1000;

double RandomSpeed()
{
    // Computes 500 × (500 + n) / 1000 for n = RANDOM mod 500, which gives 250 to 499.5 px/s. For
    // example, n = 100 gives 300 px/s.
    return SPEED * (SPEED_ROLL + RANDOM___Next() % SPEED_ROLL) / 1000.0;
}

} // namespace

void strCegielkaTerenu::Init()
{
    bAktywna = false;
    iX = iY = 0;
    dVX = dVY = 0.0;
    dKat = 0.0;
    dPredkoscKatowa = 0.0;
}

void TEREN_CEGIELKI___Init()
{
    for (strCegielkaTerenu& c : TablicaCegielek)
        c.Init();
}

void TEREN_CEGIELKI___SetParams(int iColumns, int iGroundY, int w, int h)
{
    // Every brick is reset first, so the cells skipped below end up inactive.
    TEREN_CEGIELKI___Init();
    for (int r = 0; r < BRICK_ROWS; ++r)
        for (int k = 0; k < BRICK_COLUMNS; ++k)
        {
            int y = iGroundY + r * h;
            // Rows starting below y = 600 and columns past the strip's visible width stay
            // inactive.
            if (y > SCREEN_BOTTOM || k >= iColumns)
                continue;
            strCegielkaTerenu& c = TablicaCegielek[r * BRICK_COLUMNS + k];
            c.bAktywna = true;
            // Centres the strip on x = 400. With 12 columns of 46 px, 12 × 46 / 2 = 276, so column
            // 0 starts at x = 124.
            c.iX = k * w + CENTRE_X - iColumns * w / 2;
            c.iY = y;
            c.dVX = RandomSpeed();
            // The sideways direction is a coin flip. dVY is never negated, so every brick falls
            // downward.
            if (RANDOM___Next() & 1)
                c.dVX = -c.dVX;
            c.dVY = RandomSpeed();
            // Gives 14 plus 5 × (n mod 1000) / 1000, so from 14 to just under 19 rad/s, always
            // turning the same way.
            c.dPredkoscKatowa = TURN_MIN + TURN_RANGE * (RANDOM___Next() % TURN_ROLL) / 1000.0;
        }
}

void TEREN_CEGIELKI___Update(double dt)
{
    for (strCegielkaTerenu& c : TablicaCegielek)
    {
        if (!c.bAktywna)
            continue;
        // floor drops the fraction every frame. At 300 px/s, a 0.016 s frame moves 4 px instead of
        // 4.8, and a move of -4.8 becomes -5.
        c.iX += static_cast<int>(std::floor(c.dVX * dt));
        c.iY += static_cast<int>(std::floor(c.dVY * dt));
        c.dKat += c.dPredkoscKatowa * dt;
    }
}

int TEREN_CEGIELKI___ActiveCount()
{
    int n = 0;
    for (const strCegielkaTerenu& c : TablicaCegielek)
        n += c.bAktywna;
    return n;
}

void TEREN_CEGIELKI___Render(strTexture* pBar, int w, int h)
{
    if (!pBar)
        return;
    for (int i = 0; i < MAX_BRICKS; ++i)
    {
        const strCegielkaTerenu& c = TablicaCegielek[i];
        if (!c.bAktywna)
            continue;
        strDrawSpriteParams sp;
        sp.Init();
        sp.pTexture = pBar;
        sp.iX = c.iX;
        sp.iY = c.iY;
        sp.iWidth = w;
        sp.iHeight = h;
        sp.iSrcX = (i % BRICK_COLUMNS) * w;
        sp.iSrcY = (i / BRICK_COLUMNS) * h;
        sp.iSrcWidth = w;
        sp.iSrcHeight = h;
        sp.bTransform = true;
        sp.dAngle = c.dKat;
        // The pivot is the brick's centre, so each brick spins in place as it flies.
        sp.dPivotX = c.iX + w / 2.0;
        sp.dPivotY = c.iY + h / 2.0;
        sp.dXScale = 1.0;
        sp.dYScale = 1.0;
        rDrawSprite(&sp);
    }
}
