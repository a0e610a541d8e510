// The sprite batcher: the frame's sprite list, grouping by texture, and drawing in batches.
#include "engine/sprite.h"

#include "engine/console.h"
#include "engine/texture.h"
#include "platform/render.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

strDrawSpriteParams g_Sprites[MAX_SPRITES];
int g_iNumSprites = 0;
int g_AllSpritesTranslation_X = 0;
int g_AllSpritesTranslation_Y = 0;
int g_iNumSpritesDrawn = 0;

// The vertices of one batch.
static strRenderVertex g_SpriteVertices[SPRITES_PER_BATCH * VERTICES_PER_SPRITE];
// Last sprite of each texture's list while grouping.
static strDrawSpriteParams* g_pListTails[MAX_TEXTURES];

void strDrawSpriteParams::Init()
{
    bVisible = true;
    iX = 0;
    iY = 0;
    iWidth = -1;
    iHeight = -1;
    bTransform = false;
    dAngle = 0.0;
    dPivotX = 0.0;
    dPivotY = 0.0;
    dXScale = 1.0;
    dYScale = 1.0;
    iSrcX = 0;
    iSrcY = 0;
    iSrcWidth = -1;
    iSrcHeight = -1;
    fZ = 0.0f;
    dwColor = 0xFFFFFFFFu;
    pTexture = nullptr;
    pNext = nullptr;
}

void rInitSprites()
{
    g_iNumSprites = 0;
    g_AllSpritesTranslation_X = 0;
    g_AllSpritesTranslation_Y = 0;
}

void rDeInitSprites()
{
    g_iNumSprites = 0;
}

void rClearAllSprites()
{
    g_iNumSprites = 0;
    g_AllSpritesTranslation_X = 0;
    g_AllSpritesTranslation_Y = 0;
}

void rSetAllSpritesTranslation(int iX, int iY)
{
    g_AllSpritesTranslation_X = iX;
    g_AllSpritesTranslation_Y = iY;
}

void rDrawSprite(const strDrawSpriteParams* pParams)
{
    if (!pParams)
        return;
    if (g_iNumSprites >= MAX_SPRITES)
    {
        Console.Print("INTERNAL ERROR in rDrawSprite(): MAX_SPRITES exceeded!");
        return;
    }
    if (pParams->iWidth == 0 || pParams->iHeight == 0 || !pParams->pTexture)
        return;
    strDrawSpriteParams& s = g_Sprites[g_iNumSprites++];
    s = *pParams;
    s.iX += g_AllSpritesTranslation_X;
    s.iY += g_AllSpritesTranslation_Y;
}

// The registered textures sorted by address, so a sprite's texture is found without reading
// through its pointer (a texture destroyed after its sprite was queued is freed memory).
struct strRegisteredTexture
{
    uintptr_t uiAddress;
    strTexture* pTexture;
};
static strRegisteredTexture g_RegisteredByAddress[MAX_TEXTURES];
static int g_iNumRegistered = 0;

static void CollectRegisteredTextures()
{
    g_iNumRegistered = 0;
    for (int i = 0; i < g_iNumTextures; i++)
        if (g_Textures[i])
            g_RegisteredByAddress[g_iNumRegistered++] = {reinterpret_cast<uintptr_t>(g_Textures[i]), g_Textures[i]};
    std::sort(g_RegisteredByAddress, g_RegisteredByAddress + g_iNumRegistered,
              [](const strRegisteredTexture& a, const strRegisteredTexture& b) { return a.uiAddress < b.uiAddress; });
}

static strTexture* FindRegistered(const strTexture* t)
{
    uintptr_t uiAddress = reinterpret_cast<uintptr_t>(t);
    const strRegisteredTexture* pBegin = g_RegisteredByAddress;
    const strRegisteredTexture* pEnd = pBegin + g_iNumRegistered;
    const strRegisteredTexture* p = std::lower_bound(
        pBegin, pEnd, uiAddress, [](const strRegisteredTexture& e, uintptr_t u) { return e.uiAddress < u; });
    return (p != pEnd && p->uiAddress == uiAddress) ? p->pTexture : nullptr;
}

// Alpha 0 scales the source to nothing in both blend modes: the sprite cannot change a pixel,
// and a full-screen fade at rest would otherwise cost a whole screen of blending every frame.
static bool IsTransparent(const strDrawSpriteParams* s)
{
    return (s->dwColor >> 24) == 0;
}

void rPrepareToRenderAllSprites()
{
    for (int i = 0; i < g_iNumTextures; i++)
    {
        if (g_Textures[i])
            g_Textures[i]->pFirstSprite = nullptr;
        g_pListTails[i] = nullptr;
    }
    CollectRegisteredTextures();
    // One pass in queue order keeps the call order within every texture.
    for (int n = 0; n < g_iNumSprites; n++)
    {
        strDrawSpriteParams* s = &g_Sprites[n];
        s->pNext = nullptr;
        strTexture* t = s->bVisible && !IsTransparent(s) ? FindRegistered(s->pTexture) : nullptr;
        if (!t)
            continue; // invisible, see-through, or its texture was destroyed: never drawn
        if (!t->pDirect3D)
        {
            Console.Print(" ");
            Console.Print("ERROR in rPrepareToRenderAllSprites(): pDirect3D is NULL!");
            Console.Print(t->szName);
            Console.Printf("width: %d", t->iWidth);
            Console.Printf("height: %d", t->iHeight);
            Console.Print(" ");
        }
        if (g_pListTails[t->idx])
            g_pListTails[t->idx]->pNext = s;
        else
            t->pFirstSprite = s;
        g_pListTails[t->idx] = s;
    }
}

