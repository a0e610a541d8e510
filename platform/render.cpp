// The drawing side of the platform over SDL's 2-D renderer: static ARGB textures and
// SDL_RenderGeometry batches.
#include "platform/render.h"

#include "platform/platform_sdl.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

static const int RENDER_MAX_SIDE = 16384;

struct strRenderTexture
{
    int iWidth;
    int iHeight;
    uint32_t* pPixels;       // only when asked to keep them: the texture is then made again by itself
    bool bHasPicture;        // pTexture (or the kept copy) shows the owner's last pixels
    bool bOpaque;            // every pixel of the last picture has alpha 255
    unsigned uiVersion;      // changes whenever the picture does (or is made again)
    SDL_Texture* pTexture;   // null until drawn or filled with a renderer present
    SDL_Renderer* pOwner;    // renderer pTexture belongs to
    strRenderTexture* pPrev; // every live texture, so a renderer going away can let go of them
    strRenderTexture* pNext;
};

static strRenderTexture* g_pAllRenderTextures = nullptr;
static int g_iDeviceLosses = 0;
static unsigned g_uiLastVersion = 0; // versions are unique over all textures, so a new texture never looks like an old one
// The still layer: a picture of the back buffer's size holding the first part of the frame.
static SDL_Texture* g_pLayer = nullptr;
static SDL_Renderer* g_pLayerOwner = nullptr;

static void LinkTexture(strRenderTexture* t)
{
    t->pNext = g_pAllRenderTextures;
    if (g_pAllRenderTextures)
        g_pAllRenderTextures->pPrev = t;
    g_pAllRenderTextures = t;
}

static void UnlinkTexture(strRenderTexture* t)
{
    if (t->pPrev)
        t->pPrev->pNext = t->pNext;
    else
        g_pAllRenderTextures = t->pNext;
    if (t->pNext)
        t->pNext->pPrev = t->pPrev;
}

static void ReleaseDeviceTexture(strRenderTexture* t)
{
    // A texture of a renderer that is gone was destroyed with it.
    if (t->pTexture && t->pOwner == PLATFORM___Renderer())
        SDL_DestroyTexture(t->pTexture);
    t->pTexture = nullptr;
    t->pOwner = nullptr;
    if (!t->pPixels)
        t->bHasPicture = false;
}

// Makes sure the texture lives on the current renderer (showing the kept pixels, if any).
static bool EnsureDeviceTexture(strRenderTexture* t)
{
    SDL_Renderer* pRenderer = PLATFORM___Renderer();
    if (!pRenderer)
        return false;
    if (t->pTexture && t->pOwner == pRenderer)
        return true;
    t->pTexture = SDL_CreateTexture(pRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, t->iWidth, t->iHeight);
    if (!t->pTexture)
        return false;
    t->pOwner = pRenderer;
    t->uiVersion = ++g_uiLastVersion;
    SDL_SetTextureScaleMode(t->pTexture, SDL_ScaleModeNearest);
    if (t->pPixels)
        SDL_UpdateTexture(t->pTexture, nullptr, t->pPixels, t->iWidth * 4);
    return true;
}

// Keeps or drops the copy of the pixels; false when a wanted copy could not be made.
static bool KeepCopy(strRenderTexture* t, const uint32_t* pPixels, bool bKeepCopy)
{
    const size_t uiBytes = (size_t)t->iWidth * (size_t)t->iHeight * 4;
    if (!bKeepCopy)
    {
        free(t->pPixels);
        t->pPixels = nullptr;
        return true;
    }
    if (!t->pPixels)
        t->pPixels = static_cast<uint32_t*>(malloc(uiBytes));
    if (!t->pPixels)
        return false;
    memcpy(t->pPixels, pPixels, uiBytes);
    return true;
}

strRenderTexture* RENDER___CreateTexture(int iWidth, int iHeight)
{
    if (iWidth < 1 || iHeight < 1 || iWidth > RENDER_MAX_SIDE || iHeight > RENDER_MAX_SIDE)
        return nullptr;
    strRenderTexture* t = static_cast<strRenderTexture*>(calloc(1, sizeof(strRenderTexture)));
    if (!t)
        return nullptr;
    t->iWidth = iWidth;
    t->iHeight = iHeight;
    LinkTexture(t);
    EnsureDeviceTexture(t);
    return t;
}

static bool AllOpaque(const uint32_t* pPixels, size_t uiCount)
{
    for (size_t i = 0; i < uiCount; i++)
        if ((pPixels[i] >> 24) != 0xFF)
            return false;
    return true;
}

