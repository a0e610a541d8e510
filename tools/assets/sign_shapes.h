// The game's own glyph-like signs (eyes, loops, sun discs, reeds, waves, birds made of simple
// strokes), drawn as Cairo paths in the unit square so any picture can carve, inlay or light
// them at any size. Each sign has a distinct silhouette that still reads at 46 px.
#pragma once
#include <cairo.h>

enum
{
    SIGN_ANKH,
    SIGN_EYE,
    SIGN_SUN_RAYS,
    SIGN_SUN_HORNS,
    SIGN_REED,
    SIGN_WAVES,
    SIGN_BIRD,
    SIGN_SCARAB,
    SIGN_LOTUS,
    SIGN_PILLAR,
    SIGN_PYRAMID,
    SIGN_STAR,
    SIGN_SNAKE,
    SIGN_MOON,
    SIGN_SHEN,
    SIGN_DJED,
    SIGN_JAR,
    SIGN_STAFF,
    SIGN_FEATHER,
    SIGN_COUNT
};

// Draws sign iSign into the unit square of the current transformation with the current source:
// strokes of width dLineWidth (unit-square units, e.g. 0.1) and filled parts. Out-of-range signs
// draw nothing. The path is empty afterwards.
void SIGN_SHAPES___Draw(cairo_t* cr, int iSign, double dLineWidth);
