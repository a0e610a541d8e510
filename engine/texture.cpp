// The texture registry: slots, loading (BMP, JPEG, alpha masks), upload, render order, saving,
// the offline filters and the log reports.
#include "engine/texture.h"

#include "engine/console.h"
#include "engine/file_system.h"
#include "engine/image_codec.h"
#include "engine/memory_system.h"
#include "engine/string_utils.h"
#include "platform/render.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

// Slot table: a registered texture sits at the slot its idx names, and a null slot is free.
// g_iNumTextures is one past the highest filled slot, kept so by TakeFreeSlot and
// ShrinkTextureCount, and every loop below stops there.
strTexture* g_Textures[MAX_TEXTURES];
int g_iNumTextures = 0;
// Slot numbers in drawing order, ended by -1 whenever fewer than MAX_TEXTURES are listed. Rebuilt
// by rUpdateRenderOrderOfAllTextures.
int g_TexturesRenderOrder[MAX_TEXTURES];
// Highest byte estimate that rCheckAndPrintUsageOfVideoMemory has seen; cleared by init and
// deinit.
int TexturesHighestVideoMemoryUsage = 0;

static const uint32_t OPAQUE_WHITE = 0xFFFFFFFFu;
// Replaces the extension in rCreateAlphaMaskFileNameBMP; it is ten characters, which the headroom
// check there allows for.
static const char* const ALPHA_MASK_SUFFIX = "_alpha.bmp";

// Leaves the texture owning nothing: no pixels and no device texture.
void strTexture::Init()
{
    idx = 0;
    szName[0] = 0;
    iWidth = 0;
    iHeight = 0;
    bAdditive = false;
    data = nullptr;
    pDirect3D = nullptr;
    pFirstSprite = nullptr;
    render_order_index = 0;
    bSorted = false;
    bFromFile = false;
    bAlphaMask = false;
    uiFilePixelsHash = 0;
    szPack[0] = 0;
}

void strFindTextureParams::Init()
{
    name[0] = 0;
    width = 0;
    height = 0;
    render_order_index = 0;
}

static void LogTextureBlock(const char* szMessage, const strTexture* t)
{
    Console.Print(" ");
    Console.Print(szMessage);
    Console.Print(t->szName);
    Console.Printf("width: %d", t->iWidth);
    Console.Printf("height: %d", t->iHeight);
    Console.Print(" ");
}

// ---------------------------------------------------------------- registry

// What the last sort saw in every slot, so the order is only rebuilt when a texture came, went
// or changed its index (it rarely does).
static strTexture* g_SortedTextures[MAX_TEXTURES];
// Render order index of each slot at the last sort. A sorted count of -1 matches no texture count,
// so the first rUpdateRenderOrderOfAllTextures after init always sorts.
static int g_SortedIndexes[MAX_TEXTURES];
static int g_iSortedCount = -1;

// Frees nothing, so it belongs before any texture exists. It resets the order to slot order and
// forces the next order update to rebuild.
void rInitTextures()
{
    for (int i = 0; i < MAX_TEXTURES; i++)
    {
        g_Textures[i] = nullptr;
        g_TexturesRenderOrder[i] = i;
    }
    g_iNumTextures = 0;
    g_iSortedCount = -1;
    TexturesHighestVideoMemoryUsage = 0;
}

void rDeInitTextures()
{
    for (int i = 0; i < MAX_TEXTURES; i++)
    {
        strTexture* t = g_Textures[i];
        // A local copy is passed, so rDestroyTexture works on it; the slot itself is cleared
        // inside rDestroyTexture, and an empty slot passes null and is skipped.
        rDestroyTexture(&t);
    }
    g_iNumTextures = 0;
    TexturesHighestVideoMemoryUsage = 0;
}

// Lowest free slot, or -1 when all are full. The count grows here, before the slot is filled, so
// every failure after this must call ShrinkTextureCount.
static int TakeFreeSlot()
{
    for (int i = 0; i < MAX_TEXTURES; i++)
        if (!g_Textures[i])
        {
            if (i >= g_iNumTextures)
                g_iNumTextures = i + 1;
            return i;
        }
    return -1;
}

// Recounts from the top down, so freeing a slot below the highest one leaves the count unchanged.
static void ShrinkTextureCount()
{
    g_iNumTextures = 0;
    for (int i = MAX_TEXTURES - 1; i >= 0; i--)
        if (g_Textures[i])
        {
            g_iNumTextures = i + 1;
            break;
        }
}

// 0 when no texture exists, so the first texture gets order 1.
static int HighestRenderOrderIndex()
{
    int iHighest = 0;
    for (int i = 0; i < g_iNumTextures; i++)
        if (g_Textures[i] && g_Textures[i]->render_order_index > iHighest)
            iHighest = g_Textures[i]->render_order_index;
    return iHighest;
}

