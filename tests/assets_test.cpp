// Checks of the generated assets: the glyph tables compiled into the game, and (when the build
// made them) every file the generator listed in "assets_manifest.txt": present in its pack, in
// a format the game's loaders take, masks matching their pictures, nothing flat or silent.
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/file_system.h"
#include "engine/image_codec.h"
#include "engine/memory_system.h"
#include "ui/font_glyph_tables.h"

namespace
{
// ---------------------------------------------------------------- glyph tables

struct strFontCase
{
    const char* szName;
    const int* table;
    int iCell;
    int iBandTop, iBandBottom; // rows the letters sit in (the game centres captions on them)
};

const strFontCase FONTS[] = {
    {"font_last_ninja_140", font_last_ninja_140___sizes, 48, 12, 35},
    {"font_last_ninja_cp1250_140", font_last_ninja_cp1250_140___sizes, 48, 12, 35},
    {"font_last_ninja_100", font_last_ninja_100___sizes, 32, 7, 23},
    {"font_last_ninja_cp1250_100", font_last_ninja_cp1250_100___sizes, 32, 7, 23},
};

bool IsEmptyRow(const int* row)
{
    return row[0] == 0 && row[2] == 0;
}

TEST(GlyphTables, OnlySpaceAndPercentAreEmptyAndEveryBoxStaysInItsCell)
{
    for (const strFontCase& f : FONTS)
    {
        SCOPED_TRACE(f.szName);
        std::vector<int> empty;
        for (int c = 0; c < FONT_GLYPH_TABLE_ROWS; c++)
        {
            const int* row = f.table + 4 * c;
            if (IsEmptyRow(row))
            {
                empty.push_back(c);
                continue;
            }
            int cellX = (c % 16) * f.iCell, cellY = (c / 16) * f.iCell;
            EXPECT_TRUE(row[0] >= cellX && row[0] <= row[2] && row[2] < cellX + f.iCell) << "code " << c;
            EXPECT_TRUE(row[1] >= cellY && row[1] <= row[3] && row[3] < cellY + f.iCell) << "code " << c;
        }
        EXPECT_EQ(empty, (std::vector<int>{32, 37}));
    }
}

TEST(GlyphTables, CapitalsAndDigitsSitInTheTextBand)
{
    const char* letters = "ABCDEHKMNOSTXZ0123456789";
    for (const strFontCase& f : FONTS)
    {
        SCOPED_TRACE(f.szName);
        for (const char* p = letters; *p; p++)
        {
            const int* row = f.table + 4 * (unsigned char)*p;
            int cellY = ((unsigned char)*p / 16) * f.iCell;
            EXPECT_GE(row[1] - cellY, f.iBandTop) << *p;
            EXPECT_LE(row[3] - cellY, f.iBandBottom) << *p;
        }
    }
}

TEST(GlyphTables, CodePagesDifferOnlyAboveAscii)
{
    const int* pairs[][2] = {{font_last_ninja_140___sizes, font_last_ninja_cp1250_140___sizes},
                             {font_last_ninja_100___sizes, font_last_ninja_cp1250_100___sizes}};
    for (auto& pair : pairs)
    {
        EXPECT_EQ(memcmp(pair[0], pair[1], 128 * 4 * sizeof(int)), 0);
        // 0xB9 is a superscript one in one code page and a-ogonek in the other.
        EXPECT_NE(memcmp(pair[0] + 4 * 0xB9, pair[1] + 4 * 0xB9, 4 * sizeof(int)), 0);
    }
}

// ---------------------------------------------------------------- packs

struct strManifestEntry
{
    int iPack;
    std::string sKind; // bmp, jpg, mask, wav, ogg, file
    int iWidth, iHeight;
    std::string sName;
};

std::string BuildDir()
{
    const char* dir = getenv("VELMORA_BUILD_DIR");
    return dir ? dir : ".";
}

bool ReadManifest(std::vector<strManifestEntry>& out)
{
    FILE* f = fopen((BuildDir() + "/assets_manifest.txt").c_str(), "rb");
    if (!f) return false;
    char line[512];
    while (fgets(line, sizeof(line), f))
    {
        if (line[0] == '#') continue;
        strManifestEntry e;
        char kind[16], name[300];
        if (sscanf(line, "%d %15s %d %d %299s", &e.iPack, kind, &e.iWidth, &e.iHeight, name) == 5)
        {
            e.sKind = kind;
            e.sName = name;
            out.push_back(e);
        }
    }
    fclose(f);
    return true;
}

std::vector<unsigned char> Resident(const std::string& name)
{
    int i = rFileSystem___FindResource(name.c_str());
    if (i < 0) return {};
    const strFileSystemElement& e = FileSystem_Elements[i];
    return std::vector<unsigned char>(e.data, e.data + e.iSize);
}

// "A handful of colours" means a placeholder, not a picture.
bool HasManyColours(const uint32_t* px, size_t n)
{
    const size_t enough = 12;
    std::unordered_set<uint32_t> seen;
    for (size_t i = 0; i < n && seen.size() < enough; i++)
        seen.insert(px[i] & 0xFFFFFF);
    return seen.size() >= enough;
}

struct strDecoded
{
    int iWidth = 0, iHeight = 0;
    std::vector<uint32_t> pixels;
};

void CheckBmp(const strManifestEntry& e, const std::vector<unsigned char>& file, strDecoded* out)
{
    strBmpInfo info;
    info.Init();
    ASSERT_TRUE(IMAGE_CODEC___ReadBMPInfo(file.data(), (int)file.size(), &info));
    EXPECT_EQ(info.iBytesPerPixel, 3);
    ASSERT_EQ(info.iWidth, e.iWidth);
    ASSERT_EQ(info.iHeight, e.iHeight);
    out->iWidth = info.iWidth;
    out->iHeight = info.iHeight;
    out->pixels.resize((size_t)info.iWidth * info.iHeight);
    ASSERT_TRUE(IMAGE_CODEC___DecodeBMPPixels(file.data(), &info, out->pixels.data()));
}

void CheckJpeg(const strManifestEntry& e, std::vector<unsigned char>& file, strDecoded* out)
{
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, file.data(), file.size());
    bool header = jpeg_read_header(&cinfo, TRUE) == JPEG_HEADER_OK;
    EXPECT_TRUE(header);
    EXPECT_EQ(cinfo.num_components, 3);
    EXPECT_FALSE(cinfo.progressive_mode);
    jpeg_destroy_decompress(&cinfo);
    ASSERT_TRUE(IMAGE_CODEC___JPEGDimensions(file.data(), (int)file.size(), &out->iWidth, &out->iHeight));
    ASSERT_EQ(out->iWidth, e.iWidth);
    ASSERT_EQ(out->iHeight, e.iHeight);
    out->pixels.resize((size_t)out->iWidth * out->iHeight);
    ASSERT_TRUE(IMAGE_CODEC___DecodeJPEGPixels(file.data(), (int)file.size(), out->iWidth, out->iHeight,
                                               out->pixels.data()));
}

