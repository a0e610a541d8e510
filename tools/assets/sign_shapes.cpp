// The game's own glyph-like signs as Cairo paths in the unit square (see sign_shapes.h).
#include "tools/assets/sign_shapes.h"

#include <cmath>

// Adds an open segment to the current path without drawing it, so a painter can gather several
// segments and draw them with one Stroke.
static void Line(cairo_t* cr, double x1, double y1, double x2, double y2)
{
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
}

// Starts a new sub-path first because cairo_arc would otherwise join the arc to the current point
// with a straight line.
static void Circle(cairo_t* cr, double cx, double cy, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
}

static void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    // Builds the ellipse by scaling a unit circle. Cairo fixes path points in device space as it
    // adds them, so the shape stays elliptical after the restore. The stroke also stays even,
    // since it happens later under the caller's matrix.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

static void Stroke(cairo_t* cr)
{
    // Stroking and filling both clear the path. This is why each painter draws in batches: stroked
    // parts in one batch, filled parts in another.
    cairo_stroke(cr);
}

static void Ankh(cairo_t* cr)
{
    // The loop's stroke reaches 0.44 plus half the line width (0.4775 at the default 0.075). The
    // stem's top at 0.46 tucks under it, so loop and stem meet without a gap.
    Ellipse(cr, 0.5, 0.25, 0.16, 0.19);
    Line(cr, 0.2, 0.52, 0.8, 0.52);
    Stroke(cr);
    // The stem widens towards its foot.
    cairo_move_to(cr, 0.45, 0.46);
    cairo_line_to(cr, 0.55, 0.46);
    cairo_line_to(cr, 0.6, 0.95);
    cairo_line_to(cr, 0.4, 0.95);
    cairo_close_path(cr);
    cairo_fill(cr);
}

static void Eye(cairo_t* cr)
{
    cairo_move_to(cr, 0.08, 0.46);
    // The lower curve ends back at the start point (0.08, 0.46), closing the eye outline without
    // close_path.
    cairo_curve_to(cr, 0.3, 0.2, 0.7, 0.2, 0.92, 0.44);
    cairo_curve_to(cr, 0.7, 0.66, 0.3, 0.68, 0.08, 0.46);
    Stroke(cr);
    Circle(cr, 0.5, 0.45, 0.12);
    cairo_fill(cr);
    cairo_move_to(cr, 0.12, 0.22);
    cairo_curve_to(cr, 0.35, 0.06, 0.65, 0.06, 0.9, 0.2);
    Stroke(cr);
    // A spiral tail below the eye, our own flourish.
    cairo_move_to(cr, 0.4, 0.62);
    cairo_curve_to(cr, 0.38, 0.8, 0.3, 0.92, 0.2, 0.88);
    cairo_curve_to(cr, 0.12, 0.84, 0.16, 0.74, 0.24, 0.76);
    // Starts a separate sub-path, so the straight mark is stroked in the same batch as the spiral
    // but is not joined to it.
    Line(cr, 0.62, 0.63, 0.72, 0.9);
    Stroke(cr);
}

static void SunRays(cairo_t* cr)
{
    Circle(cr, 0.5, 0.5, 0.2);
    cairo_fill(cr);
    for (int i = 0; i < 12; i++)
    {
        // Twelve rays, 30 degrees apart. Each runs from radius 0.3 to 0.45, leaving a 0.1 gap
        // outside the filled disc of radius 0.2.
        double a = i * M_PI / 6;
        Line(cr, 0.5 + std::cos(a) * 0.3, 0.5 + std::sin(a) * 0.3, 0.5 + std::cos(a) * 0.45, 0.5 + std::sin(a) * 0.45);
    }
    Stroke(cr);
}

static void SunHorns(cairo_t* cr)
{
    Circle(cr, 0.5, 0.44, 0.19);
    cairo_fill(cr);
    cairo_move_to(cr, 0.1, 0.12);
    cairo_curve_to(cr, 0.06, 0.65, 0.3, 0.8, 0.5, 0.8);
    cairo_curve_to(cr, 0.7, 0.8, 0.94, 0.65, 0.9, 0.12);
    Line(cr, 0.5, 0.8, 0.5, 0.95);
    Stroke(cr);
}

