// Generated pictures and colour filters over a texture's system pixels.
#include "ui/generated_textures.h"

#include "engine/texture.h"

#include <cmath>

static const double HALF_PI = M_PI / 2.0;

static int ClampByte(double v)
{
    // Truncates toward zero, then clamps: 254.9 gives 254, 300 gives 255 and -3.2 gives 0.
    int i = (int)v; // truncation toward zero
    return i < 0 ? 0 : (i > 255 ? 255 : i);
}

// Geometry shared by the round generators: centre, radius and the limited distance.
struct strSpotGeometry
{
    int cx, cy, R;
    double Distance(int x, int y) const
    {
        double d = sqrt((double)(x - cx) * (x - cx) + (double)(y - cy) * (y - cy));
        // Capping at R makes every pixel outside the inscribed circle, the corners included, read
        // as lying on its rim.
        return d > R ? R : d;
    }
};

static strSpotGeometry SpotGeometry(const strTexture* t)
{
    strSpotGeometry g;
    g.cx = t->iWidth / 2;
    g.cy = t->iHeight / 2;
    // The smaller half-size keeps the circle inside a non-square texture: 64 x 32 gives centre
    // (32, 16) and R 16.
    g.R = g.cx < g.cy ? g.cx : g.cy;
    return g;
}

// Brightness of the soft spot at distance d: 255 at the centre, 0 at R.
static double SoftSpotValue(double d, int R)
{
    if (R <= 0)
        return 0.0;
    // The sine fall-off drops fast near the centre: d = R/2 gives 255 - 255 sin(pi/4), about 74.7.
    return 255.0 - 255.0 * sin((d * HALF_PI) / R);
}

strTexture* GenerateTexture_Circle(int iWidth, int iHeight)
{
    strTexture* t = rCreateBlankTexture(iWidth, iHeight);
    if (!t)
        return nullptr;
    strSpotGeometry g = SpotGeometry(t);
    for (int y = 0; y < t->iHeight; y++)
        for (int x = 0; x < t->iWidth; x++)
        {
            int v = ClampByte(SoftSpotValue(g.Distance(x, y), g.R));
            t->data[y * t->iWidth + x] = rMakeColor(v, v, v, v);
        }
    return t;
}

strTexture* GenerateTexture_LightCircle(int iWidth, int iHeight)
{
    return GenerateTexture_LightCircleTurned(iWidth, iHeight, 0.0);
}

strTexture* GenerateTexture_LightCircleTurned(int iWidth, int iHeight, double dTurn)
{
    strTexture* t = rCreateBlankTexture(iWidth, iHeight);
    if (!t)
        return nullptr;
    strSpotGeometry g = SpotGeometry(t);
    for (int y = 0; y < t->iHeight; y++)
        for (int x = 0; x < t->iWidth; x++)
        {
            // A sprite turned by dTurn shows at screen angle a what the picture holds at a - dTurn.
            double a = (x == g.cx && y == g.cy) ? 0.0 : atan2((double)(y - g.cy), (double)(x - g.cx)) - dTurn;
            // This falls linearly from 1 at the centre to 0 at R and beyond. A zero radius, which
            // a side under 2 pixels gives, yields 0 everywhere.
            double dFall = g.R > 0 ? (g.R - g.Distance(x, y)) / g.R : 0.0;
            // The rays only modulate between 0.9 and 1.0 and peak LIGHT_CIRCLE_RAYS times around.
            // At the centre a is 0, so dRays is 0.95 and the pixel is 242.
            double dRays = 0.9 + 0.1 * (1.0 + sin(LIGHT_CIRCLE_RAYS * a)) / 2.0;
            int v = ClampByte(dFall * dRays * 255.0);
            t->data[y * t->iWidth + x] = rMakeColor(v, v, v, v);
        }
    return t;
}

strTexture* GenerateTexture_CircleWithBoundary(int iWidth, int iHeight, int iBoundary)
{
    strTexture* t = rCreateBlankTexture(iWidth, iHeight);
    if (!t)
        return nullptr;
    // Clamped so that the divisor below, 256 - iBoundary, stays at least 1.
    iBoundary = iBoundary < 0 ? 0 : (iBoundary > 255 ? 255 : iBoundary);
    strSpotGeometry g = SpotGeometry(t);
    for (int y = 0; y < t->iHeight; y++)
        for (int x = 0; x < t->iWidth; x++)
        {
            int v = ClampByte(SoftSpotValue(g.Distance(x, y), g.R));
            int iAbove = v - iBoundary > 0 ? v - iBoundary : 0;
            // Rescales what lies above the boundary to the full byte. With boundary 128,
            // brightness 192 gives 128 and 255 gives 254, while anything at or under 128 gives 0,
            // which shrinks and sharpens the core.
            int a = ClampByte((double)iAbove * 256.0 / (256.0 - iBoundary));
            t->data[y * t->iWidth + x] = rMakeColor(a, v, v, v);
        }
    return t;
}

