// Scene pieces shared by the level backgrounds and the story pictures (see scene_paint.h).
#include "tools/assets/scene_paint.h"

#include <algorithm>
#include <cmath>

// Full-turn arcs use 2 * PI, and the sun rays, star points and palm fronds take their angles from
// it as well.
static const double PI = 3.14159265358979323846;

// Lays an opaque colour over a premultiplied pixel with the given coverage.
static void CoverPixel(uint32_t* p, const strDrawColour& col, double cover)
{
    // This is source-over with an opaque colour. Each channel becomes the colour times cover plus
    // the old value times (1 - cover), and alpha becomes cover plus the old alpha times (1 -
    // cover). Colour channels are on the 0..1 scale and cover must lie in 0..1. Example: cover
    // 0.25 over a fully transparent pixel gives alpha 0.25 and red 0.25 * col.r.
    double k = 1.0 - cover;
    double r = col.r * cover + ((*p >> 16) & 255) / 255.0 * k;
    double g = col.g * cover + ((*p >> 8) & 255) / 255.0 * k;
    double b = col.b * cover + (*p & 255) / 255.0 * k;
    // When packing into cairo's ARGB32 layout (alpha in the top byte), each colour channel is
    // capped at alpha, so rounding can never leave a premultiplied channel larger than its alpha.
    double a = cover + (*p >> 24) / 255.0 * k;
    *p = (uint32_t)std::lround(a * 255) << 24 | (uint32_t)std::lround(std::min(a, r) * 255) << 16 |
         (uint32_t)std::lround(std::min(a, g) * 255) << 8 | (uint32_t)std::lround(std::min(a, b) * 255);
}

// ---- signs ------------------------------------------------------------------------------------

static void SignEye(cairo_t* cr)
{
    // Every sign is drawn in a unit cell centred on the origin, spanning roughly -0.45..0.45 on
    // each axis. SCENE___DrawSign sets the scale, caps and pen width, and the caller sets the
    // source. Here the eye outline is two curves that meet at the corners.
    cairo_move_to(cr, -0.42, 0.0);
    cairo_curve_to(cr, -0.2, -0.24, 0.2, -0.24, 0.4, -0.02);
    cairo_curve_to(cr, 0.2, 0.16, -0.2, 0.16, -0.42, 0.0);
    cairo_stroke(cr);
    // A stroke or fill clears the path, so this arc starts a fresh subpath and no line joins it to
    // the outline.
    cairo_arc(cr, 0.0, -0.03, 0.1, 0, 2 * PI);
    cairo_fill(cr);
    cairo_move_to(cr, -0.2, -0.27); // brow
    cairo_curve_to(cr, 0.0, -0.38, 0.25, -0.34, 0.45, -0.2);
    cairo_stroke(cr);
    cairo_move_to(cr, -0.05, 0.12); // the curl below the eye
    cairo_curve_to(cr, -0.05, 0.3, 0.05, 0.42, 0.2, 0.38);
    cairo_curve_to(cr, 0.3, 0.34, 0.28, 0.24, 0.2, 0.25);
    cairo_stroke(cr);
    cairo_move_to(cr, -0.2, 0.1);
    cairo_line_to(cr, -0.3, 0.4);
    cairo_stroke(cr);
}

static void SignAnkh(cairo_t* cr)
{
    cairo_save(cr);
    cairo_translate(cr, 0, -0.22);
    cairo_scale(cr, 0.72, 1.0);
    cairo_arc(cr, 0, 0, 0.2, 0, 2 * PI);
    // The squash to 0.72 width applies only while the loop's path is built. Cairo keeps the path
    // in device space, so stroking after the restore keeps the oval shape but uses an unsquashed
    // round pen.
    cairo_restore(cr);
    cairo_stroke(cr);
    cairo_move_to(cr, -0.3, 0.02);
    cairo_line_to(cr, 0.3, 0.02);
    // The crossbar and the stem are two separate subpaths of one path, stroked together.
    cairo_move_to(cr, 0, 0.0);
    cairo_line_to(cr, 0, 0.44);
    cairo_stroke(cr);
}

static void SignSun(cairo_t* cr)
{
    cairo_arc(cr, 0, 0, 0.2, 0, 2 * PI);
    cairo_fill(cr);
    cairo_arc(cr, 0, 0, 0.3, 0, 2 * PI);
    cairo_stroke(cr);
    // Eight rays, one every 45 degrees, run from radius 0.38 to 0.47, just outside the 0.3 ring.
    // All of them are gathered into one path and stroked once.
    for (int i = 0; i < 8; i++)
    {
        double a = i * PI / 4;
        cairo_move_to(cr, 0.38 * std::cos(a), 0.38 * std::sin(a));
        cairo_line_to(cr, 0.47 * std::cos(a), 0.47 * std::sin(a));
    }
    cairo_stroke(cr);
}

static void SignReed(cairo_t* cr)
{
    cairo_move_to(cr, 0, 0.45);
    cairo_curve_to(cr, 0.02, 0.1, -0.02, -0.15, 0.04, -0.36);
    cairo_stroke(cr);
    cairo_move_to(cr, 0.04, -0.4); // plume
    cairo_curve_to(cr, 0.3, -0.32, 0.3, -0.05, 0.14, 0.05);
    cairo_curve_to(cr, 0.18, -0.1, 0.12, -0.22, 0.02, -0.26);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_move_to(cr, 0.01, 0.15);
    cairo_curve_to(cr, -0.15, 0.05, -0.25, -0.05, -0.26, -0.2);
    cairo_stroke(cr);
}

static void SignWaves(cairo_t* cr)
{
    for (int row = 0; row < 3; row++)
    {
        // The three rows sit at y = -0.24, 0 and 0.24. Each zigzag vertex sits in the middle of
        // its 0.14-wide slot and alternates up and down by 0.07, so i = 0 lands at (-0.35, y -
        // 0.07). After six slots the closing line_to reaches the right edge at 0.42.
        double y = -0.24 + row * 0.24;
        cairo_move_to(cr, -0.42, y);
        for (int i = 0; i < 6; i++)
            cairo_line_to(cr, -0.42 + (i + 0.5) * 0.14, y + ((i & 1) ? 0.07 : -0.07));
        cairo_line_to(cr, 0.42, y);
        cairo_stroke(cr);
    }
}

