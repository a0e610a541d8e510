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
    iWidth = SPRITE_TEXTURE_SIZE;
    iHeight = SPRITE_TEXTURE_SIZE;
    bTransform = false;
    dAngle = 0.0;
    dPivotX = 0.0;
    dPivotY = 0.0;
    dXScale = 1.0;
    dYScale = 1.0;
    iSrcX = 0;
    iSrcY = 0;
    iSrcWidth = SPRITE_TEXTURE_SIZE;
    iSrcHeight = SPRITE_TEXTURE_SIZE;
    fZ = 0.0f;
    dwColor = SPRITE_WHITE;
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

void rFillSpriteVertices(strRenderVertex* v, const strDrawSpriteParams* s)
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

// ---------------------------------------------------------------- drawing

// The frame's visible sprites in drawing order (render order of their textures, queue order
// within one texture).
static strDrawSpriteParams* g_DrawOrder[MAX_SPRITES];
static int g_iDrawOrderCount = 0;

// What the last frame drew, sprite by sprite, to find the part of this frame that is the same.
struct strDrawnSprite
{
    strDrawSpriteParams s;
    strRenderTexture* pPicture;
    unsigned uiVersion;
    bool bAdditive;
};
static strDrawnSprite g_LastFrame[MAX_SPRITES];
static int g_iLastFrameCount = 0;
static int g_iLastCommonPrefix = -1;
// Sprites of the drawing order that the still layer holds (0: it holds nothing usable).
static int g_iLayerSprites = 0;
static int g_iLayerDeviceLosses = 0;

static void CollectDrawOrder()
{
    g_iDrawOrderCount = 0;
    for (int p = 0; p < MAX_TEXTURES && g_TexturesRenderOrder[p] >= 0; p++)
    {
        strTexture* t = g_Textures[g_TexturesRenderOrder[p]];
        if (!t)
            continue;
        for (strDrawSpriteParams* s = t->pFirstSprite; s; s = s->pNext)
            g_DrawOrder[g_iDrawOrderCount++] = s;
        t->pFirstSprite = nullptr;
    }
}

static bool SameSprite(const strDrawnSprite& d, const strDrawSpriteParams* s)
{
    const strDrawSpriteParams& a = d.s;
    const strTexture* t = s->pTexture;
    if (a.pTexture != t || d.pPicture != t->pDirect3D || d.uiVersion != RENDER___TextureVersion(t->pDirect3D) ||
        d.bAdditive != t->bAdditive)
        return false;
    if (a.iX != s->iX || a.iY != s->iY || a.iWidth != s->iWidth || a.iHeight != s->iHeight || a.dwColor != s->dwColor ||
        a.iSrcX != s->iSrcX || a.iSrcY != s->iSrcY || a.iSrcWidth != s->iSrcWidth || a.iSrcHeight != s->iSrcHeight ||
        a.bTransform != s->bTransform)
        return false;
    return !s->bTransform || (a.dAngle == s->dAngle && a.dPivotX == s->dPivotX && a.dPivotY == s->dPivotY &&
                              a.dXScale == s->dXScale && a.dYScale == s->dYScale);
}

// How many sprites at the start of this frame's drawing order the last frame drew the same.
static int CommonPrefix()
{
    int n = 0;
    while (n < g_iDrawOrderCount && n < g_iLastFrameCount && SameSprite(g_LastFrame[n], g_DrawOrder[n]))
        n++;
    return n;
}

static void RememberFrame()
{
    for (int i = 0; i < g_iDrawOrderCount; i++)
    {
        const strDrawSpriteParams* s = g_DrawOrder[i];
        strDrawnSprite& d = g_LastFrame[i];
        d.s = *s;
        d.pPicture = s->pTexture->pDirect3D;
        d.uiVersion = RENDER___TextureVersion(s->pTexture->pDirect3D);
        d.bAdditive = s->pTexture->bAdditive;
    }
    g_iLastFrameCount = g_iDrawOrderCount;
}

// Draws g_DrawOrder[iFrom .. iTo - 1], up to a batch of sprites of one texture per call.
static void DrawRange(int iFrom, int iTo)
{
    int i = iFrom;
    while (i < iTo)
    {
        strTexture* t = g_DrawOrder[i]->pTexture;
        int iVertices = 0, iSprites = 0;
        for (; i < iTo && g_DrawOrder[i]->pTexture == t && iSprites < SPRITES_PER_BATCH; i++, iSprites++)
        {
            rFillSpriteVertices(&g_SpriteVertices[iVertices], g_DrawOrder[i]);
            iVertices += VERTICES_PER_SPRITE;
        }
        if (iVertices > 0)
            RENDER___DrawTriangles(t->pDirect3D, g_SpriteVertices, iVertices, t->bAdditive);
    }
}

// On the software renderer the part of the frame that stayed the same (a level's background,
// a menu's picture) is kept in the still layer and copied in one go. It is made once that part
// has been the same for three frames, grows when more of the frame settles, and is dropped the
// moment anything in it changes.
static int DrawStillLayer(int iCommon)
{
    const bool bLayerValid = g_iLayerSprites > 0 && iCommon >= g_iLayerSprites &&
                             g_iLayerDeviceLosses == RENDER___DeviceLosses();
    int iHeld = bLayerValid ? g_iLayerSprites : 0;
    if (iCommon > iHeld && iCommon == g_iLastCommonPrefix)
    {
        if (RENDER___BeginLayer(iHeld == 0))
        {
            DrawRange(iHeld, iCommon);
            iHeld = iCommon;
            g_iLayerDeviceLosses = RENDER___DeviceLosses();
        }
        else
            iHeld = 0;
        RENDER___EndLayer();
    }
    if (iHeld > 0 && !RENDER___DrawLayer())
        iHeld = 0;
    g_iLayerSprites = iHeld;
    return iHeld;
}

void rRenderAllSprites()
{
    g_iNumSpritesDrawn = 0;
    if (!RENDER___IsReady())
        return;
    rRestoreLostTextures();
    CollectDrawOrder();
    int iFrom = 0;
    if (RENDER___IsSoftware())
    {
        const int iCommon = CommonPrefix();
        iFrom = DrawStillLayer(iCommon);
        g_iLastCommonPrefix = iCommon;
    }
    else
        g_iLayerSprites = 0;
    DrawRange(iFrom, g_iDrawOrderCount);
    g_iNumSpritesDrawn = g_iDrawOrderCount;
    RememberFrame();
    g_iNumSprites = 0;
}

void rDrawSpriteAt(strTexture* t, int x, int y, uint32_t dwColor)
{
    rDrawSpriteRect(t, x, y, SPRITE_TEXTURE_SIZE, SPRITE_TEXTURE_SIZE, dwColor);
}

void rDrawSpriteRect(strTexture* t, int x, int y, int iWidth, int iHeight, uint32_t dwColor)
{
    strDrawSpriteParams s; // rDrawSprite drops a missing texture
    s.Init();
    s.pTexture = t;
    s.iX = x;
    s.iY = y;
    s.iWidth = iWidth;
    s.iHeight = iHeight;
    s.dwColor = dwColor;
    rDrawSprite(&s);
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
