// The pack builder: every listed file becomes one entry, written in the order of the list.
// "lossy" pictures are re-encoded as baseline JPEGs here, so the packs need no outside encoder.
// Each stored file's checksum goes into the table beside the pack, which the game checks every
// file it reads from a pack against.
#include "tools/pack_builder/pack_builder.h"

#include "engine/console.h"
#include "engine/file_system.h"
#include "engine/image_codec.h"
#include "engine/memory_system.h"
#include "engine/pack_sums.h"
#include "engine/string_utils.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

static const int JPEG_PACK_QUALITY = 90;

// A failure block of the log: blank line, message, the file it concerns, blank line.
static void LogFailure(const char* szMessage, const char* szName)
{
    Console.Print(" ");
    Console.Print(szMessage);
    Console.Print("Problematic file name:");
    Console.Print(szName);
    Console.Print(" ");
}

static void WriteInt32(FILE* f, int32_t iValue)
{
    uint32_t u = (uint32_t)iValue;
    unsigned char b[4] = {(unsigned char)u, (unsigned char)(u >> 8), (unsigned char)(u >> 16), (unsigned char)(u >> 24)};
    fwrite(b, 1, 4, f);
}

// Reads a whole disk file into a tracked buffer; null (size 0) when missing or empty.
static unsigned char* ReadWholeFile(const char* szPath, int* piSize, const char* szLabel)
{
    *piSize = 0;
    int iSize = rFileSystem___Oblicz_Wielkosc_Pliku(szPath);
    if (iSize < 1)
        return nullptr;
    unsigned char* p = static_cast<unsigned char*>(rMEMORY_SYSTEM___new(iSize, szLabel));
    if (p && !rFileSystem___Laduj_Plik(szPath, p, iSize))
        rMEMORY_SYSTEM___delete(&p);
    if (p)
        *piSize = iSize;
    return p;
}

// The contents stored for a "lossy" entry: the BMP of that stem re-encoded as a baseline JPEG.
static unsigned char* EncodeLossyContents(const char* szBmpPath, int* piSize)
{
    int iBmpSize = 0;
    unsigned char* pBmp = ReadWholeFile(szBmpPath, &iBmpSize, "SavePackFile.bmp");
    *piSize = 0;
    if (!pBmp)
        return nullptr;
    unsigned char* pJpeg = nullptr;
    strImage img;
    img.Init();
    if (IMAGE_CODEC___DecodeBMP(pBmp, iBmpSize, &img))
        pJpeg = IMAGE_CODEC___EncodeJPEG(&img, JPEG_PACK_QUALITY, piSize);
    IMAGE_CODEC___FreeImage(&img);
    rMEMORY_SYSTEM___delete(&pBmp);
    return pJpeg;
}

static void WritePackEntry(FILE* f, const char* szStoredName, const unsigned char* pData, int iSize)
{
    int iNameLen = (int)strlen(szStoredName) + 1;
    WriteInt32(f, iNameLen);
    for (int i = 0; i < iNameLen; i++)
        fputc((unsigned char)~(unsigned char)szStoredName[i], f);
    WriteInt32(f, ~iSize);
    for (int i = 0; i < iSize; i++)
        fputc((unsigned char)~pData[i], f);
}

static const char* const SUMS_HEADER = "# pack size hash name: every file of the packs beside this table\n";

// The table's lines of the other packs, kept as they are; empty when there is no table yet.
static std::string OtherPacksLines(const char* szTable, const char* szPackName)
{
    std::string kept;
    FILE* f = fopen(szTable, "rb");
    if (!f)
        return kept;
    const std::string prefix = std::string(szPackName) + " ";
    char szLine[1024];
    while (fgets(szLine, sizeof(szLine), f))
        if (szLine[0] != '#' && strncmp(szLine, prefix.c_str(), prefix.size()) != 0)
            kept += szLine;
    fclose(f);
    return kept;
}

