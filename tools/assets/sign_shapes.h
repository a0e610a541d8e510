// The game's own glyph-like signs (eyes, loops, sun discs, reeds, waves, birds made of simple
// strokes), drawn as Cairo paths in the unit square so any picture can carve, inlay or light
// them at any size. Each sign has a distinct silhouette that still reads at 46 px.
#pragma once
#include <cairo.h>

enum
{
    SHAPE_ANKH,
    SHAPE_EYE,
    SHAPE_SUN_RAYS,
    SHAPE_SUN_HORNS,
    SHAPE_REED,
    SHAPE_WAVES,
    SHAPE_BIRD,
    SHAPE_SCARAB,
    SHAPE_LOTUS,
    SHAPE_PILLAR,
    SHAPE_PYRAMID,
    SHAPE_STAR,
    SHAPE_SNAKE,
    SHAPE_MOON,
    SHAPE_SHEN,
    SHAPE_DJED,
    SHAPE_JAR,
    SHAPE_STAFF,
    SHAPE_FEATHER,
    SHAPE_COUNT
};

// Draws sign iSign into the unit square of the current transformation with the current source:
// strokes of width dLineWidth (unit-square units, e.g. 0.1) and filled parts. Out-of-range signs
// draw nothing. The path is empty afterwards.
void SIGN_SHAPES___Draw(cairo_t* cr, int iSign, double dLineWidth);
