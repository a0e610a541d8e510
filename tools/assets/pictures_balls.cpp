// The ball family: the six rotating ball sheets with their engraved symbols (drawn over the balls
// in colour-blind mode), the ball shadow, the ball glow, the pendulum rope and the light-ray pattern. Balls are ray-cast spheres: fixed lighting (warm key light
// from the upper left, cool rim from the lower right) over a glassy swirl pattern that turns
// with the frame number, so the rotation reads while the highlight stays still.
#include <algorithm>
#include <cmath>

#include "tools/assets/draw_kit.h"
#include "tools/assets/pictures_game.h"

// Sheet layout the game cuts frames from.
static const int BALL_FRAME = 64, BALL_SHEET_COLUMNS = 16, BALL_FRAMES = 256;
static const double BALL_RADIUS = 22.0, BALL_CENTRE = 32.0;
// Samples per pixel side; 3 x 3 keeps the silhouette and the swirl edges smooth.
static const int BALL_SUPERSAMPLE = 3;

// The six ball colours of the game, in sheet order 001..006.
static const uint32_t BALL_COLOURS[6] = {0xE81D00, 0x006FE8, 0x00C131, 0xD700E8, 0xC7CC00, 0x00CEC4};

struct strVec3
{
    double x, y, z;
};

static strVec3 Normalise(strVec3 v)
{
    double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / l, v.y / l, v.z / l};
}