// Replaces the pack's lines in the checksum table beside it (through a temporary file, so a
// failed build never leaves half a table).
static bool WriteSums(const char* szPackPath, const std::string& lines)
{
    char szTable[600];
    PACK_SUMS___TablePath(szPackPath, szTable, sizeof(szTable));
    const std::string text = SUMS_HEADER + OtherPacksLines(szTable, PACK_SUMS___PackName(szPackPath)) + lines;
    const std::string tmp = std::string(szTable) + ".tmp";
    FILE* f = fopen(tmp.c_str(), "wb");
    bool bOk = f && fwrite(text.data(), 1, text.size(), f) == text.size();
    bOk = f && fclose(f) == 0 && bOk;
    if (bOk && rename(tmp.c_str(), szTable) == 0)
        return true;
    remove(tmp.c_str());
    LogFailure("ERROR in rFileSystem___SavePackFile(): cannot write the checksum table!", szTable);
    return false;
}

static bool IsLossyMode(const char* szMode)
{
    return rStricmp(szMode, "lossy") == 0;
}

// Stored name: "x.bmp" becomes "x.jpg" in lossy mode (the last four characters are replaced).
static bool BuildStoredName(const char* szListed, bool bLossy, char* szOut, size_t uiSize)
{
    size_t uiLen = strlen(szListed);
    if (!bLossy)
        return snprintf(szOut, uiSize, "%s", szListed) < (int)uiSize;
    if (uiLen < 5)
        return false;
    return snprintf(szOut, uiSize, "%.*s.jpg", (int)(uiLen - 4), szListed) < (int)uiSize;
}

static void JoinPath(const char* szFolder, const char* szName, char* szOut, size_t uiSize)
{
    if (szFolder && szFolder[0])
        snprintf(szOut, uiSize, "%s/%s", szFolder, szName);
    else
        snprintf(szOut, uiSize, "%s", szName);
}

bool rFileSystem___SavePackFileFromFolder(const char* szSourceFolder, int iCount, const char* const* pPairs,
                                          const char* szPackPath)
{
    if (!pPairs || !szPackPath)
        return false;
    Console.Print(" ");
    Console.Print(" ");
    Console.Print("rFileSystem___SavePackFile() ENTER!");
    FILE* f = fopen(szPackPath, "wb");
    if (!f)
    {
        LogFailure("ERROR in rFileSystem___SavePackFile(): cannot create the pack!", szPackPath);
        return false;
    }
    std::string sums;
    for (int n = 0; n < iCount; n++)
    {
        const char* szMode = pPairs[2 * n];
        const char* szListed = pPairs[2 * n + 1];
        if (!szMode || !szListed)
            break;
        Console.Print(szListed);
        bool bLossy = IsLossyMode(szMode);
        char szStored[FILE_SYSTEM_NAME_SIZE];
        if (!BuildStoredName(szListed, bLossy, szStored, sizeof(szStored)))
        {
            LogFailure("ERROR in rFileSystem_SavePackFiles(): File name too long or too short!", szListed);
            continue;
        }
        char szPath[600];
        JoinPath(szSourceFolder, szListed, szPath, sizeof(szPath));
        int iSize = 0;
        unsigned char* pData = bLossy ? EncodeLossyContents(szPath, &iSize) : ReadWholeFile(szPath, &iSize, "SavePackFile.data");
        if (!pData)
        {
            Console.Print(" ");
            Console.Print("ERROR in rFileSystem_SavePackFiles(): File is zero length or doesn't exist!");
            Console.Print("Problematic file name:");
            Console.Print(szStored);
            Console.Print(szListed);
            Console.Print(" ");
        }
        WritePackEntry(f, szStored, pData, iSize);
        char szLine[FILE_SYSTEM_NAME_SIZE + FILE_SYSTEM_PACK_NAME_SIZE + 64];
        if (pData && PACK_SUMS___FormatLine(szLine, sizeof(szLine), PACK_SUMS___PackName(szPackPath), szStored,
                                            iSize, PACK_SUMS___Hash(pData, iSize)))
            sums += szLine;
        rMEMORY_SYSTEM___delete(&pData);
    }
    bool bOk = ferror(f) == 0;
    bOk = (fclose(f) == 0) && bOk;
    bOk = bOk && WriteSums(szPackPath, sums);
    Console.Print("rFileSystem___SavePackFile() FINISHED!");
    Console.Print(" ");
    Console.Print(" ");
    return bOk;
}

bool rFileSystem___SavePackFile(int iCount, const char* const* pPairs, const char* szPackPath)
{
    return rFileSystem___SavePackFileFromFolder(nullptr, iCount, pPairs, szPackPath);
}