static float ClampUnit(double v)
{
    return (float)(v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v));
}

static void TransformVertex(strRenderVertex* v, const strDrawSpriteParams* s)
{
    double dx = (v->x - s->dPivotX) * s->dXScale;
    double dy = (v->y - s->dPivotY) * s->dYScale;
    double c = cos(s->dAngle), sn = sin(s->dAngle);
    v->x = (float)(c * dx - sn * dy + s->dPivotX);
    v->y = (float)(sn * dx + c * dy + s->dPivotY);
}

static void FillSpriteVertices(strRenderVertex* v, const strDrawSpriteParams* s)
{
    const strTexture* t = s->pTexture;
    float uL = 0.0f, vT = 0.0f, uR = 1.0f, vB = 1.0f;
    if (s->iSrcWidth >= 1 && s->iSrcHeight >= 1)
    {
        double dL = (double)s->iSrcX / t->iWidth, dT = (double)s->iSrcY / t->iHeight;
        uL = ClampUnit(dL);
        vT = ClampUnit(dT);
        uR = ClampUnit(dL + (double)s->iSrcWidth / t->iWidth);
        vB = ClampUnit(dT + (double)s->iSrcHeight / t->iHeight);
    }
    int w = s->iWidth > 0 ? s->iWidth : t->iWidth;
    int h = s->iHeight > 0 ? s->iHeight : t->iHeight;
    float xL = (float)s->iX, yT = (float)s->iY, xR = xL + (float)w, yB = yT + (float)h;
    const strRenderVertex corners[VERTICES_PER_SPRITE] = {
        {xL, yT, s->dwColor, uL, vT}, {xR, yT, s->dwColor, uR, vT}, {xR, yB, s->dwColor, uR, vB},
        {xL, yT, s->dwColor, uL, vT}, {xR, yB, s->dwColor, uR, vB}, {xL, yB, s->dwColor, uL, vB}};
    for (int i = 0; i < VERTICES_PER_SPRITE; i++)
    {
        v[i] = corners[i];
        if (s->bTransform)
            TransformVertex(&v[i], s);
    }
}

// Writes up to iMax sprites of the list into the batch; *ppNext is the first sprite left over.
static int FillBufferWithSprites(strDrawSpriteParams* pFirst, int iMax, strDrawSpriteParams** ppNext)
{
    int iCount = 0;
    strDrawSpriteParams* s = pFirst;
    for (; s && iCount < iMax; s = s->pNext, iCount++)
        FillSpriteVertices(&g_SpriteVertices[iCount * VERTICES_PER_SPRITE], s);
    *ppNext = s;
    return iCount;
}

void rRenderAllSprites()
{
    g_iNumSpritesDrawn = 0;
    if (!RENDER___IsReady())
        return;
    rRestoreLostTextures();
    for (int p = 0; p < MAX_TEXTURES && g_TexturesRenderOrder[p] >= 0; p++)
    {
        int iSlot = g_TexturesRenderOrder[p];
        strTexture* t = g_Textures[iSlot];
        if (!t)
            continue;
        strDrawSpriteParams* pFirst = t->pFirstSprite;
        while (pFirst)
        {
            strDrawSpriteParams* pNext = nullptr;
            int iCount = FillBufferWithSprites(pFirst, SPRITES_PER_BATCH, &pNext);
            RENDER___DrawTriangles(t->pDirect3D, g_SpriteVertices, iCount * VERTICES_PER_SPRITE, t->bAdditive);
            g_iNumSpritesDrawn += iCount;
            pFirst = pNext;
        }
        t->pFirstSprite = nullptr;
    }
    g_iNumSprites = 0;
}

void rDrawSpriteCentredScaled(strTexture* t, int cx, int cy, double dXScale, double dYScale, uint32_t dwColor)
{
    rDrawSpriteCentredTurned(t, cx, cy, 0.0, dXScale, dYScale, dwColor);
}

void rDrawSpriteCentredTurned(strTexture* t, int cx, int cy, double dAngle, double dXScale, double dYScale,
                              uint32_t dwColor)
{
    if (!t)
        return;
    strDrawSpriteParams s;
    s.Init();
    s.pTexture = t;
    s.iX = cx - t->iWidth / 2;
    s.iY = cy - t->iHeight / 2;
    s.bTransform = true;
    s.dPivotX = cx;
    s.dPivotY = cy;
    s.dAngle = dAngle;
    s.dXScale = dXScale;
    s.dYScale = dYScale;
    s.dwColor = dwColor;
    rDrawSprite(&s);
}
