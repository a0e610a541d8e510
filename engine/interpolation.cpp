// Straight-line points and alpha fading.
#include "engine/interpolation.h"

double rClampUnit(double t)
{
    return t > 0.0 ? (t < 1.0 ? t : 1.0) : 0.0;
}

// The truncated share of a distance, kept between 0 and the distance (either sign).
static int PartOfDistance(int iDistance, double t)
{
    // With a distance of -10 and t 0.35 the product -3.5 truncates toward zero to -3, so the point
    // falls short of the exact position, never past it.
    int i = (int)(iDistance * t);
    if (iDistance >= 0)
        return i < 0 ? 0 : (i > iDistance ? iDistance : i);
    return i > 0 ? 0 : (i < iDistance ? iDistance : i);
}

void GetPointBetweenLinear(int x1, int y1, int x2, int y2, double t, int* pX, int* pY)
{
    t = rClampUnit(t);
    if (pX)
        *pX = x1 + PartOfDistance(x2 - x1, t);
    if (pY)
        *pY = y1 + PartOfDistance(y2 - y1, t);
}

void FadeAlphaValue(uint32_t* pColor, double f)
{
    if (!pColor)
        return;
    // The top byte is scaled and truncated: alpha 200 with f 0.5 gives 100, and with f 0.999 gives
    // 199; the mask keeps the low 24 bits as they were.
    uint32_t a = (uint32_t)((*pColor >> 24) * rClampUnit(f));
    *pColor = (a << 24) | (*pColor & 0x00FFFFFFu);
}

int rClampToInt(double v, int iMin, int iMax)
{
    // The test is written negated because a NaN fails every comparison and so lands on iMin; v 3.7
    // within 0..10 truncates to 3.
    if (!(v > iMin))
        return iMin;
    if (v >= iMax)
        return iMax;
    return static_cast<int>(v);
}
