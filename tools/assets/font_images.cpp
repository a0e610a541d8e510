// Font images: read the plain grids, outline them with the texture filters of the game's own
// picture tools, hand them to the pack assembler (which writes the BMP and its mask).
#include "tools/assets/font_images.h"

#include <cstdio>

#include "engine/memory_system.h"
#include "engine/texture.h"
#include "tools/assets/asset_list.h"
#include "tools/assets/generator_main.h"

namespace
{
struct strFontImage
{
    const char* szGrid; // plain grid drawn by velmora-fontgen
    int iSizeClass;
};

const strFontImage FONT_IMAGES[] = {
    {"font_last_ninja_140", FONT_SIZE_CLASS_SMALL},
    {"font_last_ninja_cp1250_140", FONT_SIZE_CLASS_SMALL},
    {"font_last_ninja_100", FONT_SIZE_CLASS_TINY},
    {"font_last_ninja_cp1250_100", FONT_SIZE_CLASS_TINY},
};
const int FONT_PACK = 2;

const uint32_t EDGE_INSIDE = 0xFFFFFFFF, EDGE_RIM = 0xFFFFFFFF, EDGE_OUTLINE = 0xFF000000;
// Colour left (at alpha 0) around the letters; the blur draws a trace of it into the soft edge.
const uint32_t BACKGROUND_LARGE = 32768, BACKGROUND_SMALL = 16384;
const int BLUR_RADIUS = 1;
const double PICTURE_BLUR = 0.7, ALPHA_BLUR = 1.0;
// The widened alpha is this much stronger than the blurred one, so the rim stays solid.
const int ALPHA_GAIN = 3;

uint32_t ColourByte(uint32_t c, int shift)
{
    return (c >> shift) & 0xFF;
}

uint32_t BackgroundOfSizeClass(int iSizeClass)
{
    if (iSizeClass == FONT_SIZE_CLASS_LARGE) return BACKGROUND_LARGE;
    if (iSizeClass == FONT_SIZE_CLASS_SMALL || iSizeClass == FONT_SIZE_CLASS_TINY) return BACKGROUND_SMALL;
    return 0;
}

// Alpha = mean of red, green and blue; the colour stays.
void AlphaFromBrightness(strTexture* t)
{
    for (int i = 0; i < t->iWidth * t->iHeight; i++)
    {
        uint32_t c = t->data[i];
        uint32_t a = (ColourByte(c, 16) + ColourByte(c, 8) + ColourByte(c, 0)) / 3;
        t->data[i] = (a << 24) | (c & 0x00FFFFFF);
    }
}

// Blurs the picture lightly, then widens the alpha: blurred alpha x 3 + the alpha before, capped.
void SoftenEdges(strTexture* t)
{
    const int n = t->iWidth * t->iHeight;
    rGaussianBlurTexture(t, BLUR_RADIUS, PICTURE_BLUR);
    uint8_t* saved = (uint8_t*)rMEMORY_SYSTEM___new(n, "edges_data");
    if (!saved) return;
    for (int i = 0; i < n; i++)
        saved[i] = (uint8_t)ColourByte(t->data[i], 24);
    rGaussianBlurOnlyAlphaMask(t, BLUR_RADIUS, ALPHA_BLUR);
    for (int i = 0; i < n; i++)
    {
        uint32_t a = ColourByte(t->data[i], 24) * ALPHA_GAIN + saved[i];
        if (a > 255) a = 255;
        t->data[i] = (a << 24) | (t->data[i] & 0x00FFFFFF);
    }
    rMEMORY_SYSTEM___delete(&saved);
}

strTexture* TextureOfGrid(const std::vector<uint8_t>& grey, int w, int h)
{
    strTexture* t = rCreateBlankTexture(w, h);
    if (!t) return nullptr;
    for (int i = 0; i < w * h; i++)
        t->data[i] = 0xFF000000u | (uint32_t)grey[i] * 0x010101u;
    return t;
}

bool MakeFontImage(const strFontImage& font, strGeneratedPicture* out)
{
    std::string path = ASSET_GENERATOR___FontGridFolder() + "/" + font.szGrid + ".pgm";
    std::vector<uint8_t> grey;
    int w = 0, h = 0;
    if (!FONT_IMAGES___ReadGrid(path, &w, &h, grey))
    {
        fprintf(stderr, "velmora-assets: cannot read the font grid %s\n", path.c_str());
        return false;
    }
    strTexture* t = TextureOfGrid(grey, w, h);
    if (!t) return false;
    Generate_Edges_Font_Texture(t, font.iSizeClass);
    out->sName = std::string("generated_edges_") + font.szGrid + ".bmp";
    out->iPack = FONT_PACK;
    out->iWidth = w;
    out->iHeight = h;
    out->pixels.assign(t->data, t->data + (size_t)w * h);
    out->bMask = true;
    out->bJpeg = false;
    rDestroyTexture(&t);
    return true;
}
} // namespace

bool FONT_IMAGES___ReadGrid(const std::string& path, int* piWidth, int* piHeight, std::vector<uint8_t>& grey)
{
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return false;
    int w = 0, h = 0, maxValue = 0;
    bool ok = fscanf(f, "P5 %d %d %d", &w, &h, &maxValue) == 3 && maxValue == 255 && w > 0 && h > 0 &&
              w <= 4096 && h <= 4096 && fgetc(f) == '\n';
    if (ok)
    {
        grey.resize((size_t)w * h);
        ok = fread(grey.data(), 1, grey.size(), f) == grey.size();
    }
    fclose(f);
    *piWidth = w;
    *piHeight = h;
    return ok;
}

void Generate_Edges_Font_Texture(strTexture* pFont, int iSizeClass)
{
    if (!pFont || !pFont->data) return;
    AlphaFromBrightness(pFont);
    rAddEdgesToTexture(pFont, EDGE_INSIDE, EDGE_RIM, EDGE_OUTLINE, BackgroundOfSizeClass(iSizeClass));
    SoftenEdges(pFont);
}

void ASSET_FONTS___Generate(std::vector<strGeneratedPicture>& out)
{
    for (const strFontImage& font : FONT_IMAGES)
    {
        strGeneratedPicture p;
        if (MakeFontImage(font, &p))
            out.push_back(p);
    }
}
