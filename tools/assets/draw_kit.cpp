// Shared drawing helpers of the asset generator (see draw_kit.h).
#include "tools/assets/draw_kit.h"

#include <algorithm>
#include <cmath>

// Seeds of the dither noise (any fixed values; kept apart from the callers' texture seeds).
static const uint32_t DITHER_SEED_A = 0x51ED270Bu, DITHER_SEED_B = 0x2545F491u;
// Colour bleeding into transparent pixels stops after this many rings; the rest gets the mean.
static const int BLEED_PASSES = 12;

// ---------------------------------------------------------------------------------------------
// Pixel access on premultiplied ARGB32 (or A8) surfaces, in floating point 0..1.

struct strPixel
{
    double r, g, b, a; // premultiplied
};

// Start of row y in bytes, using the surface's stride, which can be wider than width × bytes per
// pixel. x and y are not checked here, so callers keep them inside the canvas.
static uint8_t* Row(const strDrawCanvas& canvas, int y)
{
    return cairo_image_surface_get_data(canvas.pSurface) + (size_t)y * cairo_image_surface_get_stride(canvas.pSurface);
}

static strPixel ReadPixel(const strDrawCanvas& canvas, int x, int y)
{
    // An A8 canvas has only coverage; it is returned in every channel, so code that scales r, g
    // and b keeps working on either kind.
    if (canvas.bAlphaOnly)
    {
        double a = Row(canvas, y)[x] / 255.0;
        return {a, a, a, a};
    }
    uint32_t v = ((const uint32_t*)Row(canvas, y))[x];
    return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0, (v >> 24) / 255.0};
}

// Triangular dither of about one level, the same pattern for every call at a pixel.
static double Dither(int x, int y)
{
    // Two uniform hashes summed minus 1 give a triangular value in −1..1, here one 8-bit level at
    // most either way. The pattern depends only on (x, y), so repeated passes dither alike.
    return (DRAW_KIT___Hash01(x, y, DITHER_SEED_A) + DRAW_KIT___Hash01(x, y, DITHER_SEED_B) - 1.0) / 255.0;
}

static uint32_t ToByte(double v)
{
    // Rounds to the nearest level and clamps: 0.5 → floor(128.0) = 128, and −0.1 or 1.3 clamp to 0
    // or 255.
    int i = (int)std::floor(v * 255.0 + 0.5);
    return (uint32_t)std::clamp(i, 0, 255);
}

static void WritePixel(strDrawCanvas& canvas, int x, int y, strPixel p)
{
    // On an ARGB32 canvas the alpha is written undithered, and each colour is capped at that alpha
    // so the premultiplied rule colour ≤ alpha holds after the dither is added. On an A8 canvas
    // the dither goes onto the alpha itself.
    double d = Dither(x, y);
    if (canvas.bAlphaOnly)
    {
        Row(canvas, y)[x] = (uint8_t)ToByte(p.a + d);
        return;
    }
    uint32_t a = ToByte(p.a);
    double dLimit = a / 255.0; // premultiplied colour may not exceed alpha
    uint32_t r = ToByte(std::min(p.r + d, dLimit)), g = ToByte(std::min(p.g + d, dLimit));
    uint32_t b = ToByte(std::min(p.b + d, dLimit));
    ((uint32_t*)Row(canvas, y))[x] = (a << 24) | (r << 16) | (g << 8) | b;
}

// Composites a straight-alpha colour over the pixel.
static void BlendOver(strDrawCanvas& canvas, int x, int y, const strDrawColour& c, double dAlpha)
{
    // Source-over on premultiplied data: the straight colour times a is the source, and the old
    // pixel keeps (1 − a) of itself. Zero or negative alpha leaves the pixel untouched, without
    // dither.
    double a = DRAW_KIT___Clamp01(c.a * dAlpha);
    if (a <= 0.0)
        return;
    strPixel d = ReadPixel(canvas, x, y);
    double k = 1.0 - a;
    WritePixel(canvas, x, y, {c.r * a + d.r * k, c.g * a + d.g * k, c.b * a + d.b * k, a + d.a * k});
}

// Coverage 0..1 of a pixel (alpha of either kind of canvas), 0 outside it. No flush: callers
// flush once before their pixel loop.
static double RawCoverage(const strDrawCanvas& canvas, int x, int y)
{
    // A canvas without a surface, or a pixel off it, reads as uncovered, so a mask smaller than
    // the canvas hides everything beyond its edge.
    if (!canvas.pSurface || x < 0 || y < 0 || x >= canvas.iWidth || y >= canvas.iHeight)
        return 0.0;
    return ReadPixel(canvas, x, y).a;
}

static double MaskAt(const strDrawCanvas* pMask, int x, int y)
{
    // No mask means full coverage everywhere.
    return pMask ? RawCoverage(*pMask, x, y) : 1.0;
}

// Brackets direct pixel work so Cairo's own drawing and ours never overlap.
static void BeginPixels(const strDrawCanvas& canvas, const strDrawCanvas* pMask = nullptr)
{
    // Flushing makes Cairo finish its pending drawing before the bytes are read; EndPixels'
    // mark_dirty makes it drop any cached view after they change. Pixel loops call these two
    // around their work.
    cairo_surface_flush(canvas.pSurface);
    if (pMask && pMask->pSurface)
        cairo_surface_flush(pMask->pSurface);
}

static void EndPixels(const strDrawCanvas& canvas)
{
    cairo_surface_mark_dirty(canvas.pSurface);
}

// ---------------------------------------------------------------------------------------------
// Canvases

