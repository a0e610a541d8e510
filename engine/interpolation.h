// Small shared helpers of straight-line animation and fading, used by every effect that moves
// something from one point to another or fades a colour, and the one safe way from a computed
// number to a whole pixel, index or count.
#pragma once
#include <cstdint>

// The point at fraction t (clamped to 0..1) from (x1, y1) to (x2, y2); each offset is truncated
// toward zero and kept between 0 and the full distance. Either output may be null.
void GetPointBetweenLinear(int x1, int y1, int x2, int y2, double t, int* pX, int* pY);
// Scales the colour's alpha by f (clamped to 0..1, truncated); red, green and blue stay.
void FadeAlphaValue(uint32_t* pColor, double f);
// t held within 0..1 (not a number: 0).
double rClampUnit(double t);
// The whole part of v held within iMin..iMax: a value beyond either end (or not a number, which
// gives iMin) becomes that end, so no conversion of a wild number can overflow.
int rClampToInt(double v, int iMin, int iMax);