// Sizes below 1 or above IMAGE_MAX_SIDE are rejected. The slot is taken first and filled last, so
// a failed allocation never leaves a half-built texture in the registry.
strTexture* rCreateBlankTexture(int iWidth, int iHeight)
{
    if (iWidth < 1 || iHeight < 1)
        return nullptr;
    if (iWidth > IMAGE_MAX_SIDE || iHeight > IMAGE_MAX_SIDE)
    {
        Console.Print(" ");
        Console.Print("ERROR in rCreateBlankTexture(): texture too large...");
        Console.Printf("width: %d", iWidth);
        Console.Printf("height: %d", iHeight);
        Console.Print(" ");
        return nullptr;
    }
    int iSlot = TakeFreeSlot();
    if (iSlot < 0)
    {
        Console.Print("ERROR in rCreateBlankTexture(): too many textures...");
        return nullptr;
    }
    strTexture* t = static_cast<strTexture*>(rMEMORY_SYSTEM___new(sizeof(strTexture), "struct strTexture"));
    if (!t)
    {
        Console.Print("ERROR in rCreateBlankTexture(): not enough RAM?");
        ShrinkTextureCount();
        return nullptr;
    }
    t->Init();
    t->idx = iSlot;
    // A new texture draws above every existing one: with a highest index of 5 it gets 6.
    t->render_order_index = HighestRenderOrderIndex() + 1;
    t->iWidth = iWidth;
    t->iHeight = iHeight;
    // The pixel count is multiplied in 64 bits before the byte count is passed on as an int.
    int64_t iPixels = (int64_t)iWidth * iHeight;
    t->data = static_cast<uint32_t*>(rMEMORY_SYSTEM___new((int)(iPixels * 4), "strTexture->data"));
    if (!t->data)
    {
        Console.Print("ERROR in rCreateBlankTexture(): not enough RAM for data?");
        rMEMORY_SYSTEM___delete(&t);
        ShrinkTextureCount(); // the slot was never filled
        return nullptr;
    }
    // New pixels are opaque white, so a blank texture tinted by dwColor shows that colour.
    for (int64_t i = 0; i < iPixels; i++)
        t->data[i] = OPAQUE_WHITE;
    g_Textures[iSlot] = t;
    return t;
}

// Releases the device texture first, then the system pixels, then clears the slot, frees the
// struct and recounts the slots.
void rDestroyTexture(strTexture** pp)
{
    if (!pp || !*pp)
        return;
    strTexture* t = *pp;
    if (t->idx < 0 || t->idx >= MAX_TEXTURES || g_Textures[t->idx] != t)
        return; // not a registered texture: never free someone else's slot
    DIRECT3D_DestroyTexture(t);
    if (t->data)
        rMEMORY_SYSTEM___delete(&t->data);
    g_Textures[t->idx] = nullptr;
    rMEMORY_SYSTEM___delete(pp);
    ShrinkTextureCount();
}

// ---------------------------------------------------------------- loading

// The whole file through the lookup (resident first, then disk) in a tracked buffer.
static unsigned char* ReadWholePicture(const char* szName, const char* szLabel, int* piSize, const char* szWho)
{
    *piSize = Oblicz_Wielkosc_Pliku(szName);
    // A size below 1 covers both a file that cannot be found and an empty one.
    if (*piSize < 1)
    {
        Console.Printf("ERROR in %s: Problems with file.", szWho);
        Console.Printf("file: %s", szName);
        return nullptr;
    }
    unsigned char* p = static_cast<unsigned char*>(rMEMORY_SYSTEM___new(*piSize, szLabel));
    if (!p)
    {
        Console.Printf("ERROR in %s: not enough RAM?", szWho);
        Console.Printf("file: %s", szName);
        return nullptr;
    }
    if (!Laduj_Plik(szName, p, *piSize))
    {
        Console.Printf("ERROR in %s: Problems with file.", szWho);
        Console.Printf("file: %s", szName);
        rMEMORY_SYSTEM___delete(&p);
    }
    return p;
}

// Closing lines shared by the loaders' error reports.
static void LogProblematicFile(const char* szName)
{
    Console.Print("problematic file:");
    Console.Print(szName);
    Console.Print(" ");
}

// Names longer than szName are cut to fit, always ending in a terminator.
static void CopyName(strTexture* t, const char* szName)
{
    snprintf(t->szName, sizeof(t->szName), "%s", szName);
}

// FNV-1a over whole pixels: enough to tell a picture painted over after loading from its file.
// It is taken over pairs of pixels in four lanes, so the multiplications run side by side
// instead of waiting on one another, and the lanes are folded into one value at the end.
static uint64_t PixelsHash(const strTexture* t)
{
    // The standard 64-bit FNV offset basis and prime.
    const uint64_t FNV_OFFSET = 14695981039346656037ull, FNV_PRIME = 1099511628211ull;
    // Each round takes 8 pixels as four 64-bit words of two pixels each. For 10 pixels, one round
    // covers pixels 0-7 and pixels 8 and 9 go into lane 0 one at a time. The value differs from a
    // plain FNV-1a of the bytes and is only ever compared with itself.
    const int LANES = 4, PIXELS_PER_ROUND = 2 * LANES;
    uint64_t lanes[LANES] = {FNV_OFFSET, FNV_OFFSET, FNV_OFFSET, FNV_OFFSET};
    const uint32_t* p = t->data;
    const int64_t n = (int64_t)t->iWidth * t->iHeight;
    int64_t i = 0;
    for (; i + PIXELS_PER_ROUND <= n; i += PIXELS_PER_ROUND)
    {
        uint64_t pairs[LANES];
        // memcpy reads the pixel pairs without casting the uint32_t buffer to uint64_t.
        memcpy(pairs, p + i, sizeof(pairs));
        for (int k = 0; k < LANES; k++)
            lanes[k] = (lanes[k] ^ pairs[k]) * FNV_PRIME;
    }
    for (; i < n; i++)
        lanes[0] = (lanes[0] ^ p[i]) * FNV_PRIME;
    uint64_t h = FNV_OFFSET;
    for (uint64_t lane : lanes)
        h = (h ^ lane) * FNV_PRIME;
    return h;
}

