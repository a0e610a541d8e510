/*
 * Tests the texture registry: loading BMPs and JPEGs from disk or from a pack, and saving BMP, TGA
 * and alpha-mask files. It also covers slot and render-order bookkeeping, colour fades, generated
 * spots and pixel filters. Each test builds its input bytes by hand or through the image codec and
 * writes them into a private temporary folder. Each test then checks the loaded pixels, which are
 * 0xAARRGGBB words listed top row first. The fixture starts every test with an empty texture
 * table. After the test it checks that shutting the table down frees every texture and every
 * tracked memory block, so tests need not destroy what they create.
 */
#include "engine/file_system.h"
#include "engine/image_codec.h"
#include "engine/memory_system.h"
#include "engine/texture.h"
#include "tools/pack_builder/pack_builder.h"
#include "ui/generated_textures.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <jpeglib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
// Writes x little-endian over four bytes already present in v; it never grows the vector.
void Put32(std::vector<unsigned char>& v, size_t at, uint32_t x)
{
    for (int i = 0; i < 4; i++)
        v[at + i] = (unsigned char)(x >> (8 * i));
}

// A hand-made BMP: headers, optional palette of (r) entries, raw rows (caller pads them).
std::vector<unsigned char> MakeBmp(int w, int h, int bits, const std::vector<unsigned char>& rows,
                                   const std::vector<unsigned char>& paletteRed = {})
{
    // Each palette entry takes 4 bytes (blue, green, red, reserved); only red is filled, at +2.
    size_t palette = paletteRed.size() * 4;
    // 54 bytes are the 14-byte file header plus the 40-byte info header, followed by the palette.
    std::vector<unsigned char> v(54 + palette);
    v[0] = 'B';
    v[1] = 'M';
    // Offset 2 holds the whole file size, rows included; offset 10 holds where the pixel rows
    // start.
    Put32(v, 2, (uint32_t)(v.size() + rows.size()));
    Put32(v, 10, (uint32_t)(54 + palette));
    Put32(v, 14, 40);
    Put32(v, 18, (uint32_t)w);
    Put32(v, 22, (uint32_t)h);
    // Planes (offset 26) must be 1; the bit depth is at offset 28, and compression at offset 30
    // stays zero.
    v[26] = 1;
    v[28] = (unsigned char)bits;
    // Offset 46 holds the count of palette colours used.
    Put32(v, 46, (uint32_t)paletteRed.size());
    for (size_t i = 0; i < paletteRed.size(); i++)
        v[54 + 4 * i + 2] = paletteRed[i];
    v.insert(v.end(), rows.begin(), rows.end());
    return v;
}

std::vector<uint32_t> Pixels(const strTexture* t)
{
    // Copies width * height pixels, so the texture must still hold its system copy.
    return std::vector<uint32_t>(t->data, t->data + t->iWidth * t->iHeight);
}

class TextureTest : public ::testing::Test
{
protected:
    std::string dir;
    // Each test gets a fresh folder and a freshly initialised texture table.
    void SetUp() override
    {
        dir = TEST_FILES___MakeTempFolder("velmora_tex_");
        rInitTextures();
    }
    void TearDown() override
    {
        // The folder is removed before the table is shut down. The two checks prove that shutdown
        // released every texture the test left registered and every tracked block.
        std::filesystem::remove_all(dir);
        rDeInitTextures();
        EXPECT_EQ(g_iNumTextures, 0);
        EXPECT_EQ(rMEMORY_SYSTEM_UsedBlocks(), 0);
    }
    std::string Path(const char* name) const { return dir + "/" + name; }
};
} // namespace

