// Picture headers are checked against the game's size limits before anything of picture size is
// allocated, and a damaged JPEG says so in the log.
#include "engine/image_codec.h"
#include "engine/memory_system.h"
#include "test_log.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
// Builds a complete in-memory 24-bit BMP of one colour. Its length comes from
// IMAGE_CODEC___BMP24Size.
std::vector<unsigned char> Bmp24(int iWidth, int iHeight)
{
    std::vector<uint32_t> px((size_t)iWidth * iHeight, 0xFF336699u);
    std::vector<unsigned char> file((size_t)IMAGE_CODEC___BMP24Size(iWidth, iHeight));
    EXPECT_TRUE(IMAGE_CODEC___WriteBMP24(px.data(), iWidth, iHeight, file.data(), (int)file.size()));
    return file;
}

// The pixels vary from one to the next, so the encoder gets real detail to compress. The encoded
// buffer is copied out and then freed through the memory system, which keeps the used-block counts
// in the tests comparable.
std::vector<unsigned char> Jpeg(int iWidth, int iHeight)
{
    std::vector<uint32_t> px((size_t)iWidth * iHeight);
    for (size_t i = 0; i < px.size(); i++)
        px[i] = 0xFF000000u | (uint32_t)(i * 2654435761u >> 8);
    strImage img;
    img.Init();
    img.iWidth = iWidth;
    img.iHeight = iHeight;
    img.pixels = px.data();
    int iSize = 0;
    unsigned char* p = IMAGE_CODEC___EncodeJPEG(&img, 90, &iSize);
    std::vector<unsigned char> file(p, p + iSize);
    rMEMORY_SYSTEM___delete(&p);
    return file;
}

// Rewrites the size in the baseline frame header (big-endian height, then width).
void SetJpegSize(std::vector<unsigned char>* pFile, int iWidth, int iHeight)
{
    // Looks for the 0xFF 0xC0 marker. After it come a 2-byte length and a 1-byte precision, then
    // height and width, which sit at offsets 5 to 8. The i + 8 bound keeps the last write inside
    // the file. Only the first header is changed.
    for (size_t i = 0; i + 8 < pFile->size(); i++)
        if ((*pFile)[i] == 0xFF && (*pFile)[i + 1] == 0xC0)
        {
            (*pFile)[i + 5] = (unsigned char)(iHeight >> 8);
            (*pFile)[i + 6] = (unsigned char)iHeight;
            (*pFile)[i + 7] = (unsigned char)(iWidth >> 8);
            (*pFile)[i + 8] = (unsigned char)iWidth;
            return;
        }
    ADD_FAILURE() << "no frame header";
}
} // namespace

TEST(ImageCodec, BmpSidesAboveTheLimitAreRefusedFromTheHeader)
{
    // Exactly IMAGE_MAX_SIDE is accepted on either side, and one more is refused.
    struct
    {
        int w, h;
        bool ok;
    } cases[] = {{IMAGE_MAX_SIDE, 1, true}, {1, IMAGE_MAX_SIDE, true}, {IMAGE_MAX_SIDE + 1, 1, false}, {1, IMAGE_MAX_SIDE + 1, false}};
    for (const auto& c : cases)
    {
        // Written at an allowed size, then the header claims the tested one; the file holds the rows.
        std::vector<unsigned char> file = Bmp24(c.w > IMAGE_MAX_SIDE ? IMAGE_MAX_SIDE : c.w, c.h > IMAGE_MAX_SIDE ? IMAGE_MAX_SIDE : c.h);
        // 64 KiB of padding makes the file longer than the written picture needs.
        file.resize(file.size() + 64 * 1024);
        int32_t w = c.w, h = c.h;
        // Offsets 18 and 22 hold the width and height fields of the BMP info header.
        memcpy(&file[18], &w, 4);
        memcpy(&file[22], &h, 4);
        strBmpInfo info;
        EXPECT_EQ(IMAGE_CODEC___ReadBMPInfo(file.data(), (int)file.size(), &info), c.ok) << c.w << " x " << c.h;
    }
}

// A 16 x 16 JPEG is made to claim 16384 x 16384. The size query must fail and log the limit
// message. Once the header claims exactly IMAGE_MAX_SIDE on both sides, it passes again. The
// unchanged block count shows that neither refusal allocated anything.
TEST(ImageCodec, JpegHeaderClaimingAHugePictureIsRefusedWithoutDecoding)
{
    TEST_LOG___Begin();
    const int iBlocksBefore = rMEMORY_SYSTEM_UsedBlocks();
    std::vector<unsigned char> file = Jpeg(16, 16);
    SetJpegSize(&file, 16384, 16384);
    int w = 0, h = 0;
    EXPECT_FALSE(IMAGE_CODEC___JPEGDimensions(file.data(), (int)file.size(), &w, &h));
    EXPECT_NE(TEST_LOG___Bytes().find("larger than the game accepts"), std::string::npos);
    // A caller that trusts the size anyway is refused before the decoder allocates.
    std::vector<uint32_t> px(16 * 16);
    EXPECT_FALSE(IMAGE_CODEC___DecodeJPEGPixels(file.data(), (int)file.size(), 16384, 16384, px.data()));

    SetJpegSize(&file, IMAGE_MAX_SIDE, IMAGE_MAX_SIDE);
    EXPECT_TRUE(IMAGE_CODEC___JPEGDimensions(file.data(), (int)file.size(), &w, &h));
    EXPECT_EQ(rMEMORY_SYSTEM_UsedBlocks(), iBlocksBefore);
}

// Half of the encoded data is cut off. Decoding still succeeds, but the log must carry both the
// codec's warning and the libjpeg message. The block count must also come back to its starting
// value.
TEST(ImageCodec, TruncatedJpegStillLoadsAndTheWarningIsLogged)
{
    std::vector<unsigned char> file = Jpeg(64, 48);
    file.resize(file.size() / 2);
    TEST_LOG___Begin();
    const int iBlocksBefore = rMEMORY_SYSTEM_UsedBlocks();
    std::vector<uint32_t> px(64 * 48);
    EXPECT_TRUE(IMAGE_CODEC___DecodeJPEGPixels(file.data(), (int)file.size(), 64, 48, px.data()));
    std::string log = TEST_LOG___Bytes();
    EXPECT_NE(log.find("WARNING in IMAGE_CODEC___JPEG(): the picture is damaged"), std::string::npos) << log;
    EXPECT_NE(log.find("libjpeg: "), std::string::npos) << log;
    EXPECT_EQ(rMEMORY_SYSTEM_UsedBlocks(), iBlocksBefore);
}
