// The fourteen level backgrounds, each painted around its own well (a dark shaft of the level's
// width below its top line, framed by stone and gold), their thumbnails, and the shutter picture.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/assets/asset_list.h"
#include "tools/assets/draw_kit.h"
#include "tools/assets/scene_paint.h"

namespace
{
// Canvas size shared by every background and the shutter. The well is centred on x 400, which is
// SCREEN_W / 2.
const int SCREEN_W = 800, SCREEN_H = 600;
// Backgrounds and their thumbnails are stored in pack 3. The shutter picture goes to pack 2.
const int PACK_STORY_AND_LEVELS = 3, PACK_GAMEPLAY = 2;
// Width of one playfield column. Every iWell in BACKGROUNDS is a multiple of it, from 276 = 6 × 46
// up to 552 = 12 × 46. The shaft's block joints and grooves therefore land exactly on the well's
// edges.
const int COLUMN_W = 46;
const int FRAME_W = 18;   // stone jambs either side of the shaft
const int BORDER = 32;    // the game's screen frame covers this much of every edge

// The order of these kinds matters. ShaftSignOf indexes its table by kind, and PaintBackground
// sends any kind it does not list, including KIND_TOMB, to PaintTomb. Adding or reordering a kind
// means updating both places.
enum
{
    KIND_COURTYARD, // sunset (or moonlit) courtyard before the desert
    KIND_LAPIS,     // flooded chamber of lapis tiles
    KIND_TREASURY,  // gold treasury lit by braziers
    KIND_FIREHALL,  // hall glowing red with fire
    KIND_SANCTUARY, // torch-lit sanctuary of the goddess, red ochre panels
    KIND_DUNES,     // starry night over the dunes
    KIND_HALL,      // hall of reliefs with torches
    KIND_STARTEMPLE,// night temple open to the stars
    KIND_GATEWAY,   // desert pylon gate at dusk
    KIND_TOMB       // tomb with a starry ceiling
};

struct strBackground
{
    // File name of the finished picture, handed to DRAW_KIT___FinishPicture unchanged.
    const char* szName;
    // Must be even: WellOf halves it with integer division, so an odd width would lose a pixel. It
    // should stay a multiple of COLUMN_W.
    int iWell;      // well width, centred on x 400
    int iTop;       // top line of the well (y)
    bool bPendulum; // pendulum levels hang the ball from (400, 0)
    // Chooses the scene painter, the well's colours (WellLookOf) and the sign cut into the shaft
    // (ShaftSignOf).
    int iKind;
    bool bNight;    // the second mood of a scene
    // Base seed for the scene. Painters add small offsets (+1 … +99) so each layer gets its own
    // random pattern, while the same entry always paints the same picture.
    uint32_t uiSeed;
};

// In background-number order (1..14): the thumbnails are numbered the same way.
const strBackground BACKGROUNDS[] = {
    {"level_tlo3_09.bmp", 322, 104, false, KIND_STARTEMPLE, false, 901},
    {"level_tlo3_06.bmp", 368, 104, false, KIND_SANCTUARY, false, 601},
    {"level_tlo3_01.bmp", 414, 104, false, KIND_COURTYARD, false, 101},
    {"level_tlo3_10.bmp", 460, 104, false, KIND_GATEWAY, false, 1001},
    {"level_tlo3_03.bmp", 506, 104, false, KIND_LAPIS, false, 301},
    {"level_tlo3_05.bmp", 552, 104, false, KIND_TREASURY, false, 501},
    {"level_tlo3_07_rodedize.bmp", 276, 154, true, KIND_DUNES, true, 702},
    {"level_tlo3_09_rodedize.bmp", 322, 180, true, KIND_STARTEMPLE, true, 902},
    {"level_tlo3_06_rodedize.bmp", 368, 206, true, KIND_SANCTUARY, true, 602},
    {"level_tlo3_01_rodedize.bmp", 414, 224, true, KIND_COURTYARD, true, 102},
    {"level_tlo3_05_rodedize.bmp", 460, 242, true, KIND_FIREHALL, false, 502},
    {"level_tlo3_03_rodedize.bmp", 506, 264, true, KIND_LAPIS, true, 302},
    {"level_tlo3_08.bmp", 276, 104, false, KIND_HALL, false, 801},
    {"level_tlo3_12.bmp", 506, 104, false, KIND_TOMB, false, 1201},
};
// 14 entries, so thumbnails are numbered 1..14.
const int BACKGROUND_COUNT = sizeof(BACKGROUNDS) / sizeof(BACKGROUNDS[0]);
// Only the first 12 table entries get the 134x100 thumbnail. The hall and tomb backgrounds at the
// end get only the 200x150 one.
const int SURVIVAL_THUMBNAILS = 12;

// On background 2 a won level makes this spot sparkle, so a jewel is set into the shaft there.
const int SANCTUARY_JEWEL_X = 429, SANCTUARY_JEWEL_Y = 195;

// Geometry every painter shares.
struct strWell
{
    // Values are whole numbers stored as doubles, because they come from integer halving in
    // WellOf.
    double L, R, T;       // shaft edges and top line
    double sideL, sideR;  // centres of the free areas left and right of the structure
    double sideW;         // width of each free area
};

// Works out the shaft edges and the free stone areas on either side of it. Example for iWell 322:
// L = 239, R = 561, the outer jamb edges are 221 and 579, sideW = 221 − 32 = 189, sideL = 126.5,
// sideR = 673.5.
strWell WellOf(const strBackground& bg)
{
    strWell w;
    w.L = 400 - bg.iWell / 2;
    w.R = 400 + bg.iWell / 2;
    w.T = bg.iTop;
    double innerL = w.L - FRAME_W, innerR = w.R + FRAME_W;
    // Measured on the left side only. The shaft is centred, so the right free area (innerR ..
    // SCREEN_W − BORDER) has exactly the same width.
    w.sideW = innerL - BORDER;
    w.sideL = (BORDER + innerL) / 2;
    w.sideR = (innerR + SCREEN_W - BORDER) / 2;
    return w;
}



// Multiplies the pixels of a rectangle by a factor that depends on the position (light falloff).
template <typename Fn> void ShadeRect(strDrawCanvas& c, int x0, int y0, int x1, int y1, Fn factor)
{
    // Cairo must finish pending drawing before the raw pixels are read, and must be told
    // afterwards (mark_dirty) that they changed. Without both calls, shading could be lost or
    // overwritten.
    cairo_surface_flush(c.pSurface);
    uint8_t* data = cairo_image_surface_get_data(c.pSurface);
    int stride = cairo_image_surface_get_stride(c.pSurface);
    // Rows and columns are clipped to the canvas, so rectangles that reach past the edge are
    // allowed.
    for (int y = std::max(0, y0); y < std::min(c.iHeight, y1); y++)
        for (int x = std::max(0, x0); x < std::min(c.iWidth, x1); x++)
        {
            // Pixels are 32-bit words: alpha in the top byte, then red, green and blue.
            uint32_t* p = (uint32_t*)(data + (size_t)y * stride) + x;
            double f[3];
            // The callback fills f with separate red, green and blue multipliers for this one
            // pixel.
            factor(x, y, f);
            // Each scaled channel is clamped to 0 below and to the pixel's alpha above. Example:
            // alpha 255, red 200, factor 1.5 gives 300, which is clamped to 255. A negative factor
            // gives 0.
            uint32_t a = *p >> 24;
            uint32_t r = std::min<uint32_t>(a, (uint32_t)std::max(0.0, ((*p >> 16) & 255) * f[0]));
            uint32_t g = std::min<uint32_t>(a, (uint32_t)std::max(0.0, ((*p >> 8) & 255) * f[1]));
            uint32_t b = std::min<uint32_t>(a, (uint32_t)std::max(0.0, (*p & 255) * f[2]));
            *p = a << 24 | r << 16 | g << 8 | b;
        }
    cairo_surface_mark_dirty(c.pSurface);
}

// A painted band of coloured blocks between dark rules, the classic border of wall paintings.
void Frieze(strDrawCanvas& c, double x0, double x1, double y, double h, const uint32_t* colours, int n, double dim)
{
    // Draws a dark base strip, then coloured blocks inset 2 px top and bottom, with 2 px dark gaps
    // between them.
    cairo_t* cr = c.pCairo;
    cairo_save(cr);
    DRAW_KIT___SetSourceRgb(cr, 0x1A120C, 0.9);
    cairo_rectangle(cr, x0, y, x1 - x0, h);
    cairo_fill(cr);
    // Block width is 0.7 × h. For h 10 that is 7 px wide, blocks every 9 px, each 6 px tall.
    // Colours cycle through the n entries, so n must be at least 1.
    double bw = h * 0.7;
    int i = 0;
    for (double x = x0 + 1; x < x1; x += bw + 2, i++)
    {
        DRAW_KIT___SetSource(cr, DRAW_KIT___Shade(DRAW_KIT___Colour(colours[i % n]), dim));
        // The last block is cut off at x1 so the band never overruns its end.
        cairo_rectangle(cr, x, y + 2, std::min(bw, x1 - x), h - 4);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// A wall of carved signs in registers (rows) over a rectangle.
void CarvedRegisters(strDrawCanvas& c, double x0, double y0, double x1, double y1, double size, double depth,
                     uint32_t seed)
{
    // Signs are drawn in white on a separate full-size mask, then carved into the picture in one
    // step. If the mask cannot be created, nothing is carved.
    strDrawCanvas mask;
    if (!DRAW_KIT___CreateCanvas(mask, c.iWidth, c.iHeight, true))
        return;
    cairo_set_source_rgb(mask.pCairo, 1, 1, 1);
    // Each sign gets about 1.35 × size of width, with at least one column. Example: 189 px wide at
    // size 24 gives 5 columns, 37.8 px apart.
    int cols = std::max(1, (int)((x1 - x0) / (size * 1.35)));
    double step = (x1 - x0) / cols;
    int row = 0;
    // Rows are 1.5 × size apart, starting 0.7 × size below y0. A row is drawn only while half a
    // sign still fits above y1.
    for (double y = y0 + size * 0.7; y + size * 0.5 < y1; y += size * 1.5, row++)
    {
        for (int i = 0; i < cols; i++)
            SCENE___DrawSign(mask.pCairo, (int)(DRAW_KIT___Hash01(i, row, seed) * SIGN_COUNT), x0 + step * (i + 0.5), y,
                             size, 0.085);
        // A thin rule 0.62 × size below each row's centre separates the registers.
        cairo_rectangle(mask.pCairo, x0, y + size * 0.62, x1 - x0, 1.2); // register rule
        cairo_fill(mask.pCairo);
    }
    DRAW_KIT___Carve(c, mask, depth, 0.85);
    DRAW_KIT___DestroyCanvas(mask);
}

// Mirror of the scene above the waterline, rippled and tinted, for the flooded chambers.
void Water(strDrawCanvas& c, double yWater, double x0, double x1, uint32_t tint)
{
    // Builds the reflection directly in the pixel buffer below the waterline. The same flush and
    // mark_dirty pairing as in ShadeRect applies.
    cairo_surface_flush(c.pSurface);
    uint8_t* data = cairo_image_surface_get_data(c.pSurface);
    int stride = cairo_image_surface_get_stride(c.pSurface);
    strDrawColour t = DRAW_KIT___Colour(tint);
    for (int y = (int)yWater; y < c.iHeight; y++)
    {
        // d is the distance below the waterline. Every source pixel is picked by mirroring d
        // upward.
        double d = y - yWater;
        for (int x = std::max(0, (int)x0); x < std::min(c.iWidth, (int)x1); x++)
        {
            // The ripple grows with depth, scaling by 0.3 + d/80. At d 0 it moves at most 0.9 px;
            // at d 80 up to 3.9 px.
            double ripple = 3.0 * std::sin(d * 0.5 + 2.0 * DRAW_KIT___ValueNoise(x / 30.0, d / 6.0, 77)) * (0.3 + d / 80.0);
            // The mirror is stretched by 1.1. Example: 10 px below the waterline reads about 11 px
            // above it, shifted by the ripple. Both coordinates are then clamped onto the canvas.
            int sy = (int)(yWater - d * 1.1 - ripple);
            int sx = std::clamp((int)(x + ripple * 0.6), 0, c.iWidth - 1);
            sy = std::clamp(sy, 0, c.iHeight - 1);
            uint32_t s = ((uint32_t*)(data + (size_t)sy * stride))[sx];
            // The reflection's weight starts at 0.5 and fades as exp(−d/160), about 0.18 at d 160.
            // The rest is the tint at half strength, so deep water turns to a dark tint.
            double k = 0.5 * std::exp(-d / 160.0);
            double r = ((s >> 16) & 255) / 255.0 * k + t.r * (1 - k) * 0.5;
            double g = ((s >> 8) & 255) / 255.0 * k + t.g * (1 - k) * 0.5;
            double b = (s & 255) / 255.0 * k + t.b * (1 - k) * 0.5;
            // Where this noisy, repeating measure falls in its first unit of nine, the pixel is
            // lifted slightly toward blue, giving scattered glint lines.
            if (std::fmod(d + 40 * DRAW_KIT___ValueNoise(x / 60.0, d / 4.0, 91), 9.0) < 1.0) // glints
                r += 0.05, g += 0.08, b += 0.1;
            ((uint32_t*)(data + (size_t)y * stride))[x] = 0xFF000000u | (uint32_t)std::lround(std::min(1.0, r) * 255) << 16 |
                                                          (uint32_t)std::lround(std::min(1.0, g) * 255) << 8 |
                                                          (uint32_t)std::lround(std::min(1.0, b) * 255);
        }
    }
    // Cairo is told about the raw changes before it draws the pale 1.2 px highlight along the
    // waterline.
    cairo_surface_mark_dirty(c.pSurface);
    cairo_t* cr = c.pCairo;
    cairo_set_source_rgba(cr, 0.75, 0.9, 1.0, 0.35);
    cairo_rectangle(cr, x0, yWater, x1 - x0, 1.2);
    cairo_fill(cr);
}

// Deep blue ceiling scattered with gold five-pointed stars, as painted over sacred rooms.
void StarCeiling(strDrawCanvas& c, double y0, double y1, uint32_t seed)
{
    // The gradient runs from almost-black blue at y0 to a lighter night blue at y1.
    const strGradientStop stops[] = {SCENE___Stop(0, 0x0B1026), SCENE___Stop(1, 0x1E2A5A)};
    cairo_t* cr = c.pCairo;
    strDrawCanvas band;
    // The band canvas holds a filled rectangle from y0 to y1 and is passed to the gradient call.
    // If it cannot be created, neither the gradient nor the stars are drawn.
    if (!DRAW_KIT___CreateCanvas(band, c.iWidth, c.iHeight, true))
        return;
    cairo_rectangle(band.pCairo, 0, y0, c.iWidth, y1 - y0);
    cairo_fill(band.pCairo);
    DRAW_KIT___LinearGradient(c, 0, y0, 0, y1, stops, 2, &band);
    DRAW_KIT___DestroyCanvas(band);
    cairo_save(cr);
    double step = 26;
    int row = 0;
    // Rows are 20.8 px apart (26 × 0.8). Odd rows shift by half a step (13 px), so the stars sit
    // staggered.
    for (double y = y0 + 12; y < y1 - 6; y += step * 0.8, row++)
        for (double x = 12 + (row & 1) * step / 2; x < c.iWidth; x += step)
        {
            // One hash per star sets both its brightness (alpha 0.55 .. 0.9) and a sideways jitter
            // of up to ±1.5 px.
            double j = DRAW_KIT___Hash01((int)x, row, seed);
            DRAW_KIT___SetSourceRgb(cr, 0xF2C14E, 0.55 + 0.35 * j);
            SCENE___DrawSign(cr, SIGN_STAR, x + (j - 0.5) * 3, y, 9, 0.16);
        }
    cairo_restore(cr);
}

// ---- the scenes -------------------------------------------------------------------------------

strDrawColour SandStone(double k) { return DRAW_KIT___Shade(DRAW_KIT___Colour(0xC08A52), k); }

// Day uses a dusk sky with the sun over the left pyramid. Night swaps in moonlight, stars, a
// second palm and torches. Everything is later covered in the middle by the well.
void PaintCourtyard(strDrawCanvas& c, const strBackground& bg, const strWell& w)
{
    cairo_t* cr = c.pCairo;
    if (!bg.bNight)
        SCENE___Sky(c, 0, 420, 0x1E2A5A, 0x8E4A3A, 0xF2A654);
    else
        SCENE___Sky(c, 0, 420, 0x0B1026, 0x141B3D, 0x2A3C6E);
    // Stars fill the top 330 px, and the moon sits at (640, 110) as a wide faint glow plus a small
    // bright disc.
    if (bg.bNight)
    {
        SCENE___Stars(c, 0, 0, SCREEN_W, 330, 260, 0.9, bg.uiSeed);
        DRAW_KIT___AddGlow(c, 640, 110, 120, DRAW_KIT___Colour(0x9FB8E8), 0.35);
        DRAW_KIT___AddGlow(c, 640, 110, 22, DRAW_KIT___Colour(0xF3EEDC), 1.0);
    }
    else
    {
        // The sun going down right over the great pyramid.
        DRAW_KIT___AddGlow(c, 158, 276, 260, DRAW_KIT___Colour(0xFFB050), 0.6);
        DRAW_KIT___AddGlow(c, 158, 276, 30, DRAW_KIT___Colour(0xFFE8A3), 1.0);
    }
    // One flag chooses every night or day colour. The pyramids and dunes use the same lit/shade
    // pairs.
    uint32_t pyrLit = bg.bNight ? 0x3A4668 : 0xB77A4A, pyrShade = bg.bNight ? 0x1C2440 : 0x6A3C2A;
    SCENE___Pyramid(cr, 150, 405, 95, 110, pyrLit, pyrShade);
    SCENE___Pyramid(cr, 660, 405, 70, 80, pyrLit, pyrShade);
    SCENE___Dunes(c, 400, 14, 600, bg.bNight ? 0x39415E : 0xB07040, bg.bNight ? 0x1A1E33 : 0x5A3A22,
                  bg.bNight ? 0.1 : 0.35, bg.uiSeed);
    uint32_t palm = bg.bNight ? 0x0C1020 : 0x2A1610;
    SCENE___Palm(cr, w.sideR - w.sideW * 0.22, 430, 150, 0.25, palm, bg.uiSeed + 1);
    if (bg.bNight) // by day the sun stands on the left, so the second palm only grows at night
        SCENE___Palm(cr, w.sideL + w.sideW * 0.4, 430, 170, -0.2, palm, bg.uiSeed);
    // Courtyard wall and colonnade in front.
    double wallTop = 418;
    // The wall runs from y 418 to the bottom of the screen. The frieze straddles its top edge
    // (410..420) and the registers start 12 px below it.
    DRAW_KIT___StoneBlocks(c, 0, (int)wallTop, SCREEN_W, SCREEN_H - (int)wallTop, 58, 26,
                           SandStone(bg.bNight ? 0.42 : 0.78), bg.uiSeed);
    uint32_t band[] = {0x1F4E9C, 0xC98A1B, 0x8E1B12, 0x1FA7A0};
    Frieze(c, 0, SCREEN_W, wallTop - 8, 10, band, 4, bg.bNight ? 0.45 : 0.8);
    CarvedRegisters(c, 0, wallTop + 12, SCREEN_W, SCREEN_H, 22, 1.6, bg.uiSeed + 5);
    for (int side = -1; side <= 1; side += 2)
    {
        // Column width is capped at 46 or 0.42 of the free area. For the 414 well, sideW is 143,
        // so the columns are 46 wide and their centres are 36.8 px inside the screen frame.
        double colW = std::min(46.0, w.sideW * 0.42);
        double cx = side < 0 ? BORDER + colW * 0.8 : SCREEN_W - BORDER - colW * 0.8;
        SCENE___Column(c, cx, 120, wallTop + 2, colW, SandStone(bg.bNight ? 0.55 : 0.95), bg.bNight ? 0.45 : 1.0,
                       bg.uiSeed + side + 3);
    }
    if (bg.bNight)
        for (int side = -1; side <= 1; side += 2)
            SCENE___Torch(c, side < 0 ? w.sideL : w.sideR, 470, 0.9, 1.0);
}

void PaintLapis(strDrawCanvas& c, const strBackground& bg, const strWell& w)
{
    // Star ceiling over the top 120 px, then a lapis wall from 120 to 480.
    StarCeiling(c, 0, 120, bg.uiSeed);
    strDrawColour lapis = DRAW_KIT___Colour(bg.bNight ? 0x1B3F72 : 0x1F4E9C);
    DRAW_KIT___StoneBlocks(c, 0, 120, SCREEN_W, 360, 44, 30, DRAW_KIT___Shade(lapis, 0.75), bg.uiSeed);
    uint32_t band[] = {0xC98A1B, 0x1FA7A0, 0xF3D9A4, 0x2F7FD1};
    Frieze(c, 0, SCREEN_W, 118, 12, band, 4, 0.75);
    Frieze(c, 0, SCREEN_W, 455, 10, band, 4, 0.6);
    // Gold-inlaid waves run along the wall like the water that fills the room.
    strDrawCanvas mask;
    // Gold waves are inlaid every 34 px along y 150. They are skipped when the mask canvas cannot
    // be made.
    if (DRAW_KIT___CreateCanvas(mask, c.iWidth, c.iHeight, true))
    {
        cairo_set_source_rgb(mask.pCairo, 1, 1, 1);
        for (double x = 20; x < SCREEN_W; x += 34)
            SCENE___DrawSign(mask.pCairo, SIGN_WAVES, x, 150, 24, 0.09);
        DRAW_KIT___GoldInlay(c, mask, 1.0);
        DRAW_KIT___DestroyCanvas(mask);
    }
    // Registers are carved only between the screen frame and the outer jamb edges, so they never
    // fall under the well structure.
    CarvedRegisters(c, BORDER, 180, w.L - FRAME_W, 440, 24, 1.6, bg.uiSeed + 2);
    CarvedRegisters(c, w.R + FRAME_W, 180, SCREEN_W - BORDER, 440, 24, 1.6, bg.uiSeed + 3);
    for (int side = -1; side <= 1; side += 2)
        SCENE___Brazier(c, side < 0 ? w.sideL : w.sideR, 462, std::min(1.0, w.sideW / 70.0),
                        bg.bNight ? 0.7 : 1.0);
    // Cool light from a shaft in the ceiling, then the water.
    DRAW_KIT___AddGlow(c, 400, 60, 420, DRAW_KIT___Colour(bg.bNight ? 0x1FA7A0 : 0x2F7FD1), 0.25);
    // The water spans the full width from y 466. The shaft is painted over it afterwards in
    // PaintBackground, so only the side areas keep the reflection.
    Water(c, 466, 0, SCREEN_W, bg.bNight ? 0x0E4A52 : 0x0F2F66);
}

// A gilded jar: round belly, narrow neck with a lip, two handles and painted bands.
void Jar(cairo_t* cr, double x, double dBaseY, double h, bool bHandles)
{
    // bw is the belly's half-width unit (0.36 × h). All outline points are fractions of bw and h,
    // measured up from dBaseY.
    double bw = h * 0.36;
    cairo_save(cr);
    // Handles are stroked first so the body, filled next, covers their inner ends.
    if (bHandles)
    {
        cairo_set_line_width(cr, h * 0.05);
        DRAW_KIT___SetSourceRgb(cr, 0x7A4A0C);
        for (int side = -1; side <= 1; side += 2)
        {
            cairo_move_to(cr, x + side * bw * 0.35, dBaseY - h * 0.86);
            cairo_curve_to(cr, x + side * bw * 1.2, dBaseY - h * 0.95, x + side * bw * 1.3, dBaseY - h * 0.7,
                           x + side * bw * 0.9, dBaseY - h * 0.62);
            cairo_stroke(cr);
        }
    }
    // Outline, left to right: base, bulging belly, shoulder, narrow neck, flared lip, then
    // mirrored back down the right side.
    cairo_move_to(cr, x - bw * 0.3, dBaseY);
    cairo_curve_to(cr, x - bw * 1.25, dBaseY - h * 0.15, x - bw * 1.1, dBaseY - h * 0.7, x - bw * 0.32, dBaseY - h * 0.8);
    cairo_line_to(cr, x - bw * 0.28, dBaseY - h * 0.95);
    cairo_line_to(cr, x - bw * 0.45, dBaseY - h);
    cairo_line_to(cr, x + bw * 0.45, dBaseY - h);
    cairo_line_to(cr, x + bw * 0.28, dBaseY - h * 0.95);
    cairo_line_to(cr, x + bw * 0.32, dBaseY - h * 0.8);
    cairo_curve_to(cr, x + bw * 1.1, dBaseY - h * 0.7, x + bw * 1.25, dBaseY - h * 0.15, x + bw * 0.3, dBaseY);
    cairo_close_path(cr);
    // The radial gradient's bright centre sits up and to the left of the belly's centre, giving
    // the highlight.
    cairo_pattern_t* pat = cairo_pattern_create_radial(x - bw * 0.4, dBaseY - h * 0.6, 1, x, dBaseY - h * 0.45, h * 0.62);
    cairo_pattern_add_color_stop_rgb(pat, 0, 1.0, 0.88, 0.55);
    cairo_pattern_add_color_stop_rgb(pat, 0.35, 0.78, 0.52, 0.16);
    cairo_pattern_add_color_stop_rgb(pat, 1, 0.22, 0.11, 0.04);
    cairo_set_source(cr, pat);
    // The path is kept after filling so it can become the clip. The lapis and turquoise bands are
    // then cut to the jar's shape.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(pat);
    cairo_clip(cr);
    for (int i = 0; i < 2; i++) // painted bands of lapis and turquoise
    {
        DRAW_KIT___SetSourceRgb(cr, i ? 0x1FA7A0 : 0x1F4E9C, 0.75);
        // Bands sit at 0.62 h and 0.53 h above the base, each 0.045 h thick.
        cairo_rectangle(cr, x - bw * 1.3, dBaseY - h * (0.62 - 0.09 * i), bw * 2.6, h * 0.045);
        cairo_fill(cr);
    }
    // Restoring drops the clip before the dark line across the lip is drawn.
    cairo_restore(cr);
    cairo_save(cr);
    DRAW_KIT___SetSourceRgb(cr, 0x2A1604, 0.8);
    cairo_set_line_width(cr, 1.0);
    cairo_move_to(cr, x - bw * 0.45, dBaseY - h);
    cairo_line_to(cr, x + bw * 0.45, dBaseY - h);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Shared by the treasury and the fire hall. bFire switches to red walls, hotter torches and two
// red glows instead of one gold glow.
void PaintTreasury(strDrawCanvas& c, const strBackground& bg, const strWell& w, bool bFire)
{
    uint32_t wallRgb = bFire ? 0x8A3A22 : 0x9A6A34;
    SCENE___Sky(c, 0, 600, bFire ? 0x3A0E08 : 0x2A1808, bFire ? 0x6A1E10 : 0x4A2E12, bFire ? 0x2A0804 : 0x1A0E06);
    DRAW_KIT___StoneBlocks(c, 0, 60, SCREEN_W, 540, 52, 34, DRAW_KIT___Colour(wallRgb), bg.uiSeed);
    // Ceiling beams overhead.
    DRAW_KIT___StoneBlocks(c, 0, 0, SCREEN_W, 60, 120, 30, DRAW_KIT___Shade(DRAW_KIT___Colour(wallRgb), 0.45), bg.uiSeed + 8);
    // Tall gilded panels of signs on the walls.
    strDrawCanvas mask;
    if (DRAW_KIT___CreateCanvas(mask, c.iWidth, c.iHeight, true))
    {
        cairo_set_source_rgb(mask.pCairo, 1, 1, 1);
        for (int side = -1; side <= 1; side += 2)
        {
            double cx = side < 0 ? w.sideL : w.sideR;
            // The panel width is at most 70 or 0.8 of the free area. For the 552 well, sideW is
            // 74, so panels are 59.2 wide.
            double pw = std::min(70.0, w.sideW * 0.8);
            cairo_set_line_width(mask.pCairo, 3);
            cairo_rectangle(mask.pCairo, cx - pw / 2, 120, pw, 250);
            cairo_stroke(mask.pCairo);
            for (int i = 0; i < 5; i++)
                SCENE___DrawSign(mask.pCairo, (i * 5 + (side > 0 ? 2 : 0)) % SIGN_COUNT, cx, 148 + i * 48,
                                 std::min(36.0, pw * 0.6), 0.09);
        }
        DRAW_KIT___GoldInlay(c, mask, 1.2);
        DRAW_KIT___DestroyCanvas(mask);
    }
    uint32_t band[] = {0xC98A1B, 0x1F4E9C, 0xC98A1B, 0x8E1B12};
    Frieze(c, 0, SCREEN_W, 60, 14, band, 4, 0.85);
    Frieze(c, 0, SCREEN_W, 392, 10, band, 4, 0.7);
    // Treasure heaped at the foot of the walls: jars and gold.
    cairo_t* cr = c.pCairo;
    for (int side = -1; side <= 1; side += 2)
    {
        double cx = side < 0 ? w.sideL : w.sideR;
        for (int j = 0; j < 3; j++)
        {
            // Three jars per side at −0.3, 0 and +0.3 of sideW from the centre, 40 to 54 px tall
            // by hash. Only the middle one gets handles.
            double jx = cx + (j - 1) * w.sideW * 0.3, jh = 40 + 14 * DRAW_KIT___Hash01(j, side, bg.uiSeed);
            // The middle jar stands 6 px lower than the outer two, breaking the line.
            double by = 556 + 6 * (j & 1); // standing on the floor hidden by the screen frame
            Jar(cr, jx, by, jh, j == 1);
        }
        // 40 coins per side, scattered across the free area's width and between y 552 and 568.
        for (int k = 0; k < 40; k++) // coins
        {
            double px = cx + (DRAW_KIT___Hash01(k, side, bg.uiSeed + 4) - 0.5) * w.sideW;
            double py = 552 + DRAW_KIT___Hash01(k, side, bg.uiSeed + 5) * 16;
            cairo_save(cr);
            cairo_translate(cr, px, py);
            // The path is built under a scaled matrix, and the matrix is restored before filling.
            // The unit circle therefore stays a 10 × 4.8 px ellipse.
            cairo_scale(cr, 5, 2.4);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            // Every third coin (k % 3 == 0) gets the brighter gold.
            DRAW_KIT___SetSourceRgb(cr, k % 3 ? 0xC98A1B : 0xF2C14E);
            cairo_fill(cr);
        }
    }
    for (int side = -1; side <= 1; side += 2)
        SCENE___Torch(c, side < 0 ? w.sideL : w.sideR, 420, 0.85, bFire ? 1.3 : 1.0);
    if (bFire)
    {
        DRAW_KIT___AddGlow(c, 400, 40, 520, DRAW_KIT___Colour(0xD2361E), 0.35);
        DRAW_KIT___AddGlow(c, 400, 650, 500, DRAW_KIT___Colour(0xD2361E), 0.3);
    }
    else
        DRAW_KIT___AddGlow(c, 400, 80, 500, DRAW_KIT___Colour(0xF2C14E), 0.22);
}

void PaintSanctuary(strDrawCanvas& c, const strBackground& bg, const strWell& w)
{
    // k is the mood factor: 0.85 by day, 0.55 at night. It scales the wall, the lapis panels and
    // the friezes together. Example: the wall is SandStone(0.61) by day and SandStone(0.43) at
    // night.
    double k = bg.bNight ? 0.55 : 0.85;
    SCENE___Sky(c, 0, 600, 0x1A0A08, 0x2A120C, 0x120806);
    DRAW_KIT___StoneBlocks(c, 0, 40, SCREEN_W, 560, 60, 40, SandStone(0.6 * k + 0.1), bg.uiSeed);
    // Lapis panels with the goddess's horned disc in gold.
    cairo_t* cr = c.pCairo;
    strDrawCanvas mask;
    if (DRAW_KIT___CreateCanvas(mask, c.iWidth, c.iHeight, true))
    {
        cairo_set_source_rgb(mask.pCairo, 1, 1, 1);
        for (int side = -1; side <= 1; side += 2)
        {
            double cx = side < 0 ? w.sideL : w.sideR;
            double pw = std::min(76.0, w.sideW * 0.8);
            // The lapis field is painted straight onto the picture, while only its border and
            // signs go onto the mask. The later gold inlay then sits on blue.
            DRAW_KIT___SetSource(cr, DRAW_KIT___Shade(DRAW_KIT___Colour(0x1A4A7A), k)); // lapis, so the red head reads
            cairo_rectangle(cr, cx - pw / 2, 110, pw, 300);
            cairo_fill(cr);
            cairo_set_line_width(mask.pCairo, 2.5);
            // The gold border is inset 3 px inside the 300 px lapis panel.
            cairo_rectangle(mask.pCairo, cx - pw / 2 + 3, 113, pw - 6, 294);
            cairo_stroke(mask.pCairo);
            SCENE___DrawSign(mask.pCairo, SIGN_HORNS, cx, 160, pw * 0.7, 0.08);
            SCENE___DrawSign(mask.pCairo, SIGN_ANKH, cx, 250, pw * 0.5, 0.09);
            SCENE___DrawSign(mask.pCairo, SIGN_LOTUS, cx, 330, pw * 0.55, 0.09);
        }
        DRAW_KIT___GoldInlay(c, mask, 1.2);
        DRAW_KIT___DestroyCanvas(mask);
    }
    uint32_t band[] = {0x1FA7A0, 0xC98A1B, 0x8E1B12, 0xF3D9A4};
    Frieze(c, 0, SCREEN_W, 40, 14, band, 4, 0.75 * k + 0.2);
    Frieze(c, 0, SCREEN_W, 430, 10, band, 4, 0.7 * k);
    // Registers fill the strip between the lower frieze and the bottom screen frame, on each side
    // of the well.
    CarvedRegisters(c, BORDER, 446, w.L - FRAME_W, SCREEN_H - BORDER, 20, 1.5, bg.uiSeed + 2);
    CarvedRegisters(c, w.R + FRAME_W, 446, SCREEN_W - BORDER, SCREEN_H - BORDER, 20, 1.5, bg.uiSeed + 3);
    for (int side = -1; side <= 1; side += 2)
        SCENE___Torch(c, side < 0 ? w.sideL : w.sideR, bg.bNight ? 500 : 470, 0.9, bg.bNight ? 1.2 : 1.0);
    DRAW_KIT___AddGlow(c, 400, 0, 480, DRAW_KIT___Colour(0xD2361E), bg.bNight ? 0.12 : 0.2);
}

// Used only by the pendulum entry with the 276 well. There sideW is 212, so the palms and braziers
// offset from sideL and sideR stay within the free areas.
void PaintDunes(strDrawCanvas& c, const strBackground& bg, const strWell& w)
{
    cairo_t* cr = c.pCairo;
    SCENE___Sky(c, 0, 470, 0x070B1C, 0x141B3D, 0x2E3E70);
    SCENE___Stars(c, 0, 0, SCREEN_W, 400, 420, 1.0, bg.uiSeed);
    // The milky band of faint stars across the sky.
    for (int i = 0; i < 26; i++)
        DRAW_KIT___AddGlow(c, 60 + i * 28, 60 + i * 9 + 20 * std::sin(i * 0.7), 70, DRAW_KIT___Colour(0x6F7FB8), 0.05);
    // Moon at (140, 120): a wide pale halo plus a small bright disc.
    DRAW_KIT___AddGlow(c, 140, 120, 130, DRAW_KIT___Colour(0x9FB8E8), 0.3);
    DRAW_KIT___AddGlow(c, 140, 120, 24, DRAW_KIT___Colour(0xF3EEDC), 1.0);
    SCENE___Pyramid(cr, 120, 430, 120, 140, 0x3A4A78, 0x1A2244);
    SCENE___Pyramid(cr, 290, 432, 70, 80, 0x34426C, 0x182040);
    SCENE___Pyramid(cr, 690, 428, 95, 110, 0x3A4A78, 0x1A2244);
    // Two dune layers: a far one from y 430 and a nearer one from 500 with a different seed.
    SCENE___Dunes(c, 430, 16, 600, 0x3A3E5C, 0x1A1A2E, 0.18, bg.uiSeed);
    SCENE___Dunes(c, 500, 26, 600, 0x4A4460, 0x1C1826, 0.22, bg.uiSeed + 1);
    SCENE___Palm(cr, w.sideL + 30, 520, 200, 0.3, 0x080A14, bg.uiSeed);
    SCENE___Palm(cr, w.sideL - 50, 540, 150, -0.15, 0x080A14, bg.uiSeed + 2);
    SCENE___Palm(cr, w.sideR + 60, 530, 130, -0.3, 0x080A14, bg.uiSeed + 3);
    SCENE___Brazier(c, w.sideR - 40, 560, 1.0, 1.0);
    SCENE___Brazier(c, w.sideL + 60, 565, 0.9, 0.9);
}

// Dim relief hall. The stone covers the whole screen and the registers lie between the two friezes
// (70..290).
void PaintHall(strDrawCanvas& c, const strBackground& bg, const strWell& w)
{
    SCENE___Sky(c, 0, 600, 0x140C08, 0x24160C, 0x0E0805);
    DRAW_KIT___StoneBlocks(c, 0, 0, SCREEN_W, SCREEN_H, 64, 36, SandStone(0.46), bg.uiSeed);
    // Big relief: registers of signs over both walls, with painted bands between them.
    uint32_t band[] = {0x1F4E9C, 0xC98A1B, 0x1FA7A0, 0x8E1B12};
    Frieze(c, 0, SCREEN_W, 50, 12, band, 4, 0.7);
    Frieze(c, 0, SCREEN_W, 300, 10, band, 4, 0.6);
    // Registers are inset a further 6 px from the screen frame and from the jambs.
    CarvedRegisters(c, BORDER + 6, 70, w.L - FRAME_W - 6, 290, 30, 2.0, bg.uiSeed + 2);
    CarvedRegisters(c, w.R + FRAME_W + 6, 70, SCREEN_W - BORDER - 6, 290, 30, 2.0, bg.uiSeed + 3);
    for (int side = -1; side <= 1; side += 2)
    {
        double cx = side < 0 ? w.sideL : w.sideR;
        // In each free area the obelisk is pushed 40 px outward and the torch 50 px inward toward
        // the well. Example for the 276 well: sideL 138 puts the left obelisk at 98 and the left
        // torch at 188.
        SCENE___Obelisk(c, cx + side * 40, 560, 40, 230, SandStone(0.75), bg.uiSeed + side + 9);
        SCENE___Torch(c, cx - side * 50, 380, 1.0, 1.5);
    }
    DRAW_KIT___AddGlow(c, 400, 0, 380, DRAW_KIT___Colour(0xF2C14E), 0.12);
}

// The day and night variants share the layout and differ in sky colours, glow strength and the
// small moon.
void PaintStarTemple(strDrawCanvas& c, const strBackground& bg, const strWell& w)
{
    cairo_t* cr = c.pCairo;
    SCENE___Sky(c, 0, 600, 0x070B1C, bg.bNight ? 0x121A3A : 0x1E2A5A, bg.bNight ? 0x1F3A5C : 0x1FA7A0);
    SCENE___Stars(c, 0, 0, SCREEN_W, 520, 380, 1.0, bg.uiSeed);
    // A turquoise glow centred 20 px below the bottom edge lights the scene from underneath.
    DRAW_KIT___AddGlow(c, 400, 620, 520, DRAW_KIT___Colour(0x1FA7A0), bg.bNight ? 0.15 : 0.28);
    if (!bg.bNight)
    {
        // The small bright disc at (690, 90) is added only for the day variant.
        DRAW_KIT___AddGlow(c, 690, 90, 90, DRAW_KIT___Colour(0x9FD8E8), 0.3);
        DRAW_KIT___AddGlow(c, 690, 90, 16, DRAW_KIT___Colour(0xF3EEDC), 1.0);
    }
    // A roofless colonnade: columns and architraves as dark silhouettes against the sky.
    strDrawColour stone = DRAW_KIT___Colour(0x3A4664);
    for (int side = -1; side <= 1; side += 2)
    {
        double cx = side < 0 ? w.sideL : w.sideR;
        double colW = std::min(50.0, w.sideW * 0.5);
        // Columns run from y 70 to the bottom, one centred in each free area, at most 50 wide or
        // half of sideW.
        SCENE___Column(c, cx, 70, 600, colW, stone, 0.55, bg.uiSeed + side);
    }
    // The architrave strip (40..70) with a thin frieze at its lower edge ties the two columns
    // together.
    DRAW_KIT___StoneBlocks(c, 0, 40, SCREEN_W, 30, 80, 30, DRAW_KIT___Colour(0x2C3450), bg.uiSeed + 4);
    uint32_t band[] = {0x1FA7A0, 0xC98A1B, 0x2F7FD1, 0xF3D9A4};
    Frieze(c, 0, SCREEN_W, 66, 8, band, 4, 0.55);
    // Low temple wall with reliefs at the bottom.
    DRAW_KIT___StoneBlocks(c, 0, 480, SCREEN_W, 120, 56, 28, DRAW_KIT___Colour(0x39405A), bg.uiSeed + 5);
    CarvedRegisters(c, 0, 492, SCREEN_W, SCREEN_H, 20, 1.5, bg.uiSeed + 6);
    for (int side = -1; side <= 1; side += 2)
        SCENE___Brazier(c, (side < 0 ? w.sideL : w.sideR) + side * std::min(0.0, 40 - w.sideW * 0.5), 478,
                        0.85, 0.9);
    (void)cr;
}

void PaintGateway(strDrawCanvas& c, const strBackground& bg, const strWell& w)
{
    cairo_t* cr = c.pCairo;
    // The horizon sits at y 330. The pylon tops start 30 px above it, so the gate towers rise over
    // the skyline.
    const double HORIZON = 330, PYLON_TOP = 300;
    SCENE___Sky(c, 0, HORIZON, 0x141B3D, 0x5A2E5C, 0xF09060);
    SCENE___Stars(c, 0, 0, SCREEN_W, 150, 90, 0.7, bg.uiSeed);
    DRAW_KIT___AddGlow(c, 120, HORIZON, 260, DRAW_KIT___Colour(0xFFA050), 0.55);
    DRAW_KIT___AddGlow(c, 120, HORIZON - 10, 30, DRAW_KIT___Colour(0xFFE8A3), 0.9);
    SCENE___Pyramid(cr, 110, HORIZON + 4, 90, 96, 0xA85A4A, 0x4A2436);
    SCENE___Pyramid(cr, 700, HORIZON + 4, 110, 120, 0xA85A4A, 0x4A2436);
    SCENE___Dunes(c, HORIZON, 8, 600, 0x9A5A44, 0x3A2026, 0.4, bg.uiSeed);
    // Pylon towers either side of the gate: battered walls with a cornice, carved, lit by the dusk.
    for (int side = -1; side <= 1; side += 2)
    {
        // xin is the jamb's outer edge. xout is up to 150 px further out (0.75 × sideW + 20). For
        // the 460 well, sideW 120 gives 110 px.
        double xin = side < 0 ? w.L - FRAME_W : w.R + FRAME_W;
        double xout = xin + side * std::min(150.0, w.sideW * 0.75 + 20);
        // The top outer corner is pulled 16 px toward the gate, so each tower's outer wall slopes
        // inward as it rises.
        double batter = 16 * side;
        strDrawCanvas mask;
        // The tower outline is filled on a mask and stone is laid only inside it. The left tower
        // gets a lighter stone than the right, as if lit from the left.
        if (DRAW_KIT___CreateCanvas(mask, c.iWidth, c.iHeight, true))
        {
            cairo_move_to(mask.pCairo, xin, 600);
            cairo_line_to(mask.pCairo, xin, PYLON_TOP);
            cairo_line_to(mask.pCairo, xout - batter, PYLON_TOP);
            cairo_line_to(mask.pCairo, xout, 600);
            cairo_close_path(mask.pCairo);
            cairo_fill(mask.pCairo);
            DRAW_KIT___Stone(c, SandStone(side < 0 ? 0.62 : 0.45), 14, bg.uiSeed + side, &mask);
            DRAW_KIT___DestroyCanvas(mask);
        }
        // Orders the top edge's ends for both sides, so the cornice, frieze and registers always
        // get x0 < x1.
        double x0 = std::min(xin, xout - batter), x1 = std::max(xin, xout - batter);
        DRAW_KIT___SetSource(cr, SandStone(0.35));
        // The cornice slab is 14 px tall above the tower top and overhangs by 3 px each side.
        cairo_rectangle(cr, x0 - 3, PYLON_TOP - 14, x1 - x0 + 6, 14);
        cairo_fill(cr);
        uint32_t band[] = {0x1F4E9C, 0xC98A1B, 0x8E1B12};
        Frieze(c, x0, x1, PYLON_TOP, 8, band, 3, 0.6);
        CarvedRegisters(c, x0 + 14, PYLON_TOP + 20, x1 - 10, 560, 24, 1.8, bg.uiSeed + 7 + side);
    }
    // The obelisks stand in front of the towers, slightly outside the free-area centres. Their
    // shades follow the same left-lit choice.
    SCENE___Obelisk(c, w.sideL - 6, 590, 30, 330, SandStone(0.72), bg.uiSeed + 3);
    SCENE___Obelisk(c, w.sideR + 6, 590, 30, 330, SandStone(0.5), bg.uiSeed + 4);
}

void PaintTomb(strDrawCanvas& c, const strBackground& bg, const strWell& w)
{
    // Star ceiling over the top 180 px, then plastered stone down to the bottom.
    StarCeiling(c, 0, 180, bg.uiSeed);
    DRAW_KIT___StoneBlocks(c, 0, 180, SCREEN_W, 420, 48, 48, SandStone(0.7), bg.uiSeed);
    uint32_t band[] = {0x1F4E9C, 0xF3D9A4, 0x8E1B12, 0xC98A1B, 0x1FA7A0};
    Frieze(c, 0, SCREEN_W, 176, 14, band, 5, 0.75);
    Frieze(c, 0, SCREEN_W, 420, 10, band, 5, 0.65);
    // A painted procession of signs in ochre and blue on the plastered walls.
    cairo_t* cr = c.pCairo;
    for (int side = -1; side <= 1; side += 2)
    {
        // The free area between the screen frame and the jamb's outer edge on this side.
        double x0 = side < 0 ? BORDER : w.R + FRAME_W, x1 = side < 0 ? w.L - FRAME_W : SCREEN_W - BORDER;
        DRAW_KIT___SetSourceRgb(cr, 0xE2C090, 0.45);
        cairo_rectangle(cr, x0 + 4, 200, x1 - x0 - 8, 210);
        cairo_fill(cr);
        // One sign every 36 px, at least one per row. For the 506 well, this 97 px strip holds 2.
        int n = std::max(1, (int)((x1 - x0) / 36));
        for (int r = 0; r < 4; r++)
            for (int i = 0; i < n; i++)
            {
                // The colour cycles by (i + r) % 3, so blue, red and dark brown run in diagonal
                // stripes across the four rows.
                DRAW_KIT___SetSourceRgb(cr, (i + r) % 3 == 0 ? 0x1F4E9C : ((i + r) % 3 == 1 ? 0x8E1B12 : 0x2A1A10), 0.8);
                SCENE___DrawSign(cr, (int)(DRAW_KIT___Hash01(i, r, bg.uiSeed) * SIGN_COUNT), x0 + (x1 - x0) * (i + 0.5) / n,
                                 228 + r * 50, 30, 0.08);
            }
    }
    CarvedRegisters(c, BORDER, 440, w.L - FRAME_W, SCREEN_H - BORDER, 22, 1.5, bg.uiSeed + 2);
    CarvedRegisters(c, w.R + FRAME_W, 440, SCREEN_W - BORDER, SCREEN_H - BORDER, 22, 1.5, bg.uiSeed + 3);
    for (int side = -1; side <= 1; side += 2)
        SCENE___Torch(c, side < 0 ? w.sideL : w.sideR, 470, 0.8, 1.0);
}

// ---- the well itself --------------------------------------------------------------------------

struct strWellLook
{
    strDrawColour frame;   // jambs and lintel stone
    strDrawColour shaft;   // back wall of the shaft
    strDrawColour glow;    // light spilling in at the top
};

// Starts from sandstone, dark brown and gold, and only the kinds listed change them. The sanctuary
// changes only the shaft. Night darkens the chosen frame to 0.7 at the end, whatever kind set it.
strWellLook WellLookOf(const strBackground& bg)
{
    strWellLook k;
    k.frame = SandStone(0.8);
    k.shaft = DRAW_KIT___Colour(0x4A3A30);
    k.glow = DRAW_KIT___Colour(0xF2C14E);
    switch (bg.iKind)
    {
    case KIND_LAPIS:
    case KIND_STARTEMPLE:
        k.frame = DRAW_KIT___Colour(bg.iKind == KIND_LAPIS ? 0x2F5A96 : 0x5A6484);
        k.shaft = DRAW_KIT___Colour(0x1E2E4A);
        k.glow = DRAW_KIT___Colour(0x5FD3C6);
        break;
    case KIND_DUNES:
        k.frame = DRAW_KIT___Colour(0x6A6478);
        k.shaft = DRAW_KIT___Colour(0x262A40);
        k.glow = DRAW_KIT___Colour(0x9FB8E8);
        break;
    case KIND_FIREHALL:
        k.frame = DRAW_KIT___Colour(0xA85A3A);
        k.shaft = DRAW_KIT___Colour(0x4A2018);
        k.glow = DRAW_KIT___Colour(0xFF7040);
        break;
    case KIND_SANCTUARY:
        k.shaft = DRAW_KIT___Colour(0x43241C);
        break;
    default:
        break;
    }
    if (bg.bNight)
        k.frame = DRAW_KIT___Shade(k.frame, 0.7);
    return k;
}

// One sign per kind, in enum order: courtyard sun, lapis waves, treasury scarab, fire hall sun,
// sanctuary horns, dunes star, hall eye, star temple feather, gateway ankh, tomb lotus.
int ShaftSignOf(const strBackground& bg)
{
    static const int SIGNS[] = {SIGN_SUN,  SIGN_WAVES, SIGN_SCARAB, SIGN_SUN,     SIGN_HORNS,
                                SIGN_STAR, SIGN_EYE,   SIGN_FEATHER, SIGN_ANKH, SIGN_LOTUS};
    return SIGNS[bg.iKind];
}

// The shaft: dark masonry whose joints follow the columns, lit faintly from above.
void PaintShaft(strDrawCanvas& c, const strBackground& bg, const strWell& w, const strWellLook& look)
{
    // Edges are cut to whole pixels. With even widths they already are.
    int x0 = (int)w.L, x1 = (int)w.R, y0 = (int)w.T;
    // Blocks are COLUMN_W wide and 40 tall, filling from the top line to the bottom of the screen.
    DRAW_KIT___StoneBlocks(c, x0, y0, x1 - x0, SCREEN_H - y0, COLUMN_W, 40, look.shaft, bg.uiSeed + 77);
    // A film of the shaft's own colour calms the masonry so the balls always read first.
    DRAW_KIT___SetSource(c.pCairo, look.shaft);
    cairo_rectangle(c.pCairo, x0, y0, x1 - x0, SCREEN_H - y0);
    cairo_save(c.pCairo);
    cairo_clip(c.pCairo);
    cairo_paint_with_alpha(c.pCairo, 0.35);
    cairo_restore(c.pCairo);
    // The scene's sign, large and shallow, cut into the back wall.
    strDrawCanvas sign;
    if (DRAW_KIT___CreateCanvas(sign, c.iWidth, c.iHeight, true))
    {
        cairo_set_source_rgb(sign.pCairo, 1, 1, 1);
        // The sign is centred 46 % of the way down the shaft, its size limited by width and depth.
        // Example for the 322 well with top 104: centre y ≈ 332, size min(199.6, 347.2) = 199.6.
        SCENE___DrawSign(sign.pCairo, ShaftSignOf(bg), 400, w.T + (SCREEN_H - w.T) * 0.46,
                         std::min(0.62 * (w.R - w.L), 0.7 * (SCREEN_H - w.T)), 0.05);
        DRAW_KIT___Carve(c, sign, 3.0, 0.55);
        DRAW_KIT___DestroyCanvas(sign);
    }
    double depth = SCREEN_H - w.T;
    // Darkens toward the bottom (0.75 at the top line, 0.35 at the bottom) and within 40 px of
    // each side wall (down to 0.55). A warm rim term fades as exp(−dy/30). Example at mid-depth in
    // the middle: factors 0.55, 0.55, 0.594.
    ShadeRect(c, x0, y0, x1, SCREEN_H, [&](int x, int y, double* f) {
        double t = (y - w.T) / depth;
        double side = std::min(x - w.L, w.R - x) / 40.0;
        double k = (0.75 - 0.4 * t) * (0.55 + 0.45 * std::min(1.0, side));
        // A cool breath of light rising from the depths, warm spill at the rim.
        double rim = std::exp(-(y - w.T) / 30.0);
        f[0] = k + rim * 0.25;
        f[1] = k + rim * 0.2;
        f[2] = k * 1.08 + rim * 0.1;
    });
    // Column guides: a fine groove at every column boundary, shadowed on its left, lit on its right.
    cairo_t* cr = c.pCairo;
    cairo_save(cr);
    // One groove per inner column boundary. The loop stops before R, so the 322 well (7 columns)
    // gets 6 grooves.
    for (double x = w.L + COLUMN_W; x < w.R - 1; x += COLUMN_W)
    {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, w.T, 0, SCREEN_H);
        cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0.45);
        cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.2);
        cairo_set_source(cr, g);
        // A dark 2 px groove just left of the boundary, fading from 0.45 to 0.2 alpha downward. A
        // 1 px faint glow line sits just right of it.
        cairo_rectangle(cr, x - 1.5, w.T, 2, SCREEN_H - w.T);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_set_source_rgba(cr, look.glow.r, look.glow.g, look.glow.b, 0.07);
        cairo_rectangle(cr, x + 0.5, w.T, 1, SCREEN_H - w.T);
        cairo_fill(cr);
    }
    // Soft shafts of light slanting in from the upper left.
    cairo_rectangle(cr, w.L, w.T, w.R - w.L, SCREEN_H - w.T);
    cairo_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    for (int i = 0; i < 3; i++)
    {
        // Three beams at 15 %, 45 % and 75 % of the width, 30, 48 and 66 px wide. Each is fainter
        // (peak alpha 0.05, 0.038, 0.026).
        double x = w.L + (w.R - w.L) * (0.15 + 0.3 * i), bw = 30 + 18 * i;
        cairo_matrix_t m;
        // The matrix is saved and put back for each beam, so the translate and shear do not pile
        // up from one beam to the next.
        cairo_get_matrix(cr, &m);
        cairo_translate(cr, x, w.T);
        cairo_matrix_t shear;
        // x' = x + 0.35·y. A beam drifts 0.35 px right per pixel down, about 174 px over a 496 px
        // deep shaft.
        cairo_matrix_init(&shear, 1, 0, 0.35, 1, 0, 0); // beams lean down to the right
        cairo_transform(cr, &shear);
        cairo_pattern_t* g = cairo_pattern_create_linear(-bw / 2, 0, bw / 2, 0);
        cairo_pattern_add_color_stop_rgba(g, 0, look.glow.r, look.glow.g, look.glow.b, 0);
        cairo_pattern_add_color_stop_rgba(g, 0.5, look.glow.r, look.glow.g, look.glow.b, 0.05 - 0.012 * i);
        cairo_pattern_add_color_stop_rgba(g, 1, look.glow.r, look.glow.g, look.glow.b, 0);
        cairo_set_source(cr, g);
        cairo_rectangle(cr, -bw / 2, 0, bw, SCREEN_H - w.T);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_set_matrix(cr, &m);
    }
    // Removes the clip and the additive operator before the rim glow.
    cairo_restore(cr);
    DRAW_KIT___AddGlow(c, 400, w.T, (w.R - w.L) * 0.7, look.glow, 0.12);
    // The pendulum sanctuary entry skips the jewel, so only background 2 gets it.
    if (bg.iKind == KIND_SANCTUARY && !bg.bPendulum)
    {
        // The jewel that sparkles when a level is won: a gold setting with a red stone.
        double jx = SANCTUARY_JEWEL_X, jy = SANCTUARY_JEWEL_Y;
        // A gold disc of radius 9 under a red stone of radius 6.5, whose light point is offset up
        // and left.
        SCENE___GoldSource(cr, jx - 10, jy - 10, jx + 10, jy + 10);
        cairo_arc(cr, jx, jy, 9, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_t* pat = cairo_pattern_create_radial(jx - 2, jy - 2, 0.5, jx, jy, 6.5);
        cairo_pattern_add_color_stop_rgb(pat, 0, 1.0, 0.7, 0.6);
        cairo_pattern_add_color_stop_rgb(pat, 0.35, 0.82, 0.2, 0.12);
        cairo_pattern_add_color_stop_rgb(pat, 1, 0.35, 0.04, 0.03);
        cairo_set_source(cr, pat);
        cairo_arc(cr, jx, jy, 6.5, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(pat);
        DRAW_KIT___AddGlow(c, jx, jy, 26, DRAW_KIT___Colour(0xD2361E), 0.35);
    }
}

// A stone jamb with a thin gold edge towards the shaft.
void PaintJamb(strDrawCanvas& c, double x0, double y0, double y1, const strWellLook& look, uint32_t seed, bool bLeft)
{
    // Blocks are FRAME_W wide, so each course of the jamb is a single stone.
    DRAW_KIT___StoneBlocks(c, (int)x0, (int)y0, FRAME_W, (int)(y1 - y0), FRAME_W, 34, look.frame, seed);
    // The left jamb runs from 1.1 at its outer edge to 0.75 at the shaft. The right one runs from
    // 0.82 at the shaft to 0.62 outside, so the right side always reads darker.
    ShadeRect(c, (int)x0, (int)y0, (int)x0 + FRAME_W, (int)y1, [&](int x, int, double* f) {
        double u = (x - x0) / FRAME_W;
        double k = bLeft ? 1.1 - 0.35 * u : 0.62 + 0.2 * (1 - u); // the right jamb faces away from the light
        f[0] = f[1] = f[2] = k;
    });
    cairo_t* cr = c.pCairo;
    // The gold line goes 2 px inside the edge that faces the shaft: the right edge of the left
    // jamb, the left edge of the right jamb.
    double gx = bLeft ? x0 + FRAME_W - 2 : x0 + 2;
    cairo_move_to(cr, gx, y0);
    cairo_line_to(cr, gx, y1);
    DRAW_KIT___StrokeGold(cr, 2.0);
}

// Lintel with a flared cornice over the shaft; the winged disc at its middle.
void PaintLintel(strDrawCanvas& c, const strBackground& bg, double x0, double x1, double yBottom, double h,
                 const strWellLook& look)
{
    // The lower 70 % of h is block masonry. The top 30 % is the cornice. Example: yBottom 104, h
    // 42 gives the cornice 62..74.6 and the blocks below it.
    cairo_t* cr = c.pCairo;
    double yTop = yBottom - h;
    DRAW_KIT___StoneBlocks(c, (int)x0, (int)(yTop + h * 0.3), (int)(x1 - x0), (int)(h * 0.7), 92, (int)(h * 0.7),
                           look.frame, bg.uiSeed + 31);
    // Cornice: a gorge flaring out, fluted, lit from above.
    double flare = 8;
    cairo_move_to(cr, x0, yTop + h * 0.3);
    // The top of the cornice reaches 8 px beyond x0 and x1 and curves back in to the blocks.
    cairo_curve_to(cr, x0 - flare * 0.2, yTop + h * 0.15, x0 - flare, yTop + h * 0.05, x0 - flare, yTop);
    cairo_line_to(cr, x1 + flare, yTop);
    cairo_curve_to(cr, x1 + flare, yTop + h * 0.05, x1 + flare * 0.2, yTop + h * 0.15, x1, yTop + h * 0.3);
    cairo_close_path(cr);
    // Shading goes from 1.15 of the frame colour at the top to 0.55 at the cornice foot.
    cairo_pattern_t* pat = cairo_pattern_create_linear(0, yTop, 0, yTop + h * 0.3);
    strDrawColour a = DRAW_KIT___Shade(look.frame, 1.15), b = DRAW_KIT___Shade(look.frame, 0.55);
    cairo_pattern_add_color_stop_rgb(pat, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(pat, 1, b.r, b.g, b.b);
    cairo_set_source(cr, pat);
    cairo_fill(cr);
    cairo_pattern_destroy(pat);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
    cairo_set_line_width(cr, 1.2);
    // Flutes every 7 px, drawn as one path and stroked once.
    for (double x = x0 - 4; x < x1 + 6; x += 7)
    {
        cairo_move_to(cr, x, yTop + 1);
        cairo_line_to(cr, x, yTop + h * 0.28);
    }
    cairo_stroke(cr);
    // Gold torus at the foot and a dark gap where the shaft begins.
    cairo_move_to(cr, x0, yBottom - 3);
    cairo_line_to(cr, x1, yBottom - 3);
    DRAW_KIT___StrokeGold(cr, 3.0);
    double discY = yTop + h * 0.62;
    // The disc sits at 62 % of the lintel height, at most 260 wide or 0.62 of the lintel span.
    SCENE___WingedDisc(c, 400, discY, std::min(260.0, (x1 - x0) * 0.62));
}

void PaintWellStructure(strDrawCanvas& c, const strBackground& bg, const strWell& w)
{
    // The shaft goes first. The top shadow, jambs and lintel are drawn over it.
    strWellLook look = WellLookOf(bg);
    PaintShaft(c, bg, w, look);
    cairo_t* cr = c.pCairo;
    // Inner shadow cast by the jambs and lintel into the shaft.
    cairo_pattern_t* pat = cairo_pattern_create_linear(0, w.T, 0, w.T + 26);
    cairo_pattern_add_color_stop_rgba(pat, 0, 0, 0, 0, 0.55);
    cairo_pattern_add_color_stop_rgba(pat, 1, 0, 0, 0, 0);
    cairo_set_source(cr, pat);
    cairo_rectangle(cr, w.L, w.T, w.R - w.L, 26);
    cairo_fill(cr);
    cairo_pattern_destroy(pat);
    // Pendulum levels get a gate. Its beam's bottom edge is at 60 and its lintel is 34 tall
    // (26..60), partly under the 32 px screen frame. The jambs run from y 34 down past the lower
    // rim.
    if (bg.bPendulum)
    {
        // A gate: jambs rise to a beam under the top edge; the pendulum hangs from its middle.
        double beamY = 34, beamH = 26;
        PaintJamb(c, w.L - FRAME_W, beamY, SCREEN_H, look, bg.uiSeed + 41, true);
        PaintJamb(c, w.R, beamY, SCREEN_H, look, bg.uiSeed + 42, false);
        PaintLintel(c, bg, w.L - FRAME_W - 10, w.R + FRAME_W + 10, beamY + beamH, beamH + 8, look);
        // The opening above the rim lies in the gate's shadow, darker towards the beam.
        cairo_pattern_t* gate = cairo_pattern_create_linear(0, beamY + beamH, 0, w.T);
        cairo_pattern_add_color_stop_rgba(gate, 0, 0, 0, 0.02, 0.72);
        cairo_pattern_add_color_stop_rgba(gate, 1, 0, 0, 0.02, 0.38);
        cairo_set_source(cr, gate);
        cairo_rectangle(cr, w.L, beamY + beamH, w.R - w.L, w.T - beamY - beamH);
        cairo_fill(cr);
        cairo_pattern_destroy(gate);
        // The rim of the well at its top line.
        DRAW_KIT___StoneBlocks(c, (int)(w.L - FRAME_W - 6), (int)(w.T - 10), (int)(w.R - w.L + 2 * FRAME_W + 12), 10, 46,
                               10, DRAW_KIT___Shade(look.frame, 0.9), bg.uiSeed + 43);
        cairo_move_to(cr, w.L - FRAME_W - 6, w.T - 1);
        cairo_line_to(cr, w.R + FRAME_W + 6, w.T - 1);
        DRAW_KIT___StrokeGold(cr, 2.0);
        // Gold ring and hook that carry the pendulum.
        SCENE___GoldSource(cr, 392, 36, 408, 70);
        cairo_set_line_width(cr, 3.5);
        cairo_arc(cr, 400, 64, 6, 0, 2 * M_PI);
        cairo_stroke(cr);
        cairo_rectangle(cr, 396, 32, 8, 26);
        cairo_fill(cr);
    }
    else
    {
        PaintJamb(c, w.L - FRAME_W, w.T, SCREEN_H, look, bg.uiSeed + 41, true);
        PaintJamb(c, w.R, w.T, SCREEN_H, look, bg.uiSeed + 42, false);
        PaintLintel(c, bg, w.L - FRAME_W - 8, w.R + FRAME_W + 8, w.T, 42, look);
    }
}

// The order matters: black base, scene, well structure on top, then vignette and grain over
// everything. Scene layers that cross the middle, such as Water, are covered by the shaft.
strGeneratedPicture PaintBackground(const strBackground& bg)
{
    strDrawCanvas c;
    DRAW_KIT___CreateCanvas(c, SCREEN_W, SCREEN_H);
    DRAW_KIT___Clear(c, 0x000000);
    strWell w = WellOf(bg);
    switch (bg.iKind)
    {
    case KIND_COURTYARD: PaintCourtyard(c, bg, w); break;
    case KIND_LAPIS: PaintLapis(c, bg, w); break;
    case KIND_TREASURY: PaintTreasury(c, bg, w, false); break;
    case KIND_FIREHALL: PaintTreasury(c, bg, w, true); break;
    case KIND_SANCTUARY: PaintSanctuary(c, bg, w); break;
    case KIND_DUNES: PaintDunes(c, bg, w); break;
    case KIND_HALL: PaintHall(c, bg, w); break;
    case KIND_STARTEMPLE: PaintStarTemple(c, bg, w); break;
    case KIND_GATEWAY: PaintGateway(c, bg, w); break;
    default: PaintTomb(c, bg, w); break;
    }
    PaintWellStructure(c, bg, w);
    DRAW_KIT___Vignette(c, 0.45, 0.55);
    DRAW_KIT___Grain(c, 5.0, bg.uiSeed + 99);
    return DRAW_KIT___FinishPicture(c, bg.szName, PACK_STORY_AND_LEVELS, false, true);
}

// Pattern and number form the name. Example: number 3 gives
// "small_level_screen_200x150_00003.bmp". snprintf cuts anything past 95 characters. The picture
// is stored in pack 3 without a mask.
strGeneratedPicture Thumbnail(const strGeneratedPicture& src, const char* szPattern, int iNumber, int w, int h)
{
    char name[96];
    snprintf(name, sizeof(name), szPattern, iNumber);
    strGeneratedPicture t;
    t.sName = name;
    t.iPack = PACK_STORY_AND_LEVELS;
    t.iWidth = w;
    t.iHeight = h;
    t.pixels = DRAW_KIT___Downscale(src.pixels, src.iWidth, src.iHeight, w, h);
    t.bMask = false;
    t.bJpeg = true;
    return t;
}

// The shutter blades are cut from this: a bronze-and-lapis plate with a gold leading edge along
// the top and left (the edges that meet in the middle as the iris closes) and carved registers.
strGeneratedPicture PaintShutter()
{
    strDrawCanvas c;
    DRAW_KIT___CreateCanvas(c, SCREEN_W, SCREEN_H);
    DRAW_KIT___Clear(c, 0x000000);
    // Fixed seeds (4242 .. 4244) make the shutter the same on every run.
    DRAW_KIT___StoneBlocks(c, 0, 0, SCREEN_W, SCREEN_H, 100, 50, SandStone(0.62), 4242);
    CarvedRegisters(c, 0, 30, SCREEN_W, SCREEN_H, 34, 2.2, 4243);
    uint32_t band[] = {0x1F4E9C, 0xC98A1B, 0x1FA7A0, 0x8E1B12};
    Frieze(c, 0, SCREEN_W, 14, 12, band, 4, 0.85);
    cairo_t* cr = c.pCairo;
    // Gold 8 px strokes at y 5 and x 5 cover the top and left edges from 1 to 9 px.
    cairo_move_to(cr, 0, 5);
    cairo_line_to(cr, SCREEN_W, 5);
    DRAW_KIT___StrokeGold(cr, 8.0);
    cairo_move_to(cr, 5, 0);
    cairo_line_to(cr, 5, SCREEN_H);
    DRAW_KIT___StrokeGold(cr, 8.0);
    DRAW_KIT___Vignette(c, -0.15, 0.3);
    DRAW_KIT___Grain(c, 5.0, 4244);
    // The shutter picture goes to pack 2.
    return DRAW_KIT___FinishPicture(c, "level_tlo_03.bmp", PACK_GAMEPLAY, false, true);
}
} // namespace

// Appends to out without clearing it. For each table entry it adds the background, its 200x150
// thumbnail and, for the first 12, a 134x100 one; the shutter comes last. That is 14 + 14 + 12 + 1
// = 41 pictures.
void ASSET_PICTURES___GenerateBackgrounds(std::vector<strGeneratedPicture>& out)
{
    for (int i = 0; i < BACKGROUND_COUNT; i++)
    {
        out.push_back(PaintBackground(BACKGROUNDS[i]));
        // This reference to the new background is valid only until the next push_back, which may
        // reallocate. Both thumbnails are therefore made before either is appended.
        const strGeneratedPicture& bg = out.back();
        // Thumbnails are numbered i + 1, in the table's order.
        strGeneratedPicture big = Thumbnail(bg, "small_level_screen_200x150_%05d.bmp", i + 1, 200, 150);
        strGeneratedPicture small;
        bool bSurvival = i < SURVIVAL_THUMBNAILS;
        if (bSurvival)
            small = Thumbnail(bg, "small_level_screen_134x100_%05d.bmp", i + 1, 134, 100);
        out.push_back(big);
        if (bSurvival)
            out.push_back(small);
    }
    out.push_back(PaintShutter());
}
