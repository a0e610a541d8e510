// velmora-icons: the game's icon, a glass ball on a gold pendulum over a night-blue tile with
// the well's stack below. Drawn with Cairo paths and gradients only, so one drawing gives the
// icon theme's PNG sizes, the scalable SVG and the picture the window carries at run time.
// Small sizes drop the detail that would only blur (swing path, the stack, the ribbon in the
// glass) and get a larger ball, so the icon still reads at 16 pixels.
//
//   velmora-icons OUT_DIR
// writes OUT_DIR/icons/hicolor/<n>x<n>/apps/velmora.png, OUT_DIR/icons/hicolor/scalable/apps/
// velmora.svg and OUT_DIR/velmora_icon.bmp with its "_alpha.bmp" mask.
#include <cairo-svg.h>
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/memory_system.h"
#include "gameplay/level_state.h"
#include "tools/assets/draw_kit.h"
#include "tools/assets/pack_assembler.h"

namespace
{
const int ICON_SIZES[] = {16, 22, 24, 32, 48, 64, 128, 256};
const int SVG_SIZE = 256;
// The window's own picture: large enough for a task switcher, small enough for one file.
const int WINDOW_ICON_SIZE = 64;
const char* const WINDOW_ICON_NAME = "velmora_icon.bmp";
const char* const ICON_NAME = "velmora";

// Up to this size only the tile, the rope and the ball are drawn.
const int SMALL_ICON_MAX = 32;
const double PI = 3.14159265358979323846;

// Indexes into the game's ball colours.
const int BALL_RED = 0, BALL_BLUE = 1, BALL_GREEN = 2, BALL_YELLOW = 4;

// Everything below is in units of the icon's side.
struct strIconLayout
{
    double dInset, dCorner, dBorder; // the tile
    double dPivotX, dPivotY, dRope, dSwing, dRopeWidth;
    double dBallRadius;
    bool bDetail; // swing path, stack and glass ribbon
    void Init()
    {
        dInset = dCorner = dBorder = 0.0;
        dPivotX = dPivotY = dRope = dSwing = dRopeWidth = 0.0;
        dBallRadius = 0.0;
        bDetail = false;
    }
};

strIconLayout LayoutFor(int iPixels)
{
    strIconLayout l;
    l.Init();
    bool bSmall = iPixels <= SMALL_ICON_MAX;
    l.bDetail = !bSmall;
    // At small sizes every border is about one whole pixel, so it stays sharp.
    l.dInset = bSmall ? 0.5 / iPixels : 0.035;
    l.dBorder = bSmall ? 1.0 / iPixels : 0.028;
    l.dCorner = 0.2;
    // Small icons swing further, so the rope shows beside the ball instead of behind it.
    l.dPivotX = bSmall ? 0.28 : 0.42;
    l.dPivotY = bSmall ? 0.15 : 0.14;
    l.dRope = bSmall ? 0.5 : 0.44;
    l.dSwing = bSmall ? 0.58 : 0.42; // radians from the vertical, towards the right
    l.dRopeWidth = bSmall ? std::max(1.5 / iPixels, 0.06) : 0.032;
    l.dBallRadius = bSmall ? 0.25 : 0.2;
    return l;
}

strDrawColour BallColour(int iIndex)
{
    return DRAW_KIT___Colour(KOLORY_KULEK[iIndex] & 0xFFFFFFu);
}

void AddStop(cairo_pattern_t* p, double t, const strDrawColour& c)
{
    cairo_pattern_add_color_stop_rgba(p, t, c.r, c.g, c.b, c.a);
}

// Fills the current path with the pattern and frees it.
void FillWith(cairo_t* cr, cairo_pattern_t* p)
{
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void DrawTile(cairo_t* cr, const strIconLayout& l)
{
    double w = 1.0 - 2.0 * l.dInset;
    DRAW_KIT___RoundedRect(cr, l.dInset, l.dInset, w, w, l.dCorner);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 1);
    AddStop(sky, 0.0, DRAW_KIT___Colour(PALETTE_NIGHT_BLUE));
    AddStop(sky, 0.55, DRAW_KIT___Colour(PALETTE_NIGHT));
    AddStop(sky, 1.0, DRAW_KIT___Colour(PALETTE_NIGHT_DEEP));
    cairo_set_source(cr, sky);
    cairo_fill_preserve(cr); // the path stays for the glow and the border
    cairo_pattern_destroy(sky);
    if (l.bDetail)
    {
        // Warm torch light from the upper left, so the tile is not a flat square.
        cairo_pattern_t* glow = cairo_pattern_create_radial(0.3, 0.25, 0.0, 0.3, 0.25, 0.75);
        AddStop(glow, 0.0, DRAW_KIT___Colour(PALETTE_GOLD, 0.28));
        AddStop(glow, 1.0, DRAW_KIT___Colour(PALETTE_GOLD, 0.0));
        cairo_set_source(cr, glow);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(glow);
    }
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, 0, 1, 1);
    AddStop(gold, 0.0, DRAW_KIT___Colour(PALETTE_GOLD_PALE));
    AddStop(gold, 0.45, DRAW_KIT___Colour(PALETTE_GOLD_BRIGHT));
    AddStop(gold, 1.0, DRAW_KIT___Colour(PALETTE_GOLD_DARK));
    cairo_set_source(cr, gold);
    cairo_set_line_width(cr, l.dBorder);
    cairo_stroke(cr);
    cairo_pattern_destroy(gold);
}