bool DRAW_KIT___CreateCanvas(strDrawCanvas& canvas, int iWidth, int iHeight, bool bAlphaOnly)
{
    // Init first, so a refused size or a failed surface leaves the canvas in its empty state. A
    // failed surface is destroyed before Init clears the pointer.
    canvas.Init();
    if (iWidth <= 0 || iHeight <= 0)
        return false;
    canvas.pSurface = cairo_image_surface_create(bAlphaOnly ? CAIRO_FORMAT_A8 : CAIRO_FORMAT_ARGB32, iWidth, iHeight);
    if (cairo_surface_status(canvas.pSurface) != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(canvas.pSurface);
        canvas.Init();
        return false;
    }
    canvas.pCairo = cairo_create(canvas.pSurface);
    canvas.iWidth = iWidth;
    canvas.iHeight = iHeight;
    canvas.bAlphaOnly = bAlphaOnly;
    return true;
}

void DRAW_KIT___DestroyCanvas(strDrawCanvas& canvas)
{
    if (canvas.pCairo)
        cairo_destroy(canvas.pCairo);
    if (canvas.pSurface)
        cairo_surface_destroy(canvas.pSurface);
    canvas.Init();
}

void DRAW_KIT___Clear(strDrawCanvas& canvas, uint32_t uiRgb)
{
    cairo_t* cr = canvas.pCairo;
    cairo_save(cr);
    // SOURCE replaces pixels, alpha included, instead of blending over them. save and restore put
    // back the caller's operator and source.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    DRAW_KIT___SetSourceRgb(cr, uiRgb);
    cairo_paint(cr);
    cairo_restore(cr);
}

void DRAW_KIT___ApplyMask(strDrawCanvas& canvas, const strDrawCanvas& mask)
{
    BeginPixels(canvas, &mask);
    for (int y = 0; y < canvas.iHeight; y++)
        for (int x = 0; x < canvas.iWidth; x++)
        {
            // Every channel is scaled by the mask's coverage, so alpha and premultiplied colour
            // stay consistent. Fully covered pixels are skipped, so they are not dithered again.
            double m = RawCoverage(mask, x, y);
            if (m >= 1.0)
                continue;
            strPixel p = ReadPixel(canvas, x, y);
            WritePixel(canvas, x, y, {p.r * m, p.g * m, p.b * m, p.a * m});
        }
    EndPixels(canvas);
}

// ---------------------------------------------------------------------------------------------
// Colours and numbers

strDrawColour DRAW_KIT___Colour(uint32_t uiRgb, double dAlpha)
{
    // 0xRRGGBB split into 0..1 channels; dAlpha is kept straight, not premultiplied.
    return {((uiRgb >> 16) & 255) / 255.0, ((uiRgb >> 8) & 255) / 255.0, (uiRgb & 255) / 255.0, dAlpha};
}