// The texture now holds exactly its file's picture, which can be read again after a device loss.
static void RememberSourceFile(strTexture* t, const char* szFileName)
{
    CopyName(t, szFileName);
    t->bFromFile = true;
    // Taken after decoding, so any later change to data makes IsItsFilesPicture false.
    t->uiFilePixelsHash = PixelsHash(t);
    // The pack is recorded only when the file was found resident; a file read from disk gets an
    // empty pack name, and rRestoreLostTextures then never reloads a pack for it.
    const int iResident = rFileSystem___FindResource(szFileName);
    snprintf(t->szPack, sizeof(t->szPack), "%s", iResident >= 0 ? FileSystem_Elements[iResident].szPackName : "");
}

// The header is read before any texture is made. A texture whose pixels fail to decode is
// destroyed and reported as an unsupported format.
strTexture* rLoadTextureBMP(const char* szFileName)
{
    if (!szFileName)
        return nullptr;
    int iSize = 0;
    unsigned char* pFile = ReadWholePicture(szFileName, "Texture->pPlik", &iSize, "rLoadTexture()");
    if (!pFile)
        return nullptr;
    strTexture* t = nullptr;
    strBmpInfo info;
    bool bFormatOk = IMAGE_CODEC___ReadBMPInfo(pFile, iSize, &info);
    if (bFormatOk)
    {
        // If creation fails here, bFormatOk stays true, so only rCreateBlankTexture's own error is
        // logged.
        t = rCreateBlankTexture(info.iWidth, info.iHeight);
        if (t && !IMAGE_CODEC___DecodeBMPPixels(pFile, &info, t->data))
        {
            rDestroyTexture(&t);
            bFormatOk = false;
        }
    }
    if (!bFormatOk)
    {
        Console.Print("ERROR in rLoadTexture(): Unsupported file format!");
        Console.Printf("file: %s", szFileName);
    }
    if (t)
        RememberSourceFile(t, szFileName);
    // The file buffer is freed on every path that got this far.
    rMEMORY_SYSTEM___delete(&pFile);
    return t;
}

// Each step runs only if the previous one succeeded, and each failure logs its own block.
strTexture* rLoadTextureJPG(const char* szFileName)
{
    if (!szFileName)
        return nullptr;
    int iSize = 0;
    unsigned char* pFile = ReadWholePicture(szFileName, "Texture->pPlik", &iSize, "rLoadTexture()");
    if (!pFile)
        return nullptr;
    strTexture* t = nullptr;
    int iWidth = 0, iHeight = 0;
    if (!IMAGE_CODEC___JPEGDimensions(pFile, iSize, &iWidth, &iHeight))
    {
        Console.Print(" ");
        Console.Print("ERROR in rLoadTexture(): jpegInterface_GetDimensions() failed...");
        LogProblematicFile(szFileName);
    }
    else if (!(t = rCreateBlankTexture(iWidth, iHeight)))
    {
        Console.Print(" ");
        Console.Print("ERROR in rLoadTexture(): rCreateBlankTexture() failed. Not enough RAM?");
        LogProblematicFile(szFileName);
    }
    else if (!IMAGE_CODEC___DecodeJPEGPixels(pFile, iSize, iWidth, iHeight, t->data))
    {
        Console.Print(" ");
        Console.Print("ERROR in rLoadTexture(): jpegInterface_Load() failed...");
        LogProblematicFile(szFileName);
        rDestroyTexture(&t);
    }
    if (t)
        RememberSourceFile(t, szFileName);
    rMEMORY_SYSTEM___delete(&pFile);
    return t;
}

// Compares only the last three characters, with no check for a dot: "xbmp" also counts as ending
// in "bmp". The caller guarantees at least three characters.
static bool EndsWithIgnoringCase(const char* szName, size_t uiLen, const char* szExt)
{
    return uiLen >= 3 && rStricmp(szName + uiLen - 3, szExt) == 0;
}

strTexture* rLoadTexture(const char* szFileName)
{
    size_t uiLen = szFileName ? strlen(szFileName) : 0;
    // Two characters or fewer cannot hold any of the extensions tested below.
    if (uiLen <= 2)
    {
        Console.Print(" ");
        Console.Print("ERROR in rLoadTexture(): Something bad with file name! Too short?");
        LogProblematicFile(szFileName ? szFileName : "");
        return nullptr;
    }
    strTexture* t = nullptr;
    if (EndsWithIgnoringCase(szFileName, uiLen, "bmp"))
    {
        // When the .bmp cannot be read, the JPEG of the same stem is tried: "menu/bg.bmp" (11
        // characters) keeps its first 7, giving "menu/bg.jpg". The texture is then named after the
        // JPEG, and a later restore reads that name.
        if (Oblicz_Wielkosc_Pliku(szFileName) < 1 && uiLen > 4)
        {
            // Packs may hold a picture as the JPEG of the same stem.
            char szJpeg[TEXTURE_NAME_SIZE];
            snprintf(szJpeg, sizeof(szJpeg), "%.*s.jpg", (int)(uiLen - 4), szFileName);
            t = rLoadTextureJPG(szJpeg);
        }
        else
            t = rLoadTextureBMP(szFileName);
    }
    else if (EndsWithIgnoringCase(szFileName, uiLen, "jpg"))
        t = rLoadTextureJPG(szFileName);
    // Any other extension also ends here, since t is still null.
    if (!t)
    {
        Console.Print(" ");
        Console.Print("ERROR in rLoadTexture(): Texture not created! Bad File Name or Format not supported?");
        LogProblematicFile(szFileName);
    }
    return t;
}