void CheckMask(const std::vector<unsigned char>& file, strDecoded& picture)
{
    strBmpInfo info;
    info.Init();
    ASSERT_TRUE(IMAGE_CODEC___ReadBMPInfo(file.data(), (int)file.size(), &info));
    EXPECT_EQ(info.iBytesPerPixel, 1);
    ASSERT_EQ(info.iWidth, picture.iWidth);
    ASSERT_EQ(info.iHeight, picture.iHeight);
    EXPECT_TRUE(IMAGE_CODEC___ApplyAlphaMask(file.data(), &info, picture.pixels.data()));
}

uint32_t ReadLE(const unsigned char* p, int n)
{
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; i--)
        v = (v << 8) | p[i];
    return v;
}

// 16-bit PCM at 44.1 kHz, mono or stereo, audible, and never stuck at full scale (clipping).
void CheckWav(const std::vector<unsigned char>& file)
{
    ASSERT_GE(file.size(), 12u);
    EXPECT_EQ(memcmp(file.data(), "RIFF", 4), 0);
    EXPECT_EQ(memcmp(file.data() + 8, "WAVE", 4), 0);
    size_t pos = 12;
    int format = 0, channels = 0, rate = 0, bits = 0;
    const unsigned char* data = nullptr;
    size_t dataSize = 0;
    while (pos + 8 <= file.size())
    {
        uint32_t size = ReadLE(&file[pos + 4], 4);
        ASSERT_LE(size, file.size() - pos - 8);
        const unsigned char* body = &file[pos + 8];
        if (memcmp(&file[pos], "fmt ", 4) == 0 && size >= 16)
        {
            format = ReadLE(body, 2);
            channels = ReadLE(body + 2, 2);
            rate = ReadLE(body + 4, 4);
            bits = ReadLE(body + 14, 2);
        }
        else if (memcmp(&file[pos], "data", 4) == 0)
        {
            data = body;
            dataSize = size;
        }
        pos += 8 + size + (size & 1);
    }
    EXPECT_EQ(format, 1);
    EXPECT_TRUE(channels == 1 || channels == 2);
    EXPECT_EQ(rate, 44100);
    ASSERT_EQ(bits, 16);
    ASSERT_NE(data, nullptr);
    ASSERT_GE(dataSize, 2u);
    int peak = 0, fullScaleRun = 0, longestRun = 0;
    for (size_t i = 0; i + 1 < dataSize; i += 2)
    {
        int s = abs((int)(int16_t)ReadLE(data + i, 2));
        peak = std::max(peak, s);
        fullScaleRun = s >= 32767 ? fullScaleRun + 1 : 0;
        longestRun = std::max(longestRun, fullScaleRun);
    }
    EXPECT_GT(peak, 1000) << "silent";
    EXPECT_LT(longestRun, 3) << "clips";
}

