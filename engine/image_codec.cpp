// Picture file formats in memory: BMP and alpha-mask parsing and writing, JPEG through libjpeg.
#include "engine/image_codec.h"

#include "engine/console.h"
#include "engine/memory_system.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <jpeglib.h>

// The 14-byte file header ("BM", file size, pixel offset) and the 40-byte info header that follows
// it; together 54 bytes come before any palette.
static const int BMP_FILE_HEADER_SIZE = 14;
static const int BMP_INFO_HEADER_SIZE = 40;
// An 8-bit file carries at most this many 4-byte palette entries, so the alpha writer's palette
// always takes 1024 bytes.
static const int BMP_PALETTE_ENTRIES = 256;
static const int BMP_24_PIXELS_PER_METRE = 2834;

void strImage::Init()
{
    iWidth = 0;
    iHeight = 0;
    pixels = nullptr;
}

void strBmpInfo::Init()
{
    iWidth = 0;
    iHeight = 0;
    iBytesPerPixel = 0;
    iRowSize = 0;
    iPixelOffset = 0;
    iPaletteOffset = 0;
    iPaletteCount = 0;
}

// Little-endian reads and writes, the order BMP stores its fields in, whatever the machine's own
// byte order.
static uint32_t ReadU32(const unsigned char* p)
{
    return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
}

static int ReadU16(const unsigned char* p)
{
    return p[0] | (p[1] << 8);
}

static void WriteU32(unsigned char* p, uint32_t v)
{
    p[0] = (unsigned char)v;
    p[1] = (unsigned char)(v >> 8);
    p[2] = (unsigned char)(v >> 16);
    p[3] = (unsigned char)(v >> 24);
}

static void WriteU16(unsigned char* p, int v)
{
    p[0] = (unsigned char)v;
    p[1] = (unsigned char)(v >> 8);
}

// Stored rows are padded up to a multiple of 4 bytes: width 5 at 3 bytes a pixel is 15 bytes, and
// (15 + 3) & ~3 gives 16; width 800 at 3 bytes gives 2400 unchanged.
static int RowSize(int iWidth, int iBytesPerPixel)
{
    return (iWidth * iBytesPerPixel + 3) & ~3;
}

// Takes 64-bit values so a side read from a header, and the product of two sides, are checked
// without int overflow; zero and negative sides fail.
static bool IsSideValid(int64_t v)
{
    return v >= 1 && v <= IMAGE_MAX_SIDE;
}

static bool IsSizeValid(int64_t iWidth, int64_t iHeight)
{
    return IsSideValid(iWidth) && IsSideValid(iHeight) && iWidth * iHeight <= IMAGE_MAX_PIXELS;
}

