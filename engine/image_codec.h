// Picture file formats in memory, without any renderer: Windows BMP (8, 24, 32 bit) and the
// 8-bit "_alpha.bmp" masks, JPEG through libjpeg, and the writers the texture saver and the
// asset tools share. Pixels are 0xAARRGGBB, row 0 at the top.
#pragma once
#include <cstdint>

// The largest picture the game accepts: far above anything it draws, far below what a damaged
// header can claim. Checked from the header, before any pixel is allocated.
const int IMAGE_MAX_SIDE = 4096;
const int64_t IMAGE_MAX_PIXELS = 16 * 1024 * 1024;

// A decoded picture; pixels are a tracked allocation.
struct strImage
{
    int iWidth;
    int iHeight;
    uint32_t* pixels;
    void Init();
};

// What the BMP headers say, once checked against the file's size.
struct strBmpInfo
{
    int iWidth;
    int iHeight;
    int iBytesPerPixel; // 1, 3 or 4
    int iRowSize;       // bytes per stored row, a multiple of 4
    int iPixelOffset;
    int iPaletteOffset;
    int iPaletteCount;  // entries usable by 8-bit pixels
    void Init();
};

// Checks a BMP's headers: "BM", sizes, uncompressed 8/24/32 bit, 1..IMAGE_MAX_SIDE pixels a side
// and at most IMAGE_MAX_PIXELS, palette and every row inside the file. False for anything else.
bool IMAGE_CODEC___ReadBMPInfo(const unsigned char* pFile, int iFileSize, strBmpInfo* pInfo);
// Converts the pixels (alpha 255) into pOut of iWidth * iHeight; false on a palette index
// outside the palette.
bool IMAGE_CODEC___DecodeBMPPixels(const unsigned char* pFile, const strBmpInfo* pInfo, uint32_t* pOut);
// Header check and decode into a new tracked pixel block.
bool IMAGE_CODEC___DecodeBMP(const unsigned char* pFile, int iFileSize, strImage* pImage);
// Takes alpha from an 8-bit mask (palette red; 1..254 read one higher so 254 is opaque).
bool IMAGE_CODEC___ApplyAlphaMask(const unsigned char* pFile, const strBmpInfo* pInfo, uint32_t* pPixels);

// Byte sizes of the written files.
int IMAGE_CODEC___BMP24Size(int iWidth, int iHeight);
int IMAGE_CODEC___AlphaBMPSize(int iWidth, int iHeight);
// An uncompressed 24-bit BMP (alpha dropped) into pOut of at least BMP24Size bytes.
bool IMAGE_CODEC___WriteBMP24(const uint32_t* pPixels, int iWidth, int iHeight, unsigned char* pOut, int iOutSize);
// The alpha channel as an 8-bit grey BMP. With bForMaskLoader the stored value is alpha - 1
// for alpha 2..255, so a mask read back by the loader gives the same alpha (1 reads back as 2).
bool IMAGE_CODEC___WriteAlphaBMP(const uint32_t* pPixels, int iWidth, int iHeight, bool bForMaskLoader,
                                 unsigned char* pOut, int iOutSize);

// Reads a JPEG's size without decoding it; false beyond the limits above.
bool IMAGE_CODEC___JPEGDimensions(const unsigned char* pFile, int iFileSize, int* piWidth, int* piHeight);
// Decodes to opaque RGB (greyscale expanded) into pOut of exactly iWidth * iHeight. A picture that
// decodes with a warning (a truncated file, damaged data) still loads; the warning is logged.
bool IMAGE_CODEC___DecodeJPEGPixels(const unsigned char* pFile, int iFileSize, int iWidth, int iHeight, uint32_t* pOut);
// Baseline JPEG of the given quality in a new tracked block ("jpeg_out"); null on failure.
unsigned char* IMAGE_CODEC___EncodeJPEG(const strImage* pImage, int iQuality, int* piSize);

void IMAGE_CODEC___FreeImage(strImage* pImage);