static void SignBird(cairo_t* cr)
{
    cairo_move_to(cr, -0.4, 0.24); // tail
    cairo_line_to(cr, -0.12, 0.06);
    cairo_curve_to(cr, -0.05, -0.12, 0.1, -0.16, 0.18, -0.2);
    cairo_stroke(cr);
    cairo_arc(cr, 0.2, -0.25, 0.08, 0, 2 * PI); // head
    cairo_fill(cr);
    cairo_move_to(cr, 0.27, -0.25);
    cairo_line_to(cr, 0.42, -0.19);
    cairo_stroke(cr);
    cairo_move_to(cr, -0.12, 0.06); // belly
    cairo_curve_to(cr, 0.0, 0.14, 0.14, 0.06, 0.18, -0.14);
    cairo_stroke(cr);
    cairo_move_to(cr, 0.0, 0.1); // legs
    cairo_line_to(cr, -0.02, 0.42);
    cairo_move_to(cr, 0.08, 0.08);
    cairo_line_to(cr, 0.1, 0.42);
    cairo_stroke(cr);
}

static void SignFeather(cairo_t* cr)
{
    cairo_move_to(cr, 0.0, 0.45);
    cairo_curve_to(cr, -0.02, 0.1, 0.0, -0.2, 0.08, -0.44);
    cairo_stroke(cr);
    cairo_move_to(cr, 0.08, -0.44);
    cairo_curve_to(cr, 0.28, -0.2, 0.22, 0.1, 0.02, 0.34);
    cairo_curve_to(cr, -0.18, 0.1, -0.14, -0.2, 0.08, -0.44);
    cairo_stroke(cr);
    for (int i = 0; i < 4; i++)
    {
        // Four barbs, spaced 0.14 apart from y = -0.26, slant up and to the right from the shaft.
        // They share the single stroke after the loop.
        double y = -0.26 + i * 0.14;
        cairo_move_to(cr, 0.02, y + 0.06);
        cairo_line_to(cr, 0.15, y);
    }
    cairo_stroke(cr);
}

static void SignScarab(cairo_t* cr)
{
    cairo_save(cr);
    // As with the ankh, the 0.8 horizontal squash shapes only the oval body, and the stroke uses
    // the unscaled pen.
    cairo_scale(cr, 0.8, 1.0);
    cairo_arc(cr, 0, 0.06, 0.24, 0, 2 * PI);
    cairo_restore(cr);
    cairo_stroke(cr);
    cairo_move_to(cr, 0, -0.18);
    cairo_line_to(cr, 0, 0.3);
    cairo_stroke(cr);
    cairo_arc(cr, 0, -0.33, 0.1, 0, 2 * PI);
    cairo_fill(cr);
    // side takes the values -1 then 1, mirroring three leg pairs across the vertical axis.
    for (int side = -1; side <= 1; side += 2)
    {
        cairo_move_to(cr, side * 0.2, -0.02);
        cairo_line_to(cr, side * 0.42, -0.12);
        cairo_move_to(cr, side * 0.2, 0.14);
        cairo_line_to(cr, side * 0.42, 0.24);
        cairo_move_to(cr, side * 0.1, 0.3);
        cairo_line_to(cr, side * 0.18, 0.44);
    }
    cairo_stroke(cr);
}

static void SignLotus(cairo_t* cr)
{
    cairo_move_to(cr, 0, 0.45);
    cairo_line_to(cr, 0, 0.1);
    cairo_stroke(cr);
    cairo_move_to(cr, 0, 0.12);
    // The middle petal is a closed lens from the stem top up to y = -0.42. The two side petals are
    // each filled on their own pass of the loop below.
    cairo_curve_to(cr, -0.14, -0.05, -0.1, -0.3, 0, -0.42);
    cairo_curve_to(cr, 0.1, -0.3, 0.14, -0.05, 0, 0.12);
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2)
    {
        cairo_move_to(cr, 0, 0.12);
        cairo_curve_to(cr, side * 0.3, 0.05, side * 0.38, -0.15, side * 0.36, -0.3);
        cairo_curve_to(cr, side * 0.24, -0.16, side * 0.12, -0.02, 0, 0.12);
        cairo_fill(cr);
    }
}