bool RENDER___UpdateTexture(strRenderTexture* t, const uint32_t* pPixels, bool bKeepCopy)
{
    if (!t || !pPixels)
        return false;
    t->bOpaque = AllOpaque(pPixels, (size_t)t->iWidth * (size_t)t->iHeight);
    t->uiVersion = ++g_uiLastVersion;
    bool bOk = KeepCopy(t, pPixels, bKeepCopy);
    if (EnsureDeviceTexture(t))
        bOk = SDL_UpdateTexture(t->pTexture, nullptr, pPixels, t->iWidth * 4) == 0 && bOk;
    else if (!t->pPixels)
        bOk = false; // neither shown nor kept
    t->bHasPicture = bOk;
    return bOk;
}

SDL_Texture* RENDER___SdlTexture(strRenderTexture* t)
{
    return t && EnsureDeviceTexture(t) ? t->pTexture : nullptr;
}

unsigned RENDER___TextureVersion(const strRenderTexture* t)
{
    return t ? t->uiVersion : 0;
}

bool RENDER___NeedsPixels(const strRenderTexture* t)
{
    return t && !t->bHasPicture;
}

int RENDER___DeviceLosses()
{
    return g_iDeviceLosses;
}

void RENDER___DestroyTexture(strRenderTexture* t)
{
    if (!t)
        return;
    ReleaseDeviceTexture(t);
    UnlinkTexture(t);
    free(t->pPixels);
    free(t);
}

static void ReleaseLayer()
{
    if (g_pLayer && g_pLayerOwner == PLATFORM___Renderer())
        SDL_DestroyTexture(g_pLayer);
    g_pLayer = nullptr;
    g_pLayerOwner = nullptr;
}

void RENDER___ReleaseDeviceTextures()
{
    ++g_iDeviceLosses;
    ReleaseLayer();
    for (strRenderTexture* t = g_pAllRenderTextures; t; t = t->pNext)
        ReleaseDeviceTexture(t);
}

bool RENDER___IsReady()
{
    return PLATFORM___Renderer() != nullptr;
}

static SDL_Color ColorOf(uint32_t dw)
{
    SDL_Color c;
    c.r = (Uint8)(dw >> 16);
    c.g = (Uint8)(dw >> 8);
    c.b = (Uint8)dw;
    c.a = (Uint8)(dw >> 24);
    return c;
}

// SDL's software rasteriser (2.26) multiplies a triangle's doubled area, counted in half pixels,
// by a texel coordinate in 32-bit integers: a textured triangle of more than about 2^31 / (4 x
// texels) square pixels wraps round and is filled with colour noise (a 512-pixel picture scaled
// past 2x). A sprite that large is cut into four smaller sprites at its edge midpoints until
// every triangle stays under that size; sprites that fit are left whole. The parts keep the sprite's own layout, two
// triangles (a, b, c) and (a, c, d) over the corners a, b, c, d: SDL draws such a pair that
// stands square to the screen as one rectangle, and triangles in another order it may take for
// a rectangle they are not.
static const double RASTER_PRODUCT_LIMIT = 2.0e9; // a little under 2^31
static const int RASTER_MAX_CUTS = 8;             // 4^8 parts: more than any sprite needs

struct strGeometryBatch
{
    SDL_Renderer* pRenderer;
    SDL_Texture* pTexture;
    double dTexels; // the texture's longer side, 0 without texture
    float fTargetW, fTargetH; // what is drawn into
    int iCount;
    bool bOk;
};

static SDL_Vertex g_BatchVertices[2100];

static void FlushBatch(strGeometryBatch* b)
{
    if (b->iCount > 0 && SDL_RenderGeometry(b->pRenderer, b->pTexture, g_BatchVertices, b->iCount, nullptr, 0) != 0)
        b->bOk = false;
    b->iCount = 0;
}

static void AddTriangle(strGeometryBatch* b, const SDL_Vertex& v0, const SDL_Vertex& v1, const SDL_Vertex& v2)
{
    if (b->iCount + 3 > (int)(sizeof(g_BatchVertices) / sizeof(g_BatchVertices[0])))
        FlushBatch(b);
    g_BatchVertices[b->iCount++] = v0;
    g_BatchVertices[b->iCount++] = v1;
    g_BatchVertices[b->iCount++] = v2;
}

static bool TooLargeToRasterise(const strGeometryBatch* b, const SDL_Vertex& v0, const SDL_Vertex& v1,
                                const SDL_Vertex& v2)
{
    if (b->dTexels <= 0.0)
        return false;
    const double dCross = std::fabs((v1.position.x - v0.position.x) * (v2.position.y - v0.position.y) -
                                    (v1.position.y - v0.position.y) * (v2.position.x - v0.position.x));
    double dTexel = 0.0;
    for (const SDL_Vertex* v : {&v0, &v1, &v2})
        dTexel = std::max(dTexel, std::max(std::fabs(v->tex_coord.x), std::fabs(v->tex_coord.y)) * b->dTexels);
    return 4.0 * dCross * (dTexel + 1.0) > RASTER_PRODUCT_LIMIT;
}

static SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b)
{
    SDL_Vertex m;
    m.position.x = (a.position.x + b.position.x) * 0.5f;
    m.position.y = (a.position.y + b.position.y) * 0.5f;
    m.tex_coord.x = (a.tex_coord.x + b.tex_coord.x) * 0.5f;
    m.tex_coord.y = (a.tex_coord.y + b.tex_coord.y) * 0.5f;
    m.color.r = (Uint8)((a.color.r + b.color.r) / 2);
    m.color.g = (Uint8)((a.color.g + b.color.g) / 2);
    m.color.b = (Uint8)((a.color.b + b.color.b) / 2);
    m.color.a = (Uint8)((a.color.a + b.color.a) / 2);
    return m;
}

static bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b)
{
    return a.position.x == b.position.x && a.position.y == b.position.y && a.tex_coord.x == b.tex_coord.x &&
           a.tex_coord.y == b.tex_coord.y;
}

// Whether the triangle a, b, c and the target (0..fW x 0..fH) share any point (separating axes:
// the target's two and the triangle's three edge normals).
static bool TriangleOnTarget(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float fW, float fH)
{
    const float fMinX = std::min({a.position.x, b.position.x, c.position.x});
    const float fMaxX = std::max({a.position.x, b.position.x, c.position.x});
    const float fMinY = std::min({a.position.y, b.position.y, c.position.y});
    const float fMaxY = std::max({a.position.y, b.position.y, c.position.y});
    if (fMaxX < 0.0f || fMinX > fW || fMaxY < 0.0f || fMinY > fH)
        return false;
    const SDL_Vertex* v[3] = {&a, &b, &c};
    const float corners[4][2] = {{0.0f, 0.0f}, {fW, 0.0f}, {0.0f, fH}, {fW, fH}};
    for (int e = 0; e < 3; e++)
    {
        const SDL_FPoint& p = v[e]->position;
        const SDL_FPoint& q = v[(e + 1) % 3]->position;
        const SDL_FPoint& r = v[(e + 2) % 3]->position;
        const float nx = q.y - p.y, ny = p.x - q.x; // normal of the edge p-q
        const float fInside = nx * (r.x - p.x) + ny * (r.y - p.y);
        bool bAllOutside = true;
        for (const float* k : corners)
        {
            const float f = nx * (k[0] - p.x) + ny * (k[1] - p.y);
            bAllOutside = bAllOutside && (fInside > 0.0f ? f < 0.0f : f > 0.0f);
        }
        if (bAllOutside)
            return false;
    }
    return true;
}

// The corners a, b, c, d of a sprite (a parallelogram, so its centre is the middle of a-c).
static void AddSprite(strGeometryBatch* b, const SDL_Vertex* q, int iCuts)
{
    // A sprite wholly off the target changes no pixel, but SDL's software rasteriser would still
    // walk the part of its bounding box on the target (the open shutter's blades). Whole sprites
    // only: the pairs of triangles must stay pairs.
    if (!TriangleOnTarget(q[0], q[1], q[2], b->fTargetW, b->fTargetH) &&
        !TriangleOnTarget(q[0], q[2], q[3], b->fTargetW, b->fTargetH))
        return;
    if (iCuts < RASTER_MAX_CUTS && (TooLargeToRasterise(b, q[0], q[1], q[2]) || TooLargeToRasterise(b, q[0], q[2], q[3])))
    {
        const SDL_Vertex ab = Midpoint(q[0], q[1]), bc = Midpoint(q[1], q[2]), cd = Midpoint(q[2], q[3]);
        const SDL_Vertex da = Midpoint(q[3], q[0]), m = Midpoint(q[0], q[2]);
        const SDL_Vertex parts[4][4] = {{q[0], ab, m, da}, {ab, q[1], bc, m}, {m, bc, q[2], cd}, {da, m, cd, q[3]}};
        for (const SDL_Vertex* part : parts)
            AddSprite(b, part, iCuts + 1);
        return;
    }
    AddTriangle(b, q[0], q[1], q[2]);
    AddTriangle(b, q[0], q[2], q[3]);
}

static bool AllVerticesOpaque(const strRenderVertex* pVertices, int iCount)
{
    for (int i = 0; i < iCount; i++)
        if ((pVertices[i].dwColor >> 24) != 0xFF)
            return false;
    return true;
}

static void TargetSize(SDL_Renderer* pRenderer, float* pfW, float* pfH)
{
    int iW = 0, iH = 0;
    SDL_Texture* pTarget = SDL_GetRenderTarget(pRenderer);
    if (pTarget)
        SDL_QueryTexture(pTarget, nullptr, nullptr, &iW, &iH);
    else
        SDL_GetRendererOutputSize(pRenderer, &iW, &iH);
    *pfW = (float)iW;
    *pfH = (float)iH;
}

