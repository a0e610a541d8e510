// Shared drawing helpers of the asset generator: Cairo canvases, value noise, dithered
// gradients, stone, carved and gold-inlaid signs, soft additive glows, blur, downscaling and
// the hand-over of a finished canvas to the pack assembler. Every artist's picture code uses
// these so the whole game shares one look (light from the upper left, gold, sandstone, lapis).
// Everything here is deterministic: noise comes from integer hashes, never from a clock.
#pragma once
#include <cairo.h>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/assets/asset_list.h"

// The art direction's palette (sRGB, 0xRRGGBB).
const uint32_t PALETTE_NIGHT_DEEP = 0x0B1026, PALETTE_NIGHT = 0x141B3D, PALETTE_NIGHT_BLUE = 0x1E2A5A;
const uint32_t PALETTE_LAPIS_DEEP = 0x1F4E9C, PALETTE_LAPIS = 0x2F7FD1;
const uint32_t PALETTE_TURQUOISE = 0x1FA7A0, PALETTE_TURQUOISE_LIGHT = 0x5FD3C6;
const uint32_t PALETTE_SAND_DARK = 0x5A3A22, PALETTE_SAND_BROWN = 0x8A5A34, PALETTE_SAND = 0xC08A52;
const uint32_t PALETTE_SAND_LIGHT = 0xE2B77A, PALETTE_SAND_PALE = 0xF3D9A4;
const uint32_t PALETTE_GOLD_DARK = 0x7A4A0C, PALETTE_GOLD = 0xC98A1B, PALETTE_GOLD_BRIGHT = 0xF2C14E;
const uint32_t PALETTE_GOLD_PALE = 0xFFE8A3;
const uint32_t PALETTE_RED_DARK = 0x8E1B12, PALETTE_RED = 0xD2361E;

// A colour with straight (not premultiplied) alpha, channels 0..1.
struct strDrawColour
{
    double r, g, b, a;
    void Init() { r = g = b = 0.0; a = 1.0; }
};

// One stop of a gradient: position 0..1 and its colour.
struct strGradientStop
{
    double t;
    strDrawColour colour;
    void Init() { t = 0.0; colour.Init(); }
};

// A Cairo image surface with its context. bAlphaOnly canvases (CAIRO_FORMAT_A8) are masks:
// draw shapes into them with pCairo, then hand them to the carve/inlay/gradient helpers.
struct strDrawCanvas
{
    int iWidth, iHeight;
    bool bAlphaOnly;
    cairo_surface_t* pSurface;
    cairo_t* pCairo;
    void Init()
    {
        iWidth = iHeight = 0;
        bAlphaOnly = false;
        pSurface = nullptr;
        pCairo = nullptr;
    }
};

// ---- canvases ----
// Makes a transparent canvas (ARGB32, or A8 when bAlphaOnly); false when Cairo refuses the size.
bool DRAW_KIT___CreateCanvas(strDrawCanvas& canvas, int iWidth, int iHeight, bool bAlphaOnly = false);
// Frees the surface and context; safe on a canvas that was never created.
void DRAW_KIT___DestroyCanvas(strDrawCanvas& canvas);
// Fills the whole canvas with one opaque colour (0xRRGGBB).
void DRAW_KIT___Clear(strDrawCanvas& canvas, uint32_t uiRgb);
// Multiplies every pixel's alpha by the mask's coverage (cuts a picture to a shape).
void DRAW_KIT___ApplyMask(strDrawCanvas& canvas, const strDrawCanvas& mask);

// ---- colours ----
strDrawColour DRAW_KIT___Colour(uint32_t uiRgb, double dAlpha = 1.0);
strDrawColour DRAW_KIT___Mix(const strDrawColour& a, const strDrawColour& b, double t);
// Scales r, g and b (1 = unchanged), clamped to 0..1.
strDrawColour DRAW_KIT___Shade(const strDrawColour& c, double dFactor);
void DRAW_KIT___SetSource(cairo_t* cr, const strDrawColour& c);
void DRAW_KIT___SetSourceRgb(cairo_t* cr, uint32_t uiRgb, double dAlpha = 1.0);

// ---- numbers ----
double DRAW_KIT___Clamp01(double v);
double DRAW_KIT___SmoothStep(double dEdge0, double dEdge1, double v);
// Integer hash of a lattice point: the source of every "random" texture detail.
uint32_t DRAW_KIT___Hash(int x, int y, uint32_t uiSeed);
// The same hash as a number in 0..1.
double DRAW_KIT___Hash01(int x, int y, uint32_t uiSeed);
// Smooth value noise in 0..1 on a lattice of cell size 1.
double DRAW_KIT___ValueNoise(double x, double y, uint32_t uiSeed);
// Fractal sum of octaves (gain 0.5, lacunarity 2) normalised to 0..1.
double DRAW_KIT___Fbm(double x, double y, int iOctaves, uint32_t uiSeed);
// Like DRAW_KIT___Fbm but repeating every iPeriodX x iPeriodY lattice cells (periods double per
// octave), for patterns that must tile or scroll without a seam.
double DRAW_KIT___TileableFbm(double x, double y, int iPeriodX, int iPeriodY, int iOctaves, uint32_t uiSeed);

