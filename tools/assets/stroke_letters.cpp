// The game's own display capitals (see stroke_letters.h). Each letter is a tiny path program on
// a grid whose height is the cap height (y down, 0 = top, 1 = baseline):
//   M x y   move          L x y   line          C x1 y1 x2 y2 x y   curve
//   A cx cy rx ry a1 a2   elliptical arc in degrees (clockwise when a2 > a1, else anticlockwise)
#include "tools/assets/stroke_letters.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

// One capital: its character, its advance width in cap-height units (stroke thickness is added
// separately), and the path program that draws it.
struct strLetter
{
    char c;
    double dWidth;
    const char* szPath;
};

// Only uppercase A to Z are listed, so any other character gets no glyph and takes no space. 'I'
// has width 0 because it is a bare stem, and its ink width comes only from the stroke.
static const strLetter LETTERS[] = {
    {'A', 0.78, "M 0 1 L 0.39 0 L 0.78 1 M 0.14 0.64 L 0.64 0.64"},
    {'B', 0.6, "M 0 0 L 0 1 L 0.36 1 C 0.66 1 0.66 0.48 0.36 0.48 L 0 0.48 M 0 0 L 0.34 0 C 0.6 0 0.6 0.48 0.34 0.48"},
    {'C', 0.72, "A 0.42 0.5 0.42 0.5 -42 -318"},
    {'D', 0.7, "M 0 0 L 0 1 L 0.28 1 C 0.72 1 0.72 0 0.28 0 L 0 0"},
    {'E', 0.54, "M 0.54 0 L 0 0 L 0 1 L 0.54 1 M 0 0.48 L 0.42 0.48"},
    {'F', 0.52, "M 0.52 0 L 0 0 L 0 1 M 0 0.48 L 0.4 0.48"},
    {'G', 0.74, "A 0.42 0.5 0.42 0.5 -42 -320 L 0.74 0.56 L 0.46 0.56"},
    {'H', 0.66, "M 0 0 L 0 1 M 0.66 0 L 0.66 1 M 0 0.48 L 0.66 0.48"},
    {'I', 0.0, "M 0 0 L 0 1"},
    {'J', 0.46, "M 0.46 0 L 0.46 0.7 C 0.46 1.06 0 1.06 0 0.72"},
    {'K', 0.62, "M 0 0 L 0 1 M 0.62 0 L 0 0.6 M 0.2 0.42 L 0.64 1"},
    {'L', 0.5, "M 0 0 L 0 1 L 0.5 1"},
    {'M', 0.86, "M 0 1 L 0 0 L 0.43 0.68 L 0.86 0 L 0.86 1"},
    {'N', 0.68, "M 0 1 L 0 0 L 0.68 1 L 0.68 0"},
    {'O', 0.86, "A 0.43 0.5 0.43 0.5 0 360"},
    {'P', 0.6, "M 0 1 L 0 0 L 0.32 0 C 0.64 0 0.64 0.52 0.32 0.52 L 0 0.52"},
    {'Q', 0.86, "A 0.43 0.5 0.43 0.5 0 360 M 0.52 0.72 L 0.88 1.04"},
    {'R', 0.62, "M 0 1 L 0 0 L 0.32 0 C 0.64 0 0.64 0.52 0.32 0.52 L 0 0.52 M 0.3 0.52 L 0.64 1"},
    {'S', 0.6,
     "M 0.58 0.14 C 0.48 -0.04 0.02 -0.04 0.02 0.25 C 0.02 0.5 0.6 0.45 0.6 0.74 C 0.6 1.04 0.1 1.04 0 0.86"},
    {'T', 0.66, "M 0 0 L 0.66 0 M 0.33 0 L 0.33 1"},
    {'U', 0.66, "M 0 0 L 0 0.64 C 0 1.1 0.66 1.1 0.66 0.64 L 0.66 0"},
    {'V', 0.76, "M 0 0 L 0.38 1 L 0.76 0"},
    {'W', 1.0, "M 0 0 L 0.24 1 L 0.5 0.3 L 0.76 1 L 1 0"},
    {'X', 0.7, "M 0 0 L 0.7 1 M 0.7 0 L 0 1"},
    {'Y', 0.7, "M 0 0 L 0.35 0.5 L 0.7 0 M 0.35 0.5 L 0.35 1"},
    {'Z', 0.62, "M 0 0 L 0.62 0 L 0 1 L 0.62 1"},
};
// Both are in cap-height units, as is the dStroke passed to the two public functions, because they
// are summed with dWidth before scaling.
static const double SPACE_WIDTH = 0.45, LETTER_GAP = 0.2;