// Replaces the part from the last dot with the suffix: "gfx/ship.bmp" gives "gfx/ship_alpha.bmp".
// A name without a dot gets the suffix appended, and a dot at position 0 is ignored. The last dot
// is searched across the whole path, so "gfx.v/ship" gives "gfx_alpha.bmp".
bool rCreateAlphaMaskFileNameBMP(const char* szSrc, char* szDst, int iDstSize)
{
    if (!szSrc || !szDst)
        return false;
    int iLen = (int)strlen(szSrc);
    if (iLen <= 1)
        return false;
    // The suffix's ten characters plus the terminator must fit, with room to spare.
    if (iLen + 12 >= iDstSize)
    {
        Console.Print("ERROR in CreateAlphaMaskFileName(): Not enough space to create new name!");
        return false;
    }
    int iDot = -1;
    for (int i = iLen - 1; i > 0; i--)
        if (szSrc[i] == '.')
        {
            iDot = i;
            break;
        }
    int iStem = iDot > 0 ? iDot : iLen;
    snprintf(szDst, (size_t)iDstSize, "%.*s%s", iStem, szSrc, ALPHA_MASK_SUFFIX);
    return true;
}

// The mask's name is made from the texture's name. It must be an 8-bit BMP of exactly the
// texture's size.
bool rAddAlphaMaskToTextureBMP(strTexture* t)
{
    if (!t || !t->data)
        return false;
    char szMask[TEXTURE_NAME_SIZE];
    if (!rCreateAlphaMaskFileNameBMP(t->szName, szMask, sizeof(szMask)))
    {
        LogTextureBlock("ERROR in rAddAlphaMaskToTexture(): rCreateAlphaMaskFileNameBMP() failed...", t);
        return false;
    }
    int iSize = 0;
    unsigned char* pFile = ReadWholePicture(szMask, "Alpha->pPlik", &iSize, "rAddAlphaMaskToTexture()");
    if (!pFile)
        return false;
    strBmpInfo info;
    bool bOk = false;
    if (!IMAGE_CODEC___ReadBMPInfo(pFile, iSize, &info) || info.iBytesPerPixel != 1)
        Console.Print("ERROR in rAddAlphaMaskToTexture(): Unsupported file format!");
    else if (info.iWidth != t->iWidth || info.iHeight != t->iHeight)
        Console.Print("ERROR in rAddAlphaMaskToTexture(): Texture size doesn't match Alpha Mask size!");
    else if (!IMAGE_CODEC___ApplyAlphaMask(pFile, &info, t->data))
        Console.Print("ERROR in rAddAlphaMaskToTexture(): Unsupported file format!");
    else
    {
        bOk = true;
        // The flag tells RestoreFromFile to apply the mask again. The hash is taken again so the
        // masked picture still counts as its file's picture.
        t->bAlphaMask = true;
        t->uiFilePixelsHash = PixelsHash(t);
    }
    if (!bOk)
        Console.Printf("file: %s", szMask);
    rMEMORY_SYSTEM___delete(&pFile);
    return bOk;
}

// ---------------------------------------------------------------- upload

bool DIRECT3D_CreateTexture(strTexture* t)
{
    // Only allocates the device texture; pixels reach it through DIRECT3D_UpdateTexture. A second
    // creation is refused so an existing device texture is never replaced.
    if (!t)
        return false;
    if (t->pDirect3D)
    {
        LogTextureBlock("INTERNAL ERROR in DIRECT3D_CreateTexture(): pDirect3D texture is already created!", t);
        return false;
    }
    t->pDirect3D = RENDER___CreateTexture(t->iWidth, t->iHeight);
    if (!t->pDirect3D)
    {
        Console.Print("ERROR in DIRECT3D_CreateTexture(): Texture creation failed...");
        return false;
    }
    return true;
}

// A picture that is not its file's (painted, or changed after loading) exists nowhere else.
static bool IsItsFilesPicture(const strTexture* t)
{
    // Hashes the whole picture on every call.
    return t->bFromFile && PixelsHash(t) == t->uiFilePixelsHash;
}

bool DIRECT3D_UpdateTexture(strTexture* t)
{
    if (!t || !t->pDirect3D || !t->data)
        return false;
    // The last argument is true when the pixels cannot be read again from the texture's file.
    if (!RENDER___UpdateTexture(t->pDirect3D, t->data, !IsItsFilesPicture(t)))
    {
        Console.Print("ERROR in DIRECT3D_UpdateTexture(): LockRect() failed...");
        return false;
    }
    return true;
}

// Keeps the system pixels; only the device texture is released and the pointer cleared.
bool DIRECT3D_DestroyTexture(strTexture* t)
{
    if (!t)
        return false;
    RENDER___DestroyTexture(t->pDirect3D);
    t->pDirect3D = nullptr;
    return true;
}

// Creates the device texture only if it does not exist yet, so repeated calls are harmless.
bool rCreateInVideoMemory(strTexture* t)
{
    if (!t)
        return false;
    return t->pDirect3D ? true : DIRECT3D_CreateTexture(t);
}

bool rCopyFromSystemMemoryToVideoMemory(strTexture* t)
{
    return DIRECT3D_UpdateTexture(t);
}

// Once freed, the texture can be restored after a device loss only from its file, because IsLost
// needs data to be gone.
void rFreeDataInSystemMemory(strTexture* t)
{
    if (t && t->data)
        rMEMORY_SYSTEM___delete(&t->data);
}

// Lost means a device texture exists, no system copy is kept, and RENDER___NeedsPixels reports
// true.
static bool IsLost(const strTexture* t)
{
    return t && t->pDirect3D && !t->data && RENDER___NeedsPixels(t->pDirect3D);
}