strDrawColour DRAW_KIT___Mix(const strDrawColour& a, const strDrawColour& b, double t)
{
    // t is not clamped, so values outside 0..1 extrapolate past a or b.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

strDrawColour DRAW_KIT___Shade(const strDrawColour& c, double dFactor)
{
    // Scales only the colour, clamped to 0..1; alpha stays as it was.
    return {DRAW_KIT___Clamp01(c.r * dFactor), DRAW_KIT___Clamp01(c.g * dFactor), DRAW_KIT___Clamp01(c.b * dFactor),
            c.a};
}

void DRAW_KIT___SetSource(cairo_t* cr, const strDrawColour& c)
{
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void DRAW_KIT___SetSourceRgb(cairo_t* cr, uint32_t uiRgb, double dAlpha)
{
    DRAW_KIT___SetSource(cr, DRAW_KIT___Colour(uiRgb, dAlpha));
}

double DRAW_KIT___Clamp01(double v)
{
    return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v);
}

double DRAW_KIT___SmoothStep(double dEdge0, double dEdge1, double v)
{
    // Reversed edges give a falling step, which StoneBlocks uses. With edges 0 and 4, v = 2 gives
    // t = 0.5 and a result of 0.5; equal edges divide by zero.
    double t = DRAW_KIT___Clamp01((v - dEdge0) / (dEdge1 - dEdge0));
    return t * t * (3.0 - 2.0 * t);
}

uint32_t DRAW_KIT___Hash(int x, int y, uint32_t uiSeed)
{
    // Coordinates and seed are mixed into 32 bits by multiply and xor-shift steps with no state,
    // so every texture built on it comes out the same on every run.
    uint32_t h = (uint32_t)x * 0x8DA6B343u ^ (uint32_t)y * 0xD8163841u ^ uiSeed * 0xCB1AB31Fu;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

double DRAW_KIT___Hash01(int x, int y, uint32_t uiSeed)
{
    // The low 24 bits over 2^24 − 1, so both 0 and 1 can be returned.
    return (DRAW_KIT___Hash(x, y, uiSeed) & 0xFFFFFF) / 16777215.0;
}

static int WrapLattice(int i, int iPeriod)
{
    if (iPeriod <= 0)
        return i;
    // A true modulo for negative cells: −1 with period 4 gives −1 % 4 = −1, then 3. A period of 0
    // or less leaves the index unwrapped.
    int m = i % iPeriod;
    return m < 0 ? m + iPeriod : m;
}

// Value noise whose lattice wraps every iPeriodX x iPeriodY cells (0 = no wrap).
static double LatticeNoise(double x, double y, uint32_t uiSeed, int iPeriodX, int iPeriodY)
{
    double fx = std::floor(x), fy = std::floor(y);
    int ix = (int)fx, iy = (int)fy;
    double tx = x - fx, ty = y - fy;
    // Both fractions are faded with 3t² − 2t³, so the slope is zero at each lattice line and cell
    // borders do not show as creases.
    tx = tx * tx * (3.0 - 2.0 * tx);
    ty = ty * ty * (3.0 - 2.0 * ty);
    int x0 = WrapLattice(ix, iPeriodX), x1 = WrapLattice(ix + 1, iPeriodX);
    int y0 = WrapLattice(iy, iPeriodY), y1 = WrapLattice(iy + 1, iPeriodY);
    double a = DRAW_KIT___Hash01(x0, y0, uiSeed), b = DRAW_KIT___Hash01(x1, y0, uiSeed);
    double c = DRAW_KIT___Hash01(x0, y1, uiSeed), d = DRAW_KIT___Hash01(x1, y1, uiSeed);
    // Bilinear blend of the four hashed corners, first along x and then along y, so the result
    // stays within 0..1.
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double DRAW_KIT___ValueNoise(double x, double y, uint32_t uiSeed)
{
    return LatticeNoise(x, y, uiSeed, 0, 0);
}

static double FbmWrapped(double x, double y, int iPeriodX, int iPeriodY, int iOctaves, uint32_t uiSeed)
{
    double dSum = 0.0, dAmp = 1.0, dNorm = 0.0;
    for (int i = 0; i < iOctaves; i++)
    {
        // Each octave gets its own seed, doubles the frequency and halves the weight. Dividing by
        // the weight sum keeps the result in 0..1: three octaves weigh 1, 0.5 and 0.25 over 1.75.
        // Periods double with the coordinates, so every octave wraps at the same input x and y.
        dSum += dAmp * LatticeNoise(x, y, uiSeed + (uint32_t)i * 1013u, iPeriodX, iPeriodY);
        dNorm += dAmp;
        dAmp *= 0.5;
        x *= 2.0;
        y *= 2.0;
        iPeriodX *= 2;
        iPeriodY *= 2;
    }
    return dNorm > 0.0 ? dSum / dNorm : 0.0;
}

double DRAW_KIT___Fbm(double x, double y, int iOctaves, uint32_t uiSeed)
{
    return FbmWrapped(x, y, 0, 0, iOctaves, uiSeed);
}

double DRAW_KIT___TileableFbm(double x, double y, int iPeriodX, int iPeriodY, int iOctaves, uint32_t uiSeed)
{
    // A period is forced to at least 1, because 0 would mean no wrap at all. The result repeats
    // every iPeriodX by iPeriodY units of input.
    return FbmWrapped(x, y, std::max(iPeriodX, 1), std::max(iPeriodY, 1), iOctaves, uiSeed);
}

// ---------------------------------------------------------------------------------------------
// Fills

strDrawColour DRAW_KIT___GradientAt(const strGradientStop* pStops, int iStops, double t)
{
    if (!pStops || iStops <= 0)
        return DRAW_KIT___Colour(0x000000, 0.0);
    // Stops must be in ascending t. Before the first stop the first colour holds, after the last
    // the last colour holds. Two stops at the same t (dSpan 0) jump straight to the later colour.
    if (t <= pStops[0].t)
        return pStops[0].colour;
    for (int i = 1; i < iStops; i++)
        if (t <= pStops[i].t)
        {
            double dSpan = pStops[i].t - pStops[i - 1].t;
            double u = dSpan > 0.0 ? (t - pStops[i - 1].t) / dSpan : 1.0;
            return DRAW_KIT___Mix(pStops[i - 1].colour, pStops[i].colour, u);
        }
    return pStops[iStops - 1].colour;
}

// Blends colourAt(x, y) over every pixel the mask covers (every pixel without a mask).
template <typename ColourFn>
static void PaintMasked(strDrawCanvas& canvas, const strDrawCanvas* pMask, ColourFn colourAt)
{
    // Colours are blended with BlendOver, so colourAt returns straight colours and its alpha is
    // multiplied by the mask's coverage.
    BeginPixels(canvas, pMask);
    for (int y = 0; y < canvas.iHeight; y++)
        for (int x = 0; x < canvas.iWidth; x++)
        {
            double m = MaskAt(pMask, x, y);
            if (m <= 0.0)
                continue;
            BlendOver(canvas, x, y, colourAt(x, y), m);
        }
    EndPixels(canvas);
}

void DRAW_KIT___LinearGradient(strDrawCanvas& canvas, double x0, double y0, double x1, double y1,
                               const strGradientStop* pStops, int iStops, const strDrawCanvas* pMask)
{
    if (!pStops || iStops <= 0)
        return;
    // t is the pixel centre's projection on the axis divided by its squared length: 0 at (x0, y0)
    // and 1 at (x1, y1). When both points are the same, the 1 avoids a division by zero, t is 0
    // everywhere and the first stop fills the area.
    double dx = x1 - x0, dy = y1 - y0, dLen2 = dx * dx + dy * dy;
    if (dLen2 <= 0.0)
        dLen2 = 1.0;
    PaintMasked(canvas, pMask, [&](int x, int y) {
        double t = ((x + 0.5 - x0) * dx + (y + 0.5 - y0) * dy) / dLen2;
        return DRAW_KIT___GradientAt(pStops, iStops, t);
    });
}

void DRAW_KIT___RadialGradient(strDrawCanvas& canvas, double cx, double cy, double dRadius,
                               const strGradientStop* pStops, int iStops, const strDrawCanvas* pMask, double dScaleY)
{
    if (!pStops || iStops <= 0 || dRadius <= 0.0)
        return;
    PaintMasked(canvas, pMask, [&](int x, int y) {
        // Dividing y by dScaleY turns the circle into an ellipse with a vertical radius of dRadius
        // × dScaleY; t = 1 on its edge.
        double ex = x + 0.5 - cx, ey = (y + 0.5 - cy) / dScaleY;
        double t = std::sqrt(ex * ex + ey * ey) / dRadius;
        return DRAW_KIT___GradientAt(pStops, iStops, t);
    });
}

void DRAW_KIT___Paint(strDrawCanvas& canvas, const std::function<strDrawColour(double x, double y)>& colourAt)
{
    // The callback gets pixel-centre coordinates, so its x and y are never whole numbers.
    PaintMasked(canvas, nullptr, [&](int x, int y) { return colourAt(x + 0.5, y + 0.5); });
}

// Brightness factor of grainy stone at a pixel (about 0.7..1.2).
static double StoneFactor(int x, int y, double dScale, uint32_t uiSeed)
{
    // 0.74 + 0.42 × (0..1) + 0.12 × (−0.5..0.5) puts the factor in about 0.68..1.22 before pores
    // and specks. The pit hash uses x / 2 and y / 2, so they come in 2 × 2 cells; about 1.5% of
    // cells darken and 0.8% brighten.
    double dLarge = DRAW_KIT___Fbm(x / dScale, y / dScale, 5, uiSeed);
    double dFine = DRAW_KIT___ValueNoise(x / 1.7, y / 1.7, uiSeed ^ 0xA5A5u);
    double f = 0.74 + 0.42 * dLarge + 0.12 * (dFine - 0.5);
    double dPit = DRAW_KIT___Hash01(x / 2, y / 2, uiSeed ^ 0x77u);
    if (dPit > 0.985)
        f *= 0.78; // small dark pores
    else if (dPit < 0.008)
        f *= 1.12; // bright mineral specks
    return f;
}

void DRAW_KIT___Stone(strDrawCanvas& canvas, const strDrawColour& base, double dScale, uint32_t uiSeed,
                      const strDrawCanvas* pMask)
{
    if (dScale <= 0.0)
        dScale = 1.0;
    // |dHue| is at most 0.5, so a pixel moves at most 12.5% towards the warm or cool sand. Alpha
    // is reset to base.a, so only brightness and hue vary.
    strDrawColour warm = DRAW_KIT___Colour(PALETTE_SAND_LIGHT), cool = DRAW_KIT___Colour(PALETTE_SAND_DARK);
    PaintMasked(canvas, pMask, [&](int x, int y) {
        // A slow drift towards warmer or cooler sand keeps large areas from looking uniform.
        double dHue = DRAW_KIT___Fbm(x / (dScale * 3.0), y / (dScale * 3.0), 3, uiSeed ^ 0x1234u) - 0.5;
        strDrawColour c = DRAW_KIT___Mix(base, dHue > 0 ? warm : cool, std::fabs(dHue) * 0.25);
        c = DRAW_KIT___Shade(c, StoneFactor(x, y, dScale, uiSeed));
        c.a = base.a;
        return c;
    });
}

void DRAW_KIT___StoneBlocks(strDrawCanvas& canvas, int x0, int y0, int w, int h, int iBlockW, int iBlockH,
                            const strDrawColour& base, uint32_t uiSeed)
{
    // Blocks of 4 pixels or less would be all joint and bevel, so nothing is drawn.
    if (iBlockW <= 4 || iBlockH <= 4)
        return;
    const double MORTAR_HALF = 1.2, BEVEL = 3.0;
    strDrawColour mortar = DRAW_KIT___Shade(base, 0.32);
    BeginPixels(canvas);
    for (int y = std::max(y0, 0); y < std::min(y0 + h, canvas.iHeight); y++)
    {
        // Odd rows are offset by half a block, and each row by up to another fifth of a block, so
        // joints do not line up.
        int iRow = (int)std::floor((double)(y - y0) / iBlockH);
        double v = (y - y0) - (double)iRow * iBlockH;
        int iShift = (iRow & 1) ? iBlockW / 2 : 0;
        iShift += (int)(DRAW_KIT___Hash01(0, iRow, uiSeed) * iBlockW / 5);
        for (int x = std::max(x0, 0); x < std::min(x0 + w, canvas.iWidth); x++)
        {
            int iCol = (int)std::floor((double)(x - x0 + iShift) / iBlockW);
            double u = (x - x0 + iShift) - (double)iCol * iBlockW;
            // Chips: the joint line wanders with noise, more so near the corners.
            double dChip = 2.2 * std::pow(DRAW_KIT___Fbm(x / 5.0, y / 5.0, 3, uiSeed ^ 0x9E37u), 2.0);
            // u and v are the position inside the block. du and dv are the distances to the
            // nearest vertical and horizontal joints, and dEdge the distance to the nearest joint.
            // The falling SmoothStep is 1 at a corner and 0 once du + dv reaches 6, so chips
            // deepen near corners.
            double du = std::min(u, iBlockW - u), dv = std::min(v, iBlockH - v);
            double dEdge = std::min(du, dv) - dChip * (1.0 + 1.5 * DRAW_KIT___SmoothStep(6.0, 0.0, du + dv));
            double dBlock = DRAW_KIT___Hash01(iCol, iRow, uiSeed ^ 0x5151u);
            strDrawColour c = DRAW_KIT___Shade(base, 0.86 + 0.26 * dBlock);
            c = DRAW_KIT___Mix(c, DRAW_KIT___Colour(PALETTE_SAND_BROWN), 0.15 * DRAW_KIT___Hash01(iRow, iCol, uiSeed));
            double dLight = 1.0;
            if (dEdge < BEVEL + MORTAR_HALF)
            {
                double dBev = 1.0 - DRAW_KIT___Clamp01((dEdge - MORTAR_HALF) / BEVEL);
                // Pixels whose nearest joint is the block's left or top edge form the lit bevel,
                // up to 28% brighter; the right and bottom bevels darken by up to 35%.
                bool bLitSide = (u < iBlockW - u && du <= dv) || (v < iBlockH - v && dv < du);
                dLight = bLitSide ? 1.0 + 0.28 * dBev : 1.0 - 0.35 * dBev;
            }
            c = DRAW_KIT___Shade(c, dLight * StoneFactor(x, y, 9.0, uiSeed + (uint32_t)(iCol * 31 + iRow)));
            // Pure mortar where dEdge ≤ 0.8, pure stone from dEdge ≥ 2.0, and a smooth blend
            // between the two.
            double dJoint = DRAW_KIT___SmoothStep(MORTAR_HALF + 0.8, MORTAR_HALF - 0.4, dEdge);
            c = DRAW_KIT___Mix(c, mortar, dJoint);
            // Forced opaque, so the blocks replace what lay under them inside the rectangle; the
            // rectangle is clipped to the canvas.
            c.a = 1.0;
            BlendOver(canvas, x, y, c, 1.0);
        }
    }
    EndPixels(canvas);
}

void DRAW_KIT___Vignette(strDrawCanvas& canvas, double dAmount, double dInnerRadius)
{
    double cx = canvas.iWidth * 0.5, cy = canvas.iHeight * 0.5;
    BeginPixels(canvas);
    for (int y = 0; y < canvas.iHeight; y++)
        for (int x = 0; x < canvas.iWidth; x++)
        {
            double ex = (x + 0.5 - cx) / cx, ey = (y + 0.5 - cy) / cy;
            // The distance is scaled so that the centre is 0 and each corner is 1 (ex = ey = 1
            // gives √(2 × 0.5)). Darkening starts at dInnerRadius and reaches 1 − dAmount at the
            // corners; alpha is kept.
            double d = std::sqrt((ex * ex + ey * ey) * 0.5);
            double f = 1.0 - dAmount * DRAW_KIT___SmoothStep(dInnerRadius, 1.0, d);
            strPixel p = ReadPixel(canvas, x, y);
            WritePixel(canvas, x, y, {p.r * f, p.g * f, p.b * f, p.a});
        }
    EndPixels(canvas);
}

// ---------------------------------------------------------------------------------------------
// Signs

// Box blur of a float plane, three passes each way (close to a Gaussian of sigma ~ radius).
static void BlurPlane(std::vector<float>& plane, int w, int h, double dRadius)
{
    // The radius rounds halves up and is never below 1: 3.0 gives a 7-pixel window and 1.0 a
    // 3-pixel one. Samples past an edge repeat the edge pixel.
    int r = std::max(1, (int)std::lround(dRadius - 0.5));
    std::vector<float> tmp(std::max(w, h));
    for (int iPass = 0; iPass < 3; iPass++)
    {
        for (int y = 0; y < h; y++)
        {
            float* p = &plane[(size_t)y * w];
            double dSum = 0.0;
            for (int i = -r; i <= r; i++)
                dSum += p[std::clamp(i, 0, w - 1)];
            for (int x = 0; x < w; x++)
            {
                tmp[x] = (float)(dSum / (2 * r + 1));
                // Running sum: the pixel entering on the right is added and the one leaving on the
                // left taken off, so each pass costs the same whatever the radius. The result goes
                // through tmp, so the row is not read after it has been changed.
                dSum += p[std::min(x + r + 1, w - 1)] - p[std::max(x - r, 0)];
            }
            std::copy(tmp.begin(), tmp.begin() + w, p);
        }
        for (int x = 0; x < w; x++)
        {
            double dSum = 0.0;
            for (int i = -r; i <= r; i++)
                dSum += plane[(size_t)std::clamp(i, 0, h - 1) * w + x];
            for (int y = 0; y < h; y++)
            {
                tmp[y] = (float)(dSum / (2 * r + 1));
                dSum += plane[(size_t)std::min(y + r + 1, h - 1) * w + x] - plane[(size_t)std::max(y - r, 0) * w + x];
            }
            for (int y = 0; y < h; y++)
                plane[(size_t)y * w + x] = tmp[y];
        }
    }
}

static std::vector<float> CoveragePlane(const strDrawCanvas& mask)
{
    std::vector<float> plane((size_t)mask.iWidth * mask.iHeight);
    // Flushed here because this reads the mask outside a BeginPixels/EndPixels pair.
    cairo_surface_flush(mask.pSurface);
    for (int y = 0; y < mask.iHeight; y++)
        for (int x = 0; x < mask.iWidth; x++)
            plane[(size_t)y * mask.iWidth + x] = (float)ReadPixel(mask, x, y).a;
    return plane;
}

static float PlaneAt(const std::vector<float>& plane, int w, int h, int x, int y)
{
    if (x < 0 || y < 0 || x >= w || y >= h)
        return 0.0f;
    return plane[(size_t)y * w + x];
}

void DRAW_KIT___Carve(strDrawCanvas& canvas, const strDrawCanvas& mask, double dDepth, double dStrength)
{
    // Only the area both canvases share is painted, but the planes are indexed with the mask's
    // width.
    int w = std::min(canvas.iWidth, mask.iWidth), h = std::min(canvas.iHeight, mask.iHeight);
    std::vector<float> m = CoveragePlane(mask);
    int mw = mask.iWidth, mh = mask.iHeight;
    std::vector<float> shadow(m.size()), lit(m.size());
    int d = std::max(1, (int)std::lround(dDepth));
    for (int y = 0; y < mh; y++)
        for (int x = 0; x < mw; x++)
        {
            float c = m[(size_t)y * mw + x];
            // Inside, towards the light, is the wall that shades the floor; the opposite wall is lit.
            shadow[(size_t)y * mw + x] = c * (1.0f - PlaneAt(m, mw, mh, x - d, y - d));
            lit[(size_t)y * mw + x] = c * (1.0f - PlaneAt(m, mw, mh, x + 1, y + 1));
        }
    BlurPlane(shadow, mw, mh, std::max(1.0, dDepth * 0.5));
    BeginPixels(canvas);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
        {
            size_t i = (size_t)y * mw + x;
            float c = m[i];
            // Outside, just below-right of the cut: the lip of the stone catches the light.
            double dLip = (1.0 - c) * PlaneAt(m, mw, mh, x - 1, y - 1);
            if (c <= 0.0f && dLip <= 0.0)
                continue;
            strPixel p = ReadPixel(canvas, x, y);
            // Covered pixels darken by up to 38%, and shadowed ones by up to 55% more. The warm
            // highlight is scaled by the pixel's alpha, so it stays within the premultiplied
            // range, and WritePixel caps it anyway.
            double f = (1.0 - 0.38 * dStrength * c) * (1.0 - 0.55 * dStrength * std::min(1.0f, shadow[i] * 1.6f));
            double dAdd = (0.30 * lit[i] + 0.22 * dLip) * dStrength * p.a;
            WritePixel(canvas, x, y,
                       {p.r * f + dAdd * 1.0, p.g * f + dAdd * 0.88, p.b * f + dAdd * 0.66, p.a});
        }
    EndPixels(canvas);
}

void DRAW_KIT___GoldInlay(strDrawCanvas& canvas, const strDrawCanvas& mask, double dBevel)
{
    int w = std::min(canvas.iWidth, mask.iWidth), h = std::min(canvas.iHeight, mask.iHeight);
    int mw = mask.iWidth, mh = mask.iHeight;
    std::vector<float> m = CoveragePlane(mask);
    std::vector<float> soft = m;
    // A blurred copy of the shape whose slope gives the bevel; its softness follows dBevel, with a
    // floor of 0.6.
    BlurPlane(soft, mw, mh, std::max(0.6, dBevel));
    const strGradientStop METAL[] = {{0.00, DRAW_KIT___Colour(0x3A2006)},     {0.30, DRAW_KIT___Colour(PALETTE_GOLD_DARK)},
                                     {0.55, DRAW_KIT___Colour(PALETTE_GOLD)},  {0.78, DRAW_KIT___Colour(PALETTE_GOLD_BRIGHT)},
                                     {1.00, DRAW_KIT___Colour(PALETTE_GOLD_PALE)}};
    const strDrawColour OUTLINE = DRAW_KIT___Colour(0x2A1604);
    BeginPixels(canvas);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
        {
            float c = m[(size_t)y * mw + x];
            // A pixel is outlined when a 4-neighbour is more covered than itself, which draws a
            // dark rim just outside the shape and on its soft edge.
            float dNear = std::max({PlaneAt(m, mw, mh, x - 1, y), PlaneAt(m, mw, mh, x + 1, y),
                                    PlaneAt(m, mw, mh, x, y - 1), PlaneAt(m, mw, mh, x, y + 1)});
            if (dNear > c)
                BlendOver(canvas, x, y, OUTLINE, 0.75 * (dNear - c));
            if (c <= 0.0f)
                continue;
            // Slope of the softened shape: its upper-left flanks face the light.
            double gx = PlaneAt(soft, mw, mh, x + 1, y) - PlaneAt(soft, mw, mh, x - 1, y);
            double gy = PlaneAt(soft, mw, mh, x, y + 1) - PlaneAt(soft, mw, mh, x, y - 1);
            // Coverage rises to the right and downward on the shape's upper-left flanks, so gx and
            // gy are positive there and push t towards the bright stops. The base 0.62 sits
            // between the 0.55 and 0.78 stops.
            double dLight = (gx + gy) * 2.2;
            // A gentle vertical sheen so flat inlays still read as metal.
            double dSheen = 0.12 * std::sin((x * 0.35 + y) * 0.11);
            double t = DRAW_KIT___Clamp01(0.62 + dLight + dSheen + 0.06 * (DRAW_KIT___Hash01(x, y, 0x60Du) - 0.5));
            BlendOver(canvas, x, y, DRAW_KIT___GradientAt(METAL, 5, t), c);
        }
    EndPixels(canvas);
}

void DRAW_KIT___StrokeGold(cairo_t* cr, double dWidth)
{
    // The path is copied first because the highlight redraws it later under a shifted transform.
    // The final cairo_new_path leaves the caller without a path, as a plain cairo_stroke would.
    cairo_path_t* pPath = cairo_copy_path(cr);
    double x1, y1, x2, y2;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Dark outline so the gold reads on any ground.
    cairo_set_line_width(cr, dWidth + 2.0);
    DRAW_KIT___SetSourceRgb(cr, 0x261404, 0.9);
    cairo_stroke_preserve(cr);
    // Metal: reflected diagonal bands of gold, so long edges glint along their length.
    double dBand = std::max(24.0, std::min(x2 - x1, y2 - y1) * 0.5);
    cairo_pattern_t* pMetal = cairo_pattern_create_linear(x1, y1, x1 + dBand, y1 + dBand);
    cairo_pattern_set_extend(pMetal, CAIRO_EXTEND_REFLECT);
    cairo_pattern_add_color_stop_rgb(pMetal, 0.0, 0.48, 0.29, 0.05);
    cairo_pattern_add_color_stop_rgb(pMetal, 0.45, 0.79, 0.54, 0.11);
    cairo_pattern_add_color_stop_rgb(pMetal, 0.8, 0.95, 0.76, 0.31);
    cairo_pattern_add_color_stop_rgb(pMetal, 1.0, 1.0, 0.91, 0.64);
    cairo_set_source(cr, pMetal);
    cairo_set_line_width(cr, dWidth);
    cairo_stroke_preserve(cr);
    cairo_pattern_destroy(pMetal);
    cairo_restore(cr);
    // Highlight along the upper-left side of the stroke.
    cairo_save(cr);
    cairo_new_path(cr);
    // Shifting by 0.18 of the width up-left and re-appending the copied path puts a thin pale line
    // on that side of the stroke.
    cairo_translate(cr, -dWidth * 0.18, -dWidth * 0.18);
    cairo_append_path(cr, pPath);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, std::max(0.6, dWidth * 0.3));
    DRAW_KIT___SetSourceRgb(cr, PALETTE_GOLD_PALE, 0.55);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_path_destroy(pPath);
    cairo_new_path(cr);
}

void DRAW_KIT___RoundedRect(cairo_t* cr, double x, double y, double w, double h, double dRadius)
{
    // The radius is clamped to half the smaller side, so a short box becomes a capsule rather than
    // crossing arcs. new_sub_path keeps a line from joining the previous current point; the arcs
    // go clockwise from the top-right corner.
    double r = std::min({dRadius, w * 0.5, h * 0.5});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// ---------------------------------------------------------------------------------------------
// Light

void DRAW_KIT___AddGlow(strDrawCanvas& canvas, double cx, double cy, double dRadius, const strDrawColour& c,
                        double dIntensity)
{
    if (dRadius <= 0.0)
        return;
    // Only the glow's bounding square, clipped to the canvas, is visited.
    int xa = std::max(0, (int)std::floor(cx - dRadius)), xb = std::min(canvas.iWidth - 1, (int)std::ceil(cx + dRadius));
    int ya = std::max(0, (int)std::floor(cy - dRadius)), yb = std::min(canvas.iHeight - 1, (int)std::ceil(cy + dRadius));
    BeginPixels(canvas);
    for (int y = ya; y <= yb; y++)
        for (int x = xa; x <= xb; x++)
        {
            double dx = (x + 0.5 - cx) / dRadius, dy = (y + 0.5 - cy) / dRadius;
            double d2 = dx * dx + dy * dy;
            if (d2 >= 1.0)
                continue;
            // (1 − d²)³ falls to exactly 0 at the radius, so the edge does not show. The exp term
            // adds a bright core: f is dIntensity × c.a at the centre, and only about 0.057 of
            // that at d² = 0.5.
            double dWindow = (1.0 - d2) * (1.0 - d2) * (1.0 - d2);
            double f = dIntensity * c.a * dWindow * (0.45 + 0.55 * std::exp(-d2 * 9.0));
            strPixel p = ReadPixel(canvas, x, y);
            // Light is added, not blended: alpha rises by f, and each colour is capped at the new
            // alpha to stay premultiplied.
            double a = std::min(1.0, p.a + f);
            WritePixel(canvas, x, y, {std::min(a, p.r + f * c.r), std::min(a, p.g + f * c.g), std::min(a, p.b + f * c.b), a});
        }
    EndPixels(canvas);
}

void DRAW_KIT___FadeBorder(strDrawCanvas& canvas, double dWidth)
{
    BeginPixels(canvas);
    for (int y = 0; y < canvas.iHeight; y++)
        for (int x = 0; x < canvas.iWidth; x++)
        {
            // d is the pixel's distance to the nearest canvas edge; pixels at dWidth or more
            // inside are left alone. With dWidth 4, d = 2 gives f = 0.5.
            int d = std::min({x, y, canvas.iWidth - 1 - x, canvas.iHeight - 1 - y});
            if (d >= dWidth)
                continue;
            double f = DRAW_KIT___SmoothStep(0.0, std::max(dWidth, 1.0), d);
            strPixel p = ReadPixel(canvas, x, y);
            // No dither on the outermost pixels: the border must end at exactly zero.
            if (canvas.bAlphaOnly)
                Row(canvas, y)[x] = 0;
            else
                ((uint32_t*)Row(canvas, y))[x] = 0;
            // f is 0 on the outermost row (d = 0), so the zero written above stays there; the
            // other pixels are rewritten from p, which was read before the clear.
            if (f > 0.0)
                WritePixel(canvas, x, y, {p.r * f, p.g * f, p.b * f, p.a * f});
        }
    EndPixels(canvas);
}

void DRAW_KIT___Blur(strDrawCanvas& canvas, double dRadius)
{
    int w = canvas.iWidth, h = canvas.iHeight;
    BeginPixels(canvas);
    // The premultiplied channels are blurred separately, so transparent pixels do not pull the
    // colour towards black. On an A8 canvas only the alpha plane is blurred, since WritePixel uses
    // only alpha there.
    std::vector<float> planes[4];
    for (auto& p : planes)
        p.resize((size_t)w * h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
        {
            strPixel p = ReadPixel(canvas, x, y);
            size_t i = (size_t)y * w + x;
            planes[0][i] = (float)p.r;
            planes[1][i] = (float)p.g;
            planes[2][i] = (float)p.b;
            planes[3][i] = (float)p.a;
        }
    for (int c = canvas.bAlphaOnly ? 3 : 0; c < 4; c++)
        BlurPlane(planes[c], w, h, dRadius);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
        {
            size_t i = (size_t)y * w + x;
            WritePixel(canvas, x, y, {planes[0][i], planes[1][i], planes[2][i], planes[3][i]});
        }
    EndPixels(canvas);
}

void DRAW_KIT___Grain(strDrawCanvas& canvas, double dAmount, uint32_t uiSeed)
{
    BeginPixels(canvas);
    for (int y = 0; y < canvas.iHeight; y++)
        for (int x = 0; x < canvas.iWidth; x++)
        {
            strPixel p = ReadPixel(canvas, x, y);
            if (p.a <= 0.0)
                continue;
            // The same offset goes to all three channels, so the grain is grey. It spans
            // ±dAmount/2 levels scaled by alpha, so it fades with coverage, and fully transparent
            // pixels are skipped.
            double n = (DRAW_KIT___Hash01(x, y, uiSeed) - 0.5) * dAmount / 255.0 * p.a;
            WritePixel(canvas, x, y, {p.r + n, p.g + n, p.b + n, p.a});
        }
    EndPixels(canvas);
}

// ---------------------------------------------------------------------------------------------
// Hand-over

std::vector<uint32_t> DRAW_KIT___Downscale(const std::vector<uint32_t>& src, int iSrcW, int iSrcH, int iDstW,
                                           int iDstH)
{
    std::vector<uint32_t> dst;
    // Any empty size, or a source holding fewer than iSrcW × iSrcH pixels, returns an empty
    // vector.
    if (iSrcW <= 0 || iSrcH <= 0 || iDstW <= 0 || iDstH <= 0 || src.size() < (size_t)iSrcW * iSrcH)
        return dst;
    dst.resize((size_t)iDstW * iDstH);
    double sx = (double)iSrcW / iDstW, sy = (double)iSrcH / iDstH;
    for (int y = 0; y < iDstH; y++)
    {
        double ya = y * sy, yb = (y + 1) * sy;
        for (int x = 0; x < iDstW; x++)
        {
            // Area averaging: each source pixel weighs as much as it overlaps the target cell.
            // Going from 4 to 3 columns (sx ≈ 1.333), target column 0 takes source 0 at weight 1
            // and source 1 at weight 0.333.
            double xa = x * sx, xb = (x + 1) * sx;
            double r = 0, g = 0, b = 0, a = 0, dArea = 0;
            for (int j = (int)ya; j < std::min(iSrcH, (int)std::ceil(yb)); j++)
            {
                double wy = std::min(yb, j + 1.0) - std::max(ya, (double)j);
                for (int i = (int)xa; i < std::min(iSrcW, (int)std::ceil(xb)); i++)
                {
                    double wgt = wy * (std::min(xb, i + 1.0) - std::max(xa, (double)i));
                    uint32_t v = src[(size_t)j * iSrcW + i];
                    // Colour is averaged weighted by alpha, so transparent pixels give no colour.
                    // Alpha is the plain area mean: a / dArea. The output is straight ARGB, like
                    // the input.
                    double pa = (v >> 24) / 255.0 * wgt;
                    r += ((v >> 16) & 255) * pa;
                    g += ((v >> 8) & 255) * pa;
                    b += (v & 255) * pa;
                    a += pa;
                    dArea += wgt;
                }
            }
            uint32_t out = 0;
            if (a > 0.0)
                out = (ToByte(a / dArea) << 24) | (ToByte(r / a / 255.0) << 16) | (ToByte(g / a / 255.0) << 8) |
                      ToByte(b / a / 255.0);
            dst[(size_t)y * iDstW + x] = out;
        }
    }
    return dst;
}

// Gives fully transparent pixels the colour of their nearest visible neighbours, so filtering at
// a mask's edge blends towards the picture's own colour instead of black.
static void BleedColour(std::vector<uint32_t>& pixels, int w, int h)
{
    std::vector<uint8_t> known(pixels.size());
    double sum[3] = {0, 0, 0};
    size_t iKnown = 0;
    for (size_t i = 0; i < pixels.size(); i++)
    {
        // Visible means any alpha above zero. With no visible pixel, or no transparent one, there
        // is nothing to bleed from or into.
        known[i] = (pixels[i] >> 24) != 0;
        if (known[i])
        {
            sum[0] += (pixels[i] >> 16) & 255;
            sum[1] += (pixels[i] >> 8) & 255;
            sum[2] += pixels[i] & 255;
            iKnown++;
        }
    }
    if (iKnown == 0 || iKnown == pixels.size())
        return;
    for (int iPass = 0; iPass < BLEED_PASSES; iPass++)
    {
        // Each pass reads only pixels known after the pass before, so the filled area grows one
        // ring per pass. Filled pixels get the 8-neighbour mean of known colours, with alpha left
        // at 0.
        std::vector<uint8_t> next = known;
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++)
            {
                size_t i = (size_t)y * w + x;
                if (known[i])
                    continue;
                int n = 0, s[3] = {0, 0, 0};
                for (int dy = -1; dy <= 1; dy++)
                    for (int dx = -1; dx <= 1; dx++)
                    {
                        int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h || !known[(size_t)ny * w + nx])
                            continue;
                        uint32_t v = pixels[(size_t)ny * w + nx];
                        s[0] += (v >> 16) & 255;
                        s[1] += (v >> 8) & 255;
                        s[2] += v & 255;
                        n++;
                    }
                if (n == 0)
                    continue;
                pixels[i] = ((uint32_t)(s[0] / n) << 16) | ((uint32_t)(s[1] / n) << 8) | (uint32_t)(s[2] / n);
                next[i] = 1;
            }
        known.swap(next);
    }
    // Pixels still unreached after BLEED_PASSES rings get the mean colour of the originally
    // visible pixels, still with zero alpha.
    uint32_t mean = ((uint32_t)(sum[0] / iKnown) << 16) | ((uint32_t)(sum[1] / iKnown) << 8) | (uint32_t)(sum[2] / iKnown);
    for (size_t i = 0; i < pixels.size(); i++)
        if (!known[i])
            pixels[i] = mean;
}

strGeneratedPicture DRAW_KIT___ToPicture(const strDrawCanvas& canvas, const char* szName, int iPack, bool bMask,
                                         bool bJpeg)
{
    strGeneratedPicture pic;
    pic.sName = szName ? szName : "";
    pic.iPack = iPack;
    pic.iWidth = canvas.iWidth;
    pic.iHeight = canvas.iHeight;
    pic.bMask = bMask;
    pic.bJpeg = bJpeg;
    pic.pixels.resize((size_t)canvas.iWidth * canvas.iHeight);
    // Without a surface the picture keeps its size but stays all zeros.
    if (!canvas.pSurface)
        return pic;
    cairo_surface_flush(canvas.pSurface);
    for (int y = 0; y < canvas.iHeight; y++)
        for (int x = 0; x < canvas.iWidth; x++)
        {
            strPixel p = ReadPixel(canvas, x, y);
            uint32_t a = ToByte(p.a);
            uint32_t out;
            // Without a mask, premultiplied colour is taken as is, which is the picture composited
            // over black, and made opaque. With a mask, colour is divided by alpha back to
            // straight colour, and fully transparent pixels become 0 before BleedColour fills
            // their colour.
            if (!bMask)
                out = 0xFF000000u | (ToByte(p.r) << 16) | (ToByte(p.g) << 8) | ToByte(p.b); // over black
            else if (a == 0)
                out = 0;
            else
                out = (a << 24) | (ToByte(p.r / p.a) << 16) | (ToByte(p.g / p.a) << 8) | ToByte(p.b / p.a);
            pic.pixels[(size_t)y * canvas.iWidth + x] = out;
        }
    if (bMask)
        BleedColour(pic.pixels, pic.iWidth, pic.iHeight);
    return pic;
}

strGeneratedPicture DRAW_KIT___FinishPicture(strDrawCanvas& canvas, const char* szName, int iPack, bool bMask,
                                             bool bJpeg)
{
    // The canvas is destroyed and reset right after its pixels are copied, so it cannot be drawn
    // on afterwards.
    strGeneratedPicture pic = DRAW_KIT___ToPicture(canvas, szName, iPack, bMask, bJpeg);
    DRAW_KIT___DestroyCanvas(canvas);
    return pic;
}

void DRAW_KIT___FinishPictureInto(std::vector<strGeneratedPicture>& out, strDrawCanvas& canvas, const char* szName,
                                  int iPack, bool bMask, bool bJpeg)
{
    out.push_back(DRAW_KIT___FinishPicture(canvas, szName, iPack, bMask, bJpeg));
}
