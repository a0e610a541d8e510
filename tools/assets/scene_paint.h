// Scene pieces shared by the level backgrounds and the story pictures, built on draw_kit: the
// project's own glyph-like signs, night and dusk skies with stars, dunes, pyramids, palms,
// torches, papyrus columns, obelisks and the gold winged disc. All deterministic (seeds only).
#pragma once
#include <cairo.h>
#include <cstdint>

#include "tools/assets/draw_kit.h"

// Our sign designs, each drawn inside a unit square centred on its position.
enum
{
    SIGN_EYE, SIGN_ANKH, SIGN_SUN, SIGN_REED, SIGN_WAVES, SIGN_BIRD, SIGN_FEATHER, SIGN_SCARAB,
    SIGN_LOTUS, SIGN_STAR, SIGN_PILLAR, SIGN_HORNS, SIGN_COUNT
};

// Draws a sign with the current Cairo source (strokes dLine wide in sign units, plus fills).
// Draw several into one A8 mask, then carve or inlay them in one go with draw_kit.
void SCENE___DrawSign(cairo_t* cr, int iSign, double cx, double cy, double dSize, double dLine = 0.075);

// One stop of a gradient from a 0xRRGGBB colour.
strGradientStop SCENE___Stop(double t, uint32_t uiRgb);
// Sky from y0 to y1: top colour, a middle colour a little below half way, and the horizon colour.
void SCENE___Sky(strDrawCanvas& canvas, double y0, double y1, uint32_t uiTop, uint32_t uiMid, uint32_t uiHorizon);
// Scatters stars over the rectangle: dim dots, a few bright ones with a soft halo.
void SCENE___Stars(strDrawCanvas& canvas, double x, double y, double w, double h, int iCount, double dBright,
                   uint32_t uiSeed);
// A band of dunes whose crest wanders around dBaseY, filled down to dBottom with a gradient from
// the lit crest colour to the foot colour, with a thin bright rim where the light grazes the crest.
void SCENE___Dunes(strDrawCanvas& canvas, double dBaseY, double dAmplitude, double dBottom, uint32_t uiCrest,
                   uint32_t uiFoot, double dRim, uint32_t uiSeed);
// A pyramid standing on dBaseY: a lit left face and a shaded right face.
void SCENE___Pyramid(cairo_t* cr, double cx, double dBaseY, double dHalfWidth, double dHeight, uint32_t uiLit,
                     uint32_t uiShade);
// A date palm silhouette (trunk and fronds) standing on dBaseY; dLean bends it left or right.
void SCENE___Palm(cairo_t* cr, double x, double dBaseY, double dHeight, double dLean, uint32_t uiColour,
                  uint32_t uiSeed);
// A wall torch: bracket, flame and the warm light it throws (dScale 1 = about 60 px tall).
void SCENE___Torch(strDrawCanvas& canvas, double x, double y, double dScale, double dLight);
// A brazier on a stand with its fire and light.
void SCENE___Brazier(strDrawCanvas& canvas, double x, double dBaseY, double dScale, double dLight);
// A papyrus column from dTop to dBottom: shaded shaft, binding bands and an open capital.
void SCENE___Column(strDrawCanvas& canvas, double cx, double dTop, double dBottom, double dWidth,
                    const strDrawColour& stone, double dLight, uint32_t uiSeed);
// An obelisk with a gilded tip and a carved column of signs.
void SCENE___Obelisk(strDrawCanvas& canvas, double cx, double dBaseY, double dWidth, double dHeight,
                     const strDrawColour& stone, uint32_t uiSeed);
// Gold source for the current path: a warm metal ramp lit from the upper left.
void SCENE___GoldSource(cairo_t* cr, double x0, double y0, double x1, double y1);
// The gold sun disc with spread wings, centred on (cx, cy), dSpan wide.
void SCENE___WingedDisc(strDrawCanvas& canvas, double cx, double cy, double dSpan);
