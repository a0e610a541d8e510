// Checks of the generated assets: the glyph tables compiled into the game, and (when the build
// made them) every file the generator listed in "assets_manifest.txt": present in its pack, in
// a format the game's loaders take, masks matching their pictures, nothing flat or silent.
#include <gtest/gtest.h>
#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/file_system.h"
#include "engine/image_codec.h"
#include "audio/music_files.h"
#include "engine/memory_system.h"
#include "ui/font_glyph_tables.h"
#include "test_packs.h"

namespace
{
// ---------------------------------------------------------------- glyph tables

struct strFontCase
{
    // Printed by SCOPED_TRACE and appended to "generated_edges_" to name the font's picture and
    // its "_alpha.bmp" mask in the pack.
    const char* szName;
    // FONT_GLYPH_TABLE_ROWS rows of four ints, one row per code, read as left, top, right and
    // bottom in image pixels with both ends inclusive.
    const int* table;
    // Side of one square cell. The image holds 16 cells a row, so 48 gives a 768-pixel image and
    // 32 gives a 512-pixel one.
    int iCell;
    // Both limits count from the top of the glyph's own cell: with iCell 48 a letter may use rows
    // 12 to 35 of its cell.
    int iBandTop, iBandBottom; // rows the letters sit in (the game centres captions on them)
};

// Each cp1250 variant carries the same cell and band as its plain font.
const strFontCase FONTS[] = {
    {"font_last_ninja_140", font_last_ninja_140___sizes, 48, 12, 35},
    {"font_last_ninja_cp1250_140", font_last_ninja_cp1250_140___sizes, 48, 12, 35},
    {"font_last_ninja_100", font_last_ninja_100___sizes, 32, 7, 23},
    {"font_last_ninja_cp1250_100", font_last_ninja_cp1250_100___sizes, 32, 7, 23},
};

// Only left and right are tested; the top and bottom of an empty row are never looked at.
bool IsEmptyRow(const int* row)
{
    return row[0] == 0 && row[2] == 0;
}

// Each code c owns the cell at column c % 16 and row c / 16. A non-empty box must be ordered (left
// ≤ right, top ≤ bottom) and lie wholly inside that cell, which later lets
// FontImagesMatchTheirGlyphTables index pixels without bounds checks.
TEST(GlyphTables, OnlySpaceAndPercentAreEmptyAndEveryBoxStaysInItsCell)
{
    for (const strFontCase& f : FONTS)
    {
        SCOPED_TRACE(f.szName);
        std::vector<int> empty;
        for (int c = 0; c < FONT_GLYPH_TABLE_ROWS; c++)
        {
            // Rows are stored flat, four ints each, so code c starts at index 4 * c.
            const int* row = f.table + 4 * c;
            if (IsEmptyRow(row))
            {
                empty.push_back(c);
                continue;
            }
            // Example: 'A' is code 65 in a 48-pixel font, so cellX = 1 * 48 = 48 and cellY = 4 *
            // 48 = 192. Its box must fit within x 48..95 and y 192..239.
            int cellX = (c % 16) * f.iCell, cellY = (c / 16) * f.iCell;
            EXPECT_TRUE(row[0] >= cellX && row[0] <= row[2] && row[2] < cellX + f.iCell) << "code " << c;
            EXPECT_TRUE(row[1] >= cellY && row[1] <= row[3] && row[3] < cellY + f.iCell) << "code " << c;
        }
        // Codes are pushed in ascending order, so this demands exactly space (32) and percent (37)
        // as the empty rows, no more and no fewer.
        EXPECT_EQ(empty, (std::vector<int>{32, 37}));
    }
}

TEST(GlyphTables, CapitalsAndDigitsSitInTheTextBand)
{
    // Each character is indexed by its ASCII code; its box must lie between iBandTop and
    // iBandBottom of its cell.
    const char* letters = "ABCDEHKMNOSTXZ0123456789";
    for (const strFontCase& f : FONTS)
    {
        SCOPED_TRACE(f.szName);
        for (const char* p = letters; *p; p++)
        {
            const int* row = f.table + 4 * (unsigned char)*p;
            // Example: 'A' (65) in a 32-pixel font sits in cell row 4, so cellY = 128 and its box
            // may span only image rows 135 to 151.
            int cellY = ((unsigned char)*p / 16) * f.iCell;
            EXPECT_GE(row[1] - cellY, f.iBandTop) << *p;
            EXPECT_LE(row[3] - cellY, f.iBandBottom) << *p;
        }
    }
}

// For each pair, the plain and cp1250 tables must agree byte for byte over codes 0 to 127 and
// differ somewhere in the row for 0xB9.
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
    // Pack number 0 to 3. It is passed to TEST_PACKS___Path, printed as "data0" plus the number,
    // and indexes count[4] in ResidentPacksFitTheFileTable.
    int iPack;
    std::string sKind; // bmp, jpg, mask, wav, ogg, file
    int iWidth, iHeight;
    std::string sName;
};