// Reads the texture's file again (through the lookup) into its device texture.
static bool RestoreFromFile(strTexture* t)
{
    // Checking the size first lets an unavailable file fail quietly, without rLoadTexture's error
    // reports.
    if (Oblicz_Wielkosc_Pliku(t->szName) < 1)
        return false;
    // The fresh copy briefly takes a registry slot of its own and is destroyed below whether or
    // not the restore succeeded.
    strTexture* pFresh = rLoadTexture(t->szName);
    // Each condition runs only if the previous ones held: a size change stops the restore before
    // the mask is applied, and a failed mask stops it before the upload. The flag is false because
    // these pixels are the file's.
    bool bOk = pFresh && pFresh->iWidth == t->iWidth && pFresh->iHeight == t->iHeight &&
               (!t->bAlphaMask || rAddAlphaMaskToTextureBMP(pFresh)) &&
               RENDER___UpdateTexture(t->pDirect3D, pFresh->data, false);
    rDestroyTexture(&pFresh);
    return bOk;
}

// A pack counts as resident while any named element in the file system came from it.
static bool IsPackResident(const char* szPack)
{
    for (const strFileSystemElement& e : FileSystem_Elements)
        if (e.szName[0] && strcmp(e.szPackName, szPack) == 0)
            return true;
    return false;
}

// Reads a pack that was let go of once more, for every lost texture that came from it.
static void RestoreFromPack(const char* szPack)
{
    if (IsPackResident(szPack))
        return; // the file is gone from a pack still in use: nothing safe to reload
    // szPack may point into one of the textures' own fields, so a local copy is used to load,
    // compare and free the pack.
    char szName[TEXTURE_PACK_NAME_SIZE];
    snprintf(szName, sizeof(szName), "%s", szPack); // the textures' own copies are compared below
    rFileSystem___LoadResourcesFromPackFile(szName);
    for (int i = 0; i < g_iNumTextures; i++)
        if (IsLost(g_Textures[i]) && strcmp(g_Textures[i]->szPack, szName) == 0)
            RestoreFromFile(g_Textures[i]);
    rFileSystem___FreeAllResourcesFromPackFile(szName);
}

// Device losses already handled, so each new loss triggers restoring only once.
static int g_iDeviceLossesSeen = 0;

// Restoring runs in three passes. The first reloads each lost texture through the normal lookup.
// The second reloads the pack of any texture still lost, which restores every texture of that pack
// at once, so later textures of the same pack are no longer lost and skip. The third reports
// whatever is left, such as painted textures that have no file. The loss count is stored first, so
// failures are not retried until the next loss.
void rRestoreLostTextures()
{
    if (RENDER___DeviceLosses() == g_iDeviceLossesSeen || !RENDER___IsReady())
        return;
    g_iDeviceLossesSeen = RENDER___DeviceLosses();
    for (int i = 0; i < g_iNumTextures; i++)
        if (IsLost(g_Textures[i]) && g_Textures[i]->bFromFile)
            RestoreFromFile(g_Textures[i]);
    for (int i = 0; i < g_iNumTextures; i++)
        if (IsLost(g_Textures[i]) && g_Textures[i]->bFromFile && g_Textures[i]->szPack[0])
            RestoreFromPack(g_Textures[i]->szPack);
    for (int i = 0; i < g_iNumTextures; i++)
        if (IsLost(g_Textures[i]))
            LogTextureBlock("ERROR in rRestoreLostTextures(): the picture could not be made again...", g_Textures[i]);
}

// Uploads the system pixels and then frees them. A second call does nothing, because data is null
// after the first.
void rUpdateTexture(strTexture* t)
{
    if (!t)
        return;
    if (!t->data)
        return; // nothing new to show; the device texture keeps its picture
    rCreateInVideoMemory(t);
    rCopyFromSystemMemoryToVideoMemory(t);
    rFreeDataInSystemMemory(t);
}

// ---------------------------------------------------------------- render order

void rSetRenderOrderIndex(strTexture* t, int iIndex)
{
    // A negative index is ignored. The new order takes effect at the next
    // rUpdateRenderOrderOfAllTextures.
    if (t && iIndex >= 0)
        t->render_order_index = iIndex;
}

// Puts the texture above every registered texture and above its own index: with indices 3 and 7 it
// becomes 8.
void rBringTextureToTop(strTexture* t)
{
    if (!t)
        return;
    int iHighest = HighestRenderOrderIndex();
    if (t->render_order_index > iHighest)
        iHighest = t->render_order_index;
    t->render_order_index = iHighest + 1;
}

// A different count, a different pointer in any slot, or a changed index forces a rebuild.
static bool RenderOrderChanged()
{
    if (g_iSortedCount != g_iNumTextures)
        return true;
    for (int i = 0; i < g_iNumTextures; i++)
        if (g_SortedTextures[i] != g_Textures[i] ||
            (g_Textures[i] && g_Textures[i]->render_order_index != g_SortedIndexes[i]))
            return true;
    return false;
}