bool RENDER___DrawTriangles(strRenderTexture* t, const strRenderVertex* pVertices, int iCount, bool bAdditive)
{
    SDL_Renderer* pRenderer = PLATFORM___Renderer();
    if (!pRenderer || !pVertices || iCount < 3)
        return false;
    SDL_Texture* pTexture = nullptr;
    if (t && (!t->bHasPicture || !EnsureDeviceTexture(t)))
        return false; // a white block in place of a lost picture would be worse than nothing
    if (t)
        pTexture = t->pTexture;
    // An opaque picture drawn at full alpha covers what lies beneath: a plain copy is the same
    // picture as blending it, for a fraction of the work.
    SDL_BlendMode mode = bAdditive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (!bAdditive && t && t->bOpaque && AllVerticesOpaque(pVertices, iCount))
        mode = SDL_BLENDMODE_NONE;
    if (pTexture)
        SDL_SetTextureBlendMode(pTexture, mode);
    else
        SDL_SetRenderDrawBlendMode(pRenderer, mode);

    // SDL_Vertex differs from our vertex only in the colour's byte layout.
    SDL_Vertex converted[6];
    strGeometryBatch batch = {pRenderer, pTexture, t ? (double)std::max(t->iWidth, t->iHeight) : 0.0, 0.0f, 0.0f, 0, true};
    TargetSize(pRenderer, &batch.fTargetW, &batch.fTargetH);
    for (int iStart = 0; iStart + 3 <= iCount;)
    {
        const int n = std::min(6, iCount - iStart);
        for (int i = 0; i < n; i++)
        {
            const strRenderVertex& v = pVertices[iStart + i];
            converted[i].position.x = v.x;
            converted[i].position.y = v.y;
            converted[i].color = ColorOf(v.dwColor);
            converted[i].tex_coord.x = v.u;
            converted[i].tex_coord.y = v.v;
        }
        if (n == 6 && SameVertex(converted[3], converted[0]) && SameVertex(converted[4], converted[2]))
        {
            const SDL_Vertex corners[4] = {converted[0], converted[1], converted[2], converted[5]};
            AddSprite(&batch, corners, 0);
            iStart += 6;
        }
        else
        {
            AddTriangle(&batch, converted[0], converted[1], converted[2]);
            iStart += 3;
        }
    }
    FlushBatch(&batch);
    return batch.bOk;
}

bool RENDER___IsSoftware()
{
    SDL_RendererInfo info;
    SDL_Renderer* pRenderer = PLATFORM___Renderer();
    return pRenderer && SDL_GetRendererInfo(pRenderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

bool RENDER___BeginLayer(bool bClear)
{
    SDL_Renderer* pRenderer = PLATFORM___Renderer();
    SDL_Texture* pBackBuffer = PLATFORM___BackBuffer();
    if (!pRenderer || !pBackBuffer)
        return false;
    if (g_pLayer && g_pLayerOwner != pRenderer)
        ReleaseLayer();
    if (!g_pLayer)
    {
        int iWidth = 0, iHeight = 0;
        SDL_QueryTexture(pBackBuffer, nullptr, nullptr, &iWidth, &iHeight);
        g_pLayer = SDL_CreateTexture(pRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, iWidth, iHeight);
        if (!g_pLayer)
            return false;
        g_pLayerOwner = pRenderer;
        SDL_SetTextureBlendMode(g_pLayer, SDL_BLENDMODE_NONE);
        bClear = true;
    }
    if (SDL_SetRenderTarget(pRenderer, g_pLayer) != 0)
        return false;
    if (bClear)
    {
        // As the back buffer starts every frame: opaque black.
        SDL_SetRenderDrawBlendMode(pRenderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(pRenderer, 0, 0, 0, 255);
        SDL_RenderClear(pRenderer);
    }
    return true;
}

void RENDER___EndLayer()
{
    SDL_Renderer* pRenderer = PLATFORM___Renderer();
    if (pRenderer)
        SDL_SetRenderTarget(pRenderer, PLATFORM___BackBuffer());
}

bool RENDER___DrawLayer()
{
    SDL_Renderer* pRenderer = PLATFORM___Renderer();
    if (!pRenderer || !g_pLayer || g_pLayerOwner != pRenderer)
        return false;
    return SDL_RenderCopy(pRenderer, g_pLayer, nullptr, nullptr) == 0;
}

bool RENDER___ReadPixels(uint32_t* pPixels, int iWidth, int iHeight)
{
    SDL_Renderer* pRenderer = PLATFORM___Renderer();
    if (!pRenderer || !pPixels || iWidth < 1 || iHeight < 1)
        return false;
    SDL_Rect r = {0, 0, iWidth, iHeight};
    return SDL_RenderReadPixels(pRenderer, &r, SDL_PIXELFORMAT_ARGB8888, pPixels, iWidth * 4) == 0;
}
