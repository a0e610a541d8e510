// Figures in the manner of temple wall paintings (see figure_paint.h). Every shape is drawn in
// head units (1 = chin to crown) facing right, with the eye at the origin; a mirrored transform
// turns a figure to the left.
#include "tools/assets/figure_paint.h"

#include "tools/assets/scene_paint.h"

#include <cmath>

static const double PI = 3.14159265358979323846;
static const double OUTLINE = 0.014; // in head units
static const uint32_t INK = 0x22140C;
static const double BUST_BOTTOM = 2.6; // busts run on below any frame that cuts them

void strFigureStyle::Init()
{
    skin = DRAW_KIT___Colour(0xD9A066);
    hair = DRAW_KIT___Colour(0x141B3D);
    dress = DRAW_KIT___Colour(0xF1E6CC);
    accent = DRAW_KIT___Colour(0x1FA7A0);
    iHeaddress = HEADDRESS_NONE;
    bFemale = true;
}

// Flat colour, a soft light from the upper left over it, then the thin dark outline.
static void PaintArea(cairo_t* cr, const strDrawColour& c, double dLight = 1.0)
{
    DRAW_KIT___SetSource(cr, c);
    cairo_fill_preserve(cr);
    double x1, y1, x2, y2;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    cairo_pattern_t* pat = cairo_pattern_create_linear(x1, y1, x2, y2);
    cairo_pattern_add_color_stop_rgba(pat, 0, 1, 0.95, 0.85, 0.16 * dLight);
    cairo_pattern_add_color_stop_rgba(pat, 0.5, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(pat, 1, 0.05, 0.02, 0.1, 0.22 * dLight);
    cairo_set_source(cr, pat);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(pat);
    DRAW_KIT___SetSourceRgb(cr, INK, 0.9);
    cairo_set_line_width(cr, OUTLINE);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Gold for the current path, with the same thin dark outline as every painted area.
static void Gold(cairo_t* cr, double x0, double y0, double x1, double y1)
{
    SCENE___GoldSource(cr, x0, y0, x1, y1);
    cairo_fill_preserve(cr);
    DRAW_KIT___SetSourceRgb(cr, INK, 0.85);
    cairo_set_line_width(cr, OUTLINE * 0.8);
    cairo_stroke(cr);
}

static void FaceSkinPath(cairo_t* cr)
{
    cairo_move_to(cr, 0.04, -0.42);
    cairo_curve_to(cr, 0.24, -0.38, 0.30, -0.22, 0.30, -0.09); // forehead to brow
    cairo_curve_to(cr, 0.29, -0.05, 0.30, -0.02, 0.33, 0.04);  // bridge
    cairo_line_to(cr, 0.405, 0.125);                          // nose tip
    cairo_curve_to(cr, 0.41, 0.15, 0.38, 0.165, 0.345, 0.165);
    cairo_line_to(cr, 0.35, 0.19);                            // upper lip
    cairo_curve_to(cr, 0.365, 0.205, 0.345, 0.222, 0.318, 0.226);
    cairo_curve_to(cr, 0.355, 0.236, 0.35, 0.27, 0.325, 0.278); // lower lip
    cairo_curve_to(cr, 0.305, 0.29, 0.30, 0.30, 0.305, 0.312);
    cairo_curve_to(cr, 0.33, 0.36, 0.30, 0.42, 0.24, 0.43); // chin
    cairo_curve_to(cr, 0.16, 0.445, 0.10, 0.42, 0.07, 0.40);
    cairo_line_to(cr, 0.10, 0.56);  // throat
    cairo_line_to(cr, 0.13, 0.90);
    cairo_line_to(cr, -0.24, 0.90); // back of the neck
    cairo_line_to(cr, -0.22, 0.30);
    cairo_curve_to(cr, -0.42, 0.10, -0.42, -0.46, 0.04, -0.42);
    cairo_close_path(cr);
}

static void Eye(cairo_t* cr)
{
    // Frontal almond eye with the long painted line trailing back to the temple.
    cairo_move_to(cr, 0.125, -0.03);
    cairo_curve_to(cr, 0.16, -0.085, 0.23, -0.085, 0.265, -0.04);
    cairo_curve_to(cr, 0.23, 0.0, 0.16, 0.005, 0.125, -0.03);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.97, 0.94, 0.86);
    cairo_fill_preserve(cr);
    DRAW_KIT___SetSourceRgb(cr, 0x0A0608);
    cairo_set_line_width(cr, 0.016);
    cairo_stroke(cr);
    cairo_arc(cr, 0.205, -0.038, 0.03, 0, 2 * PI);
    cairo_fill(cr);
    cairo_move_to(cr, 0.13, -0.035); // the line behind the eye, tapering
    cairo_curve_to(cr, 0.09, -0.03, 0.06, -0.02, 0.02, -0.005);
    cairo_line_to(cr, 0.03, -0.018);
    cairo_curve_to(cr, 0.07, -0.035, 0.1, -0.045, 0.13, -0.045);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_move_to(cr, 0.275, -0.105); // brow
    cairo_curve_to(cr, 0.22, -0.14, 0.12, -0.13, 0.04, -0.08);
    cairo_curve_to(cr, 0.12, -0.115, 0.21, -0.12, 0.275, -0.105);
    cairo_set_line_width(cr, 0.02);
    cairo_stroke(cr);
}

static void Mouth(cairo_t* cr, bool bFemale)
{
    cairo_move_to(cr, 0.345, 0.19);
    cairo_curve_to(cr, 0.35, 0.21, 0.33, 0.224, 0.318, 0.226);
    cairo_curve_to(cr, 0.35, 0.236, 0.345, 0.265, 0.32, 0.272);
    cairo_line_to(cr, 0.30, 0.23);
    cairo_close_path(cr);
    DRAW_KIT___SetSourceRgb(cr, bFemale ? 0xA83A2A : 0x7A3020, 0.7);
    cairo_fill(cr);
    cairo_move_to(cr, 0.318, 0.226);
    cairo_line_to(cr, 0.285, 0.228);
    DRAW_KIT___SetSourceRgb(cr, INK, 0.8);
    cairo_set_line_width(cr, 0.01);
    cairo_stroke(cr);
}

// Tripartite wig: over the crown, down the back, and a lappet in front of the shoulder.
static void WigPath(cairo_t* cr)
{
    cairo_move_to(cr, 0.25, -0.31);
    cairo_curve_to(cr, 0.17, -0.25, 0.10, -0.18, 0.07, -0.10);  // hairline to the temple
    cairo_curve_to(cr, 0.02, 0.02, 0.01, 0.2, 0.05, 0.34);      // in front of the ear
    cairo_line_to(cr, 0.10, 1.02);                               // lappet front
    cairo_curve_to(cr, 0.05, 1.08, -0.08, 1.08, -0.12, 1.02);    // lappet end
    cairo_line_to(cr, -0.16, 0.70);
    cairo_line_to(cr, -0.30, 0.98);                              // back mass
    cairo_curve_to(cr, -0.40, 1.0, -0.50, 0.96, -0.52, 0.88);
    cairo_curve_to(cr, -0.56, 0.4, -0.56, -0.2, -0.42, -0.42);
    cairo_curve_to(cr, -0.3, -0.62, 0.1, -0.66, 0.25, -0.31);
    cairo_close_path(cr);
}

static void WigStrands(cairo_t* cr, const strDrawColour& hair)
{
    cairo_save(cr);
    WigPath(cr);
    cairo_clip(cr);
    strDrawColour light = DRAW_KIT___Shade(hair, 1.9);
    DRAW_KIT___SetSource(cr, light);
    cairo_set_line_width(cr, 0.008);
    for (double x = -0.58; x < 0.3; x += 0.045)
    {
        cairo_move_to(cr, x + 0.12, -0.6);
        cairo_curve_to(cr, x - 0.02, -0.2, x - 0.02, 0.4, x + 0.04, 1.1);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Striped royal head cloth with its fold at the temple.
static void NemesPath(cairo_t* cr)
{
    cairo_move_to(cr, 0.25, -0.33);
    cairo_line_to(cr, 0.06, -0.28);
    cairo_curve_to(cr, 0.0, -0.1, -0.02, 0.1, 0.02, 0.32);
    cairo_line_to(cr, 0.16, 1.0);
    cairo_line_to(cr, -0.06, 1.02);
    cairo_line_to(cr, -0.16, 0.62);
    cairo_line_to(cr, -0.5, 0.72);
    cairo_curve_to(cr, -0.55, 0.3, -0.5, -0.3, -0.38, -0.46);
    cairo_curve_to(cr, -0.2, -0.58, 0.15, -0.56, 0.25, -0.33);
    cairo_close_path(cr);
}

static void NemesStripes(cairo_t* cr)
{
    cairo_save(cr);
    NemesPath(cr);
    cairo_clip(cr);
    DRAW_KIT___SetSourceRgb(cr, 0x1F4E9C, 0.9);
    for (double y = -0.6; y < 1.1; y += 0.09)
    {
        cairo_move_to(cr, -0.7, y);
        cairo_line_to(cr, 0.4, y - 0.12);
        cairo_line_to(cr, 0.4, y - 0.08);
        cairo_line_to(cr, -0.7, y + 0.04);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
    NemesPath(cr);
    DRAW_KIT___SetSourceRgb(cr, INK, 0.9);
    cairo_set_line_width(cr, OUTLINE);
    cairo_stroke(cr);
}

// A small rearing cobra at the brow.
static void Uraeus(cairo_t* cr, double x, double y, double s)
{
    cairo_move_to(cr, x - 0.02 * s, y + 0.05 * s);
    cairo_curve_to(cr, x + 0.04 * s, y - 0.02 * s, x - 0.02 * s, y - 0.1 * s, x + 0.03 * s, y - 0.16 * s);
    cairo_curve_to(cr, x + 0.1 * s, y - 0.14 * s, x + 0.09 * s, y - 0.04 * s, x + 0.05 * s, y + 0.05 * s);
    cairo_close_path(cr);
    Gold(cr, x - 0.05 * s, y - 0.16 * s, x + 0.1 * s, y + 0.05 * s);
}

static void Modius(cairo_t* cr, const strFigureStyle& s)
{
    cairo_rectangle(cr, -0.26, -0.66, 0.4, 0.12);
    Gold(cr, -0.26, -0.66, 0.14, -0.54);
    cairo_rectangle(cr, -0.26, -0.625, 0.4, 0.045);
    DRAW_KIT___SetSource(cr, s.accent);
    cairo_fill(cr);
}

static void HathorCrown(cairo_t* cr, const strFigureStyle& s)
{
    Modius(cr, s);
    double cx = -0.06, cy = -1.0, r = 0.3;
    // Horns: dark, lyre-shaped around the disc, drawn as filled crescents.
    for (int side = -1; side <= 1; side += 2)
    {
        cairo_move_to(cr, cx + side * 0.04, -0.62);
        cairo_curve_to(cr, cx + side * 0.66, -0.64, cx + side * 0.62, cy - 0.16, cx + side * 0.22, cy - 0.44);
        cairo_curve_to(cr, cx + side * 0.44, cy - 0.16, cx + side * 0.46, -0.7, cx + side * 0.02, -0.70);
        cairo_close_path(cr);
        PaintArea(cr, DRAW_KIT___Colour(0x2A1E1A), 0.6);
    }
    cairo_arc(cr, cx, cy, r, 0, 2 * PI);
    cairo_pattern_t* pat = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.35, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(pat, 0, 1.0, 0.55, 0.35);
    cairo_pattern_add_color_stop_rgb(pat, 0.6, 0.82, 0.21, 0.12);
    cairo_pattern_add_color_stop_rgb(pat, 1, 0.55, 0.1, 0.07);
    cairo_set_source(cr, pat);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(pat);
    DRAW_KIT___SetSourceRgb(cr, 0xC98A1B);
    cairo_set_line_width(cr, 0.03);
    cairo_stroke(cr);
    Uraeus(cr, cx + 0.02, cy + r * 0.95, 1.4);
}

static void PlumesCrown(cairo_t* cr, const strFigureStyle& s)
{
    Modius(cr, s);
    for (int i = 0; i < 2; i++)
    {
        double x = -0.14 + i * 0.14;
        cairo_move_to(cr, x - 0.07, -0.64);
        cairo_curve_to(cr, x - 0.09, -1.0, x - 0.06, -1.3, x + 0.02, -1.48);
        cairo_curve_to(cr, x + 0.1, -1.3, x + 0.1, -1.0, x + 0.07, -0.64);
        cairo_close_path(cr);
        PaintArea(cr, DRAW_KIT___Colour(i ? 0x2F7FD1 : 0x1F4E9C));
        cairo_save(cr);
        cairo_move_to(cr, x - 0.07, -0.64);
        cairo_curve_to(cr, x - 0.09, -1.0, x - 0.06, -1.3, x + 0.02, -1.48);
        cairo_curve_to(cr, x + 0.1, -1.3, x + 0.1, -1.0, x + 0.07, -0.64);
        cairo_clip(cr);
        for (double y = -1.4; y < -0.66; y += 0.12)
        {
            cairo_rectangle(cr, x - 0.12, y, 0.24, 0.04);
            DRAW_KIT___SetSourceRgb(cr, 0xF2C14E, 0.85);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
    cairo_arc(cr, -0.06, -0.66, 0.09, PI, 2 * PI);
    Gold(cr, -0.15, -0.75, 0.03, -0.66);
}

static void Circlet(cairo_t* cr)
{
    // Gold band over the wig, a lotus at the brow and a ribbon falling at the back.
    cairo_save(cr);
    WigPath(cr);
    cairo_clip(cr);
    cairo_move_to(cr, -0.6, -0.3);
    cairo_curve_to(cr, -0.3, -0.36, 0.0, -0.34, 0.3, -0.24);
    cairo_line_to(cr, 0.3, -0.19);
    cairo_curve_to(cr, 0.0, -0.29, -0.3, -0.31, -0.6, -0.25);
    cairo_close_path(cr);
    Gold(cr, -0.6, -0.36, 0.3, -0.19);
    cairo_restore(cr);
    cairo_move_to(cr, -0.5, -0.27);
    cairo_curve_to(cr, -0.62, 0.0, -0.56, 0.3, -0.64, 0.6);
    cairo_line_to(cr, -0.58, 0.6);
    cairo_curve_to(cr, -0.5, 0.3, -0.56, 0.0, -0.44, -0.27);
    cairo_close_path(cr);
    Gold(cr, -0.64, -0.27, -0.44, 0.6);
    // Lotus bud rising at the brow.
    cairo_move_to(cr, 0.22, -0.28);
    cairo_curve_to(cr, 0.22, -0.38, 0.27, -0.44, 0.3, -0.47);
    cairo_curve_to(cr, 0.33, -0.42, 0.32, -0.34, 0.27, -0.27);
    cairo_close_path(cr);
    PaintArea(cr, DRAW_KIT___Colour(0x5FD3C6));
}

// The falcon head of a god: round crown, hooked beak and the dark mark under the eye.
static void FalconOutline(cairo_t* cr)
{
    cairo_move_to(cr, -0.2, 0.9);
    cairo_line_to(cr, -0.22, 0.3);
    cairo_curve_to(cr, -0.4, 0.02, -0.34, -0.42, 0.0, -0.44); // back of the head to the crown
    cairo_curve_to(cr, 0.16, -0.44, 0.24, -0.32, 0.28, -0.16); // brow
    cairo_curve_to(cr, 0.36, -0.16, 0.46, -0.1, 0.48, 0.0);   // top of the beak
    cairo_curve_to(cr, 0.5, 0.08, 0.47, 0.14, 0.43, 0.16);    // the hook
    cairo_curve_to(cr, 0.43, 0.1, 0.41, 0.07, 0.37, 0.07);
    cairo_line_to(cr, 0.3, 0.06);                              // lower mandible
    cairo_curve_to(cr, 0.26, 0.2, 0.18, 0.32, 0.13, 0.4);      // throat
    cairo_line_to(cr, 0.12, 0.9);
    cairo_close_path(cr);
}

// The falcon head of a god: feathered crown, cream throat, hooked beak and the dark cheek mark.
static void FalconHead(cairo_t* cr, const strFigureStyle& s)
{
    FalconOutline(cr);
    PaintArea(cr, DRAW_KIT___Colour(0x8A6238));
    cairo_save(cr);
    FalconOutline(cr);
    cairo_clip(cr);
    cairo_move_to(cr, 0.32, 0.0); // cream throat
    cairo_curve_to(cr, 0.2, 0.1, 0.04, 0.4, 0.02, 0.95);
    cairo_line_to(cr, 0.3, 0.95);
    cairo_line_to(cr, 0.34, 0.06);
    cairo_close_path(cr);
    DRAW_KIT___SetSourceRgb(cr, 0xEAD9B0);
    cairo_fill(cr);
    DRAW_KIT___SetSourceRgb(cr, 0x5A3A1E, 0.7); // feather scallops on the crown and nape
    cairo_set_line_width(cr, 0.012);
    for (int row = 0; row < 4; row++)
        for (int i = 0; i < 5; i++)
        {
            double fx = -0.26 + i * 0.1 + (row & 1) * 0.05, fy = -0.3 + row * 0.12;
            cairo_arc(cr, fx, fy, 0.045, 0.15 * PI, 0.85 * PI);
            cairo_new_sub_path(cr);
        }
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_move_to(cr, 0.28, -0.16); // beak in dark horn with a pale cere
    cairo_curve_to(cr, 0.36, -0.16, 0.46, -0.1, 0.48, 0.0);
    cairo_curve_to(cr, 0.5, 0.08, 0.47, 0.14, 0.43, 0.16);
    cairo_curve_to(cr, 0.43, 0.1, 0.41, 0.07, 0.37, 0.07);
    cairo_line_to(cr, 0.3, 0.06);
    cairo_close_path(cr);
    PaintArea(cr, DRAW_KIT___Colour(0x2E2E38));
    cairo_move_to(cr, 0.28, -0.16);
    cairo_curve_to(cr, 0.33, -0.16, 0.36, -0.14, 0.37, -0.1);
    cairo_line_to(cr, 0.31, 0.05);
    cairo_line_to(cr, 0.27, 0.04);
    cairo_close_path(cr);
    PaintArea(cr, DRAW_KIT___Colour(0xE0B84A));
    cairo_arc(cr, 0.19, -0.13, 0.058, 0, 2 * PI); // eye
    cairo_set_source_rgb(cr, 0.96, 0.8, 0.3);
    cairo_fill_preserve(cr);
    DRAW_KIT___SetSourceRgb(cr, 0x0A0608);
    cairo_set_line_width(cr, 0.022);
    cairo_stroke(cr);
    cairo_arc(cr, 0.2, -0.13, 0.03, 0, 2 * PI);
    cairo_fill(cr);
    cairo_move_to(cr, 0.13, -0.13); // line behind the eye
    cairo_curve_to(cr, 0.06, -0.12, 0.0, -0.1, -0.08, -0.06);
    cairo_line_to(cr, -0.06, -0.1);
    cairo_curve_to(cr, 0.02, -0.14, 0.07, -0.15, 0.14, -0.155);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_move_to(cr, 0.17, -0.075); // the cheek mark falling from the eye
    cairo_curve_to(cr, 0.15, 0.02, 0.16, 0.14, 0.12, 0.26);
    cairo_line_to(cr, 0.07, 0.24);
    cairo_curve_to(cr, 0.11, 0.12, 0.1, 0.02, 0.13, -0.085);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Sun disc with a serpent, resting on the head.
    cairo_arc(cr, -0.04, -0.72, 0.26, 0, 2 * PI);
    cairo_pattern_t* pat = cairo_pattern_create_radial(-0.12, -0.8, 0.02, -0.04, -0.72, 0.26);
    cairo_pattern_add_color_stop_rgb(pat, 0, 1.0, 0.75, 0.4);
    cairo_pattern_add_color_stop_rgb(pat, 1, 0.75, 0.2, 0.1);
    cairo_set_source(cr, pat);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(pat);
    DRAW_KIT___SetSourceRgb(cr, 0xC98A1B);
    cairo_set_line_width(cr, 0.025);
    cairo_stroke(cr);
    Uraeus(cr, 0.0, -0.46, 1.2);
    (void)s;
}

void FIGURE___Head(cairo_t* cr, const strFigureStyle& s, double x, double y, double dScale, bool bFaceLeft)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, bFaceLeft ? -dScale : dScale, dScale);
    if (s.iHeaddress == HEADDRESS_FALCON)
    {
        WigPath(cr);
        PaintArea(cr, s.hair, 0.5);
        WigStrands(cr, s.hair);
        FalconHead(cr, s);
        cairo_restore(cr);
        return;
    }
    if (s.iHeaddress == HEADDRESS_HATHOR) // the horns stand behind the wig
        HathorCrown(cr, s);
    if (s.iHeaddress == HEADDRESS_PLUMES)
        PlumesCrown(cr, s);
    FaceSkinPath(cr);
    PaintArea(cr, s.skin, 0.8);
    Eye(cr);
    Mouth(cr, s.bFemale);
    if (s.iHeaddress == HEADDRESS_NEMES)
    {
        NemesPath(cr);
        Gold(cr, -0.5, -0.5, 0.3, 1.0);
        NemesStripes(cr);
        cairo_move_to(cr, 0.25, -0.33); // brow band
        cairo_line_to(cr, 0.06, -0.28);
        cairo_line_to(cr, 0.05, -0.22);
        cairo_line_to(cr, 0.27, -0.27);
        cairo_close_path(cr);
        Gold(cr, 0.05, -0.33, 0.27, -0.22);
        Uraeus(cr, 0.25, -0.32, 1.0);
    }
    else
    {
        WigPath(cr);
        PaintArea(cr, s.hair, 0.5);
        WigStrands(cr, s.hair);
        if (s.iHeaddress == HEADDRESS_CIRCLET)
            Circlet(cr);
        else if (s.iHeaddress != HEADDRESS_NONE)
        {
            // Gold diadem and the serpent at the brow.
            cairo_save(cr);
            WigPath(cr);
            cairo_clip(cr);
            cairo_move_to(cr, -0.6, -0.34);
            cairo_curve_to(cr, -0.3, -0.4, 0.0, -0.38, 0.3, -0.28);
            cairo_line_to(cr, 0.3, -0.23);
            cairo_curve_to(cr, 0.0, -0.33, -0.3, -0.35, -0.6, -0.29);
            cairo_close_path(cr);
            Gold(cr, -0.6, -0.4, 0.3, -0.23);
            cairo_restore(cr);
            Uraeus(cr, 0.24, -0.3, 1.0);
        }
        // Round earring below the wig's edge.
        cairo_arc(cr, 0.02, 0.42, 0.05, 0, 2 * PI);
        Gold(cr, -0.03, 0.37, 0.07, 0.47);
    }
    cairo_restore(cr);
}

// Broad collar of bead rows, seen from the front as painters showed it.
static void Collar(cairo_t* cr, const strFigureStyle& s)
{
    const double cx = -0.04, cy = 0.84;
    const uint32_t ROWS[] = {0xC98A1B, 0x1FA7A0, 0xF2C14E, 0x1F4E9C, 0xD2361E, 0xF2C14E};
    double r0 = 0.2;
    for (int i = 0; i < 6; i++)
    {
        double r1 = r0 + (i == 5 ? 0.06 : 0.075);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r1, 0, PI);
        cairo_arc_negative(cr, cx, cy, r0, PI, 0);
        cairo_close_path(cr);
        strDrawColour c = DRAW_KIT___Colour(ROWS[i]);
        if (i == 1)
            c = s.accent;
        if (i == 0 || i == 2 || i == 5)
            Gold(cr, cx - r1, cy, cx + r1, cy + r1);
        else
            PaintArea(cr, c, 0.6);
        r0 = r1;
    }
    // Bead drops around the outer edge.
    for (int i = 0; i <= 16; i++)
    {
        double a = PI * i / 16.0;
        double bx = cx + std::cos(a) * (r0 + 0.03), by = cy + std::sin(a) * (r0 + 0.03);
        cairo_save(cr);
        cairo_translate(cr, bx, by);
        cairo_rotate(cr, a - PI / 2);
        cairo_move_to(cr, 0, -0.03);
        cairo_curve_to(cr, 0.03, 0.0, 0.02, 0.04, 0, 0.045);
        cairo_curve_to(cr, -0.02, 0.04, -0.03, 0.0, 0, -0.03);
        cairo_restore(cr);
        DRAW_KIT___SetSource(cr, i & 1 ? s.accent : DRAW_KIT___Colour(0xD2361E));
        cairo_fill(cr);
    }
}

void FIGURE___Bust(cairo_t* cr, const strFigureStyle& s, double x, double y, double dScale, bool bFaceLeft)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, bFaceLeft ? -dScale : dScale, dScale);
    // Frontal shoulders and upper arms.
    cairo_move_to(cr, -0.28, 0.78);
    cairo_curve_to(cr, -0.5, 0.8, -0.72, 0.86, -0.78, 1.0);
    cairo_curve_to(cr, -0.84, 1.2, -0.8, 1.45, -0.76, 1.62);
    cairo_line_to(cr, -0.74, BUST_BOTTOM);
    cairo_line_to(cr, 0.64, BUST_BOTTOM);
    cairo_line_to(cr, 0.66, 1.62);
    cairo_curve_to(cr, 0.7, 1.45, 0.74, 1.2, 0.68, 1.0);
    cairo_curve_to(cr, 0.62, 0.86, 0.4, 0.8, 0.18, 0.78);
    cairo_close_path(cr);
    PaintArea(cr, s.skin, 0.8);
    // Garment: a sheath with straps for women, a pleated shawl for men.
    cairo_move_to(cr, -0.58, BUST_BOTTOM);
    cairo_curve_to(cr, -0.56, 1.4, -0.5, 1.25, -0.42, 1.18);
    cairo_line_to(cr, 0.32, 1.18);
    cairo_curve_to(cr, 0.4, 1.25, 0.46, 1.4, 0.48, BUST_BOTTOM);
    cairo_close_path(cr);
    PaintArea(cr, s.dress, 0.7);
    cairo_save(cr);
    cairo_rectangle(cr, -0.58, 1.18, 1.06, BUST_BOTTOM - 1.18);
    cairo_clip(cr);
    DRAW_KIT___SetSourceRgb(cr, INK, 0.18);
    cairo_set_line_width(cr, 0.008);
    for (double px = -0.6; px < 0.5; px += 0.06) // linen pleats
    {
        cairo_move_to(cr, px, 1.18);
        cairo_line_to(cr, px + 0.08, BUST_BOTTOM);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    // Armlets.
    for (int side = -1; side <= 1; side += 2)
    {
        double ax = side < 0 ? -0.8 : 0.7;
        cairo_rectangle(cr, ax - 0.06, 1.34, 0.14, 0.05);
        Gold(cr, ax - 0.06, 1.34, ax + 0.08, 1.39);
    }
    Collar(cr, s);
    cairo_restore(cr);
    FIGURE___Head(cr, s, x, y, dScale, bFaceLeft);
}

void FIGURE___KneelingPrince(cairo_t* cr, const strFigureStyle& s, double dBowlX, double dBowlY, double dScale)
{
    // Head placed so that the outstretched hands meet under the bowl.
    double hx = dBowlX - 1.0 * dScale, hy = dBowlY - 1.22 * dScale;
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    cairo_scale(cr, dScale, dScale);
    // Far arm first (it lies behind the body).
    cairo_move_to(cr, -0.02, 0.98);
    cairo_curve_to(cr, 0.2, 1.1, 0.45, 1.32, 0.62, 1.32);
    cairo_line_to(cr, 0.98, 1.22);
    cairo_line_to(cr, 1.0, 1.32);
    cairo_line_to(cr, 0.62, 1.44);
    cairo_curve_to(cr, 0.4, 1.44, 0.15, 1.3, -0.05, 1.18);
    cairo_close_path(cr);
    PaintArea(cr, DRAW_KIT___Shade(s.skin, 0.8), 0.6);
    // Legs folded under, sitting back on the heels.
    cairo_move_to(cr, -0.5, 2.2);
    cairo_curve_to(cr, -0.2, 2.2, 0.5, 2.3, 0.78, 2.5);       // thigh top
    cairo_curve_to(cr, 0.9, 2.6, 0.88, 2.98, 0.74, 3.0);      // knee
    cairo_line_to(cr, -0.62, 3.0);                             // shin on the ground
    cairo_line_to(cr, -0.78, 2.96);                            // toes
    cairo_curve_to(cr, -0.82, 2.86, -0.76, 2.74, -0.66, 2.72); // heel
    cairo_curve_to(cr, -0.64, 2.5, -0.6, 2.3, -0.5, 2.2);
    cairo_close_path(cr);
    PaintArea(cr, s.skin, 0.8);
    // Torso in profile with frontal shoulders.
    cairo_move_to(cr, -0.22, 0.82);
    cairo_curve_to(cr, -0.46, 0.86, -0.5, 1.0, -0.46, 1.3);
    cairo_curve_to(cr, -0.42, 1.7, -0.36, 2.0, -0.34, 2.2);
    cairo_line_to(cr, 0.3, 2.2);
    cairo_curve_to(cr, 0.26, 1.9, 0.24, 1.6, 0.3, 1.35);
    cairo_curve_to(cr, 0.36, 1.1, 0.3, 0.9, 0.14, 0.82);
    cairo_close_path(cr);
    PaintArea(cr, s.skin, 0.8);
    // Pleated kilt over the hips and thighs, with a gold belt.
    cairo_move_to(cr, -0.4, 2.0);
    cairo_line_to(cr, 0.32, 2.0);
    cairo_curve_to(cr, 0.6, 2.2, 0.84, 2.42, 0.86, 2.62);
    cairo_line_to(cr, -0.1, 2.76);
    cairo_curve_to(cr, -0.42, 2.74, -0.56, 2.5, -0.52, 2.26);
    cairo_close_path(cr);
    PaintArea(cr, s.dress, 0.7);
    cairo_save(cr);
    cairo_move_to(cr, -0.4, 2.0);
    cairo_line_to(cr, 0.32, 2.0);
    cairo_curve_to(cr, 0.6, 2.2, 0.84, 2.42, 0.86, 2.62);
    cairo_line_to(cr, -0.1, 2.76);
    cairo_curve_to(cr, -0.42, 2.74, -0.56, 2.5, -0.52, 2.26);
    cairo_clip(cr);
    DRAW_KIT___SetSourceRgb(cr, INK, 0.2);
    cairo_set_line_width(cr, 0.01);
    for (double t = -0.6; t < 1.0; t += 0.07)
    {
        cairo_move_to(cr, t, 2.0);
        cairo_line_to(cr, t + 0.25, 2.8);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_rectangle(cr, -0.42, 1.96, 0.76, 0.08);
    Gold(cr, -0.42, 1.96, 0.34, 2.04);
    // Near arm reaching forward to the bowl.
    cairo_move_to(cr, -0.16, 0.92);
    cairo_curve_to(cr, 0.1, 1.05, 0.38, 1.3, 0.6, 1.36);
    cairo_line_to(cr, 1.02, 1.26);
    cairo_curve_to(cr, 1.06, 1.3, 1.06, 1.38, 1.0, 1.4);
    cairo_line_to(cr, 0.6, 1.5);
    cairo_curve_to(cr, 0.36, 1.48, 0.06, 1.34, -0.14, 1.2);
    cairo_close_path(cr);
    PaintArea(cr, s.skin, 0.8);
    cairo_rectangle(cr, 0.5, 1.33, 0.08, 0.17);
    Gold(cr, 0.5, 1.33, 0.58, 1.5);
    cairo_restore(cr);
    // Collar over the shoulders, then the head in its striped cloth.
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    cairo_scale(cr, dScale * 0.85, dScale * 0.85);
    Collar(cr, s);
    cairo_restore(cr);
    FIGURE___Head(cr, s, hx, hy, dScale, false);
    // The offering bowl, gold, held level.
    cairo_save(cr);
    double bw = 0.42 * dScale, bh = 0.2 * dScale;
    cairo_move_to(cr, dBowlX - bw, dBowlY);
    cairo_curve_to(cr, dBowlX - bw, dBowlY + bh * 1.2, dBowlX + bw, dBowlY + bh * 1.2, dBowlX + bw, dBowlY);
    cairo_close_path(cr);
    cairo_scale(cr, 1, 1);
    Gold(cr, dBowlX - bw, dBowlY, dBowlX + bw, dBowlY + bh);
    cairo_save(cr);
    cairo_translate(cr, dBowlX, dBowlY);
    cairo_scale(cr, bw, bh * 0.25);
    cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
    cairo_restore(cr);
    DRAW_KIT___SetSourceRgb(cr, 0x3A1A08);
    cairo_fill(cr);
    cairo_restore(cr);
}