// Colour of a gradient at t (clamped to the first and last stops).
strDrawColour DRAW_KIT___GradientAt(const strGradientStop* pStops, int iStops, double t);

// ---- fills (all composite "over" what is already there; an optional A8 mask limits them) ----
// Gradient along the line (x0,y0)-(x1,y1), evaluated per pixel in floating point with a
// sub-level dither so long smooth ramps never band.
void DRAW_KIT___LinearGradient(strDrawCanvas& canvas, double x0, double y0, double x1, double y1,
                               const strGradientStop* pStops, int iStops, const strDrawCanvas* pMask = nullptr);
// Radial gradient: t = distance from (cx,cy) / radius (elliptical when dScaleY != 1).
void DRAW_KIT___RadialGradient(strDrawCanvas& canvas, double cx, double cy, double dRadius,
                               const strGradientStop* pStops, int iStops, const strDrawCanvas* pMask = nullptr,
                               double dScaleY = 1.0);
// Grainy stone: the base colour modulated by layered noise, fine grain and pits.
// dScale is the size of the largest grain features in pixels.
void DRAW_KIT___Stone(strDrawCanvas& canvas, const strDrawColour& base, double dScale, uint32_t uiSeed,
                      const strDrawCanvas* pMask = nullptr);
// A wall of stone blocks in running bond over the rectangle: per-block colour variation, grain,
// bevelled edges lit from the upper left, chipped corners and dark mortar joints.
void DRAW_KIT___StoneBlocks(strDrawCanvas& canvas, int x, int y, int w, int h, int iBlockW, int iBlockH,
                            const strDrawColour& base, uint32_t uiSeed);
// Paints every pixel with the colour a function gives for its centre (x + 0.5, y + 0.5),
// composited over what is there and dithered: for pictures computed pixel by pixel.
void DRAW_KIT___Paint(strDrawCanvas& canvas, const std::function<strDrawColour(double x, double y)>& colourAt);
// Darkens (dAmount > 0) or lightens (< 0) the canvas with a soft vignette towards its edges.
void DRAW_KIT___Vignette(strDrawCanvas& canvas, double dAmount, double dInnerRadius);

// ---- signs ----
// Cuts the mask's shape into the picture as a recess: darker floor, a shadow inside the upper-left
// wall and a lit lower-right edge (the game's light comes from the upper left).
void DRAW_KIT___Carve(strDrawCanvas& canvas, const strDrawCanvas& mask, double dDepth, double dStrength);
// Lays the mask's shape into the picture as polished gold, raised: metallic ramp, bright upper-left
// bevel, dark lower-right bevel and a thin dark outline.
void DRAW_KIT___GoldInlay(strDrawCanvas& canvas, const strDrawCanvas& mask, double dBevel);
// Strokes Cairo's current path as a gold border of the given width (dark outline, metal ramp,
// thin bright highlight) and clears the path.
void DRAW_KIT___StrokeGold(cairo_t* cr, double dWidth);
// Adds a rounded rectangle path (Cairo has none).
void DRAW_KIT___RoundedRect(cairo_t* cr, double x, double y, double w, double h, double dRadius);

// ---- light ----
// Adds a soft round glow (pure light: for pictures drawn additively on black). The profile is
// smooth to the centre and reaches exactly zero at dRadius, so no square or ring shows.
void DRAW_KIT___AddGlow(strDrawCanvas& canvas, double cx, double cy, double dRadius, const strDrawColour& c,
                        double dIntensity);
// Fades the whole canvas (colour and alpha) to nothing over dWidth pixels at its border, so a
// glow or shadow can never end in a hard edge; the outermost pixels become exactly empty.
void DRAW_KIT___FadeBorder(strDrawCanvas& canvas, double dWidth);
// Box-blurs the canvas three times (close to a Gaussian of about dRadius).
void DRAW_KIT___Blur(strDrawCanvas& canvas, double dRadius);
// Adds a little luminance noise (about dAmount levels of 255) so flat areas never look digital.
void DRAW_KIT___Grain(strDrawCanvas& canvas, double dAmount, uint32_t uiSeed);

// ---- hand-over ----
// Area-average downscale of 0xAARRGGBB pixels (alpha-weighted, so transparent pixels add no colour).
std::vector<uint32_t> DRAW_KIT___Downscale(const std::vector<uint32_t>& src, int iSrcW, int iSrcH, int iDstW,
                                           int iDstH);
// Converts the canvas into a picture for the assembler. Masked pictures keep straight alpha and
// their colour is bled into transparent pixels (no dark fringe under filtering); unmasked ones are
// flattened onto black, which is what additive pictures want.
strGeneratedPicture DRAW_KIT___ToPicture(const strDrawCanvas& canvas, const char* szName, int iPack, bool bMask,
                                         bool bJpeg);
// ToPicture for a finished canvas: the canvas is destroyed once its picture is taken.
strGeneratedPicture DRAW_KIT___FinishPicture(strDrawCanvas& canvas, const char* szName, int iPack, bool bMask,
                                             bool bJpeg);
// FinishPicture, appended to the generator's list.
void DRAW_KIT___FinishPictureInto(std::vector<strGeneratedPicture>& out, strDrawCanvas& canvas, const char* szName,
                                  int iPack, bool bMask, bool bJpeg);