TEST_F(TextureTest, Bmp24ThreePixelsWideHasPaddedRowsBothWays)
{
    strTexture* t = rCreateBlankTexture(3, 2);
    ASSERT_NE(t, nullptr);
    const uint32_t px[6] = {0xFF102030, 0xFF405060, 0xFF708090, 0xFFA0B0C0, 0xFFD0E0F0, 0xFF010203};
    for (int i = 0; i < 6; i++)
        t->data[i] = px[i];
    std::string path = Path("three.bmp");
    ASSERT_TRUE(rSaveTextureBMP(t, path.c_str()));
    std::vector<unsigned char> file = TEST_FILES___Read(path);
    // A 3-pixel row takes 9 bytes and is padded to 12, so two rows make 24 bytes after the 54-byte
    // header.
    ASSERT_EQ(file.size(), 54u + 2 * 12);
    // Bottom row first: the texture's second row, B G R, then 3 zero bytes.
    EXPECT_EQ(std::vector<unsigned char>(file.begin() + 54, file.begin() + 66),
              std::vector<unsigned char>({0xC0, 0xB0, 0xA0, 0xF0, 0xE0, 0xD0, 0x03, 0x02, 0x01, 0, 0, 0}));

    // Reloading the file gives back the same opaque pixels, and the texture is named by the path
    // it came from.
    strTexture* back = rLoadTexture(path.c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Pixels(back), Pixels(t));
    EXPECT_EQ(std::string(back->szName), path);
}

TEST_F(TextureTest, ThirtyTwoBitAndPalettedBmpsLoadOpaque)
{
    // 32-bit, 2x1, with a transparent alpha byte that must be ignored.
    std::string p32 = Path("p32.bmp");
    // Bytes 01 02 03 are blue, green and red, so the first pixel is 0xFF030201. Its stored alpha
    // 00 is replaced by FF.
    TEST_FILES___Write(p32, MakeBmp(2, 1, 32, {0x01, 0x02, 0x03, 0x00, 0x04, 0x05, 0x06, 0x10}));
    strTexture* t = rLoadTexture(p32.c_str());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Pixels(t), std::vector<uint32_t>({0xFF030201, 0xFF060504}));

    // 8-bit, 1x2, bottom row stored first: index 1 at the bottom, 0 on top.
    std::string p8 = Path("p8.bmp");
    // Each 1-pixel row is padded to 4 bytes. The first row stored is the bottom one, so index 1
    // (red 0x22) ends up last in top-first order.
    TEST_FILES___Write(p8, MakeBmp(1, 2, 8, {1, 0, 0, 0, 0, 0, 0, 0}, {0x11, 0x22}));
    t = rLoadTexture(p8.c_str());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Pixels(t), std::vector<uint32_t>({0xFF110000, 0xFF220000}));
}

TEST_F(TextureTest, BrokenBmpsAreRejected)
{
    // A valid 2x2, 24-bit file: 6-byte rows padded to 8, 16 bytes of rows. Each case below breaks
    // one thing in it.
    std::vector<unsigned char> good = MakeBmp(2, 2, 24, std::vector<unsigned char>(16, 0x7F));
    struct Case
    {
        const char* what;
        std::vector<unsigned char> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"row data cut short", std::vector<unsigned char>(good.begin(), good.end() - 1)});
    auto patched = [&](size_t at, uint32_t v) {
        std::vector<unsigned char> b = good;
        Put32(b, at, v);
        return b;
    };
    // Offset 10 is the pixel data offset, patched to point far past the end.
    cases.push_back({"pixel offset past the end", patched(10, 0x7FFFFFF0)});
    cases.push_back({"zero width", patched(18, 0)});
    // (uint32_t)-2 stores height -2, which the loader is expected to refuse.
    cases.push_back({"negative height", patched(22, (uint32_t)-2)});
    // 16385 is one past 16384.
    cases.push_back({"width above the limit", patched(18, 16385)});
    cases.push_back({"pixel count overflowing 32 bits", patched(18, 0x10000)});
    // Offset 30 is the compression field; any nonzero value is refused.
    cases.push_back({"compressed", patched(30, 1)});
    cases.push_back({"16 bits", MakeBmp(2, 2, 16, std::vector<unsigned char>(8, 0))});
    // Index 2 reads past a palette with only two entries (0 and 1).
    cases.push_back({"palette index outside the palette", MakeBmp(1, 1, 8, {2, 0, 0, 0}, {0x10, 0x20})});
    cases.push_back({"not a bitmap", std::vector<unsigned char>(70, 'x')});
    // 20 bytes cut the file inside the info header.
    cases.push_back({"header only", std::vector<unsigned char>(good.begin(), good.begin() + 20)});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::string path = Path("bad.bmp");
        TEST_FILES___Write(path, c.bytes);
        EXPECT_EQ(rLoadTexture(path.c_str()), nullptr);
        // A rejected file must leave no texture registered.
        EXPECT_EQ(g_iNumTextures, 0);
    }
    EXPECT_EQ(rLoadTexture("ab"), nullptr); // too short a name
    EXPECT_EQ(rLoadTexture(Path("missing.png").c_str()), nullptr);
}