strTexture* GenerateTexture_Szachownica2Circle(int iSize, int iSegments, int iRingRadius, int iSpotRadius)
{
    strTexture* t = rCreateBlankTexture(iSize, iSize);
    if (!t)
        return nullptr;
    // At least one segment, since iSegments divides the angle below.
    if (iSegments < 1)
        iSegments = 1;
    const int c = iSize / 2;
    for (int y = 0; y < iSize; y++)
        for (int x = 0; x < iSize; x++)
        {
            uint32_t& px = t->data[y * iSize + x];
            if (x == c && y == c)
            {
                // The exact centre pixel is all zero, its top byte included.
                px = 0;
                continue;
            }
            double a = atan2((double)(y - c), (double)(x - c)) + M_PI;
            // Shifting atan2 by pi gives 0..2 pi, which is cut into equal segments. With 4
            // segments, a in [0, pi/2) is segment 0, and its spot centre below lies at angle -3
            // pi/4.
            int k = (int)(iSegments * a / (2.0 * M_PI));
            if (k >= iSegments)
                k = iSegments - 1; // a = 2 pi exactly belongs to the last segment
            double dCentreAngle = (k + 0.5) * 2.0 * M_PI / iSegments - M_PI;
            double sx = c + iRingRadius * cos(dCentreAngle), sy = c + iRingRadius * sin(dCentreAngle);
            double e = sqrt((x - sx) * (x - sx) + (y - sy) * (y - sy));
            // Each pixel is judged only against its own segment's spot, so a spot wider than its
            // segment ends at the segment's edges. Alpha is 255 at the spot centre and 0 from
            // iSpotRadius out; a non-positive radius leaves every pixel at alpha 0.
            int iAlpha = iSpotRadius > 0 ? ClampByte((iSpotRadius - e) * 255.0 / iSpotRadius) : 0;
            px = ((uint32_t)iAlpha << 24) | 0x00FFFFFFu;
        }
    return t;
}

static int ChannelOf(uint32_t c, int iShift)
{
    return (int)((c >> iShift) & 0xFF);
}

void rColorizeTexture(strTexture* t, uint32_t c0, uint32_t c1, uint32_t c2, uint32_t c3)
{
    if (!t || !t->data)
        return;
    const uint32_t stops[4] = {c0, c1, c2, c3};
    // The count is 64-bit so that width times height cannot overflow it.
    int64_t n = (int64_t)t->iWidth * t->iHeight;
    for (int64_t i = 0; i < n; i++)
    {
        uint32_t px = t->data[i];
        double L = (ChannelOf(px, 16) + ChannelOf(px, 8) + ChannelOf(px, 0)) / 765.0;
        int iThird = L < 1.0 / 3.0 ? 0 : (L < 2.0 / 3.0 ? 1 : 2);
        // L is the mean of the three colour channels in 0..1. Its third picks a pair of stops and
        // f the place between them. L = 0.5 gives the middle third at f = 0.5, halfway from c1 to
        // c2; L = 1 gives c3.
        double f = 3.0 * (L - iThird / 3.0);
        uint32_t from = stops[iThird], to = stops[iThird + 1];
        // The pixel's top byte is kept, and the stops' top bytes are never read.
        uint32_t out = px & 0xFF000000u;
        for (int iShift = 0; iShift <= 16; iShift += 8)
        {
            double v = ChannelOf(from, iShift) + (ChannelOf(to, iShift) - ChannelOf(from, iShift)) * f;
            out |= (uint32_t)ClampByte(v) << iShift;
        }
        t->data[i] = out;
    }
}

// The mask pixel under dest (x, y); false where the mask does not reach (dest stays as it is
// there, which white would almost but not exactly do: the factor's divisor is 768).
static bool MaskPixelAt(const strTexture* pMask, int mx, int my, bool bTile, uint32_t* pOut)
{
    if (bTile)
    {
        // C++ % keeps the sign, so a coordinate left of or above the mask stays negative even when
        // tiling, and the check below rejects it.
        mx %= pMask->iWidth;
        my %= pMask->iHeight;
    }
    if (mx < 0 || my < 0 || mx >= pMask->iWidth || my >= pMask->iHeight)
        return false;
    *pOut = pMask->data[my * pMask->iWidth + mx];
    return true;
}

void rDarkOneTextureWithAnother(strTexture* pDest, const strTexture* pMask, int iOffsetX, int iOffsetY, bool bTile,
                                double dStrength)
{
    if (!pDest || !pDest->data || !pMask || !pMask->data)
        return;
    dStrength = dStrength < 0.0 ? 0.0 : (dStrength > 1.0 ? 1.0 : dStrength);
    for (int y = 0; y < pDest->iHeight; y++)
        for (int x = 0; x < pDest->iWidth; x++)
        {
            uint32_t m = 0;
            // The mask's origin sits at (iOffsetX, iOffsetY) in dest.
            if (!MaskPixelAt(pMask, x - iOffsetX, y - iOffsetY, bTile, &m))
                continue;
            // With strength s, the factor runs from 1 - s under a black mask to nearly 1 under
            // white. For example, s = 0.5 gives 0.5 for black and 0.5 + 0.5 * 765/768, about
            // 0.998, for white; s = 0 leaves dest unchanged.
            double dFactor = (1.0 - dStrength) + dStrength * (ChannelOf(m, 16) + ChannelOf(m, 8) + ChannelOf(m, 0)) / 768.0;
            uint32_t& px = pDest->data[y * pDest->iWidth + x];
            // Only the three colour channels are scaled, and the top byte is kept.
            uint32_t out = px & 0xFF000000u;
            for (int iShift = 0; iShift <= 16; iShift += 8)
                out |= (uint32_t)ClampByte(ChannelOf(px, iShift) * dFactor) << iShift;
            px = out;
        }
}
