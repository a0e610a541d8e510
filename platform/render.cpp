// The drawing side of the platform over SDL's 2-D renderer: static ARGB textures and
// SDL_RenderGeometry batches.
#include "platform/render.h"

#include "platform/platform_sdl.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

static const int RENDER_MAX_SIDE = 16384;

struct strRenderTexture
{
    int iWidth;
    int iHeight;
    uint32_t* pPixels;       // only when asked to keep them: the texture is then made again by itself
    bool bHasPicture;        // pTexture (or the kept copy) shows the owner's last pixels
    bool bOpaque;            // every pixel of the last picture has alpha 255
    bool bGrey;              // the kept pixels have four equal channels each (a soft spot)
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
// Where summed additive copies are handed back to the renderer (see AddSummedCopies).
static SDL_Texture* g_pSums = nullptr;
static SDL_Renderer* g_pSumsOwner = nullptr;
static int g_iSumsWidth = 0, g_iSumsHeight = 0;
static bool g_bSkipPixels = false;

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

static bool AllGrey(const uint32_t* pPixels, size_t uiCount)
{
    const uint32_t GREY_STEP = 0x01010101u; // one of each channel
    for (size_t i = 0; i < uiCount; i++)
        if (pPixels[i] != (pPixels[i] & 0xFF) * GREY_STEP)
            return false;
    return true;
}

bool RENDER___UpdateTexture(strRenderTexture* t, const uint32_t* pPixels, bool bKeepCopy)
{
    if (!t || !pPixels)
        return false;
    t->bOpaque = AllOpaque(pPixels, (size_t)t->iWidth * (size_t)t->iHeight);
    t->bGrey = bKeepCopy && AllGrey(pPixels, (size_t)t->iWidth * (size_t)t->iHeight);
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

static void ReleaseSums()
{
    if (g_pSums && g_pSumsOwner == PLATFORM___Renderer())
        SDL_DestroyTexture(g_pSums);
    g_pSums = nullptr;
    g_pSumsOwner = nullptr;
    g_iSumsWidth = g_iSumsHeight = 0;
}

void RENDER___ReleaseDeviceTextures()
{
    ++g_iDeviceLosses;
    ReleaseLayer();
    ReleaseSums();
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
    int iTextureW, iTextureH;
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

// A thin sprite lying across the screen (a light ray) fills a small part of its triangles'
// bounding boxes, and SDL's software rasteriser walks those boxes whole: such a sprite is cut
// across its length into pieces about as long as it is wide. The pieces share their edges to the
// bit; along its long sides a pixel may fall in or out where SDL would round the whole sprite's
// edge the other way.
static const float THIN_WASTE = 4.0f;  // bounding box this many times the sprite's area
static const int THIN_MAX_PIECES = 32;

// The point t of the way from a to b (a and b themselves at the ends, to the bit).
static SDL_Vertex Lerp(const SDL_Vertex& a, const SDL_Vertex& b, float t)
{
    if (t <= 0.0f)
        return a;
    if (t >= 1.0f)
        return b;
    SDL_Vertex m;
    m.position.x = a.position.x + (b.position.x - a.position.x) * t;
    m.position.y = a.position.y + (b.position.y - a.position.y) * t;
    m.tex_coord.x = a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t;
    m.tex_coord.y = a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t;
    m.color.r = (Uint8)std::lround(a.color.r + (b.color.r - a.color.r) * t);
    m.color.g = (Uint8)std::lround(a.color.g + (b.color.g - a.color.g) * t);
    m.color.b = (Uint8)std::lround(a.color.b + (b.color.b - a.color.b) * t);
    m.color.a = (Uint8)std::lround(a.color.a + (b.color.a - a.color.a) * t);
    return m;
}

static float Length(const SDL_Vertex& a, const SDL_Vertex& b)
{
    return std::hypot(b.position.x - a.position.x, b.position.y - a.position.y);
}

// Into how many pieces along a-b the sprite a, b, c, d is cut (1: it is left whole).
static int ThinPieces(const SDL_Vertex* q)
{
    const float fMinX = std::min({q[0].position.x, q[1].position.x, q[2].position.x, q[3].position.x});
    const float fMaxX = std::max({q[0].position.x, q[1].position.x, q[2].position.x, q[3].position.x});
    const float fMinY = std::min({q[0].position.y, q[1].position.y, q[2].position.y, q[3].position.y});
    const float fMaxY = std::max({q[0].position.y, q[1].position.y, q[2].position.y, q[3].position.y});
    const float fLong = Length(q[0], q[1]), fShort = Length(q[0], q[3]);
    if (!(fShort > 0.0f) || fLong <= fShort || (fMaxX - fMinX) * (fMaxY - fMinY) <= THIN_WASTE * fLong * fShort)
        return 1;
    return (int)std::min(std::ceil(fLong / fShort), (float)THIN_MAX_PIECES);
}

// A turned sprite reaching past the target's edge (an open shutter's blade barely on the screen)
// would have SDL walk the part of its bounding box on the target, mostly empty: it is cut into
// cells instead, and only the cells on the target are drawn. SDL takes every corner's texel as
// a whole number, so the cuts fall on whole texels: the cells show the picture where the whole
// sprite would.
static const float CELL_SIDE = 96.0f; // pixels, about: small enough to follow the target's edge
static const int CELL_MAX = 16;       // cells along a side at most
static const double CUT_WORTH = 0.25; // cut when the cells on the target fill less of its box

// Corners a, b, c of a sprite whose sides run along the target's axes (unturned, or a quarter
// turn): SDL copies those quickly.
static bool SidesAlongAxes(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c)
{
    return (a.y == b.y && b.x == c.x) || (a.x == b.x && b.y == c.y);
}

// The smallest box holding a sprite's four corners.
struct strCornerBox
{
    float fMinX, fMinY, fMaxX, fMaxY;
};

static strCornerBox BoxOfCorners(const SDL_FPoint (&p)[4])
{
    return {std::min({p[0].x, p[1].x, p[2].x, p[3].x}), std::min({p[0].y, p[1].y, p[2].y, p[3].y}),
            std::max({p[0].x, p[1].x, p[2].x, p[3].x}), std::max({p[0].y, p[1].y, p[2].y, p[3].y})};
}

static bool ReachesPastTarget(const strGeometryBatch* b, const SDL_Vertex* q)
{
    for (int i = 0; i < 4; i++)
        if (q[i].position.x < 0.0f || q[i].position.y < 0.0f || q[i].position.x > b->fTargetW ||
            q[i].position.y > b->fTargetH)
            return true;
    return false;
}

// Texels of the picture from corner p to corner q (a sprite's side runs along one texture axis).
static float TexelsAlong(const strGeometryBatch* b, const SDL_Vertex& p, const SDL_Vertex& q)
{
    return std::max(std::fabs(q.tex_coord.x - p.tex_coord.x) * (float)b->iTextureW,
                    std::fabs(q.tex_coord.y - p.tex_coord.y) * (float)b->iTextureH);
}

// Where the side of fLength pixels and fTexels texels is cut: iCells + 1 points 0..1, inner
// ones on whole texels.
static int CellCuts(float fLength, float fTexels, float* pCuts)
{
    const int iCells = (int)std::max(1.0f, std::min({std::ceil(fLength / CELL_SIDE), std::floor(fTexels), (float)CELL_MAX}));
    for (int k = 0; k <= iCells; k++)
        pCuts[k] = k == iCells ? 1.0f : std::round((float)k * fTexels / (float)iCells) / fTexels;
    return iCells;
}

// A texel coordinate that SDL, truncating it, takes for the whole texel it was cut at.
static float OnWholeTexel(float f, int iTexels)
{
    const float WITHIN_TEXEL = 0.25f;
    return (std::round(f * (float)iTexels) + WITHIN_TEXEL) / (float)iTexels;
}

// The sprite's area, and the area of its bounding box on the target.
static double Area(const SDL_Vertex* q)
{
    return std::fabs((double)(q[1].position.x - q[0].position.x) * (q[3].position.y - q[0].position.y) -
                     (double)(q[1].position.y - q[0].position.y) * (q[3].position.x - q[0].position.x));
}

static double AreaOnTarget(const strGeometryBatch* b, const SDL_Vertex* q)
{
    const strCornerBox box = BoxOfCorners({q[0].position, q[1].position, q[2].position, q[3].position});
    const float fWidth = std::min(b->fTargetW, box.fMaxX) - std::max(0.0f, box.fMinX);
    const float fHeight = std::min(b->fTargetH, box.fMaxY) - std::max(0.0f, box.fMinY);
    return (double)std::max(0.0f, fWidth) * std::max(0.0f, fHeight);
}

// Draws the cells on the target; false, with nothing drawn, when they would fill most of the box
// SDL walks anyway (the whole sprite is drawn then, as SDL maps it).
static bool AddCellsOnTarget(strGeometryBatch* b, const SDL_Vertex* q)
{
    float ab[CELL_MAX + 1], ad[CELL_MAX + 1];
    const int iAcross = CellCuts(Length(q[0], q[1]), TexelsAlong(b, q[0], q[1]), ab);
    const int iDown = CellCuts(Length(q[0], q[3]), TexelsAlong(b, q[0], q[3]), ad);
    static SDL_Vertex grid[(CELL_MAX + 1) * (CELL_MAX + 1)];
    for (int j = 0; j <= iDown; j++)
        for (int i = 0; i <= iAcross; i++)
        {
            SDL_Vertex& v = grid[j * (iAcross + 1) + i];
            v = Lerp(Lerp(q[0], q[1], ab[i]), Lerp(q[3], q[2], ab[i]), ad[j]);
            if (i > 0 && i < iAcross)
                v.tex_coord = q[0].tex_coord.x != q[1].tex_coord.x ? SDL_FPoint{OnWholeTexel(v.tex_coord.x, b->iTextureW), v.tex_coord.y}
                                                                   : SDL_FPoint{v.tex_coord.x, OnWholeTexel(v.tex_coord.y, b->iTextureH)};
            if (j > 0 && j < iDown)
                v.tex_coord = q[0].tex_coord.x != q[3].tex_coord.x ? SDL_FPoint{OnWholeTexel(v.tex_coord.x, b->iTextureW), v.tex_coord.y}
                                                                   : SDL_FPoint{v.tex_coord.x, OnWholeTexel(v.tex_coord.y, b->iTextureH)};
        }
    static SDL_Vertex cells[CELL_MAX * CELL_MAX][4];
    int iOnTarget = 0;
    for (int j = 0; j < iDown; j++)
        for (int i = 0; i < iAcross; i++)
        {
            const SDL_Vertex* p = &grid[j * (iAcross + 1) + i];
            SDL_Vertex* cell = cells[iOnTarget];
            cell[0] = p[0];
            cell[1] = p[1];
            cell[2] = p[iAcross + 2];
            cell[3] = p[iAcross + 1];
            iOnTarget += TriangleOnTarget(cell[0], cell[1], cell[2], b->fTargetW, b->fTargetH) ||
                         TriangleOnTarget(cell[0], cell[2], cell[3], b->fTargetW, b->fTargetH);
        }
    if ((double)iOnTarget / (iAcross * iDown) * Area(q) >= CUT_WORTH * AreaOnTarget(b, q))
        return false;
    for (int k = 0; k < iOnTarget; k++)
    {
        AddTriangle(b, cells[k][0], cells[k][1], cells[k][2]);
        AddTriangle(b, cells[k][0], cells[k][2], cells[k][3]);
    }
    return true;
}

// The sprite's two triangles; a turned sprite reaching past the target, its cells on it.
static void AddQuad(strGeometryBatch* b, const SDL_Vertex* q)
{
    if (b->pTexture && !SidesAlongAxes(q[0].position, q[1].position, q[2].position) && ReachesPastTarget(b, q) && AddCellsOnTarget(b, q))
        return;
    AddTriangle(b, q[0], q[1], q[2]);
    AddTriangle(b, q[0], q[2], q[3]);
}

// Cuts the sprite a, b, c, d across a-b into iPieces sprites of the same layout.
static void AddSpritePieces(strGeometryBatch* b, const SDL_Vertex* q, int iPieces)
{
    for (int k = 0; k < iPieces; k++)
    {
        const float t0 = (float)k / iPieces, t1 = (float)(k + 1) / iPieces;
        const SDL_Vertex piece[4] = {Lerp(q[0], q[1], t0), Lerp(q[0], q[1], t1), Lerp(q[3], q[2], t1), Lerp(q[3], q[2], t0)};
        AddQuad(b, piece);
    }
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
    const SDL_Vertex turnedAbout[4] = {q[1], q[2], q[3], q[0]}; // the same sprite, long side first
    const SDL_Vertex* pLongFirst = Length(q[0], q[3]) > Length(q[0], q[1]) ? turnedAbout : q;
    const int iPieces = ThinPieces(pLongFirst);
    if (iPieces > 1)
    {
        AddSpritePieces(b, pLongFirst, iPieces);
        return;
    }
    AddQuad(b, q);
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

// ---------------------------------------------------------------- summed additive copies

// Many additive copies of one picture that overlap (a column of glow sparks) would each have
// every pixel under them read, blended and written again by SDL's general-purpose blitter. On
// the software renderer they are summed here instead: the pixels under each group of overlapping
// copies are read once, every copy's share is added as SDL adds it, and the group's box goes
// back in one plain copy. Clamping each addition at 255 ends where clamping the sum does, so the
// picture is the same to the bit.

// One copy of the whole picture, unscaled, at whole-pixel screen position (x, y).
struct strAddedCopy
{
    int x, y;
    uint32_t dwColor;
};

// A channel of a colour in the sum: three 21-bit lanes hold more copies than a batch has, each
// adding at most 255.
static const int SUM_LANE_BITS = 21;
static const uint64_t SUM_LANE_MASK = (1u << SUM_LANE_BITS) - 1;
static const uint32_t CHANNEL_MAX = 255;

static bool SameCorner(const strRenderVertex& a, const strRenderVertex& b)
{
    return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.dwColor == b.dwColor;
}

// The six corners of a sprite (a, b, c and a, c, d: top left, top right, bottom right, bottom
// left) showing the whole picture at its own size, square to the screen, at whole pixels.
static bool IsWholePictureCopy(const strRenderVertex* v, int iWidth, int iHeight, strAddedCopy* pCopy)
{
    const float fMaxPosition = 1.0e6f;
    const strRenderVertex &a = v[0], &b = v[1], &c = v[2], &d = v[5];
    if (!SameCorner(v[3], a) || !SameCorner(v[4], c) || b.dwColor != a.dwColor || c.dwColor != a.dwColor ||
        d.dwColor != a.dwColor)
        return false;
    if (!(std::fabs(a.x) < fMaxPosition && std::fabs(a.y) < fMaxPosition) || a.x != std::floor(a.x) ||
        a.y != std::floor(a.y))
        return false;
    const float fRight = a.x + (float)iWidth, fBottom = a.y + (float)iHeight;
    if (b.x != fRight || b.y != a.y || c.x != fRight || c.y != fBottom || d.x != a.x || d.y != fBottom)
        return false;
    if (a.u != 0.0f || a.v != 0.0f || b.u != 1.0f || b.v != 0.0f || c.u != 1.0f || c.v != 1.0f || d.u != 0.0f ||
        d.v != 1.0f)
        return false;
    pCopy->x = (int)a.x;
    pCopy->y = (int)a.y;
    pCopy->dwColor = a.dwColor;
    return true;
}

static SDL_Rect CopyRect(const strAddedCopy& c, const strRenderTexture* t)
{
    return SDL_Rect{c.x, c.y, t->iWidth, t->iHeight};
}

// Boxes on the target, none overlapping another, each holding whole copies that overlap.
static void GroupIntoBoxes(const std::vector<strAddedCopy>& copies, const strRenderTexture* t, const SDL_Rect& target,
                           std::vector<SDL_Rect>* pBoxes)
{
    pBoxes->clear();
    for (const strAddedCopy& c : copies)
    {
        const SDL_Rect r = CopyRect(c, t);
        SDL_Rect onTarget;
        if (SDL_IntersectRect(&r, &target, &onTarget))
            pBoxes->push_back(onTarget);
    }
    std::vector<SDL_Rect>& boxes = *pBoxes;
    for (size_t i = 0; i < boxes.size(); i++)
        for (size_t j = i + 1; j < boxes.size(); j++)
            if (SDL_HasIntersection(&boxes[i], &boxes[j]))
            {
                SDL_UnionRect(&boxes[i], &boxes[j], &boxes[i]);
                boxes[j] = boxes.back();
                boxes.pop_back();
                j = i; // box i grew: look at every other box again
            }
}

// x * y / 255 as SDL's blitter takes it, truncated.
static uint32_t Scale255(uint32_t x, uint32_t y)
{
    return x * y / CHANNEL_MAX;
}

static uint64_t ToSum(uint32_t r, uint32_t g, uint32_t b)
{
    return ((uint64_t)r << (2 * SUM_LANE_BITS)) | ((uint64_t)g << SUM_LANE_BITS) | b;
}

static uint64_t ToSum(uint32_t dwPixel)
{
    return ToSum((dwPixel >> 16) & 0xFF, (dwPixel >> 8) & 0xFF, dwPixel & 0xFF);
}

// What one picture pixel adds under the copy's multiplier: SDL scales the picture's colour and
// alpha by the multiplier, then the colour by that alpha, each through integer division by 255.
static uint64_t CopyShare(uint32_t p, uint32_t dwColor)
{
    const uint32_t a = Scale255(p >> 24, dwColor >> 24);
    return ToSum(Scale255(Scale255((p >> 16) & 0xFF, (dwColor >> 16) & 0xFF), a),
                 Scale255(Scale255((p >> 8) & 0xFF, (dwColor >> 8) & 0xFF), a), Scale255(Scale255(p & 0xFF, dwColor & 0xFF), a));
}

// Adds one copy's share to the box's sums; a grey picture through the share of each of its 256
// values.
static void AddCopy(uint64_t* pSums, const SDL_Rect& box, const strAddedCopy& c, const strRenderTexture* t)
{
    const uint32_t GREY_STEP = 0x01010101u;
    SDL_Rect r = CopyRect(c, t), part;
    if (!SDL_IntersectRect(&r, &box, &part))
        return;
    uint64_t greyShares[CHANNEL_MAX + 1];
    if (t->bGrey)
        for (uint32_t v = 0; v <= CHANNEL_MAX; v++)
            greyShares[v] = CopyShare(v * GREY_STEP, c.dwColor);
    for (int y = part.y; y < part.y + part.h; y++)
    {
        const uint32_t* pSrc = t->pPixels + (size_t)(y - c.y) * t->iWidth + (part.x - c.x);
        uint64_t* pDst = pSums + (size_t)(y - box.y) * box.w + (part.x - box.x);
        if (t->bGrey)
            for (int x = 0; x < part.w; x++)
                pDst[x] += greyShares[pSrc[x] & 0xFF];
        else
            for (int x = 0; x < part.w; x++)
                pDst[x] += CopyShare(pSrc[x], c.dwColor);
    }
}

// The sum back as a pixel, each channel clamped, the alpha as it was (adding leaves it).
static uint32_t FromSum(uint64_t uiSum, uint32_t dwWas)
{
    const uint32_t r = std::min<uint32_t>((uint32_t)(uiSum >> (2 * SUM_LANE_BITS)) & SUM_LANE_MASK, CHANNEL_MAX);
    const uint32_t g = std::min<uint32_t>((uint32_t)(uiSum >> SUM_LANE_BITS) & SUM_LANE_MASK, CHANNEL_MAX);
    const uint32_t b = std::min<uint32_t>((uint32_t)uiSum & SUM_LANE_MASK, CHANNEL_MAX);
    return (dwWas & 0xFF000000u) | r << 16 | g << 8 | b;
}

static bool EnsureSumsTexture(SDL_Renderer* pRenderer, int iWidth, int iHeight)
{
    if (g_pSums && g_pSumsOwner == pRenderer && g_iSumsWidth >= iWidth && g_iSumsHeight >= iHeight)
        return true;
    ReleaseSums();
    g_pSums = SDL_CreateTexture(pRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, iWidth, iHeight);
    if (!g_pSums)
        return false;
    g_pSumsOwner = pRenderer;
    g_iSumsWidth = iWidth;
    g_iSumsHeight = iHeight;
    SDL_SetTextureBlendMode(g_pSums, SDL_BLENDMODE_NONE);
    return true;
}

// The target's pixels under the box, and putting them back (through the sums texture, which
// must be as large as the target).
static bool ReadBox(SDL_Renderer* pRenderer, const SDL_Rect& box, std::vector<uint32_t>* pPixels)
{
    pPixels->resize((size_t)box.w * box.h);
    return SDL_RenderReadPixels(pRenderer, &box, SDL_PIXELFORMAT_ARGB8888, pPixels->data(), box.w * 4) == 0;
}

static bool WriteBox(SDL_Renderer* pRenderer, const SDL_Rect& box, const std::vector<uint32_t>& pixels)
{
    return SDL_UpdateTexture(g_pSums, &box, pixels.data(), box.w * 4) == 0 &&
           SDL_RenderCopy(pRenderer, g_pSums, &box, &box) == 0;
}

// Reads the box, adds its copies and puts it back.
static bool AddCopiesInBox(SDL_Renderer* pRenderer, const SDL_Rect& box, const std::vector<strAddedCopy>& copies,
                           const strRenderTexture* t)
{
    static std::vector<uint32_t> pixels;
    static std::vector<uint64_t> sums;
    if (!ReadBox(pRenderer, box, &pixels))
        return false;
    const size_t uiCount = pixels.size();
    sums.resize(uiCount);
    for (size_t i = 0; i < uiCount; i++)
        sums[i] = ToSum(pixels[i]);
    for (const strAddedCopy& c : copies)
        AddCopy(sums.data(), box, c, t);
    for (size_t i = 0; i < uiCount; i++)
        pixels[i] = FromSum(sums[i], pixels[i]);
    return WriteBox(pRenderer, box, pixels);
}

// Draws the batch as summed copies when every sprite in it is a whole-picture copy of a picture
// whose pixels are kept (*pbDrawn: every box went back); false, with nothing drawn, otherwise.
static bool AddSummedCopies(SDL_Renderer* pRenderer, const strRenderTexture* t, const strRenderVertex* pVertices,
                            int iCount, float fTargetW, float fTargetH, bool* pbDrawn)
{
    if (!t->pPixels || iCount % 6 != 0)
        return false;
    static std::vector<strAddedCopy> copies;
    static std::vector<SDL_Rect> boxes;
    copies.resize(iCount / 6);
    for (int i = 0; i < iCount / 6; i++)
        if (!IsWholePictureCopy(pVertices + 6 * i, t->iWidth, t->iHeight, &copies[i]))
            return false;
    const SDL_Rect target = {0, 0, (int)fTargetW, (int)fTargetH};
    if (!EnsureSumsTexture(pRenderer, target.w, target.h))
        return false;
    GroupIntoBoxes(copies, t, target, &boxes);
    *pbDrawn = true;
    for (const SDL_Rect& box : boxes)
        *pbDrawn = AddCopiesInBox(pRenderer, box, copies, t) && *pbDrawn;
    return true;
}

// ---------------------------------------------------------------- turned additive sprites

// A turned or stretched additive sprite (a light ray, a lightning beam) goes through SDL's
// general triangle blitter, which divides twice for every pixel it draws. On the software
// renderer such a sprite of a picture whose pixels are kept is added here instead, a tile of
// the target at a time: each pixel whose centre lies in the sprite takes the texel under its
// centre and adds it as SDL adds it. Against SDL's own drawing a pixel along the edges may
// fall in or out and a texel be taken a step over, where SDL rounds the corners to whole pixels.
static const int TILE_SIDE = 64;
// Small sprites (the segments of a lightning bolt) cost more in tiles read and put back than SDL
// spends on them: the batch's sprites must cover this many pixels each, on average.
static const double TURNED_MIN_AREA = 2048.0;

// The sprite a, b, c, d (a parallelogram) as the map from a screen point to its place in the
// sprite, (s, t) in 0..1 along a-b and a-d, and on to the texture.
struct strTurnedSprite
{
    double ax, ay;
    double sx, sy, tx, ty;  // s and t grow by these per pixel across and down
    double u0, us, ut;      // u = u0 + s us + t ut
    double v0, vs, vt;
    uint32_t dwColor;
    SDL_Rect bounds;        // the bounding box in whole pixels
    double dArea;
};

static bool IsTurnedSprite(const strRenderVertex* v, strTurnedSprite* p)
{
    const float MAX_POSITION = 1.0e6f, CORNER_SLACK = 0.05f;
    const strRenderVertex &a = v[0], &b = v[1], &c = v[2], &d = v[5];
    if (!SameCorner(v[3], a) || !SameCorner(v[4], c) || b.dwColor != a.dwColor || c.dwColor != a.dwColor ||
        d.dwColor != a.dwColor)
        return false;
    for (const strRenderVertex* k : {&a, &b, &c, &d})
        if (!(std::fabs(k->x) < MAX_POSITION && std::fabs(k->y) < MAX_POSITION))
            return false;
    if (std::fabs(a.x + c.x - b.x - d.x) > CORNER_SLACK || std::fabs(a.y + c.y - b.y - d.y) > CORNER_SLACK)
        return false;
    const double e1x = b.x - a.x, e1y = b.y - a.y, e2x = d.x - a.x, e2y = d.y - a.y;
    const double det = e1x * e2y - e1y * e2x;
    const SDL_FPoint corners[4] = {{a.x, a.y}, {b.x, b.y}, {c.x, c.y}, {d.x, d.y}};
    if (std::fabs(det) < 1.0 || SidesAlongAxes(corners[0], corners[1], corners[2]))
        return false; // thinner than a pixel, or square to the screen
    p->ax = a.x;
    p->ay = a.y;
    p->sx = e2y / det;
    p->sy = -e2x / det;
    p->tx = -e1y / det;
    p->ty = e1x / det;
    p->u0 = a.u;
    p->us = b.u - a.u;
    p->ut = d.u - a.u;
    p->v0 = a.v;
    p->vs = b.v - a.v;
    p->vt = d.v - a.v;
    p->dwColor = a.dwColor;
    p->dArea = std::fabs(det);
    const strCornerBox box = BoxOfCorners(corners);
    const int x0 = (int)std::floor(box.fMinX), x1 = (int)std::ceil(box.fMaxX);
    const int y0 = (int)std::floor(box.fMinY), y1 = (int)std::ceil(box.fMaxY);
    p->bounds = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
    return true;
}

// The pixels x (whole numbers, first..last - 1) where f0 + k x lies in 0..1 (upper end open).
static void KeepWithinUnit(double f0, double k, int* pFirst, int* pLast)
{
    if (k == 0.0)
    {
        if (f0 < 0.0 || f0 >= 1.0)
            *pLast = *pFirst;
        return;
    }
    const double dLow = -f0 / k, dHigh = (1.0 - f0) / k;
    const double dFrom = std::min(dLow, dHigh), dTo = std::max(dLow, dHigh);
    *pFirst = std::max(*pFirst, (int)std::ceil(std::max(dFrom, -1.0e7)));
    *pLast = std::min(*pLast, (int)std::ceil(std::min(dTo, 1.0e7)));
}

// What the texel adds to a pixel under the multiplier, as SDL adds it, channel by channel.
static uint32_t AddedShare(uint32_t dwPixel, uint32_t dwTexel, uint32_t dwColor)
{
    const uint64_t uiShare = CopyShare(dwTexel, dwColor);
    const uint32_t r = std::min<uint32_t>(((dwPixel >> 16) & 0xFF) + (uint32_t)(uiShare >> (2 * SUM_LANE_BITS)), CHANNEL_MAX);
    const uint32_t g = std::min<uint32_t>(((dwPixel >> 8) & 0xFF) + (uint32_t)((uiShare >> SUM_LANE_BITS) & SUM_LANE_MASK), CHANNEL_MAX);
    const uint32_t b = std::min<uint32_t>((dwPixel & 0xFF) + (uint32_t)(uiShare & SUM_LANE_MASK), CHANNEL_MAX);
    return (dwPixel & 0xFF000000u) | r << 16 | g << 8 | b;
}

// Texel coordinates in fixed point, stepped along a row.
static const int TEXEL_FRACTION_BITS = 16;

static int64_t ToFixed(double d)
{
    return (int64_t)std::floor(d * (double)(1 << TEXEL_FRACTION_BITS));
}

// Adds the sprite to the row y of the tile's pixels (pRow: the tile's row, x from iLeft; null
// only asks); false when it covers none of them.
static bool AddSpriteRow(uint32_t* pRow, int iLeft, int iWidth, int y, const strTurnedSprite& p,
                         const strRenderTexture* t)
{
    // At pixel x of this row the centre lies at s = s0 + sx x, t = t0 + tx x.
    const double dy = y + 0.5 - p.ay, dx = iLeft + 0.5 - p.ax;
    const double s0 = dx * p.sx + dy * p.sy, t0 = dx * p.tx + dy * p.ty;
    int iFirst = 0, iLast = iWidth;
    KeepWithinUnit(s0, p.sx, &iFirst, &iLast);
    KeepWithinUnit(t0, p.tx, &iFirst, &iLast);
    if (!pRow || iFirst >= iLast)
        return iFirst < iLast;
    const double s = s0 + p.sx * iFirst, tt = t0 + p.tx * iFirst;
    int64_t u = ToFixed((p.u0 + s * p.us + tt * p.ut) * t->iWidth);
    int64_t v = ToFixed((p.v0 + s * p.vs + tt * p.vt) * t->iHeight);
    const int64_t du = ToFixed((p.sx * p.us + p.tx * p.ut) * t->iWidth);
    const int64_t dv = ToFixed((p.sx * p.vs + p.tx * p.vt) * t->iHeight);
    for (int x = iFirst; x < iLast; x++, u += du, v += dv)
    {
        const int64_t tu = std::min<int64_t>(std::max<int64_t>(u >> TEXEL_FRACTION_BITS, 0), t->iWidth - 1);
        const int64_t tv = std::min<int64_t>(std::max<int64_t>(v >> TEXEL_FRACTION_BITS, 0), t->iHeight - 1);
        pRow[x] = AddedShare(pRow[x], t->pPixels[(size_t)tv * t->iWidth + tu], p.dwColor);
    }
    return true;
}

static bool CoversTile(const SDL_Rect& tile, const strTurnedSprite& p, const strRenderTexture* t)
{
    for (int y = 0; y < tile.h; y++)
        if (AddSpriteRow(nullptr, tile.x, tile.w, tile.y + y, p, t))
            return true;
    return false;
}

// Adds the sprite tile by tile over its part of the target.
static bool AddTurnedSprite(SDL_Renderer* pRenderer, const strTurnedSprite& p, const strRenderTexture* t,
                            const SDL_Rect& target)
{
    static std::vector<uint32_t> pixels;
    SDL_Rect area;
    if (!SDL_IntersectRect(&p.bounds, &target, &area))
        return true;
    bool bOk = true;
    for (int ty = area.y; ty < area.y + area.h; ty += TILE_SIDE)
        for (int tx = area.x; tx < area.x + area.w; tx += TILE_SIDE)
        {
            const SDL_Rect tile = {tx, ty, std::min(TILE_SIDE, area.x + area.w - tx), std::min(TILE_SIDE, area.y + area.h - ty)};
            if (!CoversTile(tile, p, t))
                continue;
            if (!ReadBox(pRenderer, tile, &pixels))
                return false;
            for (int y = 0; y < tile.h; y++)
                AddSpriteRow(pixels.data() + (size_t)y * tile.w, tile.x, tile.w, tile.y + y, p, t);
            bOk = WriteBox(pRenderer, tile, pixels) && bOk;
        }
    return bOk;
}

// Draws the batch this way when every sprite in it is a turned or stretched sprite of a picture
// whose pixels are kept (*pbDrawn: every tile went back); false, with nothing drawn, otherwise.
static bool AddTurnedSprites(SDL_Renderer* pRenderer, const strRenderTexture* t, const strRenderVertex* pVertices,
                             int iCount, float fTargetW, float fTargetH, bool* pbDrawn)
{
    if (!t->pPixels || iCount % 6 != 0)
        return false;
    static std::vector<strTurnedSprite> sprites;
    sprites.resize(iCount / 6);
    double dArea = 0.0;
    for (int i = 0; i < iCount / 6; i++)
    {
        if (!IsTurnedSprite(pVertices + 6 * i, &sprites[i]))
            return false;
        dArea += sprites[i].dArea;
    }
    if (dArea < TURNED_MIN_AREA * (double)sprites.size())
        return false;
    const SDL_Rect target = {0, 0, (int)fTargetW, (int)fTargetH};
    if (!EnsureSumsTexture(pRenderer, target.w, target.h))
        return false;
    *pbDrawn = true;
    for (const strTurnedSprite& p : sprites)
        *pbDrawn = AddTurnedSprite(pRenderer, p, t, target) && *pbDrawn;
    return true;
}

bool RENDER___DrawTriangles(strRenderTexture* t, const strRenderVertex* pVertices, int iCount, bool bAdditive)
{
    SDL_Renderer* pRenderer = PLATFORM___Renderer();
    if (!pRenderer || !pVertices || iCount < 3)
        return false;
    if (g_bSkipPixels)
        return true;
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
    strGeometryBatch batch = {pRenderer, pTexture, t ? (double)std::max(t->iWidth, t->iHeight) : 0.0, t ? t->iWidth : 0,
                              t ? t->iHeight : 0, 0.0f, 0.0f, 0, true};
    TargetSize(pRenderer, &batch.fTargetW, &batch.fTargetH);
    bool bSummed = false;
    if (bAdditive && t && RENDER___IsSoftware() &&
        (AddSummedCopies(pRenderer, t, pVertices, iCount, batch.fTargetW, batch.fTargetH, &bSummed) ||
         AddTurnedSprites(pRenderer, t, pVertices, iCount, batch.fTargetW, batch.fTargetH, &bSummed)))
        return bSummed;
    if (pTexture)
        SDL_SetTextureBlendMode(pTexture, mode);
    else
        SDL_SetRenderDrawBlendMode(pRenderer, mode);

    // SDL_Vertex differs from our vertex only in the colour's byte layout.
    SDL_Vertex converted[6];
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
    if (!pRenderer || !pBackBuffer || g_bSkipPixels)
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
    if (g_bSkipPixels)
        return true;
    return SDL_RenderCopy(pRenderer, g_pLayer, nullptr, nullptr) == 0;
}

void RENDER___SkipPixels(bool bSkip)
{
    g_bSkipPixels = bSkip;
}

bool RENDER___PixelsSkipped()
{
    return g_bSkipPixels;
}

bool RENDER___ReadPixels(uint32_t* pPixels, int iWidth, int iHeight)
{
    SDL_Renderer* pRenderer = PLATFORM___Renderer();
    if (!pRenderer || !pPixels || iWidth < 1 || iHeight < 1)
        return false;
    SDL_Rect r = {0, 0, iWidth, iHeight};
    return SDL_RenderReadPixels(pRenderer, &r, SDL_PIXELFORMAT_ARGB8888, pPixels, iWidth * 4) == 0;
}