// The mask's alpha is the palette red of each index plus one, capped at 255, with 0 kept as 0:
// reds 128, 0, 255 and 254 give alphas 0x81, 0x00, 0xFF and 0xFF. The colour 0x40 in every byte is
// kept.
TEST_F(TextureTest, AlphaMaskReadsPaletteRedOneHigher)
{
    std::string pic = Path("pic.bmp");
    TEST_FILES___Write(pic, MakeBmp(4, 1, 24, std::vector<unsigned char>(12, 0x40)));
    std::vector<unsigned char> red(256);
    for (int i = 0; i < 256; i++)
        red[i] = (unsigned char)(255 - i);
    // Indexes naming palette reds 128, 0, 255, 254.
    TEST_FILES___Write(Path("pic_alpha.bmp"), MakeBmp(4, 1, 8, {127, 255, 0, 1}, red));
    strTexture* t = rLoadTexture(pic.c_str());
    ASSERT_NE(t, nullptr);
    // The mask is found by inserting "_alpha" before the extension of the loaded texture's name.
    ASSERT_TRUE(rAddAlphaMaskToTextureBMP(t));
    EXPECT_EQ(Pixels(t), std::vector<uint32_t>({0x81404040, 0x00404040, 0xFF404040, 0xFF404040}));

    // A mask of the wrong size leaves the texture as it was.
    TEST_FILES___Write(Path("pic_alpha.bmp"), MakeBmp(2, 1, 8, {0, 0, 0, 0}, red));
    EXPECT_FALSE(rAddAlphaMaskToTextureBMP(t));
    // The failed call changed nothing: pixel 0 still carries the alpha 0x81 from the first mask.
    EXPECT_EQ(t->data[0], 0x81404040u);

    char name[32];
    EXPECT_TRUE(rCreateAlphaMaskFileNameBMP("intro_tunel.bmp", name, sizeof(name)));
    EXPECT_STREQ(name, "intro_tunel_alpha.bmp");
    // A name without an extension gets "_alpha.bmp" appended.
    EXPECT_TRUE(rCreateAlphaMaskFileNameBMP("noext", name, sizeof(name)));
    EXPECT_STREQ(name, "noext_alpha.bmp");
    EXPECT_FALSE(rCreateAlphaMaskFileNameBMP("x", name, sizeof(name)));
    EXPECT_FALSE(rCreateAlphaMaskFileNameBMP("0123456789012345678.bmp", name, sizeof(name)));
}

