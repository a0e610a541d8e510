// Pictures computed instead of loaded (soft spots, glows, the ring of the stop countdown) and
// the two filters that recolour loaded pictures in place. All work on a texture's system
// pixels; the generators return new textures, the filters leave the upload to the caller.
#pragma once
#include <cstdint>

struct strTexture;

// Soft white spot: opaque centre fading to transparent at the smaller half-size.
strTexture* GenerateTexture_Circle(int iWidth, int iHeight);
// A glow with six faint rays, for additive drawing.
const int LIGHT_CIRCLE_RAYS = 6;
strTexture* GenerateTexture_LightCircle(int iWidth, int iHeight);
// The same glow with its rays turned by dTurn radians, clockwise on screen as a sprite turns.
strTexture* GenerateTexture_LightCircleTurned(int iWidth, int iHeight, double dTurn);
// The soft spot with a sharper, smaller opaque core (boundary 0..255).
strTexture* GenerateTexture_CircleWithBoundary(int iWidth, int iHeight, int iBoundary);
// A ring of iSegments soft spots on a square texture.
strTexture* GenerateTexture_Szachownica2Circle(int iSize, int iSegments, int iRingRadius, int iSpotRadius);
// Gradient map over four 0xRRGGBB colours by brightness; alpha kept.
void rColorizeTexture(strTexture* t, uint32_t c0, uint32_t c1, uint32_t c2, uint32_t c3);
// Darkens dest by the mask's brightness at an offset (tiled or not), by strength 0..1.
void rDarkOneTextureWithAnother(strTexture* pDest, const strTexture* pMask, int iOffsetX, int iOffsetY, bool bTile,
                                double dStrength);