// A few stars in the night over the well.
void DrawStars(cairo_t* cr)
{
    static const double STARS[][3] = {{0.80, 0.16, 0.012}, {0.68, 0.10, 0.008}, {0.90, 0.32, 0.009},
                                      {0.16, 0.36, 0.008}, {0.24, 0.12, 0.010}};
    for (const auto& s : STARS)
    {
        cairo_arc(cr, s[0], s[1], s[2] * 2.5, 0, 2 * PI);
        cairo_pattern_t* p = cairo_pattern_create_radial(s[0], s[1], 0, s[0], s[1], s[2] * 2.5);
        AddStop(p, 0.0, DRAW_KIT___Colour(PALETTE_GOLD_PALE, 0.95));
        AddStop(p, 0.4, DRAW_KIT___Colour(PALETTE_GOLD_PALE, 0.5));
        AddStop(p, 1.0, DRAW_KIT___Colour(PALETTE_GOLD_PALE, 0.0));
        FillWith(cr, p);
    }
}

// The way the ball swings: a faint dashed arc about the pivot.
void DrawSwingPath(cairo_t* cr, const strIconLayout& l)
{
    const double dReach = 0.62; // radians either side of the vertical
    double dDash = 0.035;
    cairo_set_dash(cr, &dDash, 1, 0.0);
    cairo_set_line_width(cr, 0.012);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    DRAW_KIT___SetSourceRgb(cr, PALETTE_GOLD_BRIGHT, 0.45);
    cairo_arc(cr, l.dPivotX, l.dPivotY, l.dRope, PI / 2 - dReach, PI / 2 + dReach);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0.0);
}