TEST_F(TextureTest, MaskWriterRoundTripsEveryAlphaButOne)
{
    std::vector<uint32_t> px(256);
    for (int a = 0; a < 256; a++)
        px[a] = ((uint32_t)a << 24) | 0x123456;
    // Both files are written straight through the image codec into buffers of the size the codec
    // asks for.
    std::vector<unsigned char> mask(IMAGE_CODEC___AlphaBMPSize(256, 1));
    ASSERT_TRUE(IMAGE_CODEC___WriteAlphaBMP(px.data(), 256, 1, true, mask.data(), (int)mask.size()));
    TEST_FILES___Write(Path("m_alpha.bmp"), mask);
    std::vector<unsigned char> colour(IMAGE_CODEC___BMP24Size(256, 1));
    ASSERT_TRUE(IMAGE_CODEC___WriteBMP24(px.data(), 256, 1, colour.data(), (int)colour.size()));
    TEST_FILES___Write(Path("m.bmp"), colour);

    strTexture* t = rLoadTexture(Path("m.bmp").c_str());
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(rAddAlphaMaskToTextureBMP(t));
    for (int a = 0; a < 256; a++)
        EXPECT_EQ(t->data[a], ((uint32_t)(a == 1 ? 2 : a) << 24) | 0x123456) << a;

    // The plain alpha writer stores alpha as it is.
    ASSERT_TRUE(rSaveTextureAlphaChannelBMP(t, Path("raw.bmp").c_str()));
    std::vector<unsigned char> raw = TEST_FILES___Read(Path("raw.bmp"));
    // 1078 = 54 header bytes + 256 four-byte palette entries. The 256-byte row is a multiple of 4,
    // so it has no padding.
    ASSERT_EQ(raw.size(), 1078u + 256);
    // Pixel 128 has alpha 128, stored without the plus-one shift the mask reader applies.
    EXPECT_EQ(raw[1078 + 128], 128);
}

TEST_F(TextureTest, JpegStandsInForAMissingBmpAndKeepsItsName)
{
    strImage img;
    img.Init();
    std::vector<uint32_t> px(16 * 8, 0xFF3366CC);
    img.iWidth = 16;
    img.iHeight = 8;
    img.pixels = px.data();
    int iSize = 0;
    unsigned char* jpeg = IMAGE_CODEC___EncodeJPEG(&img, 90, &iSize);
    ASSERT_NE(jpeg, nullptr);
    TEST_FILES___Write(Path("pic.jpg"), std::vector<unsigned char>(jpeg, jpeg + iSize));
    // The encoded bytes came from the tracked allocator and go back to it, keeping the teardown
    // block count at zero.
    rMEMORY_SYSTEM___delete(&jpeg);

    // No pic.bmp exists, so the JPEG with the same stem is loaded and its real path becomes the
    // texture's name.
    strTexture* t = rLoadTexture(Path("pic.bmp").c_str());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(std::string(t->szName), Path("pic.jpg"));
    EXPECT_EQ(t->iWidth, 16);
    EXPECT_EQ(t->iHeight, 8);
    // Index 35 is row 2, column 3 of the 16-wide picture. The channel checks allow for JPEG loss.
    uint32_t c = t->data[8 * 4 + 3];
    EXPECT_EQ(c >> 24, 0xFFu);
    EXPECT_NEAR((int)((c >> 16) & 0xFF), 0x33, 4);
    EXPECT_NEAR((int)((c >> 8) & 0xFF), 0x66, 4);
    EXPECT_NEAR((int)(c & 0xFF), 0xCC, 4);

    // A damaged JPEG fails cleanly and leaves no half-made texture.
    std::vector<unsigned char> broken = TEST_FILES___Read(Path("pic.jpg"));
    // Half a file is enough to make decoding fail partway through.
    broken.resize(broken.size() / 2);
    TEST_FILES___Write(Path("broken.jpg"), broken);
    int before = g_iNumTextures;
    EXPECT_EQ(rLoadTexture(Path("broken.jpg").c_str()), nullptr);
    EXPECT_EQ(g_iNumTextures, before);
}

