// The drawing side of the platform over SDL's 2-D renderer: static ARGB textures and
// SDL_RenderGeometry batches.
#include "platform/render.h"

#include "platform/platform_sdl.h"

#include <cstdlib>
#include <cstring>

static const int RENDER_MAX_SIDE = 16384;

struct strRenderTexture
{
    int iWidth;
    int iHeight;
    uint32_t* pPixels;       // only when asked to keep them: the texture is then made again by itself
    bool bHasPicture;        // pTexture (or the kept copy) shows the owner's last pixels
    SDL_Texture* pTexture;   // null until drawn or filled with a renderer present
    SDL_Renderer* pOwner;    // renderer pTexture belongs to
    strRenderTexture* pPrev; // every live texture, so a renderer going away can let go of them
    strRenderTexture* pNext;
};

static strRenderTexture* g_pAllRenderTextures = nullptr;
static int g_iDeviceLosses = 0;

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

bool RENDER___UpdateTexture(strRenderTexture* t, const uint32_t* pPixels, bool bKeepCopy)
{
    if (!t || !pPixels)
        return false;
    bool bOk = KeepCopy(t, pPixels, bKeepCopy);
    if (EnsureDeviceTexture(t))
        bOk = SDL_UpdateTexture(t->pTexture, nullptr, pPixels, t->iWidth * 4) == 0 && bOk;
    else if (!t->pPixels)
        bOk = false; // neither shown nor kept
    t->bHasPicture = bOk;
    return bOk;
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

void RENDER___ReleaseDeviceTextures()
{
    ++g_iDeviceLosses;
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
    SDL_BlendMode mode = bAdditive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (pTexture)
        SDL_SetTextureBlendMode(pTexture, mode);
    else
        SDL_SetRenderDrawBlendMode(pRenderer, mode);

    // SDL_Vertex differs from our vertex only in the colour's byte layout.
    static SDL_Vertex converted[2100];
    const int iMax = (int)(sizeof(converted) / sizeof(converted[0]));
    bool bOk = true;
    for (int iStart = 0; iStart < iCount; iStart += iMax)
    {
        int n = iCount - iStart < iMax ? iCount - iStart : iMax;
        n -= n % 3;
        for (int i = 0; i < n; i++)
        {
            const strRenderVertex& v = pVertices[iStart + i];
            converted[i].position.x = v.x;
            converted[i].position.y = v.y;
            converted[i].color = ColorOf(v.dwColor);
            converted[i].tex_coord.x = v.u;
            converted[i].tex_coord.y = v.v;
        }
        if (n > 0 && SDL_RenderGeometry(pRenderer, pTexture, converted, n, nullptr, 0) != 0)
            bOk = false;
    }
    return bOk;
}

bool RENDER___ReadPixels(uint32_t* pPixels, int iWidth, int iHeight)
{
    SDL_Renderer* pRenderer = PLATFORM___Renderer();
    if (!pRenderer || !pPixels || iWidth < 1 || iHeight < 1)
        return false;
    SDL_Rect r = {0, 0, iWidth, iHeight};
    return SDL_RenderReadPixels(pRenderer, &r, SDL_PIXELFORMAT_ARGB8888, pPixels, iWidth * 4) == 0;
}
