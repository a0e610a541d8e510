// The texture registry: every picture the game shows, in a fixed table of 1000 slots. A texture
// is built as 0xAARRGGBB pixels in system memory (loaded or painted), then uploaded; its
// render-order index is the game's only means of layering (lower is drawn first).
#pragma once
#include <cstdint>

struct strDrawSpriteParams;
struct strRenderTexture;

const int MAX_TEXTURES = 1000;
const int TEXTURE_NAME_SIZE = 256;
const int TEXTURE_PACK_NAME_SIZE = 64;

struct strTexture
{
    int idx; // its own slot
    char szName[TEXTURE_NAME_SIZE];
    int iWidth;
    int iHeight;
    bool bAdditive;
    uint32_t* data;           // system pixels, rows top to bottom; null once uploaded
    strRenderTexture* pDirect3D; // the uploaded copy
    strDrawSpriteParams* pFirstSprite; // this frame's sprites of this texture (sprite batcher)
    int render_order_index;
    bool bSorted;
    // Where the picture can be read again when the device loses it, so no copy is kept:
    bool bFromFile;           // szName's file (plus its alpha mask when bAlphaMask) as loaded
    bool bAlphaMask;
    uint64_t uiFilePixelsHash; // of the pixels as the file gave them; a painted-over picture differs
    char szPack[TEXTURE_PACK_NAME_SIZE]; // pack the file came from, empty for a loose file
    void Init();
};

struct strFindTextureParams
{
    char name[TEXTURE_NAME_SIZE];
    int width;
    int height;
    int render_order_index;
    void Init();
};

extern strTexture* g_Textures[MAX_TEXTURES];
extern int g_iNumTextures;
extern int g_TexturesRenderOrder[MAX_TEXTURES]; // slots in drawing order, -1 ends the list
extern int TexturesHighestVideoMemoryUsage;

void rInitTextures();
// Destroys every texture still registered.
void rDeInitTextures();

// A texture of opaque white pixels on top of all others; null for a bad size or no free slot.
strTexture* rCreateBlankTexture(int iWidth, int iHeight);
// Loads "x.bmp" (or, when only that exists, "x.jpg") or "x.jpg" through the file lookup.
strTexture* rLoadTexture(const char* szFileName);
strTexture* rLoadTextureBMP(const char* szFileName);
strTexture* rLoadTextureJPG(const char* szFileName);
// Merges "<stem>_alpha.bmp" into the system pixels; the texture is unchanged on failure.
bool rAddAlphaMaskToTextureBMP(strTexture* t);
// "intro_tunel.bmp" -> "intro_tunel_alpha.bmp".
bool rCreateAlphaMaskFileNameBMP(const char* szSrc, char* szDst, int iDstSize);

// Upload: make the device texture, copy the pixels, free the system copy.
void rUpdateTexture(strTexture* t);
bool rCreateInVideoMemory(strTexture* t);
bool rCopyFromSystemMemoryToVideoMemory(strTexture* t);
void rFreeDataInSystemMemory(strTexture* t);
// Makes the pictures the device lost again, from their files (packs no longer resident are read
// again for the moment) or from the copy kept of painted ones; does nothing until a loss.
void rRestoreLostTextures();
// Device side of the upload.
bool DIRECT3D_CreateTexture(strTexture* t);
bool DIRECT3D_UpdateTexture(strTexture* t);
bool DIRECT3D_DestroyTexture(strTexture* t);

// Frees the texture the caller's pointer names and nulls that pointer.
void rDestroyTexture(strTexture** pp);

void rSetRenderOrderIndex(strTexture* t, int iIndex);
// Puts the texture above every other one.
void rBringTextureToTop(strTexture* t);
// Rebuilds g_TexturesRenderOrder: ascending index, ties by slot (once per frame).
void rUpdateRenderOrderOfAllTextures();
// The one texture matching a saved reference (name, size, render order); null otherwise.
strTexture* rFindTextureParams(const strFindTextureParams* pKey);

// Writers of the system pixels (false once uploaded).
bool rSaveTextureBMP(const strTexture* t, const char* szPath);
bool rSaveTextureAlphaChannelBMP(const strTexture* t, const char* szPath);
bool rSaveTextureTGA(const strTexture* t, const char* szPath);

// A 0xAARRGGBB colour from four channels, each clamped to 0..255.
uint32_t rMakeColor(int a, int r, int g, int b);
// Channel-wise blend of two colours, t in 0..1.
uint32_t rFadeColors(uint32_t c1, uint32_t c2, double t);

// Filters of the offline picture tools (outlined fonts, previews).
void rGaussianBlurTexture(strTexture* t, int iRadius, double dStrength);
void rGaussianBlurOnlyAlphaMask(strTexture* t, int iRadius, double dStrength);
void rAddEdgesToTexture(strTexture* t, uint32_t cInside, uint32_t cEdge, uint32_t cOutline, uint32_t cBackground);

// Log reports.
void rPrintTexturesRaport();
void rCheckAndPrintUsageOfVideoMemory();