TEST_F(TextureTest, GreyscaleJpegLoadsAsGreyRgb)
{
    // libjpeg is used directly here because a one-component greyscale file is needed.
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &mem, &size);
    c.image_width = 8;
    c.image_height = 8;
    c.input_components = 1;
    c.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&c);
    jpeg_start_compress(&c, TRUE);
    unsigned char row[8] = {100, 100, 100, 100, 100, 100, 100, 100};
    while (c.next_scanline < 8)
    {
        JSAMPROW r = row;
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    TEST_FILES___Write(Path("grey.jpg"), std::vector<unsigned char>(mem, mem + size));
    // jpeg_mem_dest allocates with malloc, so the buffer goes back through free, not the tracked
    // allocator.
    free(mem);

    strTexture* t = rLoadTexture(Path("grey.jpg").c_str());
    ASSERT_NE(t, nullptr);
    // Index 9 is row 1, column 1. Grey must come out with equal red and blue.
    uint32_t px = t->data[9];
    EXPECT_EQ(px >> 24, 0xFFu);
    EXPECT_NEAR((int)((px >> 16) & 0xFF), 100, 2);
    EXPECT_EQ((px >> 16) & 0xFF, px & 0xFF);
}

TEST_F(TextureTest, LossyPackEntryIsServedForTheBmpName)
{
    strTexture* t = rCreateBlankTexture(8, 8);
    for (int i = 0; i < 64; i++)
        t->data[i] = 0xFF808080;
    ASSERT_TRUE(rSaveTextureBMP(t, Path("shot.bmp").c_str()));
    rDestroyTexture(&t);
    // The pair asks the pack builder to store shot.bmp lossily. The pack then holds shot.jpg and
    // no shot.bmp entry.
    const char* pairs[] = {"lossy", "shot.bmp"};
    std::string pack = Path("data09.dat");
    ASSERT_TRUE(rFileSystem___SavePackFileFromFolder(dir.c_str(), 1, pairs, pack.c_str()));
    rFileSystem___LoadResourcesFromPackFile(pack.c_str());
    EXPECT_EQ(rFileSystem___FindResource("shot.bmp"), -1);
    ASSERT_GE(rFileSystem___FindResource("shot.jpg"), 0);
    // A bare BMP name is served by the JPEG entry of the same stem from the loaded pack.
    t = rLoadTexture("shot.bmp");
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t->szName, "shot.jpg");
    EXPECT_NEAR((int)(t->data[27] & 0xFF), 0x80, 3);
    // Dropping the pack releases its resident bytes before teardown counts the tracked blocks.
    rFileSystem___DeInit();
}

