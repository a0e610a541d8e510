// The game's own display capitals for lettering drawn into pictures (the title, the game-over
// words): a geometric monoline alphabet A-Z defined as strokes on a cap-height grid, so the
// lettering can be stroked, inlaid in gold or lit at any size without any font file.
#pragma once
#include <cairo.h>

// Width of the text in cap heights (letters, spacing and spaces), for a given stroke width
// (also in cap heights). Characters other than A-Z and space are skipped.
double STROKE_LETTERS___Width(const char* szText, double dStroke);
// Adds the text's strokes to Cairo's path: top of the capitals at y, left edge at x.
void STROKE_LETTERS___AddPath(cairo_t* cr, const char* szText, double x, double y, double dCapHeight,
                              double dStroke);