static double Dot(const strVec3& a, const strVec3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Rodrigues rotation of v about the unit axis k.
static strVec3 Rotate(const strVec3& v, const strVec3& k, double dAngle)
{
    double c = std::cos(dAngle), s = std::sin(dAngle), d = Dot(k, v) * (1.0 - c);
    strVec3 cross = {k.y * v.z - k.z * v.y, k.z * v.x - k.x * v.z, k.x * v.y - k.y * v.x};
    return {v.x * c + cross.x * s + k.x * d, v.y * c + cross.y * s + k.y * d, v.z * c + cross.z * s + k.z * d};
}

// Fixed lights in view space (x right, y down, z towards the viewer).
static const strVec3 KEY_LIGHT = Normalise({-0.55, -0.65, 0.55});
static const strVec3 CAUSTIC_DIR = Normalise({0.45, 0.55, 0.70});
static const strVec3 RIM_DIR = Normalise({0.70, 0.70, 0.0});
static const strVec3 HALF_VECTOR = Normalise({-0.55, -0.65, 1.55});
// The ball tumbles about a tilted axis, so the swirl both rolls and turns.
static const strVec3 SPIN_AXIS = Normalise({0.9, 0.35, 0.5});

// Small bright inclusions fixed in the glass (object space), like bubbles in a marble.
static const strVec3 FLECKS[] = {Normalise({0.3, 0.8, 0.5}),  Normalise({-0.7, 0.1, 0.7}), Normalise({0.6, -0.5, -0.6}),
                                 Normalise({-0.2, -0.9, 0.3}), Normalise({0.1, 0.2, -0.97}), Normalise({-0.6, 0.5, -0.6})};

// Colour of the glass at an object-space point of the unit sphere: two spiral ribbons of lighter,
// richer colour around darker glass, plus a few bright flecks.
static strDrawColour BallPattern(const strDrawColour& base, const strVec3& p)
{
    double dLongitude = std::atan2(p.z, p.x);
    double g = std::sin(2.0 * dLongitude + 4.5 * p.y + 1.2 * std::sin(3.0 * p.y));
    double dRibbon = DRAW_KIT___SmoothStep(0.35, 0.75, g);
    double dCore = DRAW_KIT___SmoothStep(0.82, 0.97, g); // a thin bright line inside each ribbon
    double dDeep = DRAW_KIT___SmoothStep(-0.2, -0.85, g);
    strDrawColour light = DRAW_KIT___Mix(base, DRAW_KIT___Colour(0xFFFFFF), 0.30);
    strDrawColour c = DRAW_KIT___Mix(base, light, dRibbon);
    c = DRAW_KIT___Mix(c, DRAW_KIT___Mix(base, DRAW_KIT___Colour(0xFFFFFF), 0.6), dCore * 0.6);
    c = DRAW_KIT___Shade(c, 1.0 - 0.28 * dDeep);
    for (const strVec3& f : FLECKS)
    {
        double d = Dot(p, f);
        if (d > 0.990)
            c = DRAW_KIT___Mix(c, DRAW_KIT___Colour(0xFFFFFF), 0.5 * DRAW_KIT___SmoothStep(0.990, 0.998, d));
    }
    return c;
}

// Lit colour of the ball where the view normal is n, the pattern turned by dAngle.
static strDrawColour ShadeBall(const strDrawColour& base, const strVec3& n, double dAngle)
{
    strDrawColour glass = BallPattern(base, Rotate(n, SPIN_AXIS, -dAngle));
    // Towards the silhouette the surface reflects more than it shows the inside: calm the pattern.
    double dFresnel = std::pow(1.0 - n.z, 2.0);
    glass = DRAW_KIT___Mix(glass, base, 0.5 * dFresnel);
    double dDiffuse = std::max(0.0, Dot(n, KEY_LIGHT));
    double dCaustic = std::pow(std::max(0.0, Dot(n, CAUSTIC_DIR)), 3.0);
    double dRim = std::pow(1.0 - n.z, 3.0) * std::max(0.0, Dot(n, RIM_DIR));
    double dSpecSharp = std::pow(std::max(0.0, Dot(n, HALF_VECTOR)), 110.0);
    double dSpecSoft = std::pow(std::max(0.0, Dot(n, HALF_VECTOR)), 10.0);
    double k = 0.30 + 0.80 * dDiffuse;
    strDrawColour c = {glass.r * k, glass.g * k, glass.b * k, 1.0};
    // Light passing through the glass gathers on the far side: a glow in the ball's own colour.
    double dGlow = 0.65 * dCaustic;
    c.r += (glass.r * 0.8 + 0.2) * dGlow * glass.r;
    c.g += (glass.g * 0.8 + 0.2) * dGlow * glass.g;
    c.b += (glass.b * 0.8 + 0.2) * dGlow * glass.b;
    c.r += 0.40 * dRim;
    c.g += 0.55 * dRim;
    c.b += 0.80 * dRim;
    double dSpec = 1.1 * dSpecSharp + 0.16 * dSpecSoft;
    c.r += dSpec;
    c.g += dSpec * 0.98;
    c.b += dSpec * 0.9;
    // A thin darker edge keeps balls of one colour apart when they touch.
    double dEdge = DRAW_KIT___SmoothStep(0.22, 0.0, n.z);
    c = DRAW_KIT___Mix(c, DRAW_KIT___Shade(base, 0.35), 0.55 * dEdge);
    c.r = DRAW_KIT___Clamp01(c.r);
    c.g = DRAW_KIT___Clamp01(c.g);
    c.b = DRAW_KIT___Clamp01(c.b);
    return c;
}

// Renders one 64 x 64 frame into the sheet at (x0, y0): colour and coverage from supersamples.
static void RenderBallFrame(std::vector<uint32_t>& pixels, int iStride, int x0, int y0, const strDrawColour& base,
                            double dAngle)
{
    const int S = BALL_SUPERSAMPLE;
    for (int y = 0; y < BALL_FRAME; y++)
        for (int x = 0; x < BALL_FRAME; x++)
        {
            double cx = x + 0.5 - BALL_CENTRE, cy = y + 0.5 - BALL_CENTRE;
            if (cx * cx + cy * cy > (BALL_RADIUS + 1.0) * (BALL_RADIUS + 1.0))
                continue;
            double r = 0, g = 0, b = 0;
            int iInside = 0;
            for (int sy = 0; sy < S; sy++)
                for (int sx = 0; sx < S; sx++)
                {
                    double px = (x + (sx + 0.5) / S - BALL_CENTRE) / BALL_RADIUS;
                    double py = (y + (sy + 0.5) / S - BALL_CENTRE) / BALL_RADIUS;
                    double d2 = px * px + py * py;
                    if (d2 >= 1.0)
                        continue;
                    strDrawColour c = ShadeBall(base, {px, py, std::sqrt(1.0 - d2)}, dAngle);
                    r += c.r;
                    g += c.g;
                    b += c.b;
                    iInside++;
                }
            if (iInside == 0)
                continue;
            auto byte = [](double v) { return (uint32_t)std::lround(DRAW_KIT___Clamp01(v) * 255.0); };
            uint32_t a = (uint32_t)std::lround(255.0 * iInside / (S * S));
            pixels[(size_t)(y0 + y) * iStride + x0 + x] =
                (a << 24) | (byte(r / iInside) << 16) | (byte(g / iInside) << 8) | byte(b / iInside);
        }
}

// Transparent pixels take the ball's dark edge colour, so filtering never pulls in black.
static void FillBackground(std::vector<uint32_t>& pixels, const strDrawColour& base)
{
    strDrawColour edge = DRAW_KIT___Shade(base, 0.35);
    uint32_t uiEdge = ((uint32_t)std::lround(edge.r * 255) << 16) | ((uint32_t)std::lround(edge.g * 255) << 8) |
                      (uint32_t)std::lround(edge.b * 255);
    for (uint32_t& p : pixels)
        if ((p >> 24) == 0)
            p = uiEdge;
}

// Draws one frame of colour iColour's sheet with its top-left corner at (x0, y0), turned by dAngle.
typedef void (*fnRenderTurnFrame)(std::vector<uint32_t>& sheet, int iStride, int x0, int y0, int iColour,
                                  double dAngle);

// One sheet per ball colour, in sheet order 001..006: every step of the ball's turn, rows of
// BALL_SHEET_COLUMNS frames, transparent pixels in the colour's dark edge.
static void GenerateTurnSheets(std::vector<strGeneratedPicture>& out, const char* szNameFormat, int iPack,
                               int iFrame, fnRenderTurnFrame RenderFrame)
{
    const int iSheet = iFrame * BALL_SHEET_COLUMNS;
    for (int i = 0; i < 6; i++)
    {
        strGeneratedPicture pic;
        char szName[64];
        snprintf(szName, sizeof(szName), szNameFormat, i + 1);
        pic.sName = szName;
        pic.iPack = iPack;
        pic.iWidth = pic.iHeight = iSheet;
        pic.bMask = true;
        pic.bJpeg = true;
        pic.pixels.assign((size_t)iSheet * iSheet, 0);
        for (int f = 0; f < BALL_FRAMES; f++)
            RenderFrame(pic.pixels, iSheet, (f % BALL_SHEET_COLUMNS) * iFrame, (f / BALL_SHEET_COLUMNS) * iFrame, i,
                        2.0 * M_PI * f / BALL_FRAMES);
        FillBackground(pic.pixels, DRAW_KIT___Colour(BALL_COLOURS[i]));
        out.push_back(std::move(pic));
    }
}

static void RenderBallTurnFrame(std::vector<uint32_t>& sheet, int iStride, int x0, int y0, int iColour, double dAngle)
{
    RenderBallFrame(sheet, iStride, x0, y0, DRAW_KIT___Colour(BALL_COLOURS[iColour]), dAngle);
}

static void GenerateBallSheets(std::vector<strGeneratedPicture>& out)
{
    GenerateTurnSheets(out, "big_texture_kulka_%03d.bmp", 2, BALL_FRAME, RenderBallTurnFrame);
}

// ------------------------------------------------------------------------------ symbols

// One symbol per ball colour, in sheet order 001..006. The symbol turns with the ball, so its
// outline must stay unlike every other at any angle: no square next to a diamond, no X next to
// a plus.
enum
{
    SYMBOL_TRIANGLE,
    SYMBOL_SQUARE,
    SYMBOL_DISC,
    SYMBOL_CROSS,
    SYMBOL_STAR,
    SYMBOL_CRESCENT
};
static const int BALL_SYMBOLS[6] = {SYMBOL_TRIANGLE, SYMBOL_SQUARE, SYMBOL_DISC, SYMBOL_CROSS, SYMBOL_STAR,
                                    SYMBOL_CRESCENT};
// A symbol sheet holds one 32 x 32 frame per ball frame, in the ball sheet's order.
static const int SYMBOL_FRAME = 32;
static const int SYMBOL_SUPERSAMPLE = 4;
static const int SYMBOL_WORK = SYMBOL_FRAME * SYMBOL_SUPERSAMPLE;
static const double SYMBOL_RADIUS = 11.0; // half the ball's width: readable, clear of its dark edge
// The direction away from the key light on screen: walls facing it lie in the cut's shadow.
static const double AWAY_X = 0.64, AWAY_Y = 0.77;

// Fills the symbol in units of SYMBOL_RADIUS about the origin with the current source.
static void FillSymbol(cairo_t* cr, int iSymbol)
{
    switch (iSymbol)
    {
    case SYMBOL_TRIANGLE:
        for (int i = 0; i < 3; i++)
        {
            double a = -M_PI / 2 + i * 2.0 * M_PI / 3;
            cairo_line_to(cr, 1.05 * std::cos(a), 1.05 * std::sin(a) + 0.1);
        }
        break;
    case SYMBOL_SQUARE:
        cairo_rectangle(cr, -0.72, -0.72, 1.44, 1.44);
        break;
    case SYMBOL_DISC:
        cairo_arc(cr, 0, 0, 0.78, 0, 2 * M_PI);
        break;
    case SYMBOL_CROSS:
        cairo_rectangle(cr, -0.95, -0.3, 1.9, 0.6);
        cairo_rectangle(cr, -0.3, -0.95, 0.6, 1.9);
        break;
    case SYMBOL_STAR:
        for (int i = 0; i < 10; i++)
        {
            double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 0.46 : 1.08;
            cairo_line_to(cr, r * std::cos(a), r * std::sin(a) + 0.05);
        }
        break;
    case SYMBOL_CRESCENT:
        // A disc with a disc bitten out of its upper right.
        cairo_arc(cr, 0, 0, 0.9, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_arc(cr, 0.42, -0.3, 0.72, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_restore(cr);
        return;
    }
    cairo_close_path(cr);
    cairo_fill(cr);
}

// The symbol's coverage (0..1) at the working size, turned by dAngle (clockwise on screen).
static std::vector<double> SymbolCoverage(int iSymbol, double dAngle)
{
    std::vector<double> m((size_t)SYMBOL_WORK * SYMBOL_WORK, 0.0);
    strDrawCanvas mask;
    if (!DRAW_KIT___CreateCanvas(mask, SYMBOL_WORK, SYMBOL_WORK, true))
        return m;
    cairo_t* cr = mask.pCairo;
    cairo_translate(cr, SYMBOL_WORK / 2.0, SYMBOL_WORK / 2.0);
    cairo_rotate(cr, dAngle);
    cairo_scale(cr, SYMBOL_RADIUS * SYMBOL_SUPERSAMPLE, SYMBOL_RADIUS * SYMBOL_SUPERSAMPLE);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    FillSymbol(cr, iSymbol);
    cairo_surface_flush(mask.pSurface);
    const unsigned char* pData = cairo_image_surface_get_data(mask.pSurface);
    const int iStride = cairo_image_surface_get_stride(mask.pSurface);
    for (int y = 0; y < SYMBOL_WORK; y++)
        for (int x = 0; x < SYMBOL_WORK; x++)
            m[(size_t)y * SYMBOL_WORK + x] = pData[y * iStride + x] / 255.0;
    DRAW_KIT___DestroyCanvas(mask);
    return m;
}

// Two passes of a box blur of the given radius (working pixels) over a square field.
static std::vector<double> BlurField(const std::vector<double>& in, int iRadius)
{
    std::vector<double> a = in, b(in.size());
    const int N = SYMBOL_WORK;
    for (int pass = 0; pass < 2; pass++)
    {
        for (int y = 0; y < N; y++)
            for (int x = 0; x < N; x++)
            {
                double s = 0;
                for (int k = -iRadius; k <= iRadius; k++)
                    s += a[(size_t)y * N + std::clamp(x + k, 0, N - 1)];
                b[(size_t)y * N + x] = s / (2 * iRadius + 1);
            }
        for (int y = 0; y < N; y++)
            for (int x = 0; x < N; x++)
            {
                double s = 0;
                for (int k = -iRadius; k <= iRadius; k++)
                    s += b[(size_t)std::clamp(y + k, 0, N - 1) * N + x];
                a[(size_t)y * N + x] = s / (2 * iRadius + 1);
            }
    }
    return a;
}

// "Over" of a straight-alpha colour onto another.
static strDrawColour Over(const strDrawColour& dst, const strDrawColour& src)
{
    double a = src.a + dst.a * (1.0 - src.a);
    if (a <= 0.0)
        return {0, 0, 0, 0};
    auto ch = [&](double s, double d) { return (s * src.a + d * dst.a * (1.0 - src.a)) / a; };
    return {ch(src.r, dst.r), ch(src.g, dst.g), ch(src.b, dst.b), a};
}

// One frame of a symbol cut into the glass: a thin dark edge around it, a frosted floor lit like
// the ball beneath it, the shadow of the upper-left wall and a bright lower-right lip.
static void RenderSymbolFrame(std::vector<uint32_t>& sheet, int iStride, int x0, int y0,
                              const strDrawColour& base, int iSymbol, double dAngle)
{
    const int N = SYMBOL_WORK, S = SYMBOL_SUPERSAMPLE;
    std::vector<double> m = SymbolCoverage(iSymbol, dAngle);
    std::vector<double> wall = BlurField(m, S / 2);
    std::vector<double> halo = BlurField(m, S);
    const strDrawColour frost = DRAW_KIT___Mix(base, DRAW_KIT___Colour(0xFFFFFF), 0.58);
    const strDrawColour dark = DRAW_KIT___Shade(base, 0.22);
    const strDrawColour white = DRAW_KIT___Colour(0xFFFFFF);
    std::vector<uint32_t> work((size_t)N * N, 0);
    for (int y = 1; y < N - 1; y++)
        for (int x = 1; x < N - 1; x++)
        {
            const size_t i = (size_t)y * N + x;
            // How the cut's wall faces the light, in coverage per screen pixel.
            double gx = (wall[i + 1] - wall[i - 1]) * 0.5 * S, gy = (wall[i + N] - wall[i - N]) * 0.5 * S;
            double dFacing = gx * AWAY_X + gy * AWAY_Y;
            double dShadow = DRAW_KIT___Clamp01(2.2 * dFacing), dLip = DRAW_KIT___Clamp01(-2.2 * dFacing);
            // The floor follows the ball's own light: brighter towards the upper left.
            double px = (x + 0.5 - N / 2.0) / (S * BALL_RADIUS), py = (y + 0.5 - N / 2.0) / (S * BALL_RADIUS);
            strVec3 n = {px, py, std::sqrt(std::max(0.0, 1.0 - px * px - py * py))};
            strDrawColour floor = DRAW_KIT___Shade(frost, 0.78 + 0.38 * std::max(0.0, Dot(n, KEY_LIGHT)));
            floor = DRAW_KIT___Mix(floor, dark, 0.85 * dShadow);
            strDrawColour c = {dark.r, dark.g, dark.b, 0.75 * DRAW_KIT___SmoothStep(0.02, 0.3, halo[i])};
            c = Over(c, {floor.r, floor.g, floor.b, 0.93 * m[i]});
            c = Over(c, {white.r, white.g, white.b, 0.85 * dLip});
            auto byte = [](double v) { return (uint32_t)std::lround(DRAW_KIT___Clamp01(v) * 255.0); };
            work[i] = (byte(c.a) << 24) | (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
        }
    std::vector<uint32_t> frame = DRAW_KIT___Downscale(work, N, N, SYMBOL_FRAME, SYMBOL_FRAME);
    for (int y = 0; y < SYMBOL_FRAME && !frame.empty(); y++)
        for (int x = 0; x < SYMBOL_FRAME; x++)
            sheet[(size_t)(y0 + y) * iStride + x0 + x] = frame[(size_t)y * SYMBOL_FRAME + x];
}

static void RenderSymbolTurnFrame(std::vector<uint32_t>& sheet, int iStride, int x0, int y0, int iColour,
                                  double dAngle)
{
    RenderSymbolFrame(sheet, iStride, x0, y0, DRAW_KIT___Colour(BALL_COLOURS[iColour]), BALL_SYMBOLS[iColour], dAngle);
}

// In the pack read whole at the start: the loading screen's slices stay as many as before.
static void GenerateBallSymbols(std::vector<strGeneratedPicture>& out)
{
    GenerateTurnSheets(out, "big_texture_znak_kulki_%03d.bmp", 1, SYMBOL_FRAME, RenderSymbolTurnFrame);
}

// Soft dark disc under each ball, a little wider than the ball and strongest under its middle.
// The eight frames differ only in their grain, so the frame change with the rotation never flickers.
static void GenerateBallShadow(std::vector<strGeneratedPicture>& out)
{
    const int FRAMES = 8;
    strDrawCanvas canvas;
    if (!DRAW_KIT___CreateCanvas(canvas, BALL_FRAME * FRAMES, BALL_FRAME))
        return;
    const strGradientStop SHADOW[] = {{0.0, DRAW_KIT___Colour(0x05060F, 0.62)},
                                      {0.55, DRAW_KIT___Colour(0x05060F, 0.5)},
                                      {0.85, DRAW_KIT___Colour(0x070914, 0.2)},
                                      {1.0, DRAW_KIT___Colour(0x070914, 0.0)}};
    for (int f = 0; f < FRAMES; f++)
    {
        strDrawCanvas frame;
        if (!DRAW_KIT___CreateCanvas(frame, BALL_FRAME, BALL_FRAME))
            continue;
        DRAW_KIT___RadialGradient(frame, BALL_CENTRE, BALL_CENTRE, BALL_RADIUS + 7.0, SHADOW, 4);
        DRAW_KIT___Grain(frame, 3.0, 0x5AD0u + (uint32_t)f);
        cairo_set_source_surface(canvas.pCairo, frame.pSurface, f * BALL_FRAME, 0);
        cairo_paint(canvas.pCairo);
        DRAW_KIT___DestroyCanvas(frame);
    }
    DRAW_KIT___FinishPictureInto(out, canvas, "big_texture_cien_kulki.bmp", 2, true, false);
}

// White halo on black, tinted and added by the game around a marked ball: brightest just
// outside the ball's edge, fading to nothing before the frame's border.
static void GenerateBallGlow(std::vector<strGeneratedPicture>& out)
{
    strDrawCanvas canvas;
    if (!DRAW_KIT___CreateCanvas(canvas, BALL_FRAME, BALL_FRAME))
        return;
    DRAW_KIT___Clear(canvas, 0x000000);
    const int STOPS = 33;
    strGradientStop halo[STOPS];
    for (int i = 0; i < STOPS; i++)
    {
        double r = (double)i / (STOPS - 1);
        double dRing = std::exp(-std::pow((r - 0.70) / 0.17, 2.0));
        double dFill = 0.3 * (1.0 - DRAW_KIT___SmoothStep(0.55, 0.95, r));
        double dWindow = 1.0 - DRAW_KIT___SmoothStep(0.8, 1.0, r);
        halo[i].t = r;
        halo[i].colour = DRAW_KIT___Colour(0xFFFFFF, DRAW_KIT___Clamp01((dRing + dFill) * dWindow));
    }
    DRAW_KIT___RadialGradient(canvas, BALL_CENTRE, BALL_CENTRE, BALL_CENTRE - 0.5, halo, STOPS);
    DRAW_KIT___FinishPictureInto(out, canvas, "kulki_alpha.bmp", 2, false, false);
}

// A twisted gold cord. It has no mask, so it fills its whole texture; the game scales it to the
// rope length (132..242 px), hanging from the pivot at the top.
static void GenerateRope(std::vector<strGeneratedPicture>& out)
{
    const int W = 8, H = 256;
    const double STRAND_PITCH = 7.0; // px along the rope per strand
    strDrawCanvas canvas;
    if (!DRAW_KIT___CreateCanvas(canvas, W, H))
        return;
    const strGradientStop METAL[] = {{0.0, DRAW_KIT___Colour(0x2E1A05)},
                                     {0.35, DRAW_KIT___Colour(PALETTE_GOLD_DARK)},
                                     {0.65, DRAW_KIT___Colour(PALETTE_GOLD)},
                                     {0.88, DRAW_KIT___Colour(PALETTE_GOLD_BRIGHT)},
                                     {1.0, DRAW_KIT___Colour(PALETTE_GOLD_PALE)}};
    DRAW_KIT___Paint(canvas, [&](double x, double y) {
        double u = x / W * 2.0 - 1.0; // -1..1 across the cylinder
        double nz = std::sqrt(std::max(0.0, 1.0 - u * u));
        double dLight = std::max(0.0, -0.55 * u + 0.83 * nz);
        // Strands run diagonally; each is round, so it darkens towards its own edges.
        double s = std::fmod(y + (u + 1.0) * 0.5 * STRAND_PITCH * 0.9, STRAND_PITCH) / STRAND_PITCH;
        double dStrand = std::sin(s * M_PI);
        double t = 0.12 + 0.78 * dLight * (0.45 + 0.55 * dStrand) + 0.1 * std::pow(dStrand, 8.0) * dLight;
        return DRAW_KIT___GradientAt(METAL, 5, t);
    });
    DRAW_KIT___FinishPictureInto(out, canvas, "wahadlo_render.bmp", 2, false, false);
}

// Greyscale streaks running along x. The beam shows a 100-px window that scrolls with its phase,
// so every feature repeats exactly every 100 px and the scroll never jumps when it wraps.
static void GenerateRayPattern(std::vector<strGeneratedPicture>& out)
{
    const int W = 200, H = 40, PERIOD = 100;
    strDrawCanvas canvas, period;
    if (!DRAW_KIT___CreateCanvas(canvas, W, H) || !DRAW_KIT___CreateCanvas(period, PERIOD, H))
        return;
    // One period is painted, then laid side by side, so the repeat is exact to the bit.
    DRAW_KIT___Paint(period, [&](double x, double y) {
        // Long thin streaks: slow along x (two cells per period), fast across y.
        double dStreak = DRAW_KIT___TileableFbm((x - 0.5) * 2.0 / PERIOD, (y - 0.5) / 2.5, 2, 16, 3, 0x7A15u);
        double dPulse = 0.5 + 0.5 * std::sin(2.0 * M_PI * x / PERIOD * 2.0 + 0.7 * std::sin(2.0 * M_PI * x / PERIOD));
        double dCore = std::exp(-std::pow((y - H * 0.5) / (H * 0.28), 2.0));
        double v = 0.25 + 0.75 * DRAW_KIT___SmoothStep(0.3, 0.75, dStreak);
        v = DRAW_KIT___Clamp01(v * (0.7 + 0.3 * dPulse) * (0.65 + 0.35 * dCore) + 0.15 * dCore);
        return strDrawColour{v, v, v, 1.0};
    });
    for (int x = 0; x < W; x += PERIOD)
    {
        cairo_set_source_surface(canvas.pCairo, period.pSurface, x, 0);
        cairo_paint(canvas.pCairo);
    }
    DRAW_KIT___DestroyCanvas(period);
    DRAW_KIT___FinishPictureInto(out, canvas, "gameplay_promienie_swietlne.bmp", 2, false, false);
}

void ASSET_PICTURES___GenerateBalls(std::vector<strGeneratedPicture>& out)
{
    GenerateBallSheets(out);
    GenerateBallSymbols(out);
    GenerateBallShadow(out);
    GenerateBallGlow(out);
    GenerateRope(out);
    GenerateRayPattern(out);
}