TEST_F(TextureTest, SlotsRenderOrderAndDestroy)
{
    std::vector<strTexture*> t(8);
    for (auto& p : t)
        p = rCreateBlankTexture(1, 1);
    EXPECT_EQ(g_iNumTextures, 8);
    // New textures get consecutive order indexes.
    EXPECT_EQ(t[1]->render_order_index, t[0]->render_order_index + 1);
    rSetRenderOrderIndex(t[7], 5);
    rSetRenderOrderIndex(t[3], 5);
    rSetRenderOrderIndex(t[0], 6);
    rSetRenderOrderIndex(t[0], -1); // ignored
    for (int i : {1, 2, 4, 5, 6})
        rSetRenderOrderIndex(t[i], 10 + i);
    // The order lists slots by ascending index and ends with -1. Slots 3 and 7 both have index 5,
    // and the lower slot comes first: 3 (5), 7 (5), 0 (6), then 1, 2, 4, 5, 6 (11 to 16).
    rUpdateRenderOrderOfAllTextures();
    EXPECT_EQ(std::vector<int>(g_TexturesRenderOrder, g_TexturesRenderOrder + 9),
              std::vector<int>({3, 7, 0, 1, 2, 4, 5, 6, -1}));

    // A copy of a record is not the registered texture: destroying it changes nothing.
    strTexture copy = *t[2];
    strTexture* pCopy = &copy;
    rDestroyTexture(&pCopy);
    // Slot 2 still holds the registered pointer after destroying the copy.
    EXPECT_EQ(g_Textures[2], t[2]);

    rDestroyTexture(&t[6]);
    rDestroyTexture(&t[7]);
    // Destroying a texture also clears the caller's pointer.
    EXPECT_EQ(t[7], nullptr);
    EXPECT_EQ(g_iNumTextures, 6);
    rUpdateRenderOrderOfAllTextures();
    EXPECT_EQ(std::vector<int>(g_TexturesRenderOrder, g_TexturesRenderOrder + 7),
              std::vector<int>({3, 0, 1, 2, 4, 5, -1}));

    rBringTextureToTop(t[3]);
    // The highest live index is t[5]'s 15, since t[6]'s 16 is gone, so bringing t[3] to the top
    // gives 16.
    EXPECT_EQ(t[3]->render_order_index, 16);
    // The freed slot 6 is the lowest free one again.
    strTexture* again = rCreateBlankTexture(1, 1);
    EXPECT_EQ(again->idx, 6);
    // A negative size is refused.
    EXPECT_EQ(rCreateBlankTexture(-1, 4), nullptr);

    strFindTextureParams key;
    key.Init();
    key.width = 1;
    key.height = 1;
    // An exact key matches width, height and order index.
    key.render_order_index = t[3]->render_order_index;
    EXPECT_EQ(rFindTextureParams(&key), t[3]);
    // A key of another size (stored by a version that made the picture larger) finds the one
    // texture of its name and order; with two of them nothing is guessed.
    key.width = key.height = 78;
    EXPECT_EQ(rFindTextureParams(&key), t[3]);
    rSetRenderOrderIndex(again, t[3]->render_order_index);
    EXPECT_EQ(rFindTextureParams(&key), nullptr);
    key.render_order_index = 999;
    EXPECT_EQ(rFindTextureParams(&key), nullptr);
}

// A texture needs two tracked blocks: its record and its pixels. With only one block left the
// pixels fail, and the slot taken for the record must be released.
TEST_F(TextureTest, FailedPixelAllocationGivesTheSlotBack)
{
    strTexture* first = rCreateBlankTexture(1, 1);
    // Leave room for exactly one more tracked block: the record fits, its pixels do not.
    std::vector<void*> held;
    while (rMEMORY_SYSTEM_UsedBlocks() < MEMORY_SYSTEM_MAX_BLOCKS - 1)
        held.push_back(rMEMORY_SYSTEM___new(1, "test filler"));
    EXPECT_EQ(rCreateBlankTexture(4, 4), nullptr);
    // The filler blocks are released before the checks, so teardown sees no leftover blocks.
    for (void* p : held)
        rMEMORY_SYSTEM___delete(&p);
    EXPECT_EQ(g_iNumTextures, 1);
    EXPECT_EQ(g_Textures[1], nullptr);
    strTexture* second = rCreateBlankTexture(4, 4);
    ASSERT_NE(second, nullptr);
    // Slot 1 is free again and is reused first.
    EXPECT_EQ(second->idx, 1);
    EXPECT_NE(first, nullptr);
}

TEST_F(TextureTest, UploadFreesTheSystemCopySoSavingFails)
{
    strTexture* t = rCreateBlankTexture(2, 2);
    // After the upload the pixels live only behind the device handle. Both savers need the system
    // copy, so both refuse.
    rUpdateTexture(t);
    EXPECT_EQ(t->data, nullptr);
    EXPECT_NE(t->pDirect3D, nullptr);
    EXPECT_FALSE(rSaveTextureBMP(t, Path("x.bmp").c_str()));
    EXPECT_FALSE(rSaveTextureTGA(t, Path("x.tga").c_str()));
}