// A glass marble lit like the game's balls: warm key light from the upper left, a darker lower
// right, a cool rim light, a sharp highlight and a thin dark edge.
// Without detail the ribbon is left out and the rim is kept faint: a few pixels cannot show them.
void DrawBall(cairo_t* cr, double cx, double cy, double r, const strDrawColour& base, bool bDetail, double dEdge)
{
    cairo_arc(cr, cx, cy, r, 0, 2 * PI);
    cairo_pattern_t* body = cairo_pattern_create_radial(cx - 0.35 * r, cy - 0.4 * r, 0.0, cx - 0.2 * r, cy - 0.2 * r, 1.25 * r);
    AddStop(body, 0.0, DRAW_KIT___Mix(base, DRAW_KIT___Colour(0xFFFFFF), 0.45));
    AddStop(body, 0.35, base);
    AddStop(body, 1.0, DRAW_KIT___Shade(base, 0.35));
    FillWith(cr, body);

    cairo_save(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * PI);
    cairo_clip(cr);
    if (bDetail)
    {
        // One light ribbon turning inside the glass.
        cairo_set_line_width(cr, 0.22 * r);
        DRAW_KIT___SetSource(cr, DRAW_KIT___Mix(base, DRAW_KIT___Colour(0xFFFFFF), 0.35));
        cairo_new_path(cr);
        cairo_arc(cr, cx + 0.9 * r, cy + 0.5 * r, 1.25 * r, PI * 0.95, PI * 1.45);
        cairo_stroke(cr);
    }
    cairo_pattern_t* rim = cairo_pattern_create_radial(cx + 0.75 * r, cy + 0.75 * r, 0.0, cx + 0.75 * r, cy + 0.75 * r, 0.9 * r);
    AddStop(rim, 0.0, DRAW_KIT___Colour(PALETTE_TURQUOISE_LIGHT, bDetail ? 0.75 : 0.3));
    AddStop(rim, 1.0, DRAW_KIT___Colour(PALETTE_TURQUOISE_LIGHT, 0.0));
    cairo_arc(cr, cx, cy, r, 0, 2 * PI);
    FillWith(cr, rim);
    cairo_restore(cr);

    double hx = cx - 0.38 * r, hy = cy - 0.42 * r;
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    cairo_rotate(cr, -0.6);
    cairo_scale(cr, 1.0, 0.6);
    cairo_arc(cr, 0, 0, 0.32 * r, 0, 2 * PI);
    cairo_pattern_t* spec = cairo_pattern_create_radial(0, 0, 0, 0, 0, 0.32 * r);
    AddStop(spec, 0.0, DRAW_KIT___Colour(0xFFFFFF, 0.95));
    AddStop(spec, 0.45, DRAW_KIT___Colour(0xFFFFFF, 0.7));
    AddStop(spec, 1.0, DRAW_KIT___Colour(0xFFFFFF, 0.0));
    FillWith(cr, spec);
    cairo_restore(cr);

    cairo_arc(cr, cx, cy, r, 0, 2 * PI);
    DRAW_KIT___SetSource(cr, DRAW_KIT___Shade(base, 0.3));
    cairo_set_line_width(cr, dEdge);
    cairo_stroke(cr);
}

// The stack at the bottom of the well, waiting for the ball.
void DrawStack(cairo_t* cr)
{
    const double r = 0.078, y = 0.85;
    const double X[] = {0.2, 0.365, 0.53};
    const int COLOURS[] = {BALL_BLUE, BALL_GREEN, BALL_YELLOW};
    for (int i = 0; i < 3; i++)
        DrawBall(cr, X[i], y, r, BallColour(COLOURS[i]), false, 0.008);
}

void DrawPendulum(cairo_t* cr, const strIconLayout& l, double cx, double cy)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, l.dRopeWidth);
    DRAW_KIT___SetSourceRgb(cr, PALETTE_GOLD_BRIGHT);
    cairo_move_to(cr, l.dPivotX, l.dPivotY);
    cairo_line_to(cr, cx, cy);
    cairo_stroke(cr);
    double dPivot = l.bDetail ? 0.045 : 0.07;
    cairo_arc(cr, l.dPivotX, l.dPivotY, dPivot, 0, 2 * PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(l.dPivotX - 0.3 * dPivot, l.dPivotY - 0.3 * dPivot, 0,
                                                     l.dPivotX, l.dPivotY, dPivot);
    AddStop(p, 0.0, DRAW_KIT___Colour(PALETTE_GOLD_PALE));
    AddStop(p, 0.6, DRAW_KIT___Colour(PALETTE_GOLD));
    AddStop(p, 1.0, DRAW_KIT___Colour(PALETTE_GOLD_DARK));
    FillWith(cr, p);
}