// pInfo is written only when every check passes and is left as it was on false. The decoders below
// rely on these checks and do no bounds checks of their own.
bool IMAGE_CODEC___ReadBMPInfo(const unsigned char* pFile, int iFileSize, strBmpInfo* pInfo)
{
    if (!pFile || !pInfo || iFileSize < BMP_FILE_HEADER_SIZE + BMP_INFO_HEADER_SIZE)
        return false;
    if (pFile[0] != 'B' || pFile[1] != 'M')
        return false;
    // Info header fields sit at fixed offsets from its start: size at 0, width at 4, height at 8,
    // bit count at 14, compression at 16, colours used at 32.
    const unsigned char* h = pFile + BMP_FILE_HEADER_SIZE;
    int iHeaderSize = ReadU16(h);
    // Read as signed, so a top-down BMP (negative height) fails the side check and is rejected
    // rather than read upside down.
    int64_t iWidth = (int32_t)ReadU32(h + 4);
    int64_t iHeight = (int32_t)ReadU32(h + 8);
    int iBits = ReadU16(h + 14);
    uint32_t uiCompression = ReadU32(h + 16);
    // A longer header is accepted as long as it fits in the file; the palette then starts right
    // after it.
    if (iHeaderSize < BMP_INFO_HEADER_SIZE || BMP_FILE_HEADER_SIZE + iHeaderSize > iFileSize)
        return false;
    if (!IsSizeValid(iWidth, iHeight) || uiCompression != 0)
        return false;
    if (iBits != 8 && iBits != 24 && iBits != 32)
        return false;

    strBmpInfo info;
    info.Init();
    info.iWidth = (int)iWidth;
    info.iHeight = (int)iHeight;
    // 8, 24 and 32 bits give 1, 3 and 4 bytes a pixel.
    info.iBytesPerPixel = iBits / 8;
    info.iRowSize = RowSize(info.iWidth, info.iBytesPerPixel);
    // The pixel offset (file header byte 10) may not point into the headers, and the whole padded
    // block of rows from there must lie inside the file, which is what lets the decoders read rows
    // unchecked.
    uint32_t uiOffset = ReadU32(pFile + 10);
    int64_t iPixelBytes = (int64_t)info.iRowSize * info.iHeight;
    if (uiOffset < (uint32_t)(BMP_FILE_HEADER_SIZE + iHeaderSize) || (int64_t)uiOffset + iPixelBytes > iFileSize)
        return false;
    info.iPixelOffset = (int)uiOffset;
    info.iPaletteOffset = BMP_FILE_HEADER_SIZE + iHeaderSize;
    if (info.iBytesPerPixel == 1)
    {
        // Entries that fit between the headers and the pixels, at most 256 and at most the count
        // the header declares.
        int iRoom = (info.iPixelOffset - info.iPaletteOffset) / 4;
        uint32_t uiDeclared = ReadU32(h + 32);
        int iCount = iRoom < BMP_PALETTE_ENTRIES ? iRoom : BMP_PALETTE_ENTRIES;
        // Example: pixels at 1078 after a 54-byte header leave (1078 - 54) / 4 = 256 entries; a
        // declared count of 16 cuts this to 16, while a declared 0 keeps all 256.
        if (uiDeclared > 0 && uiDeclared < (uint32_t)iCount)
            iCount = (int)uiDeclared;
        // An 8-bit file with no room for a single entry is rejected, so 8-bit decoding always has
        // a palette to index.
        if (iCount < 1)
            return false;
        info.iPaletteCount = iCount;
    }
    *pInfo = info;
    return true;
}

// Calls fn(x, y, pStoredPixel) for each pixel, y counted from the top of the picture.
template <typename Fn> static bool ForEachStoredPixel(const unsigned char* pFile, const strBmpInfo* pInfo, Fn fn)
{
    // BMP stores rows bottom-up: stored row r is picture row height - 1 - r, so with height 600
    // stored row 0 becomes y = 599. The walk stops at the first pixel fn rejects and returns
    // false.
    for (int r = 0; r < pInfo->iHeight; r++)
    {
        const unsigned char* pRow = pFile + pInfo->iPixelOffset + (int64_t)r * pInfo->iRowSize;
        int y = pInfo->iHeight - 1 - r;
        for (int x = 0; x < pInfo->iWidth; x++)
            if (!fn(x, y, pRow + x * pInfo->iBytesPerPixel))
                return false;
    }
    return true;
}

static uint32_t OpaqueFromBGR(const unsigned char* p)
{
    // Stored bytes are blue, green, red and become 0xFFRRGGBB. The fourth byte of a 32-bit pixel
    // is never read, so alpha is always 255.
    return 0xFF000000u | ((uint32_t)p[2] << 16) | ((uint32_t)p[1] << 8) | p[0];
}