TEST_F(TextureTest, TgaHeaderAndBottomUpRows)
{
    strTexture* t = rCreateBlankTexture(2, 2);
    t->data[0] = 0x11223344; // top left
    t->data[2] = 0x55667788; // bottom left
    ASSERT_TRUE(rSaveTextureTGA(t, Path("x.tga").c_str()));
    std::vector<unsigned char> f = TEST_FILES___Read(Path("x.tga"));
    // An 18-byte header and 2 x 2 four-byte pixels.
    ASSERT_EQ(f.size(), 18u + 16);
    // Byte 2 is image type 2 (uncompressed true colour) and byte 12 is the low byte of the width.
    // Byte 16 gives 32 bits a pixel, and byte 17's value 8 gives 8 alpha bits with the bottom-up
    // origin.
    EXPECT_EQ(f[2], 2);
    EXPECT_EQ(f[12], 2);
    EXPECT_EQ(f[16], 32);
    EXPECT_EQ(f[17], 8);
    // The first stored pixel is the bottom left one, written blue, green, red, alpha. The pixel at
    // offset 26 starts the second stored row, which is the top row.
    EXPECT_EQ(std::vector<unsigned char>(f.begin() + 18, f.begin() + 22), std::vector<unsigned char>({0x88, 0x77, 0x66, 0x55}));
    EXPECT_EQ(std::vector<unsigned char>(f.begin() + 26, f.begin() + 30), std::vector<unsigned char>({0x44, 0x33, 0x22, 0x11}));
}

TEST(TextureColours, FadeColorsPerChannel)
{
    // Each channel moves from the first colour toward the second by the factor. 0.5 of 0 to 255
    // gives 127 (0x7F), and factors outside [0, 1] stop at one end.
    EXPECT_EQ(rFadeColors(0x00000000, 0xFFFFFFFF, 0.5), 0x7F7F7F7Fu);
    EXPECT_EQ(rFadeColors(0xFF00FF00, 0x00FF00FF, 2.0), 0x00FF00FFu);
    EXPECT_EQ(rFadeColors(0x10203040, 0x50607080, -1.0), 0x10203040u);
}

TEST_F(TextureTest, GeneratedSpotsAndFilters)
{
    strTexture* c = GenerateTexture_Circle(68, 68);
    ASSERT_NE(c, nullptr);
    // The centre is opaque white. Every pixel at a distance of 34 or more from (34, 34) is fully
    // clear.
    EXPECT_EQ(c->data[34 * 68 + 34], 0xFFFFFFFFu);
    for (int y = 0; y < 68; y++)
        for (int x = 0; x < 68; x++)
            if ((x - 34) * (x - 34) + (y - 34) * (y - 34) >= 34 * 34) {
                ASSERT_EQ(c->data[y * 68 + x], 0u) << x << "," << y;
            }
    EXPECT_EQ(GenerateTexture_Circle(-1, 5), nullptr);

    strTexture* b = GenerateTexture_CircleWithBoundary(20, 20, 128);
    uint32_t centre = b->data[10 * 20 + 10];
    EXPECT_EQ(centre, 0xFEFFFFFFu); // (255 - 128) * 256 / 128
    uint32_t mid = b->data[10 * 20 + 16]; // colour still lit, alpha lower than the colour
    EXPECT_LT(mid >> 24, mid & 0xFF);

    strTexture* ring = GenerateTexture_Szachownica2Circle(64, 8, 20, 6);
    EXPECT_EQ(ring->data[32 * 64 + 32], 0u);
    int lit = 0;
    for (int i = 0; i < 64 * 64; i++)
        lit += (ring->data[i] >> 24) > 0;
    EXPECT_GT(lit, 8 * 50);
    EXPECT_LT(lit, 8 * 120);

    // Flat colorize keeps alpha; an untiled small mask leaves the rest of dest alone.
    strTexture* d = rCreateBlankTexture(4, 4);
    for (int i = 0; i < 16; i++)
        d->data[i] = ((uint32_t)(i * 16) << 24) | (uint32_t)(i * 0x0F0F0F);
    rColorizeTexture(d, 0x123456, 0x123456, 0x123456, 0x123456);
    for (int i = 0; i < 16; i++)
        EXPECT_EQ(d->data[i], ((uint32_t)(i * 16) << 24) | 0x123456);
    strTexture* m = rCreateBlankTexture(2, 2);
    for (int i = 0; i < 4; i++)
        m->data[i] = 0xFF000000;
    // The 2x2 black mask is placed untiled at (1, 1) and covers pixels (1..2, 1..2) at full
    // strength.
    rDarkOneTextureWithAnother(d, m, 1, 1, false, 1.0);
    EXPECT_EQ(d->data[0], 0x00123456u);          // outside the mask: unchanged
    // Pixel 5 has alpha 5 * 16 = 0x50 and turns black.
    EXPECT_EQ(d->data[1 * 4 + 1], 0x50000000u);  // under black: dark, alpha kept
    // Pixel (3, 3) lies outside the mask.
    EXPECT_EQ(d->data[3 * 4 + 3], 0xF0123456u);
    rDarkOneTextureWithAnother(d, m, 0, 0, true, 0.5); // tiled over everything at half strength
    // At half strength each channel halves: 0x12 becomes 0x09, 0x34 becomes 0x1A and 0x56 becomes
    // 0x2B, while alpha 0 stays.
    EXPECT_EQ(d->data[0], 0x00091A2Bu);
}