static void SignStar(cairo_t* cr)
{
    cairo_move_to(cr, 0, -0.45);
    for (int i = 1; i <= 5; i++)
    {
        // Each step turns 4π/5 (144 degrees) from the top point, so the vertices are visited in
        // pentagram order. At i = 5 the angle is -π/2 + 4π, back at the starting point.
        double a = -PI / 2 + i * 4 * PI / 5;
        cairo_line_to(cr, 0.45 * std::cos(a), 0.45 * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_stroke(cr);
    cairo_arc(cr, 0, 0.02, 0.07, 0, 2 * PI);
    cairo_fill(cr);
}

static void SignPillar(cairo_t* cr)
{
    cairo_move_to(cr, 0, 0.45);
    cairo_line_to(cr, 0, -0.12);
    cairo_stroke(cr);
    for (int i = 0; i < 4; i++)
    {
        // Four crossbars sit 0.1 apart from y = -0.4, each 0.02 shorter on both ends than the one
        // above. They are stroked together with the base bar.
        double y = -0.4 + i * 0.1;
        cairo_move_to(cr, -0.22 + i * 0.02, y);
        cairo_line_to(cr, 0.22 - i * 0.02, y);
    }
    cairo_move_to(cr, -0.26, 0.44);
    cairo_line_to(cr, 0.26, 0.44);
    cairo_stroke(cr);
}

static void SignHorns(cairo_t* cr)
{
    cairo_arc(cr, 0, -0.02, 0.17, 0, 2 * PI);
    cairo_fill(cr);
    // The two horns are mirrored curves from (0, 0.3), collected and stroked once after the loop.
    for (int side = -1; side <= 1; side += 2)
    {
        cairo_move_to(cr, 0, 0.3);
        cairo_curve_to(cr, side * 0.42, 0.28, side * 0.44, -0.1, side * 0.2, -0.38);
    }
    cairo_stroke(cr);
    cairo_move_to(cr, 0, 0.3);
    cairo_line_to(cr, 0, 0.44);
    cairo_stroke(cr);
}

void SCENE___DrawSign(cairo_t* cr, int iSign, double cx, double cy, double dSize, double dLine)
{
    typedef void (*SignFn)(cairo_t*);
    // The position in this table is the sign index. Twelve functions are listed for SIGN_COUNT
    // slots.
    static const SignFn SIGNS[SIGN_COUNT] = {SignEye,     SignAnkh,   SignSun,   SignReed,   SignWaves,  SignBird,
                                             SignFeather, SignScarab, SignLotus, SignStar, SignPillar, SignHorns};
    // Any index outside 0..SIGN_COUNT-1 draws nothing. This also catches a hashed index that lands
    // exactly on SIGN_COUNT.
    if (iSign < 0 || iSign >= SIGN_COUNT)
        return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // After the translate and scale, one sign unit equals dSize pixels, centred on (cx, cy).
    cairo_scale(cr, dSize, dSize);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Cairo reads the pen width in user space when stroking, so dLine is a fraction of dSize. For
    // example, 0.09 with dSize 20 gives a pen 1.8 pixels wide.
    cairo_set_line_width(cr, dLine);
    SIGNS[iSign](cr);
    // The restore hands back the caller's transform, caps, joins and width. The caller's source is
    // left as it was set.
    cairo_restore(cr);
}

// ---- sky and land -----------------------------------------------------------------------------

strGradientStop SCENE___Stop(double t, uint32_t uiRgb)
{
    // Builds a gradient stop at position t from a packed 0xRRGGBB colour.
    strGradientStop s;
    s.t = t;
    s.colour = DRAW_KIT___Colour(uiRgb);
    return s;
}

void SCENE___Sky(strDrawCanvas& canvas, double y0, double y1, uint32_t uiTop, uint32_t uiMid, uint32_t uiHorizon)
{
    // This is a vertical gradient, since x is fixed at 0 at both ends. The mid colour sits at 58%
    // of the way from y0 to y1.
    const strGradientStop stops[] = {SCENE___Stop(0, uiTop), SCENE___Stop(0.58, uiMid), SCENE___Stop(1, uiHorizon)};
    DRAW_KIT___LinearGradient(canvas, 0, y0, 0, y1, stops, 3);
}

void SCENE___Stars(strDrawCanvas& canvas, double x, double y, double w, double h, int iCount, double dBright,
                   uint32_t uiSeed)
{
    for (int i = 0; i < iCount; i++)
    {
        // Each star hashes its index on separate channels 1..4 (x, y, size, tint), so the same
        // seed always yields the same field.
        double sx = x + DRAW_KIT___Hash01(i, 1, uiSeed) * w;
        double sy = y + std::pow(DRAW_KIT___Hash01(i, 2, uiSeed), 1.4) * h; // denser high up
        double m = DRAW_KIT___Hash01(i, 3, uiSeed);
        // Squaring m makes most stars dim, giving 0.25 to 1 times dBright, and brightness then
        // falls to 40% at the bottom of the band. Example: m = 0.5 halfway down gives dBright *
        // 0.4375 * 0.7, which is about 0.31 * dBright.
        double b = dBright * (0.25 + 0.75 * m * m) * (1.0 - 0.6 * (sy - y) / h);
        strDrawColour c = DRAW_KIT___Mix(DRAW_KIT___Colour(0xFFF4DD), DRAW_KIT___Colour(0xBFD6FF),
                                         DRAW_KIT___Hash01(i, 4, uiSeed));
        DRAW_KIT___AddGlow(canvas, sx, sy, 1.6 + 1.2 * m, c, b);
        // Only stars with m above 0.93 get an extra wide halo, of radius 7 at 35% brightness.
        if (m > 0.93)
            DRAW_KIT___AddGlow(canvas, sx, sy, 7.0, c, b * 0.35);
    }
}

static double CrestY(double x, double dBaseY, double dAmplitude, uint32_t uiSeed)
{
    // x / 260 sets the horizontal scale of the noise, and the fixed 0.5 samples one row of it.
    // Subtracting 0.5 centres n on zero, and the factor 2 makes n = ±0.5 land dAmplitude above or
    // below dBaseY.
    double n = DRAW_KIT___Fbm(x / 260.0, 0.5, 3, uiSeed) - 0.5;
    return dBaseY + dAmplitude * 2.0 * n;
}

void SCENE___Dunes(strDrawCanvas& canvas, double dBaseY, double dAmplitude, double dBottom, uint32_t uiCrest,
                   uint32_t uiFoot, double dRim, uint32_t uiSeed)
{
    strDrawColour crest = DRAW_KIT___Colour(uiCrest), foot = DRAW_KIT___Colour(uiFoot);
    strDrawColour rim = DRAW_KIT___Colour(0xFFE0A0);
    double top = dBaseY - dAmplitude;
    // The flush comes before reading the pixel memory directly, and the mark_dirty at the end
    // tells cairo the memory changed underneath it.
    cairo_surface_flush(canvas.pSurface);
    uint8_t* data = cairo_image_surface_get_data(canvas.pSurface);
    int stride = cairo_image_surface_get_stride(canvas.pSurface);
    // Rows stop at the canvas height or at dBottom rounded up, whichever is smaller.
    int yEnd = std::min(canvas.iHeight, (int)std::ceil(dBottom));
    for (int x = 0; x < canvas.iWidth; x++)
    {
        // The crest is sampled at the pixel centre. The slope below is a central difference over
        // six pixels around that same point.
        double cy = CrestY(x + 0.5, dBaseY, dAmplitude, uiSeed);
        // Slope of the crest: where it falls away to the right the sand faces from the light.
        double slope = (CrestY(x + 3.5, dBaseY, dAmplitude, uiSeed) - CrestY(x - 2.5, dBaseY, dAmplitude, uiSeed)) / 6.0;
        // Filling starts at the row that holds the crest, clipped to the top of the canvas.
        for (int y = std::max(0, (int)std::floor(cy)); y < yEnd; y++)
        {
            // Only the crest row gets partial coverage. Example: cy = 100.3 gives row 100 a cover
            // of 0.7, and every row below is 1.
            double cover = std::clamp(y + 1.0 - cy, 0.0, 1.0);
            if (cover <= 0.0)
                continue;
            // The colour runs from crest to foot between the highest possible crest (dBaseY -
            // dAmplitude) and dBottom. The max(1, ...) keeps the divisor positive when dBottom is
            // at or above that line.
            double t = std::clamp((y - top) / std::max(1.0, dBottom - top), 0.0, 1.0);
            strDrawColour col = DRAW_KIT___Mix(crest, foot, t);
            double d = y - cy;
            // A positive slope means the crest drops to the right, which darkens the sand, and the
            // effect fades with depth below the crest. Example: slope 0.1 at the crest gives light
            // 0.84.
            double light = 1.0 - 1.6 * slope * std::exp(-d / (dAmplitude * 1.5 + 12.0));
            light *= 0.94 + 0.12 * DRAW_KIT___Fbm(x / 70.0, y / 9.0, 3, uiSeed + 5); // wind-combed texture
            // The light factor is clamped to 0.55..1.3, so steep faces never go black or blow out.
            col = DRAW_KIT___Shade(col, std::clamp(light, 0.55, 1.3));
            // The warm rim fades within a few pixels of the crest. It is weighted 0.6 on flat
            // crests, fades out as the slope rises to 0.15, and reaches full strength where the
            // slope is -0.1 or steeper.
            if (dRim > 0.0)
                col = DRAW_KIT___Mix(col, rim, dRim * std::exp(-d / 1.6) * std::clamp(0.6 - slope * 4.0, 0.0, 1.0));
            // Each pixel is addressed as a 32-bit word: row y through the stride, then x words
            // along.
            CoverPixel((uint32_t*)(data + (size_t)y * stride) + x, col, cover);
        }
    }
    cairo_surface_mark_dirty(canvas.pSurface);
}

void SCENE___Pyramid(cairo_t* cr, double cx, double dBaseY, double dHalfWidth, double dHeight, uint32_t uiLit,
                     uint32_t uiShade)
{
    // The apex is moved 8% of the half width to the right. The lit face runs from the left base
    // corner to rx, 30% of the half width right of centre, and the shaded face covers the rest.
    double ax = cx + dHalfWidth * 0.08, ay = dBaseY - dHeight, rx = cx + dHalfWidth * 0.3;
    cairo_save(cr);
    DRAW_KIT___SetSourceRgb(cr, uiLit);
    cairo_move_to(cr, cx - dHalfWidth, dBaseY);
    cairo_line_to(cr, ax, ay);
    cairo_line_to(cr, rx, dBaseY);
    cairo_close_path(cr);
    cairo_fill(cr);
    DRAW_KIT___SetSourceRgb(cr, uiShade);
    cairo_move_to(cr, rx, dBaseY);
    cairo_line_to(cr, ax, ay);
    cairo_line_to(cr, cx + dHalfWidth, dBaseY);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Faint courses of stone across both faces.
    cairo_set_line_width(cr, 0.6);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.12);
    // This draws ten courses, at t = 0.12 to 0.93 in steps of 0.09. Each course shrinks linearly
    // and shifts toward the apex by (ax - cx) * t, so its ends lie exactly on the two outer edges.
    for (double t = 0.12; t < 0.95; t += 0.09)
    {
        double y = dBaseY - dHeight * t;
        double half = dHalfWidth * (1 - t);
        cairo_move_to(cr, cx - half + (ax - cx) * t, y);
        cairo_line_to(cr, cx + half + (ax - cx) * t, y);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void SCENE___Palm(cairo_t* cr, double x, double dBaseY, double dHeight, double dLean, uint32_t uiColour,
                  uint32_t uiSeed)
{
    // The crown is offset sideways by dLean times 35% of the height.
    double tx = x + dLean * dHeight * 0.35, ty = dBaseY - dHeight;
    cairo_save(cr);
    DRAW_KIT___SetSourceRgb(cr, uiColour);
    // Trunk: tapered and gently bent, with ring notches down its sides.
    double w0 = dHeight * 0.04, w1 = dHeight * 0.022;
    // The trunk is 8% of the height wide at the base and 4.4% at the crown. The dLean * 8 term
    // bends its upper control points in pixels, not in proportion to the height.
    cairo_move_to(cr, x - w0, dBaseY);
    cairo_curve_to(cr, x - w0, dBaseY - dHeight * 0.5, tx - w1 - dLean * 8, ty + dHeight * 0.3, tx - w1, ty);
    cairo_line_to(cr, tx + w1, ty);
    cairo_curve_to(cr, tx + w1 - dLean * 8, ty + dHeight * 0.3, x + w0, dBaseY - dHeight * 0.5, x + w0, dBaseY);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Fronds: an arching spine with leaflets hanging from both sides, shorter towards the tip.
    const int FRONDS = 13;
    for (int i = 0; i < FRONDS; i++)
    {
        // The thirteen frond angles fan across the upper half from near left to near right, since
        // negative angles point up on screen. Each is jittered by up to ±0.15 rad using the hash.
        double a = -PI * 0.98 + (i + 0.5) * PI * 0.96 / FRONDS + (DRAW_KIT___Hash01(i, 0, uiSeed) - 0.5) * 0.3;
        // Frond length is 38% to 54% of the palm height.
        double len = dHeight * (0.38 + 0.16 * DRAW_KIT___Hash01(i, 1, uiSeed));
        double dx = std::cos(a), dy = std::sin(a);
        // Droop grows with the horizontal part of the direction, so fronds near the sides hang
        // lower than those pointing up.
        double droop = len * (0.35 + 0.45 * std::fabs(dx));
        double px0 = tx, py0 = ty;
        // The quadratic control point sits at 55% of the length and is raised by 12% of it to make
        // the arch. The end point is pulled down by the droop.
        double px1 = tx + dx * len * 0.55, py1 = ty + dy * len * 0.55 - len * 0.12;
        double px2 = tx + dx * len, py2 = ty + dy * len * 0.45 + droop;
        const int STEPS = 14;
        double lx = px0, ly = py0;
        // The spine is walked in 14 straight steps. Each step is stroked on its own so the pen can
        // taper along the frond.
        for (int k = 1; k <= STEPS; k++)
        {
            double t = (double)k / STEPS, u = 1 - t;
            double qx = u * u * px0 + 2 * u * t * px1 + t * t * px2, qy = u * u * py0 + 2 * u * t * py1 + t * t * py2;
            // The spine width runs from 1.4% of the height down to 30% of that at the tip, and
            // never goes below 0.8 pixels.
            cairo_set_line_width(cr, std::max(0.8, dHeight * 0.014 * (1.0 - 0.7 * t)));
            cairo_move_to(cr, lx, ly);
            cairo_line_to(cr, qx, qy);
            cairo_stroke(cr);
            // The 1e-9 keeps the division finite if two samples coincide.
            double sx = qx - lx, sy = qy - ly, sl = std::sqrt(sx * sx + sy * sy) + 1e-9;
            sx /= sl; sy /= sl;
            // Leaflet length is 13% of the height, shrinks to a quarter of that at the tip, and
            // ramps up from zero over the first 12% of the spine. Example: t = 0.5 gives 0.13 *
            // 0.625, which is about 0.081 of the height.
            double leaf = dHeight * 0.13 * (1.0 - 0.75 * t) * (t < 0.12 ? t / 0.12 : 1.0);
            cairo_set_line_width(cr, std::max(0.7, dHeight * 0.008));
            for (int side = -1; side <= 1; side += 2)
            {
                // This is the step direction turned 90 degrees one way or the other. Each leaflet
                // points 0.6 sideways and 0.5 forward, then drops by 0.55 of its length so it
                // hangs.
                double nx = -sy * side, ny = sx * side;
                cairo_move_to(cr, qx, qy);
                cairo_line_to(cr, qx + (nx * 0.6 + sx * 0.5) * leaf, qy + (ny * 0.6 + sy * 0.5) * leaf + leaf * 0.55);
            }
            cairo_stroke(cr);
            lx = qx;
            ly = qy;
        }
    }
    cairo_restore(cr);
}

// ---- fire and light ---------------------------------------------------------------------------

static void Flame(cairo_t* cr, double x, double y, double h)
{
    // The four teardrops are painted outermost first, from dark red to the pale core. Each is 20%
    // smaller (k = 1, 0.8, 0.6, 0.4) and raised by 3% of h, so the brighter layers sit on top.
    const uint32_t LAYERS[] = {0xB8380F, 0xE87A1E, 0xFFC24A, 0xFFF1C0};
    for (int i = 0; i < 4; i++)
    {
        double k = 1.0 - i * 0.2;
        double fh = h * k, fw = h * 0.34 * k;
        double by = y - i * h * 0.03;
        cairo_move_to(cr, x, by - fh);
        cairo_curve_to(cr, x + fw * 0.2, by - fh * 0.6, x + fw, by - fh * 0.35, x + fw * 0.8, by - fh * 0.12);
        cairo_curve_to(cr, x + fw * 0.6, by + fh * 0.05, x - fw * 0.6, by + fh * 0.05, x - fw * 0.8, by - fh * 0.12);
        cairo_curve_to(cr, x - fw, by - fh * 0.4, x - fw * 0.1, by - fh * 0.55, x, by - fh);
        DRAW_KIT___SetSourceRgb(cr, LAYERS[i], 0.92);
        cairo_fill(cr);
    }
}

void SCENE___Torch(strDrawCanvas& canvas, double x, double y, double dScale, double dLight)
{
    cairo_t* cr = canvas.pCairo;
    // s scales every pixel measure of the torch, and dLight scales only the strength of the two
    // glows.
    double s = dScale;
    // Warm light thrown on the wall first, so the bracket sits in it.
    DRAW_KIT___AddGlow(canvas, x, y - 14 * s, 150 * s, DRAW_KIT___Colour(0xC8701E), 0.42 * dLight);
    cairo_save(cr);
    // Bracket: a bar from the wall and a tapering holder.
    DRAW_KIT___SetSourceRgb(cr, 0x2A1A0E);
    cairo_rectangle(cr, x - 2.5 * s, y + 14 * s, 5 * s, 26 * s);
    cairo_fill(cr);
    cairo_move_to(cr, x - 8 * s, y);
    cairo_line_to(cr, x + 8 * s, y);
    cairo_line_to(cr, x + 4 * s, y + 16 * s);
    cairo_line_to(cr, x - 4 * s, y + 16 * s);
    cairo_close_path(cr);
    cairo_fill(cr);
    DRAW_KIT___SetSourceRgb(cr, 0xC98A1B, 0.9);
    cairo_rectangle(cr, x - 8.5 * s, y - 1.5 * s, 17 * s, 3 * s);
    cairo_fill(cr);
    cairo_rectangle(cr, x - 6 * s, y + 30 * s, 12 * s, 2.5 * s);
    cairo_fill(cr);
    Flame(cr, x, y, 26 * s);
    cairo_restore(cr);
    // The small hot glow is added after the flame so it lies over both the flame and the bracket.
    DRAW_KIT___AddGlow(canvas, x, y - 10 * s, 34 * s, DRAW_KIT___Colour(0xFFB040), 0.55 * dLight);
}

void SCENE___Brazier(strDrawCanvas& canvas, double x, double dBaseY, double dScale, double dLight)
{
    cairo_t* cr = canvas.pCairo;
    // The bowl rim sits 52 * s above the base line.
    double s = dScale, top = dBaseY - 52 * s;
    DRAW_KIT___AddGlow(canvas, x, top - 16 * s, 190 * s, DRAW_KIT___Colour(0xC8661A), 0.45 * dLight);
    cairo_save(cr);
    DRAW_KIT___SetSourceRgb(cr, 0x24160C);
    // The splayed legs run from under the bowl down to points 12 to 16 * s out on each side. A
    // post follows down the middle.
    for (int side = -1; side <= 1; side += 2) // legs
    {
        cairo_move_to(cr, x + side * 4 * s, top + 10 * s);
        cairo_line_to(cr, x + side * 16 * s, dBaseY);
        cairo_line_to(cr, x + side * 12 * s, dBaseY);
        cairo_line_to(cr, x, top + 14 * s);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, x - 2 * s, top + 10 * s, 4 * s, dBaseY - top - 10 * s);
    cairo_fill(cr);
    // Bowl: bronze, lit from the upper left.
    cairo_move_to(cr, x - 22 * s, top);
    cairo_curve_to(cr, x - 20 * s, top + 16 * s, x + 20 * s, top + 16 * s, x + 22 * s, top);
    cairo_close_path(cr);
    DRAW_KIT___SetSourceRgb(cr, 0x6A4218);
    // fill_preserve keeps the bowl path, so the shading gradient below covers exactly the same
    // shape as the base bronze.
    cairo_fill_preserve(cr);
    cairo_pattern_t* pat = cairo_pattern_create_linear(x - 22 * s, top, x + 22 * s, top + 12 * s);
    cairo_pattern_add_color_stop_rgba(pat, 0, 1.0, 0.85, 0.45, 0.55);
    cairo_pattern_add_color_stop_rgba(pat, 0.5, 0.8, 0.5, 0.15, 0.1);
    cairo_pattern_add_color_stop_rgba(pat, 1, 0, 0, 0, 0.45);
    cairo_set_source(cr, pat);
    cairo_fill(cr);
    // Cairo holds its own reference to the source pattern, so releasing this one after the fill is
    // enough.
    cairo_pattern_destroy(pat);
    DRAW_KIT___SetSourceRgb(cr, 0xC98A1B);
    cairo_rectangle(cr, x - 23 * s, top - 2 * s, 46 * s, 3 * s);
    cairo_fill(cr);
    // Three flames of different heights are drawn, the tallest last and in the middle so it sits
    // in front. Its one-pixel offset is not scaled.
    Flame(cr, x - 8 * s, top, 26 * s);
    Flame(cr, x + 7 * s, top, 30 * s);
    Flame(cr, x, top + 1, 38 * s);
    cairo_restore(cr);
    DRAW_KIT___AddGlow(canvas, x, top - 14 * s, 50 * s, DRAW_KIT___Colour(0xFFB040), 0.5 * dLight);
}

// ---- architecture -----------------------------------------------------------------------------

void SCENE___Column(strDrawCanvas& canvas, double cx, double dTop, double dBottom, double dWidth,
                    const strDrawColour& stone, double dLight, uint32_t uiSeed)
{
    // From the top down: an abacus 0.22 widths tall, a capital 0.9 widths tall, then the shaft
    // from shaftTop to dBottom.
    double capH = dWidth * 0.9, shaftTop = dTop + capH + dWidth * 0.22;
    double hw = dWidth * 0.5;
    cairo_surface_flush(canvas.pSurface);
    uint8_t* data = cairo_image_surface_get_data(canvas.pSurface);
    int stride = cairo_image_surface_get_stride(canvas.pSurface);
    // Shaft: a cylinder lit from the upper left, bound with bands near the top.
    for (int y = std::max(0, (int)shaftTop); y < std::min(canvas.iHeight, (int)dBottom); y++)
    {
        // taper is 1 at dBottom and 0.88 at shaftTop, so the shaft narrows upward. The x range
        // below is sized for the full base width.
        double taper = 1.0 - 0.12 * (dBottom - y) / (dBottom - shaftTop);
        for (int x = std::max(0, (int)(cx - hw)); x < std::min(canvas.iWidth, (int)(cx + hw + 1)); x++)
        {
            // u runs from -1 to 1 across this row's width, and nz is the depth of a cylinder
            // surface at that point.
            double u = (x + 0.5 - cx) / (hw * taper);
            if (std::fabs(u) > 1.0)
                continue;
            double nz = std::sqrt(1 - u * u);
            // The shading is ambient 0.25, plus a directional term toward the left and the viewer,
            // plus a 0.18 term facing the viewer. Example: with dLight 1, u = 0 gives 0.87 and u =
            // -0.6 gives about 0.94.
            double shade = 0.25 + dLight * (0.55 * std::max(0.0, -0.6 * u + 0.8 * nz)) + 0.18 * nz;
            double grain = 0.9 + 0.2 * DRAW_KIT___Fbm(x / 6.0, y / 14.0, 3, uiSeed);
            // cos(u * 9) puts a few shallow flutes across the visible face.
            double flute = 0.93 + 0.07 * std::cos(u * 9.0);
            double rel = (y - shaftTop) / dWidth;
            strDrawColour c = DRAW_KIT___Shade(stone, shade * grain * flute);
            // Three gold-tinted bands sit 0.15 to 0.74 widths below the shaft top. They use plain
            // shading without grain or flutes.
            if ((rel > 0.15 && rel < 0.3) || (rel > 0.42 && rel < 0.52) || (rel > 0.64 && rel < 0.74))
                c = DRAW_KIT___Shade(DRAW_KIT___Mix(stone, DRAW_KIT___Colour(0xC98A1B), 0.6), shade * 1.1);
            // This is the distance to the shaft edge in pixels, capped at 1, so only the outermost
            // pixel of each side is partly covered.
            double edge = std::min(1.0, (1.0 - std::fabs(u)) * hw * taper);
            CoverPixel((uint32_t*)(data + (size_t)y * stride) + x, c, edge);
        }
    }
    // The direct pixel writes must be marked dirty before cairo draws the capital, or cairo could
    // work from stale data.
    cairo_surface_mark_dirty(canvas.pSurface);
    cairo_t* cr = canvas.pCairo;
    cairo_save(cr);
    // Open papyrus capital: a bell flaring upward, painted in faded bands, then the abacus block.
    double capBottom = shaftTop, capTop = dTop + dWidth * 0.22;
    // The bell flares from 0.9 half widths at the shaft to 1.55 at its top.
    cairo_move_to(cr, cx - hw * 0.9, capBottom);
    cairo_curve_to(cr, cx - hw * 1.0, capBottom - capH * 0.5, cx - hw * 1.6, capTop + capH * 0.2, cx - hw * 1.55, capTop);
    cairo_line_to(cr, cx + hw * 1.55, capTop);
    cairo_curve_to(cr, cx + hw * 1.6, capTop + capH * 0.2, cx + hw * 1.0, capBottom - capH * 0.5, cx + hw * 0.9, capBottom);
    cairo_close_path(cr);
    // The horizontal gradient is slightly dim at the left edge, brightest at 30% across, and dark
    // on the right.
    cairo_pattern_t* pat = cairo_pattern_create_linear(cx - hw * 1.6, 0, cx + hw * 1.6, 0);
    strDrawColour lit = DRAW_KIT___Shade(stone, 0.35 + 0.75 * dLight), dark = DRAW_KIT___Shade(stone, 0.25);
    cairo_pattern_add_color_stop_rgb(pat, 0, lit.r * 0.8, lit.g * 0.8, lit.b * 0.8);
    cairo_pattern_add_color_stop_rgb(pat, 0.3, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(pat, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, pat);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(pat);
    // Clipping to the preserved bell path keeps the painted ribs inside the capital.
    cairo_clip(cr);
    cairo_set_line_width(cr, std::max(1.0, dWidth * 0.05));
    // Nine ribs are drawn, and odd i gives turquoise, negative values included. Their alpha grows
    // with dLight from a floor of 0.1.
    for (int i = -4; i <= 4; i++) // painted leaf ribs, turquoise and gold, faded by age
    {
        cairo_move_to(cr, cx + i * hw * 0.2, capBottom);
        cairo_line_to(cr, cx + i * hw * 0.38, capTop);
        DRAW_KIT___SetSourceRgb(cr, (i & 1) ? 0x1FA7A0 : 0xC98A1B, 0.35 * dLight + 0.1);
        cairo_stroke(cr);
    }
    // The clip is cleared so the abacus can extend past the bell.
    cairo_reset_clip(cr);
    DRAW_KIT___SetSource(cr, DRAW_KIT___Shade(stone, 0.3 + 0.5 * dLight));
    cairo_rectangle(cr, cx - hw * 1.05, dTop, hw * 2.1, dWidth * 0.22);
    cairo_fill(cr);
    // A two-pixel dark strip under the abacus acts as its cast shadow.
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_rectangle(cr, cx - hw * 1.05, dTop + dWidth * 0.22, hw * 2.1, 2);
    cairo_fill(cr);
    cairo_restore(cr);
}

void SCENE___Obelisk(strDrawCanvas& canvas, double cx, double dBaseY, double dWidth, double dHeight,
                     const strDrawColour& stone, uint32_t uiSeed)
{
    cairo_t* cr = canvas.pCairo;
    // The shaft tapers from half width hb at the base to ht = 0.34 widths at shaftTop. The
    // pyramidion above it is 0.75 widths tall.
    double hb = dWidth / 2, ht = dWidth * 0.34, tipH = dWidth * 0.75;
    double shaftTop = dBaseY - dHeight + tipH;
    cairo_save(cr);
    cairo_move_to(cr, cx - hb, dBaseY);
    cairo_line_to(cr, cx - ht, shaftTop);
    cairo_line_to(cr, cx + ht, shaftTop);
    cairo_line_to(cr, cx + hb, dBaseY);
    cairo_close_path(cr);
    // The lit left half switches to the dark right half over the narrow 48% to 52% stretch, giving
    // a sharp ridge down the middle.
    cairo_pattern_t* pat = cairo_pattern_create_linear(cx - hb, 0, cx + hb, 0);
    strDrawColour lit = DRAW_KIT___Shade(stone, 1.1), dark = DRAW_KIT___Shade(stone, 0.45);
    cairo_pattern_add_color_stop_rgb(pat, 0, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(pat, 0.48, lit.r * 0.9, lit.g * 0.9, lit.b * 0.9);
    cairo_pattern_add_color_stop_rgb(pat, 0.52, dark.r, dark.g, dark.b);
    cairo_pattern_add_color_stop_rgb(pat, 1, dark.r * 0.8, dark.g * 0.8, dark.b * 0.8);
    cairo_set_source(cr, pat);
    cairo_fill(cr);
    cairo_pattern_destroy(pat);
    // Gilded pyramidion.
    cairo_move_to(cr, cx - ht, shaftTop);
    cairo_line_to(cr, cx, dBaseY - dHeight);
    cairo_line_to(cr, cx + ht, shaftTop);
    cairo_close_path(cr);
    DRAW_KIT___SetSourceRgb(cr, 0xF2C14E);
    cairo_fill(cr);
    // Overdrawing the right half of the pyramidion in brown gives it a shaded face.
    cairo_move_to(cr, cx, shaftTop);
    cairo_line_to(cr, cx, dBaseY - dHeight);
    cairo_line_to(cr, cx + ht, shaftTop);
    cairo_close_path(cr);
    DRAW_KIT___SetSourceRgb(cr, 0x7A4A0C);
    cairo_fill(cr);
    cairo_restore(cr);
    // A column of carved signs down the lit face.
    strDrawCanvas mask;
    // Signs are drawn white into a full-size mask and then cut into the canvas. If the mask cannot
    // be made, the obelisk is left without signs.
    if (!DRAW_KIT___CreateCanvas(mask, canvas.iWidth, canvas.iHeight, true))
        return;
    cairo_set_source_rgb(mask.pCairo, 1, 1, 1);
    double sz = dWidth * 0.42;
    // The count is however many signs of pitch 1.25 * sz fit below the tip, with one width left as
    // margin. Example: width 40 and height 400 give sz 16.8 and n = 330 / 21, truncated to 15.
    int n = (int)((dHeight - tipH - dWidth) / (sz * 1.25));
    // Signs sit just left of the centre line, on the lit face, starting 0.6 widths below the shaft
    // top.
    for (int i = 0; i < n; i++)
        SCENE___DrawSign(mask.pCairo, (int)(DRAW_KIT___Hash01(i, 7, uiSeed) * SIGN_COUNT), cx - dWidth * 0.08,
                         shaftTop + dWidth * 0.6 + i * sz * 1.25, sz, 0.09);
    DRAW_KIT___Carve(canvas, mask, 1.5, 0.8);
    DRAW_KIT___DestroyCanvas(mask);
}

void SCENE___GoldSource(cairo_t* cr, double x0, double y0, double x1, double y1)
{
    // Five stops are spaced evenly at 0, 0.25, 0.5, 0.75 and 1, from pale highlight through gold
    // to deep brown. The caller fills or strokes with the source left set.
    cairo_pattern_t* pat = cairo_pattern_create_linear(x0, y0, x1, y1);
    const uint32_t STOPS[] = {0xFFE8A3, 0xF2C14E, 0xC98A1B, 0xF2C14E, 0x7A4A0C};
    for (int i = 0; i < 5; i++)
    {
        strDrawColour c = DRAW_KIT___Colour(STOPS[i]);
        cairo_pattern_add_color_stop_rgb(pat, i / 4.0, c.r, c.g, c.b);
    }
    cairo_set_source(cr, pat);
    // The context keeps its own reference, so the pattern stays the current source after this
    // release.
    cairo_pattern_destroy(pat);
}

void SCENE___WingedDisc(strDrawCanvas& canvas, double cx, double cy, double dSpan)
{
    strDrawCanvas mask;
    if (!DRAW_KIT___CreateCanvas(mask, canvas.iWidth, canvas.iHeight, true))
        return;
    cairo_t* m = mask.pCairo;
    // The disc radius is 7.5% of the span. Everything drawn into the mask in white becomes gold
    // inlay.
    double r = dSpan * 0.075;
    cairo_set_source_rgb(m, 1, 1, 1);
    cairo_arc(m, cx, cy, r, 0, 2 * PI);
    cairo_fill(m);
    // Two rearing serpents beside the disc.
    for (int side = -1; side <= 1; side += 2)
    {
        cairo_save(m);
        cairo_translate(m, cx + side * r * 1.15, cy + r * 0.2);
        // The horizontal flip mirrors the serpent outline for the left side, so the same path code
        // serves both sides.
        cairo_scale(m, side, 1);
        cairo_move_to(m, 0, r * 0.9);
        cairo_curve_to(m, r * 0.1, 0, -r * 0.35, -r * 0.4, 0.05 * r, -r * 0.95);
        cairo_curve_to(m, r * 0.35, -r * 0.7, r * 0.35, -r * 0.2, r * 0.25, r * 0.9);
        cairo_close_path(m);
        cairo_fill(m);
        cairo_restore(m);
    }
    // Wings: one sweep each, tapering to an upturned tip, the lower edge cut into feather ends.
    const int FEATHERS = 9;
    // Each wing runs from 1.35 disc radii out to half the span, so the tips of the two wings are
    // dSpan apart.
    double inner = r * 1.35, outer = dSpan * 0.5;
    for (int side = -1; side <= 1; side += 2)
    {
        cairo_move_to(m, cx + side * inner, cy - r * 0.55);
        cairo_curve_to(m, cx + side * outer * 0.55, cy - r * 0.75, cx + side * outer * 0.85, cy - r * 0.95,
                       cx + side * outer, cy - r * 1.25);
        // After the upturned tip, the outline drops to the outer end of the lower edge, where the
        // feather scallops begin.
        cairo_line_to(m, cx + side * outer * 0.97, cy - r * 0.55);
        double px = cx + side * outer * 0.97, py = cy - r * 0.55;
        // The scallops walk inward from the tip, with t falling from 8/9 to 0.
        for (int f = FEATHERS - 1; f >= 0; f--)
        {
            double t = (double)f / FEATHERS; // 1 at the tip, 0 at the disc
            double fx = cx + side * (inner + (outer * 0.96 - inner) * t);
            // The lower edge deepens toward the disc, from about 0.07 radii above cy near the tip
            // to 0.95 radii below it at t = 0.
            double fy = cy - r * 0.55 + r * (1.5 - 1.15 * t);
            // A rounded feather end bulging below the line between the two points.
            double dip = r * (0.22 + 0.12 * (1 - t));
            // Because side times side is 1, the second control point lies 30% of the way from fx
            // back to the previous point, whichever side is drawn.
            cairo_curve_to(m, px, py + dip, fx + side * (px - fx) * side * 0.3, fy + dip, fx, fy);
            px = fx;
            py = fy;
        }
        // Closing the path runs straight up from the last scallop at the inner end to the wing's
        // starting point.
        cairo_close_path(m);
        cairo_fill(m);
    }
    // The inlay is drawn before the line mask is made, so the carved lines cut into gold that is
    // already painted.
    DRAW_KIT___GoldInlay(canvas, mask, std::max(1.0, dSpan * 0.008));
    // Feather rows and quills cut into the gold.
    strDrawCanvas lines;
    // If the line mask cannot be made, the gold is kept without carving.
    if (DRAW_KIT___CreateCanvas(lines, canvas.iWidth, canvas.iHeight, true))
    {
        cairo_t* l = lines.pCairo;
        cairo_set_source_rgb(l, 1, 1, 1);
        cairo_set_line_width(l, std::max(0.8, dSpan * 0.005));
        for (int side = -1; side <= 1; side += 2)
        {
            for (int row = 1; row <= 2; row++)
            {
                // The two feather rows lie a third and two thirds of the way down the wing, both
                // rising toward the tip like the outline.
                double k = row / 3.0;
                cairo_move_to(l, cx + side * inner * 1.05, cy - r * 0.55 + r * 1.4 * k);
                cairo_curve_to(l, cx + side * outer * 0.5, cy - r * 0.6 + r * 1.1 * k, cx + side * outer * 0.8,
                               cy - r * 0.8 + r * 0.7 * k, cx + side * outer * 0.94, cy - r * 1.0 + r * 0.5 * k);
            }
            cairo_stroke(l);
            // A quill is drawn at each interior scallop point, f = 1..8, running up and slightly
            // toward the disc.
            for (int f = 1; f < FEATHERS; f++)
            {
                double t = (double)f / FEATHERS;
                double fx = cx + side * (inner + (outer * 0.96 - inner) * t);
                double fy = cy - r * 0.55 + r * (1.5 - 1.15 * t);
                cairo_move_to(l, fx, fy - r * 0.05);
                cairo_line_to(l, fx - side * r * 0.1, fy - r * 0.45 + r * 0.2 * t);
            }
            cairo_stroke(l);
        }
        DRAW_KIT___Carve(canvas, lines, 1.0, 0.8);
        DRAW_KIT___DestroyCanvas(lines);
    }
    // The inlay mask is released last, after whichever path the line mask took.
    DRAW_KIT___DestroyCanvas(mask);
}