bool IMAGE_CODEC___DecodeBMPPixels(const unsigned char* pFile, const strBmpInfo* pInfo, uint32_t* pOut)
{
    if (!pFile || !pInfo || !pOut)
        return false;
    const unsigned char* pPalette = pFile + pInfo->iPaletteOffset;
    int iWidth = pInfo->iWidth;
    return ForEachStoredPixel(pFile, pInfo, [&](int x, int y, const unsigned char* p) {
        const unsigned char* pBGR = p;
        // An 8-bit pixel is a palette index, and a palette entry is also blue, green, red (plus an
        // unused byte), so it goes through the same conversion.
        if (pInfo->iBytesPerPixel == 1)
        {
            // An index at or past the palette count ends the decode with false; pixels before it
            // are already written to pOut.
            if (*p >= pInfo->iPaletteCount)
                return false;
            pBGR = pPalette + 4 * (*p);
        }
        pOut[(int64_t)y * iWidth + x] = OpaqueFromBGR(pBGR);
        return true;
    });
}

bool IMAGE_CODEC___DecodeBMP(const unsigned char* pFile, int iFileSize, strImage* pImage)
{
    strBmpInfo info;
    if (!pImage || !IMAGE_CODEC___ReadBMPInfo(pFile, iFileSize, &info))
        return false;
    // At the limits (16M pixels) this is 64 MB, so the int passed to the allocator always fits.
    int64_t iBytes = (int64_t)info.iWidth * info.iHeight * 4;
    if (iBytes > 0x7FFFFFFF)
        return false;
    uint32_t* p = static_cast<uint32_t*>(rMEMORY_SYSTEM___new((int)iBytes, "image_pixels"));
    if (!p)
        return false;
    // On a bad palette index the new block is freed and pImage is left untouched; pImage is
    // written only once every pixel decoded.
    if (!IMAGE_CODEC___DecodeBMPPixels(pFile, &info, p))
    {
        rMEMORY_SYSTEM___delete(&p);
        return false;
    }
    pImage->iWidth = info.iWidth;
    pImage->iHeight = info.iHeight;
    pImage->pixels = p;
    return true;
}

static uint32_t AlphaFromMaskRed(unsigned char a)
{
    if (a > 0 && a < 255)
        a++;
    return a;
}

// Calls fn(y, pStoredRow) for each row, y counted from the top of the picture.
template <typename Fn> static bool ForEachStoredRow(const unsigned char* pFile, const strBmpInfo* pInfo, Fn fn)
{
    for (int r = 0; r < pInfo->iHeight; r++)
        if (!fn(pInfo->iHeight - 1 - r, pFile + pInfo->iPixelOffset + (int64_t)r * pInfo->iRowSize))
            return false;
    return true;
}

bool IMAGE_CODEC___ApplyAlphaMask(const unsigned char* pFile, const strBmpInfo* pInfo, uint32_t* pPixels)
{
    // pPixels must already hold a picture of the mask's width and height, since rows are addressed
    // with the mask's width alone.
    if (!pFile || !pInfo || !pPixels || pInfo->iBytesPerPixel != 1)
        return false;
    const int iWidth = pInfo->iWidth;
    // Check every index first so a bad mask leaves the picture untouched.
    bool bIndexesValid = ForEachStoredRow(pFile, pInfo, [&](int, const unsigned char* pRow) {
        // Only the highest index of each row needs comparing: if it lies inside the palette, so
        // does every other index in the row.
        unsigned char ucHighest = 0;
        for (int x = 0; x < iWidth; x++)
            ucHighest = pRow[x] > ucHighest ? pRow[x] : ucHighest;
        return ucHighest < pInfo->iPaletteCount;
    });
    if (!bIndexesValid)
        return false;
    // Each index's alpha (its palette entry's red) already in place in a pixel.
    const unsigned char* pPalette = pFile + pInfo->iPaletteOffset;
    // Only the first iPaletteCount entries are filled; the check above ensures no pixel indexes
    // past them.
    uint32_t alphaOf[BMP_PALETTE_ENTRIES];
    for (int i = 0; i < pInfo->iPaletteCount; i++)
        alphaOf[i] = AlphaFromMaskRed(pPalette[4 * i + 2]) << 24;
    return ForEachStoredRow(pFile, pInfo, [&](int y, const unsigned char* pRow) {
        uint32_t* pDst = pPixels + (int64_t)y * iWidth;
        for (int x = 0; x < iWidth; x++)
            pDst[x] = (pDst[x] & 0x00FFFFFFu) | alphaOf[pRow[x]];
        return true;
    });
}