TEST_F(TextureTest, OfflineFiltersEdgesAndBlur)
{
    // A 3x3 opaque square (white with a red centre) in the middle of a 7x7 clear texture.
    strTexture* t = rCreateBlankTexture(7, 7);
    for (int i = 0; i < 49; i++)
        t->data[i] = 0x00000000;
    for (int y = 2; y <= 4; y++)
        for (int x = 2; x <= 4; x++)
            t->data[y * 7 + x] = 0xFFFFFFFF;
    t->data[3 * 7 + 3] = 0xFFFF0000;
    const uint32_t IN = 0xFF111111, EDGE = 0xFF222222, OUT = 0xFF333333, BG = 0xFF444444;
    // Opaque pixels touching a clear or differently coloured neighbour become EDGE, diagonals
    // included. Clear pixels touching the shape become OUT, and the remaining clear pixels take
    // BG's colour.
    rAddEdgesToTexture(t, IN, EDGE, OUT, BG);
    EXPECT_EQ(t->data[3 * 7 + 3], EDGE); // its neighbours differ in colour
    EXPECT_EQ(t->data[2 * 7 + 2], EDGE); // next to clear pixels
    EXPECT_EQ(t->data[1 * 7 + 1], OUT);  // just outside the shape
    EXPECT_EQ(t->data[0], 0x00444444u);  // background keeps only its colour

    strTexture* flat = rCreateBlankTexture(5, 5);
    for (int i = 0; i < 25; i++)
        flat->data[i] = 0x80406080;
    rGaussianBlurTexture(flat, 1, 1.0);
    for (int i = 0; i < 25; i++)
        EXPECT_EQ(flat->data[i], 0x80406080u) << i; // a flat picture stays flat, alpha kept

    strTexture* dot = rCreateBlankTexture(9, 9);
    for (int i = 0; i < 81; i++)
        dot->data[i] = 0x00000000;
    dot->data[4 * 9 + 4] = 0xFF000000;
    // A single opaque dot spreads out, with alpha falling off with distance from the centre.
    rGaussianBlurOnlyAlphaMask(dot, 1, 1.0);
    int centre = dot->data[4 * 9 + 4] >> 24, near = dot->data[4 * 9 + 5] >> 24, far = dot->data[0] >> 24;
    EXPECT_GT(centre, near);
    EXPECT_GT(near, far);
    EXPECT_EQ(dot->data[4 * 9 + 5] & 0xFFFFFF, 0u); // colours kept
}