// The snapshot, the bSorted flags and the list of filled slots are written in one pass, then the
// slots are sorted. With slots 0, 1 and 2 at indices 5, 2 and 5, the order is 1, 0, 2.
void rUpdateRenderOrderOfAllTextures()
{
    if (!RenderOrderChanged())
        return;
    int p = 0;
    for (int i = 0; i < g_iNumTextures; i++)
    {
        g_SortedTextures[i] = g_Textures[i];
        if (!g_Textures[i])
            continue;
        g_SortedIndexes[i] = g_Textures[i]->render_order_index;
        g_Textures[i]->bSorted = true;
        g_TexturesRenderOrder[p++] = i;
    }
    g_iSortedCount = g_iNumTextures;
    // Ascending index, ties by ascending slot.
    std::sort(g_TexturesRenderOrder, g_TexturesRenderOrder + p, [](int a, int b) {
        const int ia = g_Textures[a]->render_order_index, ib = g_Textures[b]->render_order_index;
        return ia != ib ? ia < ib : a < b;
    });
    // When every slot is filled there is no terminator, and readers rely on stopping at
    // MAX_TEXTURES.
    if (p < MAX_TEXTURES)
        g_TexturesRenderOrder[p] = -1; // readers stop here, whatever a larger frame left behind
}

namespace {
// The one texture with the key's name and render order (of the key's size when bSameSize);
// *pnMatches counts every match.
strTexture* FindTextureByKey(const strFindTextureParams* pKey, bool bSameSize, int* pnMatches)
{
    // Names are compared case-insensitively. The returned texture is the match in the lowest slot.
    strTexture* pFound = nullptr;
    *pnMatches = 0;
    for (int i = 0; i < g_iNumTextures; i++)
    {
        strTexture* t = g_Textures[i];
        if (!t || rStricmp(t->szName, pKey->name) != 0 || t->render_order_index != pKey->render_order_index)
            continue;
        if (bSameSize && (t->iWidth != pKey->width || t->iHeight != pKey->height))
            continue;
        if (!pFound)
            pFound = t;
        (*pnMatches)++;
    }
    return pFound;
}
} // namespace

// An exact size match is tried first, then any size. When the first pass finds nothing, the count
// comes from the second pass. More than one match returns null: two textures named "font.bmp" with
// the same order, neither of the key's size, are both found by the second pass and give null.
strTexture* rFindTextureParams(const strFindTextureParams* pKey)
{
    if (!pKey)
        return nullptr;
    int nMatches = 0;
    strTexture* pFound = FindTextureByKey(pKey, true, &nMatches);
    // A key stored by an earlier version may name a picture this version makes at another size
    // (a trimmed spot, say): the one texture of that name and order is still the one meant.
    if (!pFound)
        pFound = FindTextureByKey(pKey, false, &nMatches);
    if (nMatches > 1)
    {
        Console.Print(" ");
        Console.Print("INTERNAL ERROR in rFindTextureParams(): more than one texture found!");
        Console.Print(pKey->name);
        Console.Print(" ");
        return nullptr;
    }
    if (!pFound)
    {
        Console.Print(" ");
        Console.Print("INTERNAL ERROR in rFindTextureParams(): texture not found!");
        Console.Print(pKey->name);
        Console.Print(" ");
    }
    return pFound;
}

// ---------------------------------------------------------------- saving

static bool WriteBytesToFile(const char* szPath, const unsigned char* p, int iSize)
{
    // fclose is checked too, since buffered bytes are only written when the file is closed.
    FILE* f = fopen(szPath, "wb");
    if (!f)
        return false;
    bool bOk = fwrite(p, 1, (size_t)iSize, f) == (size_t)iSize;
    return (fclose(f) == 0) && bOk;
}

// Saving needs the system pixels, so a texture whose data rUpdateTexture freed cannot be saved.
static bool CanSave(const strTexture* t, const char* szPath)
{
    return t && t->data && szPath;
}

bool rSaveTextureBMP(const strTexture* t, const char* szPath)
{
    if (!CanSave(t, szPath))
        return false;
    // A codec size of 0 or less means no buffer is made and the save returns false.
    int iSize = IMAGE_CODEC___BMP24Size(t->iWidth, t->iHeight);
    unsigned char* p = iSize > 0 ? static_cast<unsigned char*>(rMEMORY_SYSTEM___new(iSize, "SaveTextureBMP")) : nullptr;
    bool bOk = p && IMAGE_CODEC___WriteBMP24(t->data, t->iWidth, t->iHeight, p, iSize) && WriteBytesToFile(szPath, p, iSize);
    rMEMORY_SYSTEM___delete(&p);
    return bOk;
}

bool rSaveTextureAlphaChannelBMP(const strTexture* t, const char* szPath)
{
    if (!CanSave(t, szPath))
        return false;
    int iSize = IMAGE_CODEC___AlphaBMPSize(t->iWidth, t->iHeight);
    unsigned char* p = iSize > 0 ? static_cast<unsigned char*>(rMEMORY_SYSTEM___new(iSize, "SaveTextureAlphaBMP")) : nullptr;
    bool bOk = p && IMAGE_CODEC___WriteAlphaBMP(t->data, t->iWidth, t->iHeight, false, p, iSize) &&
               WriteBytesToFile(szPath, p, iSize);
    rMEMORY_SYSTEM___delete(&p);
    return bOk;
}