// ---------------------------------------------------------------- writers

static bool AreWriterArgsValid(const uint32_t* pPixels, int iWidth, int iHeight, unsigned char* pOut)
{
    // Writers accept sides of 1..IMAGE_MAX_SIDE; the pixel-count limit is not applied to them.
    return pPixels && pOut && IsSideValid(iWidth) && IsSideValid(iHeight);
}

int IMAGE_CODEC___BMP24Size(int iWidth, int iHeight)
{
    if (!IsSideValid(iWidth) || !IsSideValid(iHeight))
        return 0;
    // Example: 800 x 600 gives 2400-byte rows and 54 + 2400 * 600 = 1,440,054 bytes. Zero means
    // the sides are invalid or the size does not fit in an int.
    int64_t iSize = BMP_FILE_HEADER_SIZE + BMP_INFO_HEADER_SIZE + (int64_t)RowSize(iWidth, 3) * iHeight;
    return iSize > 0x7FFFFFFF ? 0 : (int)iSize;
}

int IMAGE_CODEC___AlphaBMPSize(int iWidth, int iHeight)
{
    if (!IsSideValid(iWidth) || !IsSideValid(iHeight))
        return 0;
    // The 8-bit file adds the full 1024-byte palette: 800 x 600 gives 54 + 1024 + 800 * 600 =
    // 481,078 bytes.
    int64_t iSize = BMP_FILE_HEADER_SIZE + BMP_INFO_HEADER_SIZE + 4 * BMP_PALETTE_ENTRIES + (int64_t)RowSize(iWidth, 1) * iHeight;
    return iSize > 0x7FFFFFFF ? 0 : (int)iSize;
}

static void WriteBMPHeaders(unsigned char* pOut, int iWidth, int iHeight, int iBits, int iPixelOffset, int iImageSize,
                            int iPixelsPerMetre, int iColoursUsed)
{
    // Everything up to the pixels is zeroed first, so fields not set here (compression, important
    // colours, each palette entry's fourth byte) are 0. Height is written positive, meaning rows
    // are stored bottom-up.
    memset(pOut, 0, (size_t)iPixelOffset);
    pOut[0] = 'B';
    pOut[1] = 'M';
    WriteU32(pOut + 2, (uint32_t)(iPixelOffset + iImageSize));
    WriteU32(pOut + 10, (uint32_t)iPixelOffset);
    unsigned char* h = pOut + BMP_FILE_HEADER_SIZE;
    WriteU32(h, BMP_INFO_HEADER_SIZE);
    WriteU32(h + 4, (uint32_t)iWidth);
    WriteU32(h + 8, (uint32_t)iHeight);
    WriteU16(h + 12, 1);
    WriteU16(h + 14, iBits);
    WriteU32(h + 20, (uint32_t)iImageSize);
    WriteU32(h + 24, (uint32_t)iPixelsPerMetre);
    WriteU32(h + 28, (uint32_t)iPixelsPerMetre);
    WriteU32(h + 32, (uint32_t)iColoursUsed);
}