struct strMemoryFile
{
    const std::vector<unsigned char>* bytes;
    size_t pos;
};

size_t MemRead(void* dst, size_t size, size_t count, void* src)
{
    strMemoryFile* m = (strMemoryFile*)src;
    size_t n = std::min(size * count, m->bytes->size() - m->pos);
    memcpy(dst, m->bytes->data() + m->pos, n);
    m->pos += n;
    return size ? n / size : 0;
}

// Channels, rate and peak of a whole Ogg Vorbis file; false when it does not decode.
bool DecodeOgg(const std::vector<unsigned char>& file, int* channels, long* rate, int* peak)
{
    strMemoryFile m = {&file, 0};
    ov_callbacks cb = {MemRead, nullptr, nullptr, nullptr};
    OggVorbis_File vf;
    if (ov_open_callbacks(&m, &vf, nullptr, 0, cb) != 0) return false;
    vorbis_info* vi = ov_info(&vf, -1);
    *channels = vi->channels;
    *rate = vi->rate;
    *peak = 0;
    char buf[8192];
    int section = 0;
    long n;
    while ((n = ov_read(&vf, buf, sizeof(buf), 0, 2, 1, &section)) > 0)
        for (long i = 0; i + 1 < n; i += 2)
            *peak = std::max(*peak, abs((int)(int16_t)ReadLE((unsigned char*)buf + i, 2)));
    ov_clear(&vf);
    return n == 0;
}

class PackFiles : public ::testing::Test
{
protected:
    std::vector<strManifestEntry> entries;
    void SetUp() override
    {
        if (!ReadManifest(entries))
            GTEST_SKIP() << "no packs in this build (configured with VELMORA_ASSETS=OFF)";
        for (strFileSystemElement& e : FileSystem_Elements)
            e.Init();
    }
    void TearDown() override { rFileSystem___DeInit(); }
    std::string PackPath(int pack)
    {
        char name[32];
        snprintf(name, sizeof(name), "/data%02d.dat", pack);
        return BuildDir() + name;
    }
};