// Uncompressed true-colour TGA: 18-byte header, rows bottom-up, B G R A.
bool rSaveTextureTGA(const strTexture* t, const char* szPath)
{
    if (!CanSave(t, szPath))
        return false;
    const int TGA_HEADER_SIZE = 18;
    unsigned char header[TGA_HEADER_SIZE] = {0};
    header[2] = 2; // uncompressed true colour
    // Sides are stored little-endian, and only their low 16 bits are kept.
    header[12] = (unsigned char)t->iWidth;
    header[13] = (unsigned char)(t->iWidth >> 8);
    header[14] = (unsigned char)t->iHeight;
    header[15] = (unsigned char)(t->iHeight >> 8);
    header[16] = 32;
    header[17] = 8; // eight alpha bits, origin bottom left
    FILE* f = fopen(szPath, "wb");
    if (!f)
        return false;
    bool bOk = fwrite(header, 1, TGA_HEADER_SIZE, f) == TGA_HEADER_SIZE;
    // Rows are written last to first because of the bottom-left origin. A 0xAARRGGBB pixel written
    // low byte first gives B, G, R, A. Writing stops at the first failed write.
    for (int y = t->iHeight - 1; y >= 0 && bOk; y--)
        for (int x = 0; x < t->iWidth && bOk; x++)
        {
            uint32_t c = t->data[(int64_t)y * t->iWidth + x];
            unsigned char px[4] = {(unsigned char)c, (unsigned char)(c >> 8), (unsigned char)(c >> 16), (unsigned char)(c >> 24)};
            bOk = fwrite(px, 1, 4, f) == 4;
        }
    return (fclose(f) == 0) && bOk;
}

// ---------------------------------------------------------------- colour helpers and filters

static int Channel(uint32_t c, int iShift)
{
    return (int)((c >> iShift) & 0xFF);
}

static int ClampByte(int v)
{
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

// Each channel is clamped to 0-255, so rMakeColor(300, -5, 10, 10) has alpha 255 and red 0.
uint32_t rMakeColor(int a, int r, int g, int b)
{
    return ((uint32_t)ClampByte(a) << 24) | ((uint32_t)ClampByte(r) << 16) | ((uint32_t)ClampByte(g) << 8) | (uint32_t)ClampByte(b);
}

// Blends each channel, alpha included, from c1 at t 0 to c2 at t 1, truncating toward the first
// channel. With a 10, b 20 and t 0.55, the result is 10 + (int)5.5 = 15. The result stays between
// the two channels.
uint32_t rFadeColors(uint32_t c1, uint32_t c2, double t)
{
    t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    uint32_t out = 0;
    for (int iShift = 0; iShift < 32; iShift += 8)
    {
        int a = Channel(c1, iShift), b = Channel(c2, iShift);
        int v = a + (int)((b - a) * t);
        int lo = a < b ? a : b, hi = a < b ? b : a;
        v = v < lo ? lo : (v > hi ? hi : v);
        out |= (uint32_t)ClampByte(v) << iShift;
    }
    return out;
}

// The caller must check for null; no pixels are copied into the block.
static uint32_t* NewPixelBlock(const strTexture* t, const char* szLabel)
{
    return static_cast<uint32_t*>(rMEMORY_SYSTEM___new((int)((int64_t)t->iWidth * t->iHeight * 4), szLabel));
}

// The kernel is k by k with k = 6 × radius and sigma equal to the radius. Weights are divided by
// their in-bounds sum, so borders are not darkened. Alpha is kept. The cost grows with width ×
// height × k².
void rGaussianBlurTexture(strTexture* t, int iRadius, double dStrength)
{
    if (!t || !t->data)
        return;
    if (iRadius < 1)
        iRadius = 1;
    dStrength = dStrength < 0.0 ? 0.0 : (dStrength > 1.0 ? 1.0 : dStrength);
    const int k = 6 * iRadius;
    // The offsets are not centred: with radius 2, k is 12 and the offsets run from -6 to 5.
    const int iFrom = -(k / 2);
    const double dSigma = iRadius;
    double* GaussTable = static_cast<double*>(rMEMORY_SYSTEM___new(k * k * (int)sizeof(double), "blur_table"));
    uint32_t* pOut = NewPixelBlock(t, "blur_data");
    if (!GaussTable || !pOut)
    {
        rMEMORY_SYSTEM___delete(&GaussTable);
        rMEMORY_SYSTEM___delete(&pOut);
        return;
    }
    for (int j = 0; j < k; j++)
        for (int i = 0; i < k; i++)
        {
            double x = iFrom + i, y = iFrom + j;
            GaussTable[j * k + i] = exp(-(x * x + y * y) / (2 * dSigma * dSigma)) / (2 * M_PI * dSigma * dSigma);
        }
    const int w = t->iWidth, h = t->iHeight;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
        {
            double dSum[3] = {0, 0, 0}, dWeights = 0;
            for (int j = 0; j < k; j++)
            {
                int sy = y + iFrom + j;
                if (sy < 0 || sy >= h)
                    continue;
                for (int i = 0; i < k; i++)
                {
                    int sx = x + iFrom + i;
                    if (sx < 0 || sx >= w)
                        continue;
                    double wgt = GaussTable[j * k + i];
                    uint32_t c = t->data[sy * w + sx];
                    dSum[0] += Channel(c, 16) * wgt;
                    dSum[1] += Channel(c, 8) * wgt;
                    dSum[2] += Channel(c, 0) * wgt;
                    dWeights += wgt;
                }
            }
            uint32_t own = t->data[y * w + x];
            int rgb[3];
            const int shifts[3] = {16, 8, 0};
            for (int c = 0; c < 3; c++)
            {
                double dMean = dWeights > 0 ? dSum[c] / dWeights : Channel(own, shifts[c]);
                // A strength of 0 keeps the pixel and 1 takes the full mean; the blend is
                // truncated to an integer.
                rgb[c] = (int)(dMean * dStrength + Channel(own, shifts[c]) * (1.0 - dStrength));
            }
            pOut[y * w + x] = rMakeColor(Channel(own, 24), rgb[0], rgb[1], rgb[2]);
        }
    // Results go to a separate block, so every pixel reads unblurred neighbours; the block is
    // copied back only at the end.
    memcpy(t->data, pOut, (size_t)w * h * 4);
    rMEMORY_SYSTEM___delete(&pOut);
    rMEMORY_SYSTEM___delete(&GaussTable);
}

// Alpha is copied into a grey scratch texture, blurred there, and read back from its red channel;
// the colour channels are left untouched. The scratch texture takes a registry slot for the
// duration, and the call does nothing if no slot is free.
void rGaussianBlurOnlyAlphaMask(strTexture* t, int iRadius, double dStrength)
{
    if (!t || !t->data)
        return;
    strTexture* pScratch = rCreateBlankTexture(t->iWidth, t->iHeight);
    if (!pScratch)
        return;
    int64_t n = (int64_t)t->iWidth * t->iHeight;
    for (int64_t i = 0; i < n; i++)
    {
        int a = Channel(t->data[i], 24);
        pScratch->data[i] = rMakeColor(255, a, a, a);
    }
    rGaussianBlurTexture(pScratch, iRadius, dStrength);
    for (int64_t i = 0; i < n; i++)
        t->data[i] = (t->data[i] & 0x00FFFFFFu) | ((uint32_t)Channel(pScratch->data[i], 16) << 24);
    rDestroyTexture(&pScratch);
}

// The shape is every pixel with alpha of at least 1. Shape pixels become cEdge or cInside. Pixels
// outside the shape but touching it, diagonals included, become cOutline. Everything else becomes
// cBackground with alpha 0.
void rAddEdgesToTexture(strTexture* t, uint32_t cInside, uint32_t cEdge, uint32_t cOutline, uint32_t cBackground)
{
    if (!t || !t->data)
        return;
    const int w = t->iWidth, h = t->iHeight;
    uint32_t* pBold = NewPixelBlock(t, "bold_data");
    unsigned char* pEdges = static_cast<unsigned char*>(rMEMORY_SYSTEM___new(w * h, "edges_data"));
    if (!pBold || !pEdges)
    {
        rMEMORY_SYSTEM___delete(&pBold);
        rMEMORY_SYSTEM___delete(&pEdges);
        return;
    }
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
        {
            int sum[4] = {0, 0, 0, 0};
            uint32_t own = t->data[y * w + x];
            bool bAllEqual = true;
            for (int dy = -1; dy <= 1; dy++)
                for (int dx = -1; dx <= 1; dx++)
                {
                    int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= w || sy >= h)
                        continue;
                    uint32_t c = t->data[sy * w + sx];
                    for (int ch = 0; ch < 4; ch++)
                        sum[ch] += Channel(c, 24 - 8 * ch);
                    // Only RGB is compared, so a shape pixel beside a transparent pixel of the
                    // same colour is not an edge.
                    if ((c & 0x00FFFFFFu) != (own & 0x00FFFFFFu))
                        bAllEqual = false;
                }
            // Sums of up to nine channel values are clamped to 255, so one neighbour with alpha of
            // at least 1 gives this pixel an alpha of at least 1.
            pBold[y * w + x] = rMakeColor(sum[0], sum[1], sum[2], sum[3]);
            pEdges[y * w + x] = (Channel(own, 24) >= 1 && !bAllEqual) ? 1 : 0;
        }
    for (int i = 0; i < w * h; i++)
    {
        bool bInShape = Channel(t->data[i], 24) >= 1;
        if (bInShape)
            t->data[i] = pEdges[i] ? cEdge : cInside;
        else if (Channel(pBold[i], 24) >= 1)
            t->data[i] = cOutline;
        else
            t->data[i] = cBackground & 0x00FFFFFFu;
    }
    rMEMORY_SYSTEM___delete(&pBold);
    rMEMORY_SYSTEM___delete(&pEdges);
}

