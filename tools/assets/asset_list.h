// What each part of the asset generator hands to the pack assembler: finished files by name,
// with the pack they belong in. Pictures arrive as pixels and are written by the assembler
// (24-bit BMP, an 8-bit "_alpha.bmp" mask when the picture has one, or a JPEG).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct strGeneratedPicture
{
    std::string sName;            // as the game requests it, e.g. "menu_tlo_1.bmp"
    int iPack;                    // 0..3 for data00.dat..data03.dat
    int iWidth, iHeight;
    std::vector<uint32_t> pixels; // 0xAARRGGBB, row 0 at the top; alpha used only when bMask
    bool bMask;                   // also write "<stem>_alpha.bmp" from the alpha channel
    bool bJpeg;                   // store the colour part as "<stem>.jpg" (baseline, quality 90)
};

struct strGeneratedFile
{
    std::string sName; // e.g. "klik_1.wav", "bhurma_30_192kbit.ogg"
    int iPack;
    std::vector<uint8_t> data;
};

// Each producer appends its files; all of them are deterministic (fixed seeds).
void ASSET_PICTURES___Generate(std::vector<strGeneratedPicture>& out);
// Called by ASSET_PICTURES___Generate: story, goddess and award pictures; level backgrounds and thumbnails.
void ASSET_PICTURES___GenerateStory(std::vector<strGeneratedPicture>& out);
void ASSET_PICTURES___GenerateBackgrounds(std::vector<strGeneratedPicture>& out);
void ASSET_FONTS___Generate(std::vector<strGeneratedPicture>& out);
void ASSET_SOUNDS___Generate(std::vector<strGeneratedFile>& out);
void ASSET_MUSIC___Generate(std::vector<strGeneratedFile>& out);