TEST_F(PackFiles, EveryListedFileIsInItsPackInAFormatTheGameLoads)
{
    int silentMusic = 0, musicFiles = 0;
    for (int pack = 0; pack < 4; pack++)
    {
        rFileSystem___DeInit();
        rFileSystem___LoadResourcesFromPackFile(PackPath(pack).c_str());
        int listed = 0;
        strDecoded picture;
        for (const strManifestEntry& e : entries)
        {
            if (e.iPack != pack) continue;
            listed++;
            SCOPED_TRACE(e.sName);
            std::vector<unsigned char> file = Resident(e.sName);
            ASSERT_FALSE(file.empty()) << "missing from data0" << pack;
            if (e.sKind == "bmp" || e.sKind == "jpg")
            {
                picture = strDecoded();
                if (e.sKind == "bmp") CheckBmp(e, file, &picture);
                else CheckJpeg(e, file, &picture);
                EXPECT_TRUE(HasManyColours(picture.pixels.data(), picture.pixels.size())) << "flat picture";
            }
            else if (e.sKind == "mask")
                CheckMask(file, picture); // the manifest lists a mask right after its picture
            else if (e.sKind == "wav")
                CheckWav(file);
            else if (e.sKind == "ogg")
            {
                int channels = 0, peak = 0;
                long rate = 0;
                ASSERT_TRUE(DecodeOgg(file, &channels, &rate, &peak));
                // Every music shares one format, so the files of each set do too.
                EXPECT_EQ(channels, 2);
                EXPECT_EQ(rate, 44100);
                musicFiles++;
                if (peak < 100) silentMusic++;
            }
        }
        int resident = 0;
        for (const strFileSystemElement& el : FileSystem_Elements)
            resident += el.szName[0] ? 1 : 0;
        EXPECT_EQ(resident, listed) << "data0" << pack << " holds files the generator did not list";
    }
    // The story's pause is the one music meant to be silent.
    EXPECT_LE(silentMusic, musicFiles > 0 ? 1 : 0);
}

// The font images agree with the glyph tables compiled into the game: every glyph with a box
// has solid ink inside it (the no-break space is a blank box by design).
TEST_F(PackFiles, FontImagesMatchTheirGlyphTables)
{
    rFileSystem___LoadResourcesFromPackFile(PackPath(2).c_str());
    for (const strFontCase& f : FONTS)
    {
        SCOPED_TRACE(f.szName);
        std::string stem = std::string("generated_edges_") + f.szName;
        std::vector<unsigned char> image = Resident(stem + ".bmp"), mask = Resident(stem + "_alpha.bmp");
        strManifestEntry e = {2, "bmp", 16 * f.iCell, 16 * f.iCell, stem + ".bmp"};
        strDecoded picture;
        ASSERT_FALSE(image.empty());
        ASSERT_FALSE(mask.empty());
        CheckBmp(e, image, &picture);
        CheckMask(mask, picture);
        for (int c = 0; c < FONT_GLYPH_TABLE_ROWS; c++)
        {
            const int* row = f.table + 4 * c;
            if (IsEmptyRow(row) || c == 0xA0) continue;
            int solid = 0;
            for (int y = row[1]; y <= row[3]; y++)
                for (int x = row[0]; x <= row[2]; x++)
                    solid += (picture.pixels[(size_t)y * picture.iWidth + x] >> 24) == 255 ? 1 : 0;
            EXPECT_GT(solid, 0) << "code " << c;
        }
    }
}

TEST_F(PackFiles, ResidentPacksFitTheFileTable)
{
    int count[4] = {0, 0, 0, 0};
    for (const strManifestEntry& e : entries)
        count[e.iPack]++;
    // data00 and data01 are loaded together first; data00 goes before data02 and data03 arrive.
    EXPECT_LE(count[0] + count[1], FILE_SYSTEM_MAX_ELEMENTS);
    EXPECT_LE(count[1] + count[2] + count[3], FILE_SYSTEM_MAX_ELEMENTS);
}
} // namespace