static void Reed(cairo_t* cr)
{
    cairo_move_to(cr, 0.42, 0.95);
    cairo_curve_to(cr, 0.3, 0.6, 0.36, 0.25, 0.62, 0.05);
    cairo_curve_to(cr, 0.66, 0.35, 0.62, 0.65, 0.5, 0.95);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_move_to(cr, 0.46, 0.95);
    cairo_line_to(cr, 0.46, 0.98);
    Line(cr, 0.3, 0.95, 0.7, 0.95);
    Stroke(cr);
}

static void Waves(cairo_t* cr)
{
    for (int iRow = 0; iRow < 3; iRow++)
    {
        // Rows sit at y 0.28, 0.50 and 0.72. Each zigzag steps 0.14 across from 0.08 to 0.92, and
        // odd points are raised by 0.08.
        double y = 0.28 + iRow * 0.22;
        cairo_move_to(cr, 0.08, y);
        for (int i = 1; i <= 6; i++)
            cairo_line_to(cr, 0.08 + i * 0.14, y + ((i & 1) ? -0.08 : 0.0));
    }
    Stroke(cr);
}

static void Bird(cairo_t* cr)
{
    cairo_move_to(cr, 0.12, 0.62);
    cairo_curve_to(cr, 0.35, 0.62, 0.45, 0.4, 0.7, 0.38);
    Stroke(cr);
    Circle(cr, 0.72, 0.27, 0.09);
    cairo_fill(cr);
    cairo_move_to(cr, 0.8, 0.25);
    cairo_line_to(cr, 0.95, 0.3);
    cairo_line_to(cr, 0.8, 0.31);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Folded wing and legs.
    cairo_move_to(cr, 0.3, 0.6);
    cairo_curve_to(cr, 0.4, 0.42, 0.58, 0.42, 0.66, 0.46);
    cairo_curve_to(cr, 0.58, 0.6, 0.45, 0.66, 0.3, 0.6);
    cairo_close_path(cr);
    cairo_fill(cr);
    Line(cr, 0.48, 0.62, 0.44, 0.92);
    Line(cr, 0.58, 0.58, 0.6, 0.92);
    Line(cr, 0.36, 0.93, 0.68, 0.93);
    Stroke(cr);
}

static void Scarab(cairo_t* cr)
{
    Ellipse(cr, 0.5, 0.58, 0.19, 0.26);
    cairo_fill(cr);
    Circle(cr, 0.5, 0.26, 0.09);
    cairo_fill(cr);
    Circle(cr, 0.5, 0.08, 0.06);
    cairo_fill(cr);
    // iSide takes only -1 and +1, mirroring each leg about x = 0.5.
    for (int iSide = -1; iSide <= 1; iSide += 2)
    {
        Line(cr, 0.5 + iSide * 0.16, 0.45, 0.5 + iSide * 0.36, 0.34);
        Line(cr, 0.5 + iSide * 0.18, 0.6, 0.5 + iSide * 0.4, 0.6);
        Line(cr, 0.5 + iSide * 0.16, 0.74, 0.5 + iSide * 0.34, 0.9);
    }
    Stroke(cr);
}

static void Lotus(cairo_t* cr)
{
    cairo_move_to(cr, 0.5, 0.08);
    cairo_curve_to(cr, 0.62, 0.25, 0.62, 0.48, 0.5, 0.6);
    cairo_curve_to(cr, 0.38, 0.48, 0.38, 0.25, 0.5, 0.08);
    // cairo_fill closes the open petal implicitly, so no close_path is needed.
    cairo_fill(cr);
    // The side petals are mirrored through iSide. All three petals meet at (0.5, 0.6), where the
    // stem starts.
    for (int iSide = -1; iSide <= 1; iSide += 2)
    {
        cairo_move_to(cr, 0.5, 0.6);
        cairo_curve_to(cr, 0.5 + iSide * 0.1, 0.4, 0.5 + iSide * 0.25, 0.25, 0.5 + iSide * 0.4, 0.2);
        cairo_curve_to(cr, 0.5 + iSide * 0.38, 0.42, 0.5 + iSide * 0.24, 0.56, 0.5, 0.6);
        cairo_fill(cr);
    }
    Line(cr, 0.5, 0.6, 0.5, 0.93);
    Line(cr, 0.3, 0.93, 0.7, 0.93);
    Stroke(cr);
}

