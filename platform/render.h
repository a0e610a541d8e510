// The drawing side of the platform: device textures (32-bit ARGB, nearest filtering), quads
// drawn as coloured, textured triangles with alpha or additive blending, and reading the
// back buffer. No SDL in this header.
//
// A device texture keeps no copy of its pixels unless asked to (pictures painted by code, which
// exist nowhere else). When the renderer it lives on goes away, a texture with a copy is made
// again by itself on the next one; a texture without one waits for its owner to hand the
// pixels over again (RENDER___NeedsPixels) and draws nothing meanwhile.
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
// Replaces the whole picture (iWidth x iHeight values, rows top to bottom); bKeepCopy keeps the
// pixels for making the texture again on a later renderer.
bool RENDER___UpdateTexture(strRenderTexture* pTexture, const uint32_t* pPixels, bool bKeepCopy);
// The texture has lost its picture with a renderer and has no copy to make it again from.
bool RENDER___NeedsPixels(const strRenderTexture* pTexture);
// Counts renderer losses; a change tells the owners of textures to look for lost pictures.
int RENDER___DeviceLosses();
void RENDER___DestroyTexture(strRenderTexture* pTexture);
// Lets go of every device texture; the window calls this when its renderer goes away or is reset.
void RENDER___ReleaseDeviceTextures();
// A renderer exists to draw with.
bool RENDER___IsReady();
// Draws iCount vertices (a triangle list) with the texture (null: plain coloured triangles;
// a texture that lost its picture draws nothing),
// blended by alpha or added (source x alpha + destination); an opaque picture drawn at full
// alpha is copied, and on the software renderer additive copies of a kept picture at its own size
// are summed in one go (the same pixels), large turned additive sprites of a kept picture are
// added a tile at a time, and turned sprites barely on the target draw only their part on it.
bool RENDER___DrawTriangles(strRenderTexture* pTexture, const strRenderVertex* pVertices, int iCount, bool bAdditive);
// A number that changes whenever the texture's picture does (unique over all textures).
unsigned RENDER___TextureVersion(const strRenderTexture* pTexture);
// SDL's software renderer draws: every pixel drawn costs processor time.
bool RENDER___IsSoftware();
// The still layer, a picture of the back buffer's size for the part of a frame that stays the
// same from frame to frame. Begin sends drawing to it (cleared to opaque black as a new frame
// starts, or added to what it holds), End sends drawing back to the back buffer, and Draw
// copies it there; false when there is none (a renderer that went away takes it along).
bool RENDER___BeginLayer(bool bClear);
void RENDER___EndLayer();
bool RENDER___DrawLayer();
// Headless runs that look at no picture (tests, replays without a screenshot) leave the
// pixels alone: while skipped, triangles, the still layer and the frame's clearing and
// presenting draw nothing, and everything else (textures, their versions, the draw order) runs
// as ever. A frame drawn after skipped ones is whole, as no picture is carried between frames.
void RENDER___SkipPixels(bool bSkip);
bool RENDER___PixelsSkipped();
// The current render target's pixels (the back buffer while a frame is drawn), 0xAARRGGBB.
bool RENDER___ReadPixels(uint32_t* pPixels, int iWidth, int iHeight);