// Returns false only when the manifest cannot be opened, which PackFiles turns into a skipped
// test. Lines starting with '#' and lines that do not yield all five fields are dropped without
// error. Entries keep file order.
bool ReadManifest(std::vector<strManifestEntry>& out)
{
    FILE* f = fopen((TEST_PACKS___BuildDir() + "/assets_manifest.txt").c_str(), "rb");
    if (!f) return false;
    // A line longer than 511 characters is read in pieces, and each piece is parsed as its own
    // line.
    char line[512];
    while (fgets(line, sizeof(line), f))
    {
        if (line[0] == '#') continue;
        strManifestEntry e;
        char kind[16], name[300];
        // The widths 15 and 299 leave room for the terminator in kind[16] and name[300]. A name
        // stops at its first space.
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

// "A handful of colours" means a placeholder, not a picture.
bool HasManyColours(const uint32_t* px, size_t n)
{
    // Counting stops once 12 distinct colours are seen. An empty picture returns false.
    const size_t enough = 12;
    std::unordered_set<uint32_t> seen;
    for (size_t i = 0; i < n && seen.size() < enough; i++)
        seen.insert(px[i] & 0xFFFFFF);
    return seen.size() >= enough;
}

struct strDecoded
{
    // Pixels are row-major, width * height words. After CheckMask, the top byte holds alpha, which
    // is read with >> 24.
    int iWidth = 0, iHeight = 0;
    std::vector<uint32_t> pixels;
};

// A fatal failure here only returns from this helper (gtest's ASSERT). It leaves out unfilled, and
// the caller's next check reports that, e.g. a mask size mismatch against a 0-sized picture.
void CheckBmp(const strManifestEntry& e, const std::vector<unsigned char>& file, strDecoded* out)
{
    strBmpInfo info;
    info.Init();
    ASSERT_TRUE(IMAGE_CODEC___ReadBMPInfo(file.data(), (int)file.size(), &info));
    EXPECT_EQ(info.iBytesPerPixel, 3);
    // Sizes must equal the manifest's. A mismatch is fatal, so a wrongly sized picture is never
    // decoded.
    ASSERT_EQ(info.iWidth, e.iWidth);
    ASSERT_EQ(info.iHeight, e.iHeight);
    out->iWidth = info.iWidth;
    out->iHeight = info.iHeight;
    // The decoder gets only a pointer, so the buffer must already hold width * height words.
    out->pixels.resize((size_t)info.iWidth * info.iHeight);
    ASSERT_TRUE(IMAGE_CODEC___DecodeBMPPixels(file.data(), &info, out->pixels.data()));
}

// Runs two passes. libjpeg reads only the header, to require three colour components and a
// non-progressive file. Then the game's codec takes the size, which must match the manifest, and
// decodes the pixels.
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

// Must run after the picture is decoded. The mask's size is compared with the picture, and its
// values are applied to picture.pixels. The mask must be a one-byte-per-pixel BMP.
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

// 16-bit PCM at 44.1 kHz, mono or stereo, audible, and never stuck at full scale (clipping).
void CheckWav(const std::vector<unsigned char>& file)
{
    // Twelve bytes cover the RIFF tag at offset 0 and the WAVE tag at offset 8.
    ASSERT_GE(file.size(), 12u);
    EXPECT_EQ(memcmp(file.data(), "RIFF", 4), 0);
    EXPECT_EQ(memcmp(file.data() + 8, "WAVE", 4), 0);
    strTestWav wav;
    // The fields below come from TEST_PACKS___ParseWav. A false return is reported as a chunk
    // running past the end.
    ASSERT_TRUE(TEST_PACKS___ParseWav(file, &wav)) << "a chunk runs past the end";
    // Format tag 1 is uncompressed PCM in the WAV format.
    EXPECT_EQ(wav.iFormat, 1);
    EXPECT_TRUE(wav.iChannels == 1 || wav.iChannels == 2);
    EXPECT_EQ(wav.iRate, 44100);
    ASSERT_EQ(wav.iBits, 16);
    ASSERT_NE(wav.data, nullptr);
    ASSERT_GE(wav.uiDataSize, 2u);
    // Samples are read in interleaved order, so peak and runs span both channels of a stereo file.
    // An odd trailing byte is skipped.
    int peak = 0, fullScaleRun = 0, longestRun = 0;
    for (size_t i = 0; i + 1 < wav.uiDataSize; i += 2)
    {
        // Reads a little-endian 16-bit sample as signed. abs(-32768) is 32768, so both ends of the
        // range count as full scale.
        int s = abs((int)(int16_t)TEST_PACKS___ReadLE(wav.data + i, 2));
        peak = std::max(peak, s);
        // The run grows on each consecutive full-scale sample and resets on any other. longestRun
        // below 3 lets two in a row pass and fails on three.
        fullScaleRun = s >= 32767 ? fullScaleRun + 1 : 0;
        longestRun = std::max(longestRun, fullScaleRun);
    }
    // 1000 of 32768 is about -30 dBFS.
    EXPECT_GT(peak, 1000) << "silent";
    EXPECT_LT(longestRun, 3) << "clips";
}

// Channels, rate and peak of a whole Ogg Vorbis file; false when it does not decode.
bool DecodeOgg(const std::vector<unsigned char>& file, int* channels, long* rate, int* peak)
{
    *peak = 0;
    // The lambda sees each decoded block as interleaved little-endian 16-bit bytes, skips an odd
    // trailing byte, and keeps one peak over every channel.
    return TEST_PACKS___DecodeOgg(file, channels, rate, [&](const unsigned char* block, long n) {
        for (long i = 0; i + 1 < n; i += 2)
            *peak = std::max(*peak, abs((int)(int16_t)TEST_PACKS___ReadLE(block + i, 2)));
    });
}

// Gives each pack test the parsed manifest and a file table initialised before the test and
// released after it. Without a manifest the test is skipped.
class PackFiles : public ::testing::Test
{
protected:
    // Manifest rows in file order. The first pack test relies on that order to pair each mask with
    // the picture listed before it.
    std::vector<strManifestEntry> entries;
    void SetUp() override
    {
        if (!ReadManifest(entries))
            GTEST_SKIP() << "no packs in this build (configured with VELMORA_ASSETS=OFF)";
        // Every table element is initialised before any pack loads. The resident count at the end
        // of the first pack test reads each element's szName.
        for (strFileSystemElement& e : FileSystem_Elements)
            e.Init();
    }
    void TearDown() override { rFileSystem___DeInit(); }
};

TEST_F(PackFiles, EveryListedFileIsInItsPackInAFormatTheGameLoads)
{
    for (int pack = 0; pack < 4; pack++)
    {
        // Drops the previous pack, so the count at the end covers the current pack alone.
        rFileSystem___DeInit();
        rFileSystem___LoadResourcesFromPackFile(TEST_PACKS___Path(pack).c_str());
        int listed = 0;
        // Kept across entries, so a mask is checked against the picture decoded just before it. A
        // mask listed first in a pack would meet a 0-sized picture and fail CheckMask's size
        // check.
        strDecoded picture;
        for (const strManifestEntry& e : entries)
        {
            if (e.iPack != pack) continue;
            listed++;
            SCOPED_TRACE(e.sName);
            std::vector<unsigned char> file = TEST_PACKS___Resident(e.sName);
            // A fatal failure ends the whole test, including later packs. The message reads, for
            // example, "missing from data02".
            ASSERT_FALSE(file.empty()) << "missing from data0" << pack;
            if (e.sKind == "bmp" || e.sKind == "jpg")
            {
                // Reset so that a failed decode cannot leave the previous picture's pixels for the
                // colour check or a following mask.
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
                // Only decoding is checked here. Channels, rate and loudness are left to
                // EveryMusicFileIsMadeInOneFormat.
                EXPECT_TRUE(DecodeOgg(file, &channels, &rate, &peak));
            }
        }
        int resident = 0;
        for (const strFileSystemElement& el : FileSystem_Elements)
            resident += el.szName[0] ? 1 : 0;
        // Every listed file was found above. When manifest names are distinct, equal counts mean
        // the pack holds nothing extra.
        EXPECT_EQ(resident, listed) << "data0" << pack << " holds files the generator did not list";
    }
}

// The font images agree with the glyph tables compiled into the game: every glyph with a box
// has solid ink inside it (the no-break space is a blank box by design).
TEST_F(PackFiles, FontImagesMatchTheirGlyphTables)
{
    // Only data02 is loaded, so the fonts must be there even though REQUIRED also accepts data03.
    rFileSystem___LoadResourcesFromPackFile(TEST_PACKS___Path(2).c_str());
    for (const strFontCase& f : FONTS)
    {
        SCOPED_TRACE(f.szName);
        std::string stem = std::string("generated_edges_") + f.szName;
        std::vector<unsigned char> image = TEST_PACKS___Resident(stem + ".bmp");
        std::vector<unsigned char> mask = TEST_PACKS___Resident(stem + "_alpha.bmp");
        // The expected size is 16 cells square: 768 pixels for the 48-pixel fonts and 512 for the
        // 32-pixel ones.
        strManifestEntry e = {2, "bmp", 16 * f.iCell, 16 * f.iCell, stem + ".bmp"};
        strDecoded picture;
        ASSERT_FALSE(image.empty());
        ASSERT_FALSE(mask.empty());
        CheckBmp(e, image, &picture);
        CheckMask(mask, picture);
        for (int c = 0; c < FONT_GLYPH_TABLE_ROWS; c++)
        {
            const int* row = f.table + 4 * c;
            // 0xA0 is the no-break space named in the comment above.
            if (IsEmptyRow(row) || c == 0xA0) continue;
            int solid = 0;
            // Box bounds are inclusive. Indexing is unchecked and relies on the first glyph test
            // keeping every box inside its cell of a 16-cell-wide image.
            for (int y = row[1]; y <= row[3]; y++)
                for (int x = row[0]; x <= row[2]; x++)
                    solid += (picture.pixels[(size_t)y * picture.iWidth + x] >> 24) == 255 ? 1 : 0;
            EXPECT_GT(solid, 0) << "code " << c;
        }
    }
}

// Files the game opens by name: where each must be (files opened after the loading screen must
// stay resident: data01 or data03), the sizes the drawing code relies on (0 = free) and masks.
struct strRequiredFile
{
    const char* szName; // as the game asks for it; a picture may be stored as the JPEG of its stem
    int iPack, iOtherPack; // allowed packs (the same twice when only one is allowed)
    // 0 leaves that side unchecked. For example, pasek_loaded_3.bmp only needs width 384.
    int iWidth, iHeight;
    // When set, "<stem>_alpha.bmp" must be listed as well.
    bool bMask;
};

// Pack pairs follow iPack. For example, {2, 3} accepts data02 or data03, and {1, 1} only data01.
const strRequiredFile REQUIRED[] = {
    {"intro_6.bmp", 0, 0, 800, 600, false},
    {"intro_6_oczy3___height_800x24.bmp", 0, 0, 800, 24, false},
    {"intro_tunel.bmp", 0, 0, 0, 0, true},
    {"pasek_loaded_3.bmp", 0, 0, 384, 0, false},
    {"wahadlo_title_screen_2.bmp", 0, 0, 0, 0, true},
    {"button_3.bmp", 1, 1, 0, 0, true},
    {"button_3_clicked.bmp", 1, 1, 0, 0, true},
    {"obramowanie_render.bmp", 1, 1, 0, 20, true},
    {"check_button_off.bmp", 1, 1, 0, 0, false},
    {"check_button_on.bmp", 1, 1, 0, 0, false},
    {"gwiazdka_regularna_02.bmp", 1, 1, 0, 0, false},
    {"generated_edges_font_last_ninja_140.bmp", 2, 3, 768, 768, true},
    {"generated_edges_font_last_ninja_cp1250_140.bmp", 2, 3, 768, 768, true},
    {"generated_edges_font_last_ninja_100.bmp", 2, 3, 512, 512, true},
    {"generated_edges_font_last_ninja_cp1250_100.bmp", 2, 3, 512, 512, true},
    {"ramka_screen_2.bmp", 2, 3, 800, 600, true},
    {"menu_tlo_1.bmp", 2, 3, 800, 600, false},
    {"menu_main_additive2.bmp", 2, 3, 0, 0, true},
    {"strzalka_w_gore_2.bmp", 2, 3, 0, 0, true},
    {"strzalka_w_dol_2.bmp", 2, 3, 0, 0, true},
    {"1_podswietlenie2.bmp", 2, 3, 0, 0, true},
    {"1_kwadracik_podswietlenie2.bmp", 2, 3, 0, 0, false},
    {"1_Ornaments0191_thumb_obrobione_small.bmp", 2, 3, 0, 0, true},
    {"1_Doorknobs0002_S_obrobione_small.bmp", 2, 3, 0, 0, true},
    {"1_Ornaments0098_S_obrobione_small.bmp", 2, 3, 0, 0, true},
    {"wahadlo_small_screen_render.bmp", 2, 3, 0, 0, true},
    {"hud_life_sprite_2.bmp", 2, 3, 0, 0, false},
    {"hud_level_nr_tlo_2.bmp", 2, 3, 0, 0, true},
    {"wstrzymywacz_render.bmp", 2, 3, 0, 0, true},
    {"kulki_alpha.bmp", 2, 3, 0, 0, false},
    {"fire_sprite_04.bmp", 2, 3, 0, 0, false},
    {"fire_sprite_07.bmp", 2, 3, 0, 0, false},
    {"fire_sprite_08.bmp", 2, 3, 0, 0, false},
    {"strzalka_kierunek_ruchu_kulek_gauss.bmp", 2, 3, 0, 0, false},
    {"mouse_cursor.bmp", 2, 3, 0, 0, true},
    {"level_tlo_03.bmp", 2, 3, 0, 0, false},
    {"wahadlo_render.bmp", 2, 3, 0, 0, false},
    {"big_texture_cien_kulki.bmp", 2, 3, 512, 64, true},
    {"big_texture_kulka_001.bmp", 2, 3, 1024, 1024, true},
    {"big_texture_kulka_002.bmp", 2, 3, 1024, 1024, true},
    {"big_texture_kulka_003.bmp", 2, 3, 1024, 1024, true},
    {"big_texture_kulka_004.bmp", 2, 3, 1024, 1024, true},
    {"big_texture_kulka_005.bmp", 2, 3, 1024, 1024, true},
    {"big_texture_kulka_006.bmp", 2, 3, 1024, 1024, true},
    {"big_texture_znak_kulki_001.bmp", 1, 1, 512, 512, true},
    {"big_texture_znak_kulki_002.bmp", 1, 1, 512, 512, true},
    {"big_texture_znak_kulki_003.bmp", 1, 1, 512, 512, true},
    {"big_texture_znak_kulki_004.bmp", 1, 1, 512, 512, true},
    {"big_texture_znak_kulki_005.bmp", 1, 1, 512, 512, true},
    {"big_texture_znak_kulki_006.bmp", 1, 1, 512, 512, true},
    {"gameplay_promienie_swietlne.bmp", 2, 3, 200, 0, false},
    {"glowa_hator_01.bmp", 2, 3, 0, 0, true},
    {"glowa_bogini_3.bmp", 2, 3, 0, 0, true},
    {"level_tlo3_09.bmp", 3, 3, 800, 600, false},
    {"level_tlo3_06.bmp", 3, 3, 800, 600, false},
    {"level_tlo3_01.bmp", 3, 3, 800, 600, false},
    {"level_tlo3_10.bmp", 3, 3, 800, 600, false},
    {"level_tlo3_03.bmp", 3, 3, 800, 600, false},
    {"level_tlo3_05.bmp", 3, 3, 800, 600, false},
    {"level_tlo3_07_rodedize.bmp", 3, 3, 800, 600, false},
    {"level_tlo3_09_rodedize.bmp", 3, 3, 800, 600, false},
    {"level_tlo3_06_rodedize.bmp", 3, 3, 800, 600, false},
    {"level_tlo3_01_rodedize.bmp", 3, 3, 800, 600, false},
    {"level_tlo3_05_rodedize.bmp", 3, 3, 800, 600, false},
    {"level_tlo3_03_rodedize.bmp", 3, 3, 800, 600, false},
    {"level_tlo3_08.bmp", 3, 3, 800, 600, false},
    {"level_tlo3_12.bmp", 3, 3, 800, 600, false},
    {"cegielki_tamo_01.bmp", 3, 3, 46, 46, true},
    {"menu_tlo_endless.bmp", 3, 3, 800, 600, false},
    {"menu_level_chosen.bmp", 3, 3, 800, 600, false},
    {"cliff0068_01_3.bmp", 3, 3, 800, 600, false},
    {"awards.bmp", 3, 3, 0, 0, true},
    {"awards_hidden.bmp", 2, 3, 0, 0, true},
    {"fog_white_800x500.bmp", 2, 3, 800, 500, true},
    {"story_intro_africa_1600x898.jpg", 3, 3, 1600, 898, false},
    {"story_intro_00_d_cleaned.bmp", 3, 3, 0, 0, false},
    {"story_intro_sfinks_i_piramidy_cleaned.bmp", 3, 3, 0, 0, false},
    {"intro_sama_princess_2.bmp", 3, 3, 0, 0, true},
    {"intro_princess_z_bogami_2.bmp", 3, 3, 0, 0, true},
    {"nowa_bogini_hator_between_levels.bmp", 3, 3, 0, 0, true},
    {"kleczacy_ksiaze.bmp", 3, 3, 0, 0, true},
    {"organic_nav_18_edited_down.wav", 1, 1, 0, 0, false},
    {"generalclick09.wav", 1, 1, 0, 0, false},
    {"arrow_hit_flesh_04___ziuuu_6_mono.wav", 1, 1, 0, 0, false},
    {"bigbang07_edited.wav", 2, 3, 0, 0, false},
    {"big_crash_01_edited_2.wav", 2, 3, 0, 0, false},
    {"gameshow_buzzer_01_edited.wav", 2, 3, 0, 0, false},
    {"3017_Hit.wav", 2, 3, 0, 0, false},
    {"3017_Hit_edited_up1.wav", 2, 3, 0, 0, false},
    {"3017_Hit_edited_down1.wav", 2, 3, 0, 0, false},
    {"191406_Comedypunch_edited.wav", 2, 3, 0, 0, false},
    {"191406_Comedypunch_edited_up.wav", 2, 3, 0, 0, false},
    {"191406_Comedypunch_edited_down.wav", 2, 3, 0, 0, false},
    {"arrow_hit_flesh_04_edited__zawezone_stereo.wav", 2, 3, 0, 0, false},
    {"torch_whoosh09_lr.wav", 2, 3, 0, 0, false},
    {"torch_whoosh09_rl.wav", 2, 3, 0, 0, false},
    {"20039_Hoomanie_edited.wav", 2, 3, 0, 0, false},
    {"31067_Superb_edited.wav", 2, 3, 0, 0, false},
    {"63908_SwahiliHowareyou_edited_2.wav", 2, 3, 0, 0, false},
    {"scifi_general23_edited_3.wav", 2, 3, 0, 0, false},
    {"naznaczenie_kulki_401ms_echo.wav", 2, 3, 0, 0, false},
    {"thunder09_edited.wav", 2, 3, 0, 0, false},
    {"percussion_flourish_02.wav", 2, 3, 0, 0, false},
    {"scifi_general24_edited_3.wav", 2, 3, 0, 0, false},
    {"generalclick20_stereo_only_left.wav", 2, 3, 0, 0, false},
    {"scifi_general24_edited_4_zanikanie_wstrzymywacza.wav", 2, 3, 0, 0, false},
    {"wood_sliding_gate08_edited_timewarp150procent.wav", 2, 3, 0, 0, false},
    {"low_metal_bang_06_edited.wav", 2, 3, 0, 0, false},
    {"otwieranie_migawki_2.wav", 2, 3, 0, 0, false},
    {"scifi_general24_awards_intro.wav", 2, 3, 0, 0, false},
    {"short_flourish_03.wav", 2, 3, 0, 0, false},
    {"nice_nav_02.wav", 2, 3, 0, 0, false},
    {"big_whoosh06_echo.wav", 2, 3, 0, 0, false},
    {"big_whoosh06_echo_up___only_right.wav", 2, 3, 0, 0, false},
};

// Linear search that returns the first entry with that exact name, or null. The pointer stays
// valid only while entries is not changed.
const strManifestEntry* FindListed(const std::vector<strManifestEntry>& entries, const std::string& name)
{
    for (const strManifestEntry& e : entries)
        if (e.sName == name) return &e;
    return nullptr;
}

std::string WithExtension(const std::string& name, const char* szExt)
{
    // Replaces everything from the last '.' onward: "intro_tunel.bmp" with "_alpha.bmp" gives
    // "intro_tunel_alpha.bmp". A name without a dot keeps its whole text and gains the extension.
    return name.substr(0, name.rfind('.')) + szExt;
}

bool InPack(const strManifestEntry* e, int packA, int packB)
{
    // A null entry counts as in no pack, so callers dereference e only after this returns true.
    return e && (e->iPack == packA || e->iPack == packB);
}

TEST_F(PackFiles, EveryFileTheGameOpensIsWhereAndAsItNeedsToBe)
{
    // Checks symbols "csymb01_46x46.bmp" to "csymb17_46x46.bmp": each 46 by 46 and only in data03.
    // The && stops before e-> when e is null.
    for (int i = 1; i <= 17; i++)
    {
        char name[32];
        snprintf(name, sizeof(name), "csymb%02d_46x46.bmp", i);
        const strManifestEntry* e = FindListed(entries, name);
        EXPECT_TRUE(InPack(e, 3, 3) && e->iWidth == 46 && e->iHeight == 46) << name;
    }
    for (int i = 1; i <= 14; i++)
    {
        char big[48], small[48];
        // %05d pads to five digits: i = 3 gives "small_level_screen_200x150_00003". The JPEG name
        // is tried first, then the BMP.
        snprintf(big, sizeof(big), "small_level_screen_200x150_%05d", i);
        snprintf(small, sizeof(small), "small_level_screen_134x100_%05d", i);
        const strManifestEntry* e = FindListed(entries, big + std::string(".jpg"));
        if (!e) e = FindListed(entries, big + std::string(".bmp"));
        EXPECT_TRUE(InPack(e, 3, 3) && e->iWidth == 200 && e->iHeight == 150) << big;
        // Screenshots 1 to 14 must exist at 200 by 150 in data03, but the 134 by 100 versions only
        // for 1 to 12, in data02 or data03.
        if (i > 12) continue;
        e = FindListed(entries, small + std::string(".jpg"));
        if (!e) e = FindListed(entries, small + std::string(".bmp"));
        EXPECT_TRUE(InPack(e, 2, 3) && e->iWidth == 134 && e->iHeight == 100) << small;
    }
    for (const strRequiredFile& r : REQUIRED)
    {
        SCOPED_TRACE(r.szName);
        std::string name = r.szName;
        const strManifestEntry* e = FindListed(entries, name);
        // A request for "x.bmp" is served by "x.jpg" when only that exists.
        if (!e && name.size() > 4 && name.substr(name.size() - 4) == ".bmp")
            e = FindListed(entries, WithExtension(name, ".jpg"));
        // Fatal because the checks below dereference e. The first file not made ends the test.
        ASSERT_NE(e, nullptr) << "not made";
        EXPECT_TRUE(InPack(e, r.iPack, r.iOtherPack)) << "in data0" << e->iPack;
        EXPECT_TRUE(r.iWidth == 0 || e->iWidth == r.iWidth) << "width " << e->iWidth;
        EXPECT_TRUE(r.iHeight == 0 || e->iHeight == r.iHeight) << "height " << e->iHeight;
        // The mask name comes from the requested name, so a picture served as JPEG still needs
        // "<stem>_alpha.bmp".
        EXPECT_TRUE(!r.bMask || FindListed(entries, WithExtension(name, "_alpha.bmp"))) << "no mask";
    }
}

// The music code names its files in audio/music_files.h; each music's files share one format and
// all but the story's pause are audible.
TEST_F(PackFiles, EveryMusicFileIsMadeInOneFormat)
{
    struct strMusic
    {
        const char* szName;
        int iPack, iOtherPack;
    };
    std::vector<strMusic> musics = {{MUSIC_FILE_MENU_THEME, 1, 1},
                                    {MUSIC_FILE_STORY_INTRO_THEME, 3, 3},
                                    {MUSIC_FILE_STORY_ENDING_THEME, 3, 3},
                                    {MUSIC_FILE_STORY_CONTINUATION, 3, 3},
                                    {MUSIC_FILE_STORY_SILENCE, 3, 3}};
    // Both gameplay sets are indexed up to MUSIC_GAMEPLAY_SECTIONS. Every one of their files is
    // allowed in data02 or data03.
    for (int i = 0; i < MUSIC_GAMEPLAY_SECTIONS; i++)
    {
        musics.push_back({MUSIC_FILES_GAMEPLAY_SET0[i], 2, 3});
        musics.push_back({MUSIC_FILES_GAMEPLAY_SET1[i], 2, 3});
    }
    // Packs 1 to 3 are loaded together, without unloading in between, so any music file can be
    // read by name.
    for (int pack = 1; pack <= 3; pack++)
        rFileSystem___LoadResourcesFromPackFile(TEST_PACKS___Path(pack).c_str());
    for (const strMusic& m : musics)
    {
        SCOPED_TRACE(m.szName);
        EXPECT_TRUE(InPack(FindListed(entries, m.szName), m.iPack, m.iOtherPack));
        int channels = 0, peak = 0;
        long rate = 0;
        ASSERT_TRUE(DecodeOgg(TEST_PACKS___Resident(m.szName), &channels, &rate, &peak));
        EXPECT_EQ(channels, 2);
        EXPECT_EQ(rate, 44100);
        bool silence = strcmp(m.szName, MUSIC_FILE_STORY_SILENCE) == 0;
        // 64 of 32768 is about -54 dBFS and 1000 about -30 dBFS. The silence must stay below the
        // first, and every other music above the second.
        EXPECT_TRUE(silence ? peak < 64 : peak > 1000) << "peak " << peak;
    }
}

// A listed picture from its pack, with its mask applied when it has one.
strDecoded LoadListedPicture(const std::vector<strManifestEntry>& entries, const std::string& name)
{
    // Returns a 0 by 0 picture when neither the name nor its .jpg is listed. Callers catch this
    // through their first size check.
    strDecoded picture;
    const strManifestEntry* e = FindListed(entries, name);
    if (!e) e = FindListed(entries, WithExtension(name, ".jpg"));
    if (!e) return picture;
    // Loads the entry's pack without rFileSystem___DeInit first. The fixture's TearDown releases
    // it.
    rFileSystem___LoadResourcesFromPackFile(TEST_PACKS___Path(e->iPack).c_str());
    std::vector<unsigned char> file = TEST_PACKS___Resident(e->sName);
    // Any kind other than bmp is decoded as JPEG.
    if (e->sKind == "bmp") CheckBmp(*e, file, &picture);
    else CheckJpeg(*e, file, &picture);
    // The mask is looked up by the requested name. When none is resident, no mask is applied.
    std::vector<unsigned char> mask = TEST_PACKS___Resident(WithExtension(name, "_alpha.bmp"));
    if (!mask.empty()) CheckMask(mask, picture);
    return picture;
}

// Bits 16 to 23 of a decoded pixel, as a value from 0 to 255.
int Red(uint32_t c) { return (int)(c >> 16 & 0xFF); }

// The loading screen adds a red light over each pylon lamp (centres (73, 109) and (724, 109)).
// Added red only shows where the picture is not red already: under the light's core the lamps
// must stay dark, or the turning lights vanish into them.
TEST_F(PackFiles, TheTitleLampsStayDarkWhereTheRedLightIsAdded)
{
    // The width is asserted as 800 so that row indexing is right. Rows 93 to 125 are read without
    // a height check; REQUIRED demands 600.
    const strDecoded title = LoadListedPicture(entries, "intro_6.bmp");
    ASSERT_EQ(title.iWidth, 800);
    const int CORE = 16;
    for (int cx : {73, 724})
    {
        long sum = 0, n = 0;
        // Scans the square around each centre but keeps only points with dx² + dy² ≤ 256, so the
        // average covers a disc of radius 16.
        for (int y = 109 - CORE; y <= 109 + CORE; y++)
            for (int x = cx - CORE; x <= cx + CORE; x++)
                if ((x - cx) * (x - cx) + (y - 109) * (y - 109) <= CORE * CORE)
                {
                    sum += Red(title.pixels[(size_t)y * title.iWidth + x]);
                    n++;
                }
        // The integer average of the red byte must stay below 96 of 255.
        EXPECT_LT(sum / n, 96) << "lamp at x " << cx;
    }
}

// The menus draw the small pendulum 48 px long on the map, swinging up to half a radian, and
// shrink and turn it without smoothing (nearest pixel): the cord must not break into dashes at
// any angle, and the bob must stay a readable size.
TEST_F(PackFiles, TheSmallPendulumReadsAtTheMapsSize)
{
    const strDecoded p = LoadListedPicture(entries, "wahadlo_small_screen_render.bmp");
    ASSERT_GT(p.iHeight, 0);
    // Scale from picture to map pixels. A picture 192 pixels tall gives 0.25, so the whole picture
    // is drawn 48 pixels tall.
    const double LENGTH = 48.0, dScale = LENGTH / p.iHeight;
    // The bob's drawn width is the picture width times the scale, truncated. For example, 64 wide
    // at 0.25 gives 16, which passes.
    EXPECT_GE((int)(p.iWidth * dScale), 12) << "bob too small at the map's size";
    // Samples the nearest pixel. Anything outside the picture is empty, and alpha of 192 or more
    // counts as solid.
    auto solid = [&](double sx, double sy) {
        const int x = (int)std::floor(sx), y = (int)std::floor(sy);
        return x >= 0 && y >= 0 && x < p.iWidth && y < p.iHeight && (p.pixels[(size_t)y * p.iWidth + x] >> 24) >= 192;
    };
    // The cord runs down the picture's middle column to the bob's top.
    int iCordEnd = 0;
    // Walks down the column at a quarter of the picture's width until it turns solid. That row is
    // taken as the cord's end and must lie below half the height.
    while (iCordEnd < p.iHeight && !solid(p.iWidth * 0.25, iCordEnd))
        iCordEnd++;
    ASSERT_GT(iCordEnd, p.iHeight / 2) << "no cord above the bob";
    for (double dAngle : {0.0, 0.25, 0.5, -0.5})
    {
        const double c = std::cos(dAngle), s = std::sin(dAngle);
        // Tests screen rows from 1 to one short of the cord's drawn vertical extent. For example,
        // iCordEnd 120 at scale 0.25 and angle 0 gives 30, so rows 1 to 28.
        for (int y = 1; y < (int)(iCordEnd * dScale * c) - 1; y++)
        {
            int hits = 0;
            for (int x = -(int)LENGTH; x <= (int)LENGTH; x++)
            {
                const double dx = x + 0.5, dy = y + 0.5; // screen offsets from the pivot
                // Rotates the screen offset back by the angle and divides by the scale, with the
                // pivot at the top of the picture's centre column. At angle 0 this is x = dx /
                // scale + width / 2 and y = dy / scale.
                hits += solid((dx * c + dy * s) / dScale + p.iWidth * 0.5, (-dx * s + dy * c) / dScale) ? 1 : 0;
            }
            // At least one solid sample in every row means the drawn cord has no gap at that
            // height.
            EXPECT_GE(hits, 1) << "cord broken at row " << y << ", angle " << dAngle;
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
    // Sum of the three packs that are resident together. data00 is left out.
    EXPECT_LE(count[1] + count[2] + count[3], FILE_SYSTEM_MAX_ELEMENTS);
}
} // namespace