bool IMAGE_CODEC___WriteBMP24(const uint32_t* pPixels, int iWidth, int iHeight, unsigned char* pOut, int iOutSize)
{
    int iSize = IMAGE_CODEC___BMP24Size(iWidth, iHeight);
    if (!AreWriterArgsValid(pPixels, iWidth, iHeight, pOut) || iSize == 0 || iOutSize < iSize)
        return false;
    int iRowSize = RowSize(iWidth, 3);
    int iPixelOffset = BMP_FILE_HEADER_SIZE + BMP_INFO_HEADER_SIZE;
    WriteBMPHeaders(pOut, iWidth, iHeight, 24, iPixelOffset, iRowSize * iHeight, BMP_24_PIXELS_PER_METRE, 0);
    for (int r = 0; r < iHeight; r++)
    {
        unsigned char* pRow = pOut + iPixelOffset + (int64_t)r * iRowSize;
        // Stored row r takes picture row height - 1 - r, the reverse of how the readers map rows.
        const uint32_t* pSrc = pPixels + (int64_t)(iHeight - 1 - r) * iWidth;
        // Clearing the row first zeroes its padding bytes past 3 * width.
        memset(pRow, 0, (size_t)iRowSize);
        for (int x = 0; x < iWidth; x++)
        {
            // The low byte of 0xAARRGGBB is blue, so blue, green, red land in BMP order and alpha
            // is dropped.
            pRow[3 * x] = (unsigned char)pSrc[x];
            pRow[3 * x + 1] = (unsigned char)(pSrc[x] >> 8);
            pRow[3 * x + 2] = (unsigned char)(pSrc[x] >> 16);
        }
    }
    return true;
}

static unsigned char StoredMaskValue(uint32_t uiAlpha, bool bForMaskLoader)
{
    // Undoes AlphaFromMaskRed: alpha 255 is stored as 254 and 200 as 199, which read back as 255
    // and 200. Alpha 0 and 1 are stored unchanged.
    if (bForMaskLoader && uiAlpha >= 2)
        return (unsigned char)(uiAlpha - 1);
    return (unsigned char)uiAlpha;
}

bool IMAGE_CODEC___WriteAlphaBMP(const uint32_t* pPixels, int iWidth, int iHeight, bool bForMaskLoader,
                                 unsigned char* pOut, int iOutSize)
{
    int iSize = IMAGE_CODEC___AlphaBMPSize(iWidth, iHeight);
    if (!AreWriterArgsValid(pPixels, iWidth, iHeight, pOut) || iSize == 0 || iOutSize < iSize)
        return false;
    int iRowSize = RowSize(iWidth, 1);
    int iPixelOffset = BMP_FILE_HEADER_SIZE + BMP_INFO_HEADER_SIZE + 4 * BMP_PALETTE_ENTRIES;
    WriteBMPHeaders(pOut, iWidth, iHeight, 8, iPixelOffset, iRowSize * iHeight, 0, BMP_PALETTE_ENTRIES);
    unsigned char* pPalette = pOut + BMP_FILE_HEADER_SIZE + BMP_INFO_HEADER_SIZE;
    // A grey ramp, index i being i in every colour, so a stored value's palette red equals the
    // value itself, which is what ApplyAlphaMask reads.
    for (int i = 0; i < BMP_PALETTE_ENTRIES; i++)
        pPalette[4 * i] = pPalette[4 * i + 1] = pPalette[4 * i + 2] = (unsigned char)i;
    for (int r = 0; r < iHeight; r++)
    {
        unsigned char* pRow = pOut + iPixelOffset + (int64_t)r * iRowSize;
        const uint32_t* pSrc = pPixels + (int64_t)(iHeight - 1 - r) * iWidth;
        memset(pRow, 0, (size_t)iRowSize);
        for (int x = 0; x < iWidth; x++)
            pRow[x] = StoredMaskValue(pSrc[x] >> 24, bForMaskLoader);
    }
    return true;
}

// ---------------------------------------------------------------- JPEG

// A fatal libjpeg error jumps back to the caller instead of exiting the program.
struct strJpegErrorManager
{
    // pub comes first so the jpeg_error_mgr pointer libjpeg passes to the handlers can be cast
    // back to the whole struct.
    jpeg_error_mgr pub;
    // Filled by setjmp in each caller before any libjpeg call that can fail.
    jmp_buf jump;
};

// libjpeg's own wording of its last message, after a line saying how serious it is.
static void LogJpegMessage(j_common_ptr cinfo, const char* szWhat)
{
    char szMessage[JMSG_LENGTH_MAX];
    cinfo->err->format_message(cinfo, szMessage);
    Console.Print(" ");
    Console.Print(szWhat);
    Console.Printf("libjpeg: %s", szMessage);
    Console.Print(" ");
}