// The whole icon on a context scaled so that 1 unit is the icon's side.
void DrawIcon(cairo_t* cr, int iPixels)
{
    strIconLayout l = LayoutFor(iPixels);
    DrawTile(cr, l);
    double cx = l.dPivotX + l.dRope * std::sin(l.dSwing), cy = l.dPivotY + l.dRope * std::cos(l.dSwing);
    if (l.bDetail)
    {
        DrawStars(cr);
        DrawSwingPath(cr, l);
        DrawStack(cr);
    }
    DrawPendulum(cr, l, cx, cy);
    double dEdge = l.bDetail ? 0.012 : 0.8 / iPixels;
    DrawBall(cr, cx, cy, l.dBallRadius, BallColour(BALL_RED), l.bDetail, dEdge);
}

bool Fail(const std::string& sWhat)
{
    fprintf(stderr, "velmora-icons: cannot write %s\n", sWhat.c_str());
    return false;
}

bool MakeFolder(const std::string& sFolder)
{
    std::error_code ec;
    std::filesystem::create_directories(sFolder, ec);
    return !ec || Fail(sFolder);
}

bool DrawOnCanvas(strDrawCanvas& canvas, int iPixels)
{
    if (!DRAW_KIT___CreateCanvas(canvas, iPixels, iPixels))
        return false;
    cairo_scale(canvas.pCairo, iPixels, iPixels);
    DrawIcon(canvas.pCairo, iPixels);
    cairo_surface_flush(canvas.pSurface);
    return true;
}

bool WritePng(const std::string& sHicolor, int iPixels)
{
    char szSize[32];
    snprintf(szSize, sizeof(szSize), "%dx%d", iPixels, iPixels);
    std::string sFolder = sHicolor + "/" + szSize + "/apps";
    std::string sPath = sFolder + "/" + ICON_NAME + ".png";
    strDrawCanvas canvas;
    canvas.Init();
    bool bOk = MakeFolder(sFolder) && DrawOnCanvas(canvas, iPixels) &&
               cairo_surface_write_to_png(canvas.pSurface, sPath.c_str()) == CAIRO_STATUS_SUCCESS;
    DRAW_KIT___DestroyCanvas(canvas);
    return bOk || Fail(sPath);
}

bool WriteSvg(const std::string& sHicolor)
{
    std::string sFolder = sHicolor + "/scalable/apps";
    std::string sPath = sFolder + "/" + ICON_NAME + ".svg";
    if (!MakeFolder(sFolder))
        return false;
    cairo_surface_t* pSurface = cairo_svg_surface_create(sPath.c_str(), SVG_SIZE, SVG_SIZE);
    cairo_svg_surface_set_document_unit(pSurface, CAIRO_SVG_UNIT_PX);
    cairo_t* cr = cairo_create(pSurface);
    cairo_scale(cr, SVG_SIZE, SVG_SIZE);
    DrawIcon(cr, SVG_SIZE);
    cairo_destroy(cr);
    cairo_surface_finish(pSurface);
    bool bOk = cairo_surface_status(pSurface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(pSurface);
    return bOk || Fail(sPath);
}

// The window's icon goes beside the packs in the game's own picture format.
bool WriteWindowIcon(const std::string& sOut)
{
    strDrawCanvas canvas;
    canvas.Init();
    if (!DrawOnCanvas(canvas, WINDOW_ICON_SIZE))
        return Fail(WINDOW_ICON_NAME);
    strGeneratedPicture picture = DRAW_KIT___FinishPicture(canvas, WINDOW_ICON_NAME, 0, true, false);
    return PACK_ASSEMBLER___WritePictureFiles(sOut, picture);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        fprintf(stderr, "usage: velmora-icons OUT_DIR\n");
        return 2;
    }
    rMEMORY_SYSTEM_Init();
    std::string sOut = argv[1];
    std::string sHicolor = sOut + "/icons/hicolor";
    bool bOk = MakeFolder(sOut);
    for (int iPixels : ICON_SIZES)
        bOk = bOk && WritePng(sHicolor, iPixels);
    bOk = bOk && WriteSvg(sHicolor) && WriteWindowIcon(sOut);
    return bOk ? 0 : 1;
}