static void Pillar(cairo_t* cr)
{
    cairo_move_to(cr, 0.18, 0.1);
    cairo_line_to(cr, 0.82, 0.1);
    cairo_line_to(cr, 0.66, 0.3);
    cairo_line_to(cr, 0.34, 0.3);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Shaft and base are two rectangles filled in one call. The shaft ends at 0.88, overlapping
    // the base that starts at 0.86.
    cairo_rectangle(cr, 0.37, 0.3, 0.26, 0.58);
    cairo_rectangle(cr, 0.24, 0.86, 0.52, 0.09);
    cairo_fill(cr);
}

static void Pyramid(cairo_t* cr)
{
    // The triangle and its inner edge line are only stroked, never filled, so the sign reads as an
    // outline. The small sun beside it is a separate fill.
    cairo_move_to(cr, 0.08, 0.88);
    cairo_line_to(cr, 0.5, 0.32);
    cairo_line_to(cr, 0.92, 0.88);
    cairo_close_path(cr);
    Line(cr, 0.5, 0.32, 0.58, 0.88);
    Stroke(cr);
    Circle(cr, 0.8, 0.16, 0.09);
    cairo_fill(cr);
}

static void Star(cairo_t* cr)
{
    for (int i = 0; i < 5; i++)
    {
        // The angle starts at -pi/2, so the first ray points straight up (y grows downward). The
        // five rays are then 72 degrees apart.
        double a = -M_PI / 2 + i * 2 * M_PI / 5;
        Line(cr, 0.5, 0.53, 0.5 + std::cos(a) * 0.43, 0.53 + std::sin(a) * 0.43);
    }
    Stroke(cr);
    Circle(cr, 0.5, 0.53, 0.1);
    cairo_fill(cr);
}

static void Snake(cairo_t* cr)
{
    cairo_move_to(cr, 0.2, 0.92);
    cairo_curve_to(cr, 0.75, 0.92, 0.8, 0.62, 0.5, 0.55);
    cairo_curve_to(cr, 0.2, 0.48, 0.25, 0.22, 0.52, 0.2);
    Stroke(cr);
    Ellipse(cr, 0.6, 0.18, 0.12, 0.08);
    cairo_fill(cr);
    cairo_move_to(cr, 0.72, 0.18);
    cairo_line_to(cr, 0.86, 0.14);
    cairo_move_to(cr, 0.72, 0.18);
    cairo_line_to(cr, 0.86, 0.22);
    Stroke(cr);
}

static void Moon(cairo_t* cr)
{
    // The save keeps the even-odd fill rule local to this crescent. It lets the later fill use the
    // caller's rule again.
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Circle(cr, 0.5, 0.52, 0.38);
    Circle(cr, 0.62, 0.44, 0.32);
    // Under even-odd, the region where the two circles overlap is counted twice and left empty.
    // What remains is the crescent of the larger circle.
    cairo_fill(cr);
    cairo_restore(cr);
    // A small disc placed at the centre of the cut-out circle, inside the dark part of the
    // crescent.
    Circle(cr, 0.62, 0.44, 0.12);
    cairo_fill(cr);
}

static void Shen(cairo_t* cr)
{
    Circle(cr, 0.5, 0.42, 0.28);
    Stroke(cr);
    cairo_rectangle(cr, 0.16, 0.74, 0.68, 0.1);
    cairo_fill(cr);
    Line(cr, 0.36, 0.68, 0.36, 0.76);
    Line(cr, 0.64, 0.68, 0.64, 0.76);
    Stroke(cr);
}