// ---------------------------------------------------------------- reports

void rPrintTexturesRaport()
{
    // Scans every slot rather than stopping at the texture count.
    for (int i = 0; i < MAX_TEXTURES; i++)
    {
        const strTexture* t = g_Textures[i];
        if (!t)
            continue;
        Console.Print(" ");
        Console.Printf("texture: %d", i);
        Console.Printf("texture internal idx (should be the same like above number): %d", t->idx);
        if (t->idx != i)
            Console.Print("### INTERNAL ERROR: idx mismatch!");
        Console.Printf("name: %s", t->szName);
        Console.Printf("width: %d , height: %d", t->iWidth, t->iHeight);
        Console.Printf("Additive: %d", t->bAdditive ? 1 : 0);
        Console.Printf("render_order_index: %d", t->render_order_index);
        Console.Print(" ");
    }
}

// Counts 4 bytes per pixel for each texture that has a device texture. The total is capped at the
// largest int, and the peak is kept across calls.
void rCheckAndPrintUsageOfVideoMemory()
{
    int64_t iTotal = 0;
    for (int i = 0; i < g_iNumTextures; i++)
        if (g_Textures[i] && g_Textures[i]->pDirect3D)
            iTotal += (int64_t)g_Textures[i]->iWidth * g_Textures[i]->iHeight * 4;
    int iActual = iTotal > 0x7FFFFFFF ? 0x7FFFFFFF : (int)iTotal;
    if (iActual > TexturesHighestVideoMemoryUsage)
        TexturesHighestVideoMemoryUsage = iActual;
    Console.Print(" ");
    Console.Print("oXXXo");
    Console.Printf("oXXXo TEXTURES_RAPORT: Actual Video Memory Peak: %d", iActual);
    Console.Printf("oXXXo TEXTURES_RAPORT: Highest Video Memory Peak: %d", TexturesHighestVideoMemoryUsage);
    Console.Print("oXXXo");
    Console.Print(" ");
}
