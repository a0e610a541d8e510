// The sprite batcher: every picture on screen is a coloured, textured quad queued during the
// frame and drawn at its end, grouped by texture in render order, in call order within one
// texture, in batches of at most 350 quads.
#pragma once
#include <cstdint>

struct strTexture;

const int MAX_SPRITES = 10000;
const int SPRITES_PER_BATCH = 350;
const int VERTICES_PER_SPRITE = 6;

const int SPRITE_TEXTURE_SIZE = -1;        // a size that takes the texture's own
const uint32_t SPRITE_WHITE = 0xFFFFFFFFu;  // the colour that leaves a picture as it is

struct strDrawSpriteParams
{
    bool bVisible;     // false: keeps its place in the list but is not drawn
    int iX, iY;        // top-left corner on screen
    int iWidth;        // on-screen size; below 0 the texture's, 0 rejects the sprite
    int iHeight;
    bool bTransform;   // apply rotation and scale about the pivot
    double dAngle;     // radians, clockwise on screen
    double dPivotX, dPivotY; // absolute screen position (the global translation does not move it)
    double dXScale, dYScale;
    int iSrcX, iSrcY;  // source rectangle in texture pixels
    int iSrcWidth;     // below 1: the whole texture
    int iSrcHeight;
    float fZ;
    uint32_t dwColor;  // 0xAARRGGBB multiplier
    strTexture* pTexture;
    strDrawSpriteParams* pNext; // internal: next sprite of the same texture this frame
    void Init();
};

extern strDrawSpriteParams g_Sprites[MAX_SPRITES];
extern int g_iNumSprites;
extern int g_AllSpritesTranslation_X;
extern int g_AllSpritesTranslation_Y;
extern int g_iNumSpritesDrawn; // sprites handed to the renderer by the last rRenderAllSprites

void rInitSprites();
void rDeInitSprites();
// Empties the list and resets the translation (start of every focused frame).
void rClearAllSprites();
// Offset added to every sprite queued from now on (the screen shake).
void rSetAllSpritesTranslation(int iX, int iY);
// Queues a copy of the sprite; null, zero-sized or texture-less sprites are dropped.
void rDrawSprite(const strDrawSpriteParams* pParams);
// Queues the whole texture at its own size, its top-left corner at (x, y); null does nothing.
void rDrawSpriteAt(strTexture* t, int x, int y, uint32_t dwColor);
// Queues the whole texture stretched over the rectangle (x, y, iWidth, iHeight); null does nothing.
void rDrawSpriteRect(strTexture* t, int x, int y, int iWidth, int iHeight, uint32_t dwColor);
// Queues the whole texture centred on (cx, cy), scaled about that point; null does nothing.
void rDrawSpriteCentredScaled(strTexture* t, int cx, int cy, double dXScale, double dYScale, uint32_t dwColor);
// The same, also turned by dAngle (radians) about its centre.
void rDrawSpriteCentredTurned(strTexture* t, int cx, int cy, double dAngle, double dXScale, double dYScale,
                              uint32_t dwColor);
struct strRenderVertex;
// The two triangles of one sprite (six corners), as they go to the renderer.
void rFillSpriteVertices(strRenderVertex* v, const strDrawSpriteParams* s);
// Groups the queued sprites by texture.
void rPrepareToRenderAllSprites();
// Draws every group in render order and empties the list.
void rRenderAllSprites();