static void JpegErrorExit(j_common_ptr cinfo)
{
    LogJpegMessage(cinfo, "ERROR in IMAGE_CODEC___JPEG(): the picture cannot be decoded");
    strJpegErrorManager* pErr = reinterpret_cast<strJpegErrorManager*>(cinfo->err);
    // Never returns: control resumes at the caller's setjmp with 1, where the libjpeg object is
    // destroyed.
    longjmp(pErr->jump, 1);
}

// Only warnings get here (libjpeg passes on the first of each picture): the picture still loads.
static void JpegWarning(j_common_ptr cinfo)
{
    LogJpegMessage(cinfo, "WARNING in IMAGE_CODEC___JPEG(): the picture is damaged, it shows what could be read");
}

static void SetUpJpegErrors(strJpegErrorManager* pErr)
{
    // Starts from libjpeg's standard handlers and replaces only the two that would end the program
    // or print outside the console.
    jpeg_std_error(&pErr->pub);
    pErr->pub.error_exit = JpegErrorExit;
    pErr->pub.output_message = JpegWarning;
}

bool IMAGE_CODEC___JPEGDimensions(const unsigned char* pFile, int iFileSize, int* piWidth, int* piHeight)
{
    if (!pFile || iFileSize < 1 || !piWidth || !piHeight)
        return false;
    jpeg_decompress_struct cinfo;
    strJpegErrorManager err;
    cinfo.err = &err.pub;
    SetUpJpegErrors(&err);
    // setjmp gives 0 on the first pass and returns again with 1 when JpegErrorExit jumps here, for
    // example on data that is not a JPEG.
    if (setjmp(err.jump))
    {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, pFile, (unsigned long)iFileSize);
    // Only the header is read; no pixel data is decoded or allocated.
    jpeg_read_header(&cinfo, TRUE);
    const JDIMENSION uiWidth = cinfo.image_width, uiHeight = cinfo.image_height;
    jpeg_destroy_decompress(&cinfo);
    *piWidth = (int)uiWidth;
    *piHeight = (int)uiHeight;
    // The size is written out even when over the limits, so the caller sees it; only the return
    // value says whether the picture may be decoded.
    if (IsSizeValid(uiWidth, uiHeight))
        return true;
    Console.Print(" ");
    Console.Print("ERROR in IMAGE_CODEC___JPEGDimensions(): the picture is larger than the game accepts");
    Console.Printf("%u x %u pixels", (unsigned)uiWidth, (unsigned)uiHeight);
    Console.Print(" ");
    return false;
}

bool IMAGE_CODEC___DecodeJPEGPixels(const unsigned char* pFile, int iFileSize, int iWidth, int iHeight, uint32_t* pOut)
{
    if (!pFile || iFileSize < 1 || !pOut)
        return false;
    jpeg_decompress_struct cinfo;
    strJpegErrorManager err;
    cinfo.err = &err.pub;
    SetUpJpegErrors(&err);
    if (setjmp(err.jump))
    {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, pFile, (unsigned long)iFileSize);
    jpeg_read_header(&cinfo, TRUE);
    // Nothing of picture size is allocated before the header is known to match the caller's.
    if (!IsSizeValid(iWidth, iHeight) || cinfo.image_width != (JDIMENSION)iWidth || cinfo.image_height != (JDIMENSION)iHeight)
    {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // libjpeg writes the game's pixels itself: blue, green, red and an opaque alpha byte are a
    // little-endian 0xAARRGGBB. Greyscale pictures come out the same way.
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "pixels are decoded as little-endian words");
    cinfo.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&cinfo);
    // Any other component count or size would not match pOut's rows, so nothing is written in that
    // case.
    bool bOk = cinfo.output_components == 4 && (int)cinfo.output_width == iWidth && (int)cinfo.output_height == iHeight;
    while (bOk && cinfo.output_scanline < cinfo.output_height)
    {
        // Each 4-byte-per-pixel scanline goes straight into its own row of pOut, top-down as the
        // game stores pictures.
        JSAMPROW row = reinterpret_cast<JSAMPROW>(pOut + (int64_t)cinfo.output_scanline * iWidth);
        // A call that yields no line ends the loop with false; finish is then skipped and only
        // destroy runs.
        bOk = jpeg_read_scanlines(&cinfo, &row, 1) == 1;
    }
    if (bOk)
        jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return bOk;
}