static void Djed(cairo_t* cr)
{
    cairo_rectangle(cr, 0.38, 0.1, 0.24, 0.8);
    cairo_rectangle(cr, 0.26, 0.88, 0.48, 0.08);
    cairo_fill(cr);
    for (int i = 0; i < 3; i++)
        Line(cr, 0.2, 0.14 + i * 0.14, 0.8, 0.14 + i * 0.14);
    Stroke(cr);
}

static void Jar(cairo_t* cr)
{
    cairo_move_to(cr, 0.38, 0.08);
    cairo_line_to(cr, 0.62, 0.08);
    cairo_line_to(cr, 0.58, 0.24);
    cairo_curve_to(cr, 0.86, 0.34, 0.86, 0.78, 0.6, 0.92);
    cairo_line_to(cr, 0.4, 0.92);
    cairo_curve_to(cr, 0.14, 0.78, 0.14, 0.34, 0.42, 0.24);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_move_to(cr, 0.58, 0.3);
    cairo_curve_to(cr, 0.95, 0.2, 0.95, 0.55, 0.76, 0.56);
    cairo_move_to(cr, 0.42, 0.3);
    cairo_curve_to(cr, 0.05, 0.2, 0.05, 0.55, 0.24, 0.56);
    Stroke(cr);
}

static void Staff(cairo_t* cr)
{
    Line(cr, 0.5, 0.2, 0.5, 0.88);
    Line(cr, 0.5, 0.88, 0.38, 0.97);
    Line(cr, 0.5, 0.88, 0.62, 0.97);
    cairo_move_to(cr, 0.5, 0.22);
    cairo_line_to(cr, 0.74, 0.08);
    cairo_line_to(cr, 0.66, 0.04);
    cairo_move_to(cr, 0.5, 0.22);
    cairo_line_to(cr, 0.36, 0.14);
    Stroke(cr);
}

static void Feather(cairo_t* cr)
{
    // A tall plume whose tip bends over, on a short quill.
    cairo_move_to(cr, 0.48, 0.86);
    cairo_curve_to(cr, 0.26, 0.62, 0.26, 0.22, 0.5, 0.1);
    cairo_curve_to(cr, 0.62, 0.04, 0.8, 0.1, 0.76, 0.22);
    cairo_curve_to(cr, 0.7, 0.18, 0.62, 0.2, 0.62, 0.3);
    cairo_curve_to(cr, 0.7, 0.56, 0.64, 0.72, 0.52, 0.86);
    cairo_close_path(cr);
    cairo_fill(cr);
    Line(cr, 0.5, 0.84, 0.5, 0.97);
    Stroke(cr);
}

void SIGN_SHAPES___Draw(cairo_t* cr, int iSign, double dLineWidth)
{
    // PAINTERS is indexed by the SHAPE_ enum from sign_shapes.h. Its order must match that enum
    // entry for entry, and it holds SHAPE_COUNT (19) painters. Adding a sign means extending both
    // in step.
    typedef void (*Painter)(cairo_t*);
    static const Painter PAINTERS[SHAPE_COUNT] = {Ankh,    Eye,  SunRays, SunHorns, Reed, Waves, Bird,
                                                 Scarab,  Lotus, Pillar, Pyramid,  Star, Snake, Moon,
                                                 Shen,    Djed, Jar,     Staff,    Feather};
    // A null context, or a sign outside 0..SHAPE_COUNT-1, returns before touching the context.
    if (!cr || iSign < 0 || iSign >= SHAPE_COUNT)
        return;
    cairo_save(cr);
    // Discards any path the caller left behind. Otherwise the painter's first stroke or fill would
    // draw that path too.
    cairo_new_path(cr);
    // The width is in the user units in force at this call, i.e. the unit square. For example, 0.1
    // on a sign scaled to 46 px gives strokes about 4.6 px wide.
    cairo_set_line_width(cr, dLineWidth);
    // Round caps and joins give short strokes and zigzag corners rounded ends.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    PAINTERS[iSign](cr);
    // Clears any leftover path so the caller always gets an empty path back. The restore then
    // returns line width, cap, join and matrix-independent state to the caller's values.
    cairo_new_path(cr);
    cairo_restore(cr);
}
