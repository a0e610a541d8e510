// The PNG reader of the tests and the picture comparison: the driver's own screenshots and
// any 8-bit RGB or RGBA PNG read back exactly; anything else refused without a picture.
#include "png_bytes.h"
#include "test_files.h"
#include "tools/replay/png_reader.h"
#include "tools/replay/png_writer.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {
// Reads the bytes into a fresh picture and returns it either way, so callers test iWidth; on
// refusal it also checks the reader emptied both the width and the pixels.
strPngPicture Read(const tPngBytes& bytes)
{
    strPngPicture p;
    p.Init();
    p.iWidth = -1; // a refusal must empty it
    if (!PNG_READER___Read(bytes.data(), bytes.size(), &p))
    {
        EXPECT_TRUE(p.iWidth == 0 && p.pixels.empty());
    }
    return p;
}
} // namespace

// Each single filter type is tried alone, then the list 4, 3, 2, 1, 0 cycles by row y % 5 over the
// 9 rows, so each type follows other types as well as itself.
TEST(PngReader, ReadsEveryFilterTypeInRgbAndRgbaAndTheDriversOwnFiles)
{
    const int W = 13, H = 9;
    const std::vector<uint32_t> px = PNG_BYTES___Pixels(W, H);
    for (bool bAlpha : {false, true})
        for (const std::vector<int>& filters : std::vector<std::vector<int>>{{0}, {1}, {2}, {3}, {4}, {4, 3, 2, 1, 0}})
        {
            const strPngPicture p = Read(PNG_BYTES___Make(W, H, px, bAlpha, filters));
            ASSERT_EQ(p.iWidth, W) << "alpha " << bAlpha << " filter " << filters[0];
            ASSERT_EQ(p.iHeight, H);
            for (int i = 0; i < W * H; i++)
                ASSERT_EQ(p.pixels[i], bAlpha ? px[i] : (px[i] | 0xFF000000u)) << "pixel " << i << " filter " << filters[0];
        }

    const std::string sFolder = TEST_FILES___MakeTempFolder("velmora_png_");
    const std::string sPath = sFolder + "/shot.png";
    // The writer takes the same pixels, and the reader gets them back opaque, which shows the
    // writer keeps no alpha.
    ASSERT_TRUE(PNG_WRITER___Save(sPath.c_str(), px.data(), W, H));
    strPngPicture p;
    p.Init();
    ASSERT_TRUE(PNG_READER___Load(sPath.c_str(), &p));
    ASSERT_EQ(p.pixels.size(), px.size());
    for (int i = 0; i < W * H; i++)
        EXPECT_EQ(p.pixels[i], px[i] | 0xFF000000u);
    // Neither a folder nor a FIFO in the picture's place is read (a FIFO would wait for ever).
    const std::string sFifo = sFolder + "/fifo.png";
    // The FIFO gets owner read and write only; opening it for reading would block until a writer
    // appears.
    ASSERT_EQ(mkfifo(sFifo.c_str(), 0600), 0);
    EXPECT_FALSE(PNG_READER___Load(sFolder.c_str(), &p));
    EXPECT_FALSE(PNG_READER___Load(sFifo.c_str(), &p));
    EXPECT_FALSE(PNG_READER___Load((sFolder + "/missing.png").c_str(), &p));
    TEST_FILES___RemoveFolder(sFolder);
}

TEST(PngReader, RefusesBrokenAndUnreadableFiles)
{
    const int W = 4, H = 3;
    const tPngBytes good = PNG_BYTES___Make(W, H, PNG_BYTES___Pixels(W, H), false, {0});
    // Keeps the 8-byte signature and swaps the IHDR chunk, which is 25 bytes: length 4, type 4, 13
    // data bytes and CRC 4.
    auto WithHeader = [&](const tPngBytes& header) {
        tPngBytes f(good.begin(), good.begin() + 8);
        PNG_WRITER___PutChunk(&f, "IHDR", header);
        f.insert(f.end(), good.begin() + 8 + 25, good.end()); // the rest after the old IHDR
        return f;
    };
    // The good header, then these filtered rows deflated.
    auto WithRows = [&](const std::vector<uint8_t>& raw) {
        uLongf n = compressBound((uLong)raw.size());
        // The output starts as the signature plus the good IHDR, so only the rows differ from the
        // good file.
        tPngBytes packed(n), f(good.begin(), good.begin() + 8 + 25);
        compress2(packed.data(), &n, raw.data(), (uLong)raw.size(), Z_BEST_SPEED);
        packed.resize(n);
        PNG_WRITER___PutChunk(&f, "IDAT", packed);
        PNG_WRITER___PutChunk(&f, "IEND", {});
        return f;
    };
    // With W 4 and H 3 this is 3 * (1 + 12) = 39 bytes: a filter byte, then 3 bytes for each of
    // the 4 pixels, per row.
    const size_t ROWS = H * (1 + 3 * W);
    std::vector<uint8_t> badFilter(ROWS, 0);
    // Filter types run from 0 to 4, so 5 names none.
    badFilter[0] = 5;
    // A deflated stream with a byte of its middle changed.
    auto Spoilt = [](tPngBytes f) {
        // Skips the signature, the IHDR and the IDAT's length and type, then flips the fifth byte
        // of the deflated data.
        f[8 + 25 + 8 + 4] ^= 0xFF;
        return f;
    };
    tPngBytes hugeLength = good;
    // The length is big-endian, so setting its top byte makes it at least 0xFF000000.
    hugeLength[8 + 25] = 0xFF; // the IDAT's length: far past the end
    // Both base files must read first, so each refusal below comes from its one change.
    ASSERT_EQ(Read(good).iWidth, W);
    ASSERT_EQ(Read(WithRows(std::vector<uint8_t>(ROWS, 0))).iWidth, W);
    const struct
    {
        const char* szCase;
        tPngBytes bytes;
    } cases[] = {
        {"empty", {}},
        {"signature only", tPngBytes(good.begin(), good.begin() + 8)},
        {"not a PNG", tPngBytes(good.size(), 'x')},
        {"cut in its data", tPngBytes(good.begin(), good.begin() + good.size() / 2)},
        {"no IEND", tPngBytes(good.begin(), good.end() - 12)},
        {"a chunk longer than the file", hugeLength},
        {"no width", WithHeader(PNG_BYTES___Header(0, H, 2))},
        {"larger than any screen", WithHeader(PNG_BYTES___Header(20000, 20000, 2))},
        {"16 bits a channel", WithHeader(PNG_BYTES___Header(W, H, 2, 16))},
        {"a palette", WithHeader(PNG_BYTES___Header(W, H, 3))},
        {"interlaced", WithHeader(PNG_BYTES___Header(W, H, 2, 8, 1))},
        {"a filter type that does not exist", WithRows(badFilter)},
        {"rows that inflate short of the picture", WithRows(std::vector<uint8_t>(ROWS - 1, 0))},
        {"rows that inflate past the picture", WithRows(std::vector<uint8_t>(ROWS + 1, 0))},
        {"the rows' data broken", Spoilt(WithRows(std::vector<uint8_t>(ROWS, 0)))},
    };
    // Each case must be refused with width 0, and Read also checks the pixels came back empty.
    for (const auto& c : cases)
        EXPECT_EQ(Read(c.bytes).iWidth, 0) << c.szCase;
}