unsigned char* IMAGE_CODEC___EncodeJPEG(const strImage* pImage, int iQuality, int* piSize)
{
    // Zeroed first so every failure reports size 0.
    if (piSize)
        *piSize = 0;
    if (!pImage || !pImage->pixels || !piSize || !IsSideValid(pImage->iWidth) || !IsSideValid(pImage->iHeight))
        return nullptr;
    jpeg_compress_struct cinfo;
    strJpegErrorManager err;
    cinfo.err = &err.pub;
    SetUpJpegErrors(&err);
    // volatile because it is assigned after setjmp and read in the jump branch, where a
    // non-volatile local may hold a stale value.
    unsigned char* volatile pLine = nullptr;
    unsigned char* pMem = nullptr;
    unsigned long ulMemSize = 0;
    if (setjmp(err.jump))
    {
        // The jump branch frees whatever exists: the scanline (null before it is allocated), the
        // compressor and libjpeg's output buffer.
        unsigned char* p = pLine;
        rMEMORY_SYSTEM___delete(&p);
        jpeg_destroy_compress(&cinfo);
        free(pMem);
        return nullptr;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &pMem, &ulMemSize);
    cinfo.image_width = (JDIMENSION)pImage->iWidth;
    cinfo.image_height = (JDIMENSION)pImage->iHeight;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    // TRUE keeps the quantisation tables to baseline values.
    jpeg_set_quality(&cinfo, iQuality, TRUE);
    pLine = static_cast<unsigned char*>(rMEMORY_SYSTEM___new(pImage->iWidth * 3, "jpeg_scanline"));
    // An allocation failure reuses the jump branch's clean-up.
    if (!pLine)
        longjmp(err.jump, 1);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height)
    {
        const uint32_t* pSrc = pImage->pixels + (int64_t)cinfo.next_scanline * pImage->iWidth;
        for (int x = 0; x < pImage->iWidth; x++)
        {
            // 0xAARRGGBB is taken apart into red, green, blue bytes, the order JCS_RGB expects.
            pLine[3 * x] = (unsigned char)(pSrc[x] >> 16);
            pLine[3 * x + 1] = (unsigned char)(pSrc[x] >> 8);
            pLine[3 * x + 2] = (unsigned char)pSrc[x];
        }
        JSAMPROW row = pLine;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    unsigned char* p = pLine;
    rMEMORY_SYSTEM___delete(&p);
    jpeg_destroy_compress(&cinfo);

    // libjpeg's buffer is copied into a tracked block so the caller frees it with the engine's
    // allocator, and freed with free() either way; an empty or oversized result gives null and
    // size 0.
    unsigned char* pOut = nullptr;
    if (ulMemSize > 0 && ulMemSize <= 0x7FFFFFFF)
        pOut = static_cast<unsigned char*>(rMEMORY_SYSTEM___new((int)ulMemSize, "jpeg_out"));
    if (pOut)
    {
        memcpy(pOut, pMem, ulMemSize);
        *piSize = (int)ulMemSize;
    }
    free(pMem);
    return pOut;
}

void IMAGE_CODEC___FreeImage(strImage* pImage)
{
    if (!pImage)
        return;
    if (pImage->pixels)
        rMEMORY_SYSTEM___delete(&pImage->pixels);
    // Init clears the size and pointer, so a second call finds pixels null and only resets.
    pImage->Init();
}
