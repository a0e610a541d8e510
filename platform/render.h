// The drawing side of the platform: device textures (32-bit ARGB, nearest filtering), quads
// drawn as coloured, textured triangles with alpha or additive blending, and reading the
// back buffer. No SDL in this header.
//
// A device texture keeps a copy of its pixels, so it is made again by itself whenever the
// renderer it lives on goes away and another one appears (textures survive any switch).
#pragma once
#include <cstdint>

struct strRenderTexture;

// One corner of a triangle: screen position, 0xAARRGGBB multiplier, texture coordinates 0..1.
struct strRenderVertex
{
    float x, y;
    uint32_t dwColor;
    float u, v;
};

// A device texture of that size; null for sizes outside 1..16384.
strRenderTexture* RENDER___CreateTexture(int iWidth, int iHeight);
// Replaces the whole picture (iWidth x iHeight values, rows top to bottom).
bool RENDER___UpdateTexture(strRenderTexture* pTexture, const uint32_t* pPixels);
void RENDER___DestroyTexture(strRenderTexture* pTexture);
// Lets go of every device texture (the pixels stay); the window calls this before it destroys
// its renderer, and the textures are made again on the next renderer when they are drawn.
void RENDER___ReleaseDeviceTextures();
// A renderer exists to draw with.
bool RENDER___IsReady();
// Draws iCount vertices (a triangle list) with the texture (null: plain coloured triangles),
// blended by alpha or added (source x alpha + destination).
bool RENDER___DrawTriangles(strRenderTexture* pTexture, const strRenderVertex* pVertices, int iCount, bool bAdditive);
// The current render target's pixels (the back buffer while a frame is drawn), 0xAARRGGBB.
bool RENDER___ReadPixels(uint32_t* pPixels, int iWidth, int iHeight);