// Linear scan; returns nullptr for characters not in the table, and callers skip those.
static const strLetter* FindLetter(char c)
{
    for (const strLetter& l : LETTERS)
        if (l.c == c)
            return &l;
    return nullptr;
}

// Runs one letter's path program at (x, y) with the given scale.
static void RunPath(cairo_t* cr, const char* szPath, double x, double y, double s)
{
    const char* p = szPath;
    char* pEnd = nullptr;
    // Reads the next number and advances p past it. strtod skips leading spaces itself. If no
    // number follows, pEnd stays at p and 0 is returned.
    auto next = [&]() {
        double v = strtod(p, &pEnd);
        p = pEnd;
        return v;
    };
    while (*p)
    {
        while (*p == ' ')
            p++;
        // Each op letter must be followed by exactly its argument count: 2 for M or L, 6 for C or
        // A.
        char op = *p;
        if (!op)
            break;
        p++;
        if (op == 'M' || op == 'L')
        {
            double px = next(), py = next();
            if (op == 'M')
                cairo_move_to(cr, x + px * s, y + py * s);
            else
                cairo_line_to(cr, x + px * s, y + py * s);
        }
        else if (op == 'C')
        {
            double v[6];
            for (double& d : v)
                d = next();
            cairo_curve_to(cr, x + v[0] * s, y + v[1] * s, x + v[2] * s, y + v[3] * s, x + v[4] * s, y + v[5] * s);
        }
        else if (op == 'A')
        {
            double cx = next(), cy = next(), rx = next(), ry = next(), a1 = next(), a2 = next();
            // The save and restore undo the translate and scale once the arc is added. The path is
            // kept in device space, so the ellipse survives while later segments use the original
            // transform.
            cairo_save(cr);
            cairo_translate(cr, x + cx * s, y + cy * s);
            // Scaling a unit circle by rx and ry turns it into the ellipse.
            cairo_scale(cr, rx * s, ry * s);
            // If a current point exists, cairo_arc joins it to the arc start with a straight
            // segment.
            if (!cairo_has_current_point(cr))
                cairo_new_sub_path(cr);
            // With y down, increasing angles run clockwise. For 'C', a1 = -42 and a2 = -318 take
            // the negative branch, which sweeps 276 degrees through the top, left and bottom and
            // leaves the gap on the right.
            if (a2 > a1)
                cairo_arc(cr, 0, 0, 1, a1 * M_PI / 180, a2 * M_PI / 180);
            else
                cairo_arc_negative(cr, 0, 0, 1, a1 * M_PI / 180, a2 * M_PI / 180);
            cairo_restore(cr);
        }
        else
            break; // malformed table entry: stop rather than loop
    }
}

// Result is in cap-height units. For "HI" with dStroke 0.1: 0.66 + (0.2 + 0.1) + 0 + 0.1 = 1.06. A
// space does not clear bFirst, so a leading space adds no gap, while a letter after a space still
// gets one.
double STROKE_LETTERS___Width(const char* szText, double dStroke)
{
    if (!szText)
        return 0.0;
    double w = 0.0;
    bool bFirst = true;
    for (const char* p = szText; *p; p++)
    {
        if (*p == ' ')
        {
            w += SPACE_WIDTH;
            continue;
        }
        const strLetter* l = FindLetter(*p);
        if (!l)
            continue;
        if (!bFirst)
            w += LETTER_GAP + dStroke;
        w += l->dWidth;
        bFirst = false;
    }
    return w + dStroke; // half a stroke of ink on each side
}

void STROKE_LETTERS___AddPath(cairo_t* cr, const char* szText, double x, double y, double dCapHeight, double dStroke)
{
    if (!cr || !szText)
        return;
    // Starting half a stroke in puts the left ink edge at x, matching the dStroke that Width adds.
    double dPen = dStroke * 0.5;
    bool bFirst = true;
    for (const char* p = szText; *p; p++)
    {
        if (*p == ' ')
        {
            dPen += SPACE_WIDTH;
            continue;
        }
        const strLetter* l = FindLetter(*p);
        if (!l)
            continue;
        if (!bFirst)
            dPen += LETTER_GAP + dStroke;
        // Without this, a letter's first segment could connect to the previous letter's last
        // point.
        cairo_new_sub_path(cr);
        // y is the top of the capitals, and the baseline lies at y + dCapHeight.
        RunPath(cr, l->szPath, x + dPen * dCapHeight, y, dCapHeight);
        dPen += l->dWidth;
        bFirst = false;
    }
}
